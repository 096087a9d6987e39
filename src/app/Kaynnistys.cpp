#include "app/Kaynnistys.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdlib>
#include <utility>

#include "app/Saavutettavuus.h"
#include "app/Uabout.h"
#include "app/Umain.h"
#include "engine/Parhaat.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "practice/Ukerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"
#ifndef Q_OS_WIN
#include "platform/Signaalit.h"
#endif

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
  AsennaRuudunlukijalle();

  // Qt's own texts (a line edit's context menu and the like) in Finnish, to
  // match the program's. Without the file they stay in English.
  auto kaannokset = std::make_unique<QTranslator>();
  if (kaannokset->load(QStringLiteral("qtbase_fi"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    sovellus.installTranslator(kaannokset.get());
  return kaannokset;
}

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
  if (!(tehtavat_ & laji)) return;
  sovellus_.Suojattuna([&] {
    omistaja = std::make_unique<TIkkuna>(ohjelma_, ikkunat_);
    paikka = omistaja.get();
    // The window's name, on every system, and as its X11 role, by which a window
    // manager or the program's own whole-run checks tell windows with the same
    // caption apart (Qt keeps a role only on X11).
    omistaja->setObjectName(QString::fromLatin1(nimi));
    omistaja->setWindowRole(QString::fromLatin1(nimi));
    NimeaOhjaimet(*omistaja);
  });
}

template <class TIkkuna>
void TOhjelmanIkkunat::Pura(std::unique_ptr<TIkkuna>& omistaja, TIkkuna*& paikka) {
  paikka = nullptr;
  omistaja.reset();
}

void LataaAlussa(TOhjelma& ohjelma) {
  LataaParhaat(ohjelma.Tila, ohjelma.ListaKansio, ohjelma.Dialogit);
}

void TallennaLopuksi(TOhjelma& ohjelma, TDialogit& dialogit) {
  TallennaParhaat(ohjelma.Tila, ohjelma.ListaKansio, dialogit);
}

void TallennaLopuksi(TOhjelma& ohjelma) {
  TallennaLopuksi(ohjelma, ohjelma.Dialogit);
}

namespace {

// What a box would say, on standard error, and a name query refused: for the
// moments when nobody can answer one, or must not be kept waiting.
class TVirhetulosteDialogit final : public TDialogit {
 public:
  void Viesti(const std::string& teksti) override { KerroVirhetulosteessaUtf8(teksti); }
  std::optional<std::string> KysyNimi(const std::string&) override { return std::nullopt; }
};

// The run under way, for the end that a lost display forces: Qt's X11 plugin
// then calls exit() from inside the event loop, and nothing after the loop in
// AjaOhjelma runs. The changed lists are written from exit()'s own clean-up,
// which must not call into Qt: it is ending. A list the end has already
// written and released is not written again, so the end writes each list
// once, also when the display goes while its own message is up.
TOhjelma* keskenOleva = nullptr;

void TallennaPoistuttaessa() {
  TOhjelma* ohjelma = std::exchange(keskenOleva, nullptr);
  if (!ohjelma) return;
  TVirhetulosteDialogit virhetuloste;
  try {
    TallennaLopuksi(*ohjelma, virhetuloste);
  } catch (const std::exception& virhe) {
    KerroVirhetulosteessaUtf8(virhe.what());
  } catch (...) {
    KerroVirhetulosteessaUtf8("Tuntematon virhe.");
  }
}

class TKeskenOlevanMerkinta {
 public:
  explicit TKeskenOlevanMerkinta(TOhjelma& ohjelma) {
    static const bool rekisteroity = std::atexit(TallennaPoistuttaessa) == 0;
    static_cast<void>(rekisteroity);
    keskenOleva = &ohjelma;
  }
  ~TKeskenOlevanMerkinta() { keskenOleva = nullptr; }
  TKeskenOlevanMerkinta(const TKeskenOlevanMerkinta&) = delete;
  TKeskenOlevanMerkinta& operator=(const TKeskenOlevanMerkinta&) = delete;
};

// Runs the main window until it is closed or the program is asked to end;
// returns the event loop's exit code.
int AjaPaaikkunaa(TSovellus& sovellus, TIkkunat& ikkunat) {
  if (!ikkunat.MainForm) return 1;  // nothing to run the program in
  // An end asked for during a start-up message: the main window never shows.
  if (sovellus.LopetusPyydetty()) return 0;
  ikkunat.MainForm->Nayta();
  // An end asked for while the About box was up at start: the event loop would
  // never be told again to stop.
  if (sovellus.LopetusPyydetty() || !ikkunat.MainForm->isVisible()) return 0;
  return sovellus.exec();
}

}  // namespace

int AjaOhjelma(TSovellus& sovellus, TOhjelma& ohjelma, TModaalinenNaytto& modaalinen) {
  sovellus.AloitaAjo();
  const TKeskenOlevanMerkinta kesken(ohjelma);
  // A logout, a shutdown, Ctrl+C or a closed terminal, and the desktop's end
  // of the session, end the program as closing the main window does, whatever
  // is on screen then. Made before the windows, whose creation shows the
  // start-up messages. Windows sends a windowed program no such signals: its
  // logout and shutdown reach the program only as the end of the session.
#ifndef Q_OS_WIN
  TLopetusSignaalit signaalit([&] { sovellus.PyydaLopetus(); });
#endif
  // The desktop saves its session: at a logout, and at a checkpoint that ends
  // nothing. The changed lists are written and kept, and the run goes on; a
  // logout then ends it with the session manager's quit, or a stop signal.
  // Nobody is asked anything meanwhile: the desktop waits for the answer.
  const auto istunnonTallennus =
      QObject::connect(&sovellus, &QGuiApplication::commitDataRequest, &sovellus, [&] {
        sovellus.Suojattuna([&] {
          TVirhetulosteDialogit virhetuloste;
          TallennaMuuttuneet(ohjelma.Tila, ohjelma.ListaKansio, virhetuloste);
        });
      });
  // Before any window, whose creation may fail: a TV result must still find
  // the TV list that was in the file, or its end would write a default list
  // over it. No window is on screen yet, so the boxes of a rebuilt list come
  // first, as they always have.
  sovellus.Suojattuna([&] { LataaAlussa(ohjelma); });
  TIkkunat ikkunat(modaalinen);
  TOhjelmanIkkunat omistetut(sovellus, ohjelma, ikkunat);
  const int tulos = AjaPaaikkunaa(sovellus, ikkunat);
  // Every window still exists while the lists are written, so a message about
  // a failed write has a program to show it in.
  sovellus.Suojattuna([&] { TallennaLopuksi(ohjelma); });
  QObject::disconnect(istunnonTallennus);
  return tulos;
}

}  // namespace nopsa
