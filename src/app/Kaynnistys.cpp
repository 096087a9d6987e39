#include "app/Kaynnistys.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

#include "app/Saavutettavuus.h"
#include "app/Uabout.h"
#include "app/Umain.h"
#include "engine/Uparhaat.h"
#include "platform/Ruudunlukija.h"
#include "platform/Signaalit.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "practice/Ukerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"

// The pictures are compiled into the windows library; a static library's
// resources must be registered by hand, outside any namespace.
static void RekisteroiKuvat() {
  Q_INIT_RESOURCE(nopsa);
}

namespace nopsa {

namespace {

// The sizes a title bar and a task bar take. Each is decoded at start, so the
// large ones are left to the launcher's icon, installed beside the program.
QIcon OhjelmanKuvake() {
  QIcon kuvake;
  for (int koko : {16, 32, 48, 64})
    kuvake.addFile(QStringLiteral(":/nopsa/nopsa-%1.png").arg(koko), QSize(koko, koko));
  return kuvake;
}

}  // namespace

std::unique_ptr<QTranslator> ValmisteleSovellus(TSovellus& sovellus) {
  RekisteroiKuvat();
  sovellus.setWindowIcon(OhjelmanKuvake());
  // Lets a desktop match the running windows with the installed launcher.
  sovellus.setDesktopFileName(QStringLiteral("nopsa"));
  AsetaLokaalinDesimaalierotin(QLocale::system());
  AsennaRuudunlukijalle();

  // Qt's own texts (a line edit's context menu and the like) in Finnish, to
  // match the program's. Without the file they stay in English.
  auto kaannokset = std::make_unique<QTranslator>();
  if (kaannokset->load(QStringLiteral("qtbase_fi"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    sovellus.installTranslator(kaannokset.get());
  return kaannokset;
}

TOhjelmanIkkunat::TOhjelmanIkkunat(TSovellus& sovellus, TOhjelma& ohjelma, TIkkunat& ikkunat)
    : sovellus_(sovellus), ohjelma_(ohjelma), ikkunat_(ikkunat) {
  Luo(MainForm_, ikkunat_.MainForm, "MainForm");
  Luo(LaskuForm_, ikkunat_.LaskuForm, "LaskuForm");
  Luo(KysymysForm_, ikkunat_.KysymysForm, "KysymysForm");
  Luo(LukuForm_, ikkunat_.LukuForm, "LukuForm");
  Luo(TuloksetForm_, ikkunat_.TuloksetForm, "TuloksetForm");
  Luo(LaskuLajiForm_, ikkunat_.LaskuLajiForm, "LaskuLajiForm");
  Luo(AboutBox_, ikkunat_.AboutBox, "AboutBox");
  Luo(KertoTauluForm_, ikkunat_.KertoTauluForm, "KertoTauluForm");
  Luo(AlkeetForm_, ikkunat_.AlkeetForm, "AlkeetForm");
  Luo(KertoTaulu_, ikkunat_.KertoTaulu, "KertoTaulu");
}

TOhjelmanIkkunat::~TOhjelmanIkkunat() {
  Pura(KertoTaulu_, ikkunat_.KertoTaulu);
  Pura(AlkeetForm_, ikkunat_.AlkeetForm);
  Pura(KertoTauluForm_, ikkunat_.KertoTauluForm);
  Pura(AboutBox_, ikkunat_.AboutBox);
  Pura(LaskuLajiForm_, ikkunat_.LaskuLajiForm);
  Pura(TuloksetForm_, ikkunat_.TuloksetForm);
  Pura(LukuForm_, ikkunat_.LukuForm);
  Pura(KysymysForm_, ikkunat_.KysymysForm);
  Pura(LaskuForm_, ikkunat_.LaskuForm);  // writes the changed best lists
  Pura(MainForm_, ikkunat_.MainForm);
}

template <class TIkkuna>
void TOhjelmanIkkunat::Luo(std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka, const char* nimi) {
  sovellus_.Suojattuna([&] {
    omistaja = std::make_unique<TIkkuna>(ohjelma_, ikkunat_);
    paikka = omistaja.get();
    // The window's name as its X11 role, by which a window manager or the
    // program's own whole-run checks tell windows with the same caption apart.
    omistaja->setWindowRole(QString::fromLatin1(nimi));
    NimeaOhjaimet(*omistaja);
  });
}

template <class TIkkuna>
void TOhjelmanIkkunat::Pura(std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka) {
  paikka = nullptr;
  omistaja.reset();
}

int AjaOhjelma(TSovellus& sovellus, TOhjelma& ohjelma) {
  TIkkunat ikkunat;
  // A logout or kill ends the program as closing the main window does. Made
  // before the windows, so that it still holds while they write the lists.
  TLopetusSignaalit signaalit([&] {
    if (ikkunat.MainForm)
      ikkunat.MainForm->Sulje();
    else
      QCoreApplication::quit();
  });
  TOhjelmanIkkunat omistetut(sovellus, ohjelma, ikkunat);
  if (!ikkunat.MainForm) return 1;  // nothing to run the program in
  ikkunat.MainForm->Nayta();
  // A signal while the About box was up at start closed the main window
  // already; the event loop would then never be told to end.
  if (!ikkunat.MainForm->isVisible()) return 0;
  return sovellus.exec();
}

}  // namespace nopsa
