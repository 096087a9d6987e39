// The program's ten windows, made once at the start in their fixed order and
// taken down at the end: this file owns them and the registry entries that
// let one window reach another.
#pragma once

#include <memory>

#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"

namespace nopsa {

class TSovellus;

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

}  // namespace nopsa
