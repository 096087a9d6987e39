// The window registry: every window of the program reachable under its name,
// and the modal showing of one. Windows call each other only through it; a test
// fills in just the windows it needs and hands in its own modal showing.
#pragma once

#include <stdexcept>

#include "platform/QtDialogit.h"

namespace nopsa {

class TMainForm;
class TLaskuForm;
class TKysymysForm;
class TLukuForm;
class TTuloksetForm;
class TLaskuLajiForm;
class TAboutBox;
class TKertoTauluForm;
class TAlkeetForm;
class TKertoTaulu;

struct TIkkunat {
  explicit TIkkunat(TModaalinenNaytto& modaalinen) : Modaalinen(&modaalinen) {}

  // Shows a window of the program modally, as the About box is shown at start.
  TModaalinenNaytto* Modaalinen;
  TMainForm* MainForm = nullptr;
  TLaskuForm* LaskuForm = nullptr;
  TKysymysForm* KysymysForm = nullptr;
  TLukuForm* LukuForm = nullptr;
  TTuloksetForm* TuloksetForm = nullptr;
  TLaskuLajiForm* LaskuLajiForm = nullptr;
  TAboutBox* AboutBox = nullptr;
  TKertoTauluForm* KertoTauluForm = nullptr;
  TAlkeetForm* AlkeetForm = nullptr;
  TKertoTaulu* KertoTaulu = nullptr;
};

// A window whose creation failed at start is missing from the registry. A
// command that needs it fails here, and the application's error box tells it,
// instead of the program crashing.
template <class TIkkuna>
TIkkuna& Luotu(TIkkuna* ikkuna) {
  if (!ikkuna) throw std::runtime_error("Ikkunaa ei voi näyttää: sen luominen epäonnistui.");
  return *ikkuna;
}

}  // namespace nopsa
