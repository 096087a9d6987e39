/*
 * Builds the program's windows one after another and takes them down again, through two templates
 * that keep each owning pointer and its registry entry in step. The constructor's list of calls
 * fixes the order of creation and the destructor's list mirrors it, so a window added to one must
 * be added to the other at the matching place.
 */
#include "app/OhjelmanIkkunat.h"

#include "app/Saavutettavuus.h"
#include "app/Uabout.h"
#include "app/Umain.h"
#include "platform/Sovellus.h"
#include "practice/Ualkeet.h"
#include "practice/Ukerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

namespace nopsa {

TOhjelmanIkkunat::TOhjelmanIkkunat(TSovellus& sovellus, TOhjelma& ohjelma, TIkkunat& ikkunat,
                                   TIkkunaJoukko tehtavat)
    : sovellus_(sovellus), ohjelma_(ohjelma), ikkunat_(ikkunat), tehtavat_(tehtavat) {
  Luo(ikMainForm, MainForm_, ikkunat_.MainForm, "MainForm");
  Luo(ikLaskuForm, LaskuForm_, ikkunat_.LaskuForm, "LaskuForm");
  Luo(ikKysymysForm, KysymysForm_, ikkunat_.KysymysForm, "KysymysForm");
  Luo(ikLukuForm, LukuForm_, ikkunat_.LukuForm, "LukuForm");
  Luo(ikTuloksetForm, TuloksetForm_, ikkunat_.TuloksetForm, "TuloksetForm");
  Luo(ikLaskuLajiForm, LaskuLajiForm_, ikkunat_.LaskuLajiForm, "LaskuLajiForm");
  Luo(ikAboutBox, AboutBox_, ikkunat_.AboutBox, "AboutBox");
  Luo(ikKertoTauluForm, KertoTauluForm_, ikkunat_.KertoTauluForm, "KertoTauluForm");
  Luo(ikAlkeetForm, AlkeetForm_, ikkunat_.AlkeetForm, "AlkeetForm");
  Luo(ikKertoTaulu, KertoTaulu_, ikkunat_.KertoTaulu, "KertoTaulu");
}

// A window that was never made passes through harmlessly: its entry is set to null and an empty
// owner is reset.
TOhjelmanIkkunat::~TOhjelmanIkkunat() {
  Pura(KertoTaulu_, ikkunat_.KertoTaulu);
  Pura(AlkeetForm_, ikkunat_.AlkeetForm);
  Pura(KertoTauluForm_, ikkunat_.KertoTauluForm);
  Pura(AboutBox_, ikkunat_.AboutBox);
  Pura(LaskuLajiForm_, ikkunat_.LaskuLajiForm);
  Pura(TuloksetForm_, ikkunat_.TuloksetForm);
  Pura(LukuForm_, ikkunat_.LukuForm);
  Pura(KysymysForm_, ikkunat_.KysymysForm);
  Pura(LaskuForm_, ikkunat_.LaskuForm);
  Pura(MainForm_, ikkunat_.MainForm);
}

template <class TIkkuna>
void TOhjelmanIkkunat::Luo(TIkkunaLaji laji, std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka,
                           const char* nimi) {
  // With tehtavat_ 9 (ikMainForm 1 | ikLukuForm 8), ikLaskuForm gives 9 & 2 = 0 and is skipped,
  // its owner left empty.
  if (!(tehtavat_ & laji)) return;
  sovellus_.Suojattuna([&] {
    omistaja = std::make_unique<TIkkuna>(ohjelma_, ikkunat_);
    // Reached only when the constructor has returned, so one that throws leaves no entry behind.
    paikka = omistaja.get();
    // The window's name, on every system, and as its X11 role, by which a window
    // manager or the program's own whole-run checks tell windows with the same
    // caption apart (Qt keeps a role only on X11).
    omistaja->setObjectName(QString::fromLatin1(nimi));
    omistaja->setWindowRole(QString::fromLatin1(nimi));
    // Comes after the constructor, which sets the captions read here and may already have given
    // names of its own; those are kept.
    NimeaOhjaimet(*omistaja);
  });
}

template <class TIkkuna>
void TOhjelmanIkkunat::Pura(std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka) {
  // Cleared first, so nothing that runs during the destruction can reach the dying window through
  // the registry.
  paikka = nullptr;
  omistaja.reset();
}

}  // namespace nopsa
