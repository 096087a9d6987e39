// The program from start to end: the application set up under its title, the
// ten windows created once in their fixed order, the main window's event loop,
// and the end, where the changed best lists are written and every window is
// destroyed.
//
// main() hands in the real services; tests hand in their own TOhjelma with a
// dialog recorder and a scripted random source.
#pragma once

#include <QTranslator>
#include <memory>

#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"

namespace nopsa {

class TSovellus;

// Everything of the application that comes before the first window: the
// locale's decimal separator for the engine, Qt's own Finnish texts where the
// system has them, the icon of every window and the desktop entry's name.
// The returned translator must live as long as the application.
std::unique_ptr<QTranslator> ValmisteleSovellus(TSovellus& sovellus);

// The program's windows, one bit each; a set of them is their bits or-ed
// together.
enum TIkkunaLaji : unsigned {
  ikMainForm = 1u << 0,
  ikLaskuForm = 1u << 1,
  ikKysymysForm = 1u << 2,
  ikLukuForm = 1u << 3,
  ikTuloksetForm = 1u << 4,
  ikLaskuLajiForm = 1u << 5,
  ikAboutBox = 1u << 6,
  ikKertoTauluForm = 1u << 7,
  ikAlkeetForm = 1u << 8,
  ikKertoTaulu = 1u << 9,
  ikKaikki = (1u << 10) - 1,
};
using TIkkunaJoukko = unsigned;

// Owns the ten windows. Creates them in the order MainForm, LaskuForm,
// KysymysForm, LukuForm, TuloksetForm, LaskuLajiForm, AboutBox, KertoTauluForm,
// AlkeetForm, KertoTaulu, each under the application's guard: a failure in one
// creation is shown in the error box and the next window is made all the same
// (the failed one stays missing from the registry). Each window is entered in
// the registry as soon as it exists, so later creations see the earlier
// windows. Destroys them in the reverse order, taking each out of the registry
// first. No window's creation changes the program's record.
//
// The program makes all ten. A window test makes only the ones it needs, in
// the same order and in the same way.
class TOhjelmanIkkunat {
 public:
  TOhjelmanIkkunat(TSovellus& sovellus, TOhjelma& ohjelma, TIkkunat& ikkunat,
                   TIkkunaJoukko tehtavat = ikKaikki);
  ~TOhjelmanIkkunat();
  TOhjelmanIkkunat(const TOhjelmanIkkunat&) = delete;
  TOhjelmanIkkunat& operator=(const TOhjelmanIkkunat&) = delete;

 private:
  template <class TIkkuna>
  void Luo(TIkkunaLaji laji, std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka,
           const char* nimi);
  template <class TIkkuna>
  void Pura(std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka);

  TSovellus& sovellus_;
  TOhjelma& ohjelma_;
  TIkkunat& ikkunat_;
  const TIkkunaJoukko tehtavat_;
  std::unique_ptr<TMainForm> MainForm_;
  std::unique_ptr<TLaskuForm> LaskuForm_;
  std::unique_ptr<TKysymysForm> KysymysForm_;
  std::unique_ptr<TLukuForm> LukuForm_;
  std::unique_ptr<TTuloksetForm> TuloksetForm_;
  std::unique_ptr<TLaskuLajiForm> LaskuLajiForm_;
  std::unique_ptr<TAboutBox> AboutBox_;
  std::unique_ptr<TKertoTauluForm> KertoTauluForm_;
  std::unique_ptr<TAlkeetForm> AlkeetForm_;
  std::unique_ptr<TKertoTaulu> KertoTaulu_;
};

// The program's start and end of the best lists: both loaded (a missing one
// rebuilt, with its message) before any window is made, and
// the changed ones written and released at the end (a failed write tells its
// message, through the program's dialogs or the ones given).
void LataaAlussa(TOhjelma& ohjelma);
void TallennaLopuksi(TOhjelma& ohjelma);
void TallennaLopuksi(TOhjelma& ohjelma, TDialogit& dialogit);

// Creates the windows, shows the main window (its show event first shows the
// About window modally), runs the event loop until the program is asked to
// end (TSovellus::PyydaLopetus: the main window closed, a stop signal, the
// session manager's quit), writes the changed lists, then destroys the
// windows. Returns the event loop's exit code. When the display goes, Qt ends
// the process from inside the loop, and the lists are written on the way out.
int AjaOhjelma(TSovellus& sovellus, TOhjelma& ohjelma, TModaalinenNaytto& modaalinen);

}  // namespace nopsa
