// The soak run: the whole program in one process, offscreen, started the way
// its entry starts it, then driven by thousands of random user actions (clicks
// on every enabled button, box and item in sight, typed and pasted texts, keys,
// the clock's ticks, windows opened from the main window and closed by their
// close boxes). After every action the run checks that no failure reached the
// error box, that the action came back in time, that the exercise state stayed
// within the ranges of its fields and that both best lists are whole. At the end
// the main window is closed, and both list files must hold exactly the lists
// that were in memory, or their first bytes when nothing changed them.
//
// Everything random comes from the seed printed at the start: the program's own
// draws and the run's choices. NOPSA_SOAK_SEED and NOPSA_SOAK_ACTIONS replay a
// run; a failure prints the command for it.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "KirjaavaSovellus.h"
#include "KokoOhjelma.h"
#include "ListaViestit.h"
#include "Napsautus.h"
#include "OhjelmanAjo.h"
#include "SarjanVastaus.h"
#include "SkriptattuSatunnainen.h"
#include "Vahti.h"
#include "app/Kaynnistys.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/QtDialogit.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "practice/Kerto.h"
#include "practice/Ualkeet.h"
#include "question/Ukysymys.h"

namespace nopsa {
namespace {

using testi::Ikkuna;
using testi::IkkunoidenNimet;
using testi::Tavut;

constexpr std::uint32_t OletusSiemen = 1707;
constexpr int OletusToimintoja = 10000;
// A user waits for no action longer than this; the watchdog ends the run.
constexpr unsigned VahdinSekunnit = 5;
constexpr int MuistettujaToimintoja = 12;

// ---------------------------------------------------------------------------
// The watchdog. A hung action never comes back to the run, so the watchdog's
// own thread prints what was being done, from a text set before each action,
// and ends the run.

void Jumittui(const std::string& teksti) {
  std::fprintf(stderr, "\nKestotesti: HANG, an action took more than %u s:\n%s", VahdinSekunnit,
               teksti.c_str());
  std::fflush(stderr);
  std::_Exit(3);
}

testi::TVahti* Vahti = nullptr;

// ---------------------------------------------------------------------------

std::uint32_t Ymparistosta(const char* nimi, std::uint32_t oletus) {
  const char* arvo = std::getenv(nimi);
  if (!arvo || !*arvo) return oletus;
  return static_cast<std::uint32_t>(std::strtoul(arvo, nullptr, 10));
}

// Real ticks of the question window's clock would arrive by the wall clock and
// make a run unrepeatable; only the ticks the run fires itself pass.
class TKellonPortti final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* tapahtuma) override {
    if (tapahtuma->type() != QEvent::Timer || sallittu) return false;
    ++estettyja;
    return true;
  }
  bool sallittu = false;
  int estettyja = 0;
};

// Qt's test functions warn about every click on a control that takes none (a
// label); those are expected here. Any other warning is collected and shown.
std::set<std::string> QtVaroitukset;
void Viestinkasittelija(QtMsgType tyyppi, const QMessageLogContext&, const QString& teksti) {
  if (teksti.contains(QLatin1String("not accepted by receiving widget"))) return;
  if (tyyppi == QtFatalMsg) {
    std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(teksti));
    std::abort();
  }
  QtVaroitukset.insert(teksti.toStdString());
}

bool Kirjoita(const QString& polku, const QByteArray& tavut) {
  QFile tiedosto(polku);
  return tiedosto.open(QIODevice::WriteOnly) && tiedosto.write(tavut) == tavut.size();
}

// "LaskuForm/JatkaButton": where a control is, for the action log.
std::string Nimi(const QObject* olio) {
  if (!olio) return "(none)";
  std::string nimi = olio->objectName().toStdString();
  if (nimi.empty()) nimi = olio->metaObject()->className();
  if (auto* ohjain = qobject_cast<const QWidget*>(olio); ohjain && !ohjain->isWindow())
    return ohjain->window()->objectName().toStdString() + "/" + nimi;
  return nimi;
}

// A text as one printable log line: control characters and long runs shortened.
std::string Lokiin(const QString& teksti) {
  QString tulos;
  for (QChar merkki : teksti) {
    if (merkki.unicode() < 0x20 || merkki.unicode() == 0x7f)
      tulos += QStringLiteral("\\x%1").arg(merkki.unicode(), 2, 16, QLatin1Char('0'));
    else
      tulos += merkki;
  }
  if (tulos.size() > 60)
    tulos = tulos.left(40) + QStringLiteral("...(%1 chars)").arg(teksti.size());
  return "'" + tulos.toStdString() + "'";
}

bool OnOhjausmerkki(char merkki) {
  const auto tavu = static_cast<unsigned char>(merkki);
  return tavu < 0x20 || tavu == 0x7f;
}

bool Muuntuu(const std::string& rivi) {
  try {
    TekstiKokonaisluvuksi(rivi);
    return true;
  } catch (const EMuunnosVirhe&) {
    return false;
  }
}

// The messages the windows may show in a run with well-formed lists.
const char* const SallitutViestienAlut[] = {
    "Alle nollan vähennystuloksia ei ole valittu.",
    "Kertolaskuissa lukujen summa ei voi ylittää kahdeksaa.",
    "Jakolaskuissa lukujen summa ei voi ylittää kahdeksaa.",
    "Jakolaskuissa tuloksena voi olla vain kokonaislukuja.",
    "Laskuissa on käytettävä vähintään kahta lukua.",
};
const std::string Sijaviesti = "Pistemäärällä ";

// ---------------------------------------------------------------------------

// The largest mean an IM series can reach: digits 5 in all five operands of a
// multiplication (stored unchecked when the focus enters the operation group),
// both bonuses on every operand, the shortest time and the largest task count.
constexpr std::int32_t SuurimmatPisteet = (25 * 25 + MerkinLisapisteet * 10) * IMAikaEnintaan + 255;

class TKestoajo final : public TDialogit, public TModaalinenNaytto {
 public:
  TKestoajo(testi::TKirjaavaSovellus& sovellus, std::uint32_t siemen, int toimintoja)
      : sovellus_(sovellus),
        siemen_(siemen),
        toimintoja_(toimintoja),
        arpa_(siemen),
        ajo_(*this, testi::TSkriptattuSatunnainen::Siemenesta(siemen)) {}

  int Aja();

  // The dialog interface of the run.
  void Viesti(const std::string& teksti) override;
  std::optional<std::string> KysyNimi(const std::string& oletus) override;
  void NaytaModaalisti(QWidget& ikkuna) override;

 private:
  // Start and end.
  void ValmisteleListat();
  QByteArray ArvoListatiedosto(bool tv);
  void Kaynnistyttya();
  void Paata();
  bool TarkistaTiedostot();

  // The actions.
  void Toimi(QWidget* rajaus);
  void Tee(const std::string& kuvaus, const std::function<void()>& teko);
  void SuljePonnahdukset();
  QList<QWidget*> NakyvatIkkunat(QWidget* rajaus) const;
  template <class T>
  QList<T*> Nakyvat(QWidget* rajaus) const;
  QList<QWidget*> Kentat(QWidget* rajaus) const;
  bool KieltoPaaikkunassa(QWidget* ohjain) const;
  void Aktivoi(QWidget* ikkuna);

  void KlikkaaPainiketta(QWidget* rajaus);
  void KlikkaaMitaVain(QWidget* rajaus);
  void KirjoitaKenttaan(QWidget* rajaus);
  void LiitaKenttaan(QWidget* rajaus);
  void PainaNappainta(QWidget* rajaus);
  void Rullaa(QWidget* rajaus);
  void PaaikkunanKomento();
  void SuljeIkkuna(QWidget* rajaus);
  void AktivoiIkkuna(QWidget* rajaus);
  void Tikita();
  void VastaaOikein();
  void VastaaAlkeisiinOikein();
  void MuutaKokoa();
  void NaytaVihje(QWidget* rajaus);
  void PienennaJaPalauta(QWidget* rajaus);

  void Kirjoittele(QWidget* kohde, const QString& teksti);
  QWidget* Kohdistettu(QWidget* ikkuna, QWidget* oletus) const;
  QString ArvoTeksti();
  QString ArvoLiitettava();

  // The checks.
  void Tarkista();
  void TarkistaKirjaus(const std::string& viesti);
  void TarkistaTila();
  void TarkistaLista(const TLista& lista, const char* nimi);
  void Epaonnistui(const std::string& syy);
  std::string Toisto(int toimintoja) const;

  int Luku(int pienin, int suurin) {
    return std::uniform_int_distribution<int>(pienin, suurin)(arpa_);
  }
  bool Kolikko(double todennakoisyys) { return std::bernoulli_distribution(todennakoisyys)(arpa_); }
  template <class T>
  T* Valitse(const QList<T*>& joukko) {
    return joukko.isEmpty() ? nullptr : joukko[Luku(0, static_cast<int>(joukko.size()) - 1)];
  }

  testi::TKirjaavaSovellus& sovellus_;
  const std::uint32_t siemen_;
  const int toimintoja_;
  std::mt19937 arpa_;  // the run's own choices; the program draws from ajo_.satunnainen
  // The program's record in a list folder of the run's own. Its random source
  // is seeded from the run's seed, so the same run draws the same questions
  // again.
  testi::TTestinOhjelma ajo_;
  TKellonPortti kellonPortti_;
  QPointer<QTimer> kello_;

  int tehty_ = 0;  // actions done, modal ones included
  std::deque<std::string> viimeiset_;
  std::string virhe_;
  int virheenToiminto_ = 0;
  qint64 hitainAika_ = 0;
  std::string hitainToiminto_;
  std::map<std::string, int> tekoja_;

  // The lists and their files as the run began.
  std::array<QByteArray, 2> alkutavut_;  // [0] LaskuA.dat (IM), [1] LaskuB.dat (TV); empty: missing
  std::vector<std::string> alkuviestit_;
  std::size_t alkuviestejaNahty_ = 0;
  bool kaynnistetty_ = false;

  // What the last check saw.
  std::size_t viestejaTarkistettu_ = 0;
  qsizetype virheitaTarkistettu_ = 0;
  TLista edellinenIM_;
  TLista edellinenTV_;
  std::vector<std::string> viestit_;

  // What the run reached, for its summary.
  int nimikyselyja_ = 0;
  int kieltaytymisia_ = 0;
  int kirjauksia_ = 0;
  int tikkeja_ = 0;
  int pisinTVNumero_ = 0;
  int suurimmatPisteet_ = 0;
  std::array<int, LaskuLajeja + 1> suurinIMNumeroita_{};  // digits in all of an IM series' operands

  // Just before the end.
  TLista loppuIM_;
  TLista loppuTV_;
  bool loppuIMMuuttunut_ = false;
  bool loppuTVMuuttunut_ = false;
  bool loppuOtettu_ = false;
};

// ---------------------------------------------------------------------------
// Start and end

QByteArray TKestoajo::ArvoListatiedosto(bool tv) {
  // 100 entries best first, names in Windows-1252 bytes (also the five the code
  // page leaves unassigned), scores in the forms the conversion takes.
  const char* const merkit[] = {"(+) ", "(-) ", "(*) ", "(/) ", "( ) "};
  int pisteet = tv ? Luku(0, 300) : Luku(0, 30000);
  const int rivinvaihto = Luku(0, 3);  // CR LF, LF, CR, or a mix
  QByteArray tavut;
  for (int r = 1; r <= 100; ++r) {
    std::string nimi;
    if (Kolikko(0.3)) {
      nimi = testi::OletusNimi;
    } else {
      nimi = merkit[Luku(0, 4)];
      for (int i = 0; i < 25; ++i) {
        int tavu = Luku(0x20, 0xff);
        if (tavu == 0x7f) tavu = ' ';
        nimi += static_cast<char>(tavu);
      }
    }
    std::string piste = std::to_string(pisteet);
    switch (pisteet < 0 ? -1 : Luku(0, 12)) {
      case 0:
        piste = "  " + piste;
        break;
      case 1:
        piste = "+" + piste;
        break;
      case 2:
        piste = QStringLiteral("$%1").arg(pisteet, 0, 16).toUpper().toStdString();
        break;
      default:
        break;
    }
    for (int rivi = 0; rivi < 2; ++rivi) {
      tavut += QByteArray::fromStdString(rivi == 0 ? nimi : piste);
      const int vaihto = rivinvaihto == 3 ? Luku(0, 2) : rivinvaihto;
      // A last line without a line end is still a line.
      if (r == 100 && rivi == 1 && Kolikko(0.3)) break;
      tavut += vaihto == 0 ? "\r\n" : vaihto == 1 ? "\n" : "\r";
    }
    pisteet = std::max(tv ? 0 : -5, pisteet - Luku(0, tv ? 4 : 400));
  }
  return tavut;
}

void TKestoajo::ValmisteleListat() {
  const char* const tiedostot[] = {"LaskuA.dat", "LaskuB.dat"};
  const std::string* const kadonneet[] = {&testi::KadonnutA, &testi::KadonnutB};
  for (int i = 0; i < 2; ++i) {
    // A third of the runs start without the file: the program rebuilds it.
    if (Kolikko(1.0 / 3)) {
      alkuviestit_.push_back(*kadonneet[i]);
      continue;
    }
    alkutavut_[static_cast<std::size_t>(i)] = ArvoListatiedosto(i == 1);
    if (!Kirjoita(ajo_.QtPolku(tiedostot[i]), alkutavut_[static_cast<std::size_t>(i)]))
      Epaonnistui(std::string("cannot write the first ") + tiedostot[i]);
  }
}

// Once the ten windows exist (the main window's show event is the first
// moment the run is called back).
void TKestoajo::Kaynnistyttya() {
  if (kaynnistetty_) return;
  kaynnistetty_ = true;
  for (const char* nimi : IkkunoidenNimet)
    if (!Ikkuna(nimi)) Epaonnistui(std::string("window missing after start-up: ") + nimi);
  if (QWidget* kysymys = Ikkuna("KysymysForm")) {
    kello_ = kysymys->findChild<QTimer*>(QStringLiteral("Kello"));
    if (kello_)
      kello_->installEventFilter(&kellonPortti_);
    else
      Epaonnistui("the question window has no clock Kello");
  }
  const THarjoitusTila& tila = ajo_.ohjelma.Tila;
  const TLista* listat[] = {&tila.IMParhaat, &tila.TVParhaat};
  for (std::size_t i = 0; i < 2; ++i) {
    const QByteArray& tavut = alkutavut_[i];
    if (!tavut.isEmpty() && *listat[i] != JaaRiveiksi(tavut.toStdString()))
      Epaonnistui(std::string("list not loaded as in its file: ") + (i ? "TV" : "IM"));
  }
  edellinenIM_ = tila.IMParhaat;
  edellinenTV_ = tila.TVParhaat;
  if (tila.IMParhaatMuuttunut || tila.TVParhaatMuuttunut)
    Epaonnistui("a list counts as changed at start");
}

void TKestoajo::Paata() {
  const THarjoitusTila& tila = ajo_.ohjelma.Tila;
  loppuIM_ = tila.IMParhaat;
  loppuTV_ = tila.TVParhaat;
  loppuIMMuuttunut_ = tila.IMParhaatMuuttunut;
  loppuTVMuuttunut_ = tila.TVParhaatMuuttunut;
  loppuOtettu_ = true;
  QWidget* paaikkuna = Ikkuna("MainForm");
  if (!paaikkuna || !paaikkuna->isVisible()) return;  // an action closed it already
  switch (Luku(0, 2)) {
    case 0:
      Tee("end: main window SuljeButton", [&] {
        Aktivoi(paaikkuna);
        testi::Napsauta(paaikkuna->findChild<QPushButton*>(QStringLiteral("SuljeButton")));
      });
      break;
    case 1:
      Tee("end: menu MISulje",
          [&] { paaikkuna->findChild<QAction*>(QStringLiteral("MISulje"))->trigger(); });
      break;
    default:
      Tee("end: main window close box", [&] { paaikkuna->close(); });
      break;
  }
  if (paaikkuna->isVisible()) Epaonnistui("closing the main window did not end the program");
}

bool TKestoajo::TarkistaTiedostot() {
  bool kunnossa = true;
  const char* const tiedostot[] = {"LaskuA.dat", "LaskuB.dat"};
  const TLista* listat[] = {&loppuIM_, &loppuTV_};
  const bool muuttuneet[] = {loppuIMMuuttunut_, loppuTVMuuttunut_};
  for (std::size_t i = 0; i < 2; ++i) {
    const QByteArray tiedosto = Tavut(ajo_.QtPolku(tiedostot[i]));
    const QByteArray muistissa = QByteArray::fromStdString(ListanTavut(*listat[i]));
    QByteArray odotettu;
    if (muuttuneet[i])
      odotettu = muistissa;
    else if (!alkutavut_[i].isEmpty())
      odotettu = alkutavut_[i];  // untouched: the bytes it started with, line ends and all
    else
      odotettu = muistissa;  // rebuilt at start as the default list, unchanged since
    if (!muuttuneet[i] && !alkutavut_[i].isEmpty() &&
        *listat[i] != JaaRiveiksi(alkutavut_[i].toStdString())) {
      std::fprintf(stderr, "FAIL: %s changed in memory but is not marked changed\n", tiedostot[i]);
      kunnossa = false;
    }
    if (tiedosto != odotettu) {
      std::fprintf(stderr, "FAIL: %s holds %lld bytes, expected %lld (%s)\n", tiedostot[i],
                   static_cast<long long>(tiedosto.size()), static_cast<long long>(odotettu.size()),
                   muuttuneet[i] ? "the list in memory at the end" : "its first bytes");
      kunnossa = false;
    }
  }
  const QStringList jaljella = QDir(ajo_.kansio.path()).entryList(QDir::Files | QDir::Hidden);
  if (jaljella != QStringList({QStringLiteral("LaskuA.dat"), QStringLiteral("LaskuB.dat")})) {
    std::fprintf(stderr, "FAIL: the list folder holds %s\n", qPrintable(jaljella.join(u' ')));
    kunnossa = false;
  }
  return kunnossa;
}

int TKestoajo::Aja() {
  std::printf("Kestotesti: NOPSA_SOAK_SEED=%u NOPSA_SOAK_ACTIONS=%d\n", siemen_, toimintoja_);
  std::fflush(stdout);
  if (!ajo_.kansio.isValid()) {
    std::fprintf(stderr, "FAIL: no temporary folder\n");
    return 1;
  }
  // The separator of the locale decides how answers are typed and shown.
  ajo_.ohjelma.Lukumuoto =
      LokaalinLukumuoto(Kolikko(0.5) ? QLocale(QLocale::Finnish, QLocale::Finland) : QLocale::c());
  ValmisteleListat();

  QElapsedTimer kesto;
  kesto.start();
  QTimer::singleShot(0, &sovellus_, [this] {
    Kaynnistyttya();
    while (tehty_ < toimintoja_ && virhe_.empty()) {
      Toimi(nullptr);
      QWidget* paaikkuna = Ikkuna("MainForm");
      if (paaikkuna && !paaikkuna->isVisible()) {
        std::printf("Kestotesti: the main window was closed by action %d; the program ends there\n",
                    tehty_);
        break;
      }
    }
    Paata();
    Vahti->Aseta(std::chrono::seconds(60),
                 "Kestotesti: the program did not end (seed " + std::to_string(siemen_) + ")\n");
  });
  // The end too must come back: destroying the windows writes the lists.
  Vahti->Aseta(std::chrono::seconds(60),
               "Kestotesti: the program did not end (seed " + std::to_string(siemen_) + ")\n");
  const int tulos = AjaOhjelma(sovellus_, ajo_.ohjelma, *this);
  Vahti->Pysayta();
  const qint64 ms = kesto.elapsed();

  bool kunnossa = virhe_.empty();
  if (tulos != 0) {
    std::fprintf(stderr, "FAIL: the event loop ended with %d\n", tulos);
    kunnossa = false;
  }
  if (!loppuOtettu_) {
    std::fprintf(stderr, "FAIL: the run never reached its end\n");
    kunnossa = false;
  }
  for (const char* nimi : IkkunoidenNimet)
    if (Ikkuna(nimi)) {
      std::fprintf(stderr, "FAIL: window %s outlived the program\n", nimi);
      kunnossa = false;
    }
  if (sovellus_.virheet.size() > virheitaTarkistettu_) {
    std::fprintf(stderr, "FAIL: the end showed the error box: %s\n",
                 qPrintable(sovellus_.virheet.last()));
    kunnossa = false;
  }
  if (viestit_.size() > viestejaTarkistettu_) {
    std::fprintf(stderr, "FAIL: the end showed a message: %s\n", viestit_.back().c_str());
    kunnossa = false;
  }
  if (loppuOtettu_ && !TarkistaTiedostot()) kunnossa = false;

  std::printf("Kestotesti: %d actions in %.1f s (slowest %.0f ms: %s)\n", tehty_, ms / 1000.0,
              static_cast<double>(hitainAika_), hitainToiminto_.c_str());
  std::printf(
      "  name queries %d (refused %d), entries made %d, clock ticks %d (%d real ones held back)\n",
      nimikyselyja_, kieltaytymisia_, kirjauksia_, tikkeja_, kellonPortti_.estettyja);
  std::printf("  longest TV task number %d, highest points %d, lists changed: IM %s, TV %s\n",
              pisinTVNumero_, suurimmatPisteet_, loppuIMMuuttunut_ ? "yes" : "no",
              loppuTVMuuttunut_ ? "yes" : "no");
  std::printf(
      "  most digits in an IM series: addition %d, subtraction %d, multiplication %d, division "
      "%d\n",
      suurinIMNumeroita_[llYhteen], suurinIMNumeroita_[llVahennys], suurinIMNumeroita_[llKerto],
      suurinIMNumeroita_[llJako]);
  std::string teot;
  for (const auto& [teko, kertoja] : tekoja_) teot += " " + teko + "=" + std::to_string(kertoja);
  std::printf("  actions:%s\n", teot.c_str());
  if (!QtVaroitukset.empty()) {
    std::printf("  Qt warnings (%zu different):\n", QtVaroitukset.size());
    int n = 0;
    for (const std::string& varoitus : QtVaroitukset)
      if (++n <= 10) std::printf("    %s\n", varoitus.c_str());
  }
  if (!kunnossa) {
    ajo_.kansio.setAutoRemove(false);
    std::fprintf(stderr, "Kestotesti FAILED; the list folder is kept: %s\n",
                 qPrintable(ajo_.kansio.path()));
    if (!virhe_.empty())
      std::fprintf(stderr, "  first failure, at action %d: %s\n%s", virheenToiminto_,
                   virhe_.c_str(), Toisto(virheenToiminto_).c_str());
    else
      std::fprintf(stderr, "%s", Toisto(tehty_).c_str());
    return 1;
  }
  std::printf("Kestotesti: passed\n");
  return 0;
}

// ---------------------------------------------------------------------------
// The dialog interface

void TKestoajo::Viesti(const std::string& teksti) {
  viestit_.push_back(teksti);
  if (kaynnistetty_ && teksti.rfind(Sijaviesti, 0) == 0) TarkistaKirjaus(teksti);
}

// The rank message comes right after the entry was made: the list must be the
// one before it with just this entry put in at the first lower score, the
// last entry dropped, and its changed flag set.
void TKestoajo::TarkistaKirjaus(const std::string& viesti) {
  THarjoitusTila& tila = ajo_.ohjelma.Tila;
  int pisteet = -1;
  int sija = -1;
  if (std::sscanf(viesti.c_str() + Sijaviesti.size(), "%d pääsit sijaluvulle %d.", &pisteet,
                  &sija) != 2)
    return Epaonnistui("odd rank message: " + viesti);
  const bool im = tila.IMParhaat != edellinenIM_;
  const bool tv = tila.TVParhaat != edellinenTV_;
  if (im == tv)
    return Epaonnistui("rank message with " + std::string(im ? "both lists" : "no list") +
                       " changed");
  // The series that ended, whatever the other windows wrote while it ran.
  const auto* kysymys = qobject_cast<const TKysymysForm*>(Ikkuna("KysymysForm"));
  if (!kysymys) return Epaonnistui("a rank message without the question window");
  const TSarjanTila& sarja = kysymys->SarjanTila();
  if (im != (sarja.Sarja == srIM))
    return Epaonnistui("the entry went to the list of the other series");
  if (pisteet != sarja.Pisteet)
    return Epaonnistui("rank message with other points than the series had");
  TLista& vanha = im ? edellinenIM_ : edellinenTV_;
  const TLista& uusi = im ? tila.IMParhaat : tila.TVParhaat;
  if (!(im ? tila.IMParhaatMuuttunut : tila.TVParhaatMuuttunut))
    Epaonnistui("list changed, flag not set");

  int odotettuSija = 0;
  for (int r = 1; r <= 100 && odotettuSija == 0; ++r)
    if (TekstiKokonaisluvuksi(vanha[static_cast<std::size_t>(2 * r - 1)]) < pisteet)
      odotettuSija = r;
  static const char* const merkit[] = {"( ) ", "(+) ", "(-) ", "(*) ", "(/) "};
  const char* merkki = sarja.LaskuLaji <= llJako ? merkit[sarja.LaskuLaji] : merkit[0];
  TLista odotettu = vanha;
  if (odotettuSija > 0) {
    odotettu.insert(odotettu.begin() + 2 * (odotettuSija - 1),
                    {merkki + tila.Nimi, std::to_string(pisteet)});
    odotettu.resize(vanha.size());
  }
  if (sija != odotettuSija || tila.Nimi.size() != 25 || uusi != odotettu)
    Epaonnistui("the entry of " + std::to_string(pisteet) + " points at rank " +
                std::to_string(sija) + " is not the one expected at rank " +
                std::to_string(odotettuSija));
  vanha = uusi;
}

std::optional<std::string> TKestoajo::KysyNimi(const std::string& oletus) {
  ++nimikyselyja_;
  if (oletus != ajo_.ohjelma.Tila.Nimi)
    Epaonnistui("the name query did not offer the last name " +
                Lokiin(Cp1252sta(ajo_.ohjelma.Tila.Nimi)));
  std::string vastaus;
  switch (Luku(0, 9)) {
    case 0:
    case 1:
      ++kieltaytymisia_;
      return std::nullopt;  // Cancel, Esc or the close box
    case 2:
      return std::string();
    case 3:
      return oletus;  // OK on the offered name
    case 4: {
      // A long name, longer than the box takes.
      for (int i = 0; i < 300; ++i) vastaus += static_cast<char>(Luku('A', 'Z'));
      return vastaus;
    }
    case 5:
      // Bytes of every value, control characters and byte 0 among them.
      for (int i = Luku(0, 40); i > 0; --i) vastaus += static_cast<char>(Luku(0, 255));
      return vastaus;
    case 6:
    case 7:
      // Typed in the box: through the conversion the real query uses.
      return Cp1252ksi(ArvoLiitettava());
    default: {
      const char* const nimet[] = {"Äijä Öhman", "Liisa",  "Élodie-Ç",
                                   "Пётр",       "李小龍", "O'Brien €5"};
      return Cp1252ksi(QString::fromUtf8(nimet[Luku(0, 5)]));
    }
  }
}

// The modal showing: the user can use only this window until it is hidden.
// The run does a few actions in it, then closes it if the user has not.
void TKestoajo::NaytaModaalisti(QWidget& ikkuna) {
  Kaynnistyttya();
  ++tekoja_["modal showing"];
  if (ikkuna.isVisible()) {
    ikkuna.raise();
    ikkuna.activateWindow();
    return;
  }
  ikkuna.setWindowModality(Qt::ApplicationModal);
  ikkuna.show();
  ikkuna.activateWindow();
  QCoreApplication::processEvents();
  for (int n = Luku(0, 12); n > 0 && ikkuna.isVisible() && virhe_.empty(); --n) Toimi(&ikkuna);
  if (ikkuna.isVisible()) ikkuna.close();
  ikkuna.setWindowModality(Qt::NonModal);
}

// ---------------------------------------------------------------------------
// The actions

QList<QWidget*> TKestoajo::NakyvatIkkunat(QWidget* rajaus) const {
  QList<QWidget*> ikkunat;
  if (rajaus) {
    if (rajaus->isVisible()) ikkunat << rajaus;
    return ikkunat;
  }
  for (const char* nimi : IkkunoidenNimet)
    if (QWidget* ikkuna = Ikkuna(nimi); ikkuna && ikkuna->isVisible()) ikkunat << ikkuna;
  return ikkunat;
}

template <class T>
QList<T*> TKestoajo::Nakyvat(QWidget* rajaus) const {
  QList<T*> ohjaimet;
  for (QWidget* ikkuna : NakyvatIkkunat(rajaus))
    for (T* ohjain : ikkuna->findChildren<T*>())
      if (ohjain->isVisible() && ohjain->isEnabled() && !KieltoPaaikkunassa(ohjain))
        ohjaimet << ohjain;
  return ohjaimet;
}

// The fields one can type into: the line edits of their own and the spin
// boxes (a spin box's inner line edit is its spin box).
QList<QWidget*> TKestoajo::Kentat(QWidget* rajaus) const {
  QList<QWidget*> kentat;
  for (QLineEdit* kentta : Nakyvat<QLineEdit>(rajaus))
    if (!qobject_cast<QAbstractSpinBox*>(kentta->parentWidget())) kentat << kentta;
  for (QAbstractSpinBox* kentta : Nakyvat<QAbstractSpinBox>(rajaus)) kentat << kentta;
  return kentat;
}

// The main window is closed only at the very end.
bool TKestoajo::KieltoPaaikkunassa(QWidget* ohjain) const {
  return ohjain->window()->objectName() == QLatin1String("MainForm") &&
         ohjain->objectName() == QLatin1String("SuljeButton");
}

void TKestoajo::Aktivoi(QWidget* ikkuna) {
  ikkuna->raise();
  ikkuna->activateWindow();
  QCoreApplication::processEvents();
}

// A menu left open by a click on the menu bar goes away as the next click
// elsewhere would take it.
void TKestoajo::SuljePonnahdukset() {
  while (QWidget* ponnahdus = QApplication::activePopupWidget()) ponnahdus->close();
}

void TKestoajo::Tee(const std::string& kuvaus, const std::function<void()>& teko) {
  ++tehty_;
  const std::string rivi = "#" + std::to_string(tehty_) + " " + kuvaus;
  viimeiset_.push_back(rivi);
  if (viimeiset_.size() > MuistettujaToimintoja) viimeiset_.pop_front();
  QElapsedTimer aika;
  aika.start();
  Vahti->Aseta(std::chrono::seconds(VahdinSekunnit + 1),
               "  action " + rivi + "\n" + Toisto(tehty_));
  try {
    teko();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  } catch (const std::exception& virhe) {
    Epaonnistui(std::string("an exception reached the run: ") + virhe.what());
  } catch (...) {
    Epaonnistui("an exception reached the run");
  }
  Vahti->Pysayta();
  const qint64 ms = aika.elapsed();
  if (ms > hitainAika_) {
    hitainAika_ = ms;
    hitainToiminto_ = rivi;
  }
  if (ms > static_cast<qint64>(VahdinSekunnit) * 1000)
    Epaonnistui("the action took " + std::to_string(ms) + " ms");
  Tarkista();
}

void TKestoajo::Toimi(QWidget* rajaus) {
  SuljePonnahdukset();
  // Weights of the kinds of action; a modal window takes only its own ones.
  struct TLaji {
    int paino;
    bool modaalinen;
    void (TKestoajo::*teko)(QWidget*);
  };
  static const TLaji lajit[] = {
      {26, true, &TKestoajo::KlikkaaPainiketta}, {8, true, &TKestoajo::KlikkaaMitaVain},
      {18, true, &TKestoajo::KirjoitaKenttaan},  {3, true, &TKestoajo::LiitaKenttaan},
      {15, true, &TKestoajo::PainaNappainta},    {3, true, &TKestoajo::Rullaa},
      {4, true, &TKestoajo::SuljeIkkuna},        {3, false, &TKestoajo::AktivoiIkkuna},
      {2, true, &TKestoajo::NaytaVihje},         {1, false, &TKestoajo::PienennaJaPalauta},
  };
  // The rest take no window: they act where they belong.
  struct TMuu {
    int paino;
    void (TKestoajo::*teko)();
  };
  static const TMuu muut[] = {{7, &TKestoajo::PaaikkunanKomento},
                              {6, &TKestoajo::Tikita},
                              {9, &TKestoajo::VastaaOikein},
                              {2, &TKestoajo::VastaaAlkeisiinOikein},
                              {1, &TKestoajo::MuutaKokoa}};
  int yhteensa = 0;
  for (const TLaji& laji : lajit)
    if (!rajaus || laji.modaalinen) yhteensa += laji.paino;
  if (!rajaus)
    for (const TMuu& muu : muut) yhteensa += muu.paino;
  int arpa = Luku(0, yhteensa - 1);
  for (const TLaji& laji : lajit) {
    if (rajaus && !laji.modaalinen) continue;
    if ((arpa -= laji.paino) < 0) return (this->*laji.teko)(rajaus);
  }
  for (const TMuu& muu : muut)
    if ((arpa -= muu.paino) < 0) return (this->*muu.teko)();
}

void TKestoajo::KlikkaaPainiketta(QWidget* rajaus) {
  QAbstractButton* painike = Valitse(Nakyvat<QAbstractButton>(rajaus));
  if (!painike) return;
  const int tapa = Luku(0, 9);
  ++tekoja_["click"];
  Tee("click " + Nimi(painike) + " " + Lokiin(painike->text()) + (tapa == 9 ? " (double)" : ""),
      [&] {
        // Clicking a window brings it to the front first, as the window system does.
        if (Kolikko(0.8)) Aktivoi(painike->window());
        if (tapa <= 5)
          testi::Napsauta(painike);
        else if (tapa <= 7)
          painike->click();
        else if (tapa == 8)
          testi::Napsauta(painike,
                          QPoint(Luku(0, painike->width() - 1), Luku(0, painike->height() - 1)));
        else
          testi::Kaksoisnapsauta(painike);
      });
}

void TKestoajo::KlikkaaMitaVain(QWidget* rajaus) {
  QList<QWidget*> ohjaimet = Nakyvat<QWidget>(rajaus);
  ohjaimet << NakyvatIkkunat(rajaus);
  QWidget* ohjain = Valitse(ohjaimet);
  if (!ohjain || ohjain->width() <= 0 || ohjain->height() <= 0) return;
  const QPoint kohta(Luku(0, ohjain->width() - 1), Luku(0, ohjain->height() - 1));
  const int tapa = Luku(0, 3);
  ++tekoja_["click anywhere"];
  Tee("click anywhere " + Nimi(ohjain) + (tapa == 3 ? " (double)" : "") + " at " +
          std::to_string(kohta.x()) + "," + std::to_string(kohta.y()),
      [&] {
        Aktivoi(ohjain->window());
        if (tapa == 3)
          testi::Kaksoisnapsauta(ohjain, kohta);
        else
          testi::Napsauta(ohjain, kohta);
      });
}

// The widget that gets the keys of a window: its focus control, or the window.
QWidget* TKestoajo::Kohdistettu(QWidget* ikkuna, QWidget* oletus) const {
  QWidget* kohde = QApplication::focusWidget();
  if (kohde && kohde->window() == ikkuna) return kohde;
  return oletus ? oletus : ikkuna;
}

// Typing as the keyboard does it: one key event per character, with its text.
void TKestoajo::Kirjoittele(QWidget* kohde, const QString& teksti) {
  QPointer<QWidget> elossa(kohde);
  for (QChar merkki : teksti) {
    if (!elossa || !elossa->isVisible()) return;
    const QChar iso = merkki.toUpper();
    const auto koodi = static_cast<Qt::Key>(iso.unicode());
    QTest::sendKeyEvent(QTest::Click, elossa, koodi, QString(merkki), Qt::NoModifier);
  }
}

QString TKestoajo::ArvoTeksti() {
  static const char* const palat[] = {"99999999999999999999",
                                      "1e400",
                                      "-0",
                                      "1E4932",
                                      "1e5000",
                                      "-1e-400",
                                      "2147483647",
                                      "2147483648",
                                      "-2147483649",
                                      "4294967296",
                                      "214748364,75",
                                      "214748364.75",
                                      "0,0",
                                      "0.0",
                                      ",",
                                      ".",
                                      "e",
                                      "E5",
                                      "$7FFFFFFF",
                                      "0x10",
                                      " ",
                                      "  7  ",
                                      "--1",
                                      "1,,2",
                                      "1..2",
                                      "+",
                                      "-",
                                      "inf",
                                      "nan",
                                      "abc",
                                      "Äö",
                                      "€",
                                      "½",
                                      "²",
                                      "٣",
                                      "１２",
                                      "−5",
                                      "ß",
                                      "Ω",
                                      "0,1",
                                      "0.1",
                                      "255",
                                      "256",
                                      "300",
                                      "301",
                                      "100",
                                      "101",
                                      "5",
                                      "4",
                                      "0",
                                      "10",
                                      "20",
                                      "21",
                                      "1,5",
                                      "1.5"};
  QString teksti;
  for (int n = Luku(1, 3); n > 0; --n) {
    switch (Luku(0, 5)) {
      case 0:
        teksti += QString::number(Luku(0, 999999));
        break;
      case 1:
        teksti += QString::number(Luku(0, 9));
        break;
      case 2:
        // Very long numbers, a held-down key.
        teksti += QString(Luku(20, 320), QLatin1Char(static_cast<char>('0' + Luku(0, 9))));
        break;
      case 3:
        teksti += QChar::fromLatin1(ajo_.ohjelma.Lukumuoto.Desimaalierotin);
        teksti += QString::number(Luku(0, 99));
        break;
      default:
        teksti += QString::fromUtf8(palat[Luku(0, static_cast<int>(std::size(palat)) - 1)]);
        break;
    }
  }
  return teksti;
}

// Pasted text may hold what no key types: line breaks, tabs, byte 0, emoji.
QString TKestoajo::ArvoLiitettava() {
  QString teksti = ArvoTeksti();
  static const QString erikoiset[] = {
      QStringLiteral("\n"),   QStringLiteral("\r\n"), QStringLiteral("\t"),
      QString(QChar(0)),      QString(QChar(0x7f)),   QString::fromUtf16(u"\U0001F600"),
      QString(QChar(0x200b)), QString(QChar(0x0301)), QString(QChar(0xfffd))};
  for (int n = Luku(0, 4); n > 0; --n)
    teksti.insert(Luku(0, static_cast<int>(teksti.size())),
                  erikoiset[Luku(0, static_cast<int>(std::size(erikoiset)) - 1)]);
  if (Kolikko(0.1)) teksti += QString(300, u'Ä');
  return teksti;
}

void TKestoajo::KirjoitaKenttaan(QWidget* rajaus) {
  QWidget* kentta = Valitse(Kentat(rajaus));
  if (!kentta) return;
  const QString teksti = ArvoTeksti();
  const int alku = Luku(0, 3);   // select all, to the end, to the start, as it is
  const int loppu = Luku(0, 5);  // Enter, Tab, Up, Down, nothing
  static const char* const alut[] = {"over all", "at end", "at start", "at cursor"};
  static const char* const loput[] = {" + Enter", " + Tab", " + Up", " + Down", "", ""};
  ++tekoja_["type"];
  Tee("type " + Lokiin(teksti) + " " + alut[alku] + " into " + Nimi(kentta) + loput[loppu], [&] {
    QWidget* ikkuna = kentta->window();
    Aktivoi(ikkuna);
    if (Kolikko(0.5))
      testi::Napsauta(kentta);
    else
      kentta->setFocus(Qt::TabFocusReason);
    QWidget* kohde = Kohdistettu(ikkuna, kentta);
    if (alku == 0) QTest::keyClick(kohde, Qt::Key_A, Qt::ControlModifier);
    if (alku == 1) QTest::keyClick(kohde, Qt::Key_End);
    if (alku == 2) QTest::keyClick(kohde, Qt::Key_Home);
    Kirjoittele(kohde, teksti);
    const Qt::Key loppunappain[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down};
    if (loppu < 4 && kohde && kohde->isVisible())
      QTest::keyClick(Kohdistettu(ikkuna, kohde), loppunappain[loppu]);
  });
}

void TKestoajo::LiitaKenttaan(QWidget* rajaus) {
  QWidget* kentta = Valitse(Kentat(rajaus));
  if (!kentta) return;
  const QString teksti = ArvoLiitettava();
  ++tekoja_["paste"];
  Tee("paste " + Lokiin(teksti) + " into " + Nimi(kentta), [&] {
    Aktivoi(kentta->window());
    kentta->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(teksti);
    QWidget* kohde = Kohdistettu(kentta->window(), kentta);
    if (Kolikko(0.5)) QTest::keyClick(kohde, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(kohde, Qt::Key_V, Qt::ControlModifier);
  });
}

void TKestoajo::PainaNappainta(QWidget* rajaus) {
  QWidget* ikkuna = Valitse(NakyvatIkkunat(rajaus));
  if (!ikkuna) return;
  struct TNappain {
    Qt::Key koodi;
    Qt::KeyboardModifiers muuntimet;
    const char* nimi;
  };
  static const TNappain nappaimet[] = {
      {Qt::Key_Return, {}, "Enter"},
      {Qt::Key_Enter, {}, "keypad Enter"},
      {Qt::Key_Up, {}, "Up"},
      {Qt::Key_Down, {}, "Down"},
      {Qt::Key_PageUp, {}, "PageUp"},
      {Qt::Key_PageDown, {}, "PageDown"},
      {Qt::Key_Space, {}, "Space"},
      {Qt::Key_Tab, {}, "Tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Escape, {}, "Esc"},
      {Qt::Key_Home, {}, "Home"},
      {Qt::Key_End, {}, "End"},
      {Qt::Key_Left, {}, "Left"},
      {Qt::Key_Right, {}, "Right"},
      {Qt::Key_Backspace, {}, "Backspace"},
      {Qt::Key_Delete, {}, "Delete"},
      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
      {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
      {Qt::Key_F1, {}, "F1"},
  };
  // Up to ten presses of one key, or Alt and a letter (the access keys).
  TNappain nappain = nappaimet[Luku(0, static_cast<int>(std::size(nappaimet)) - 1)];
  std::string nimi = nappain.nimi;
  bool alt = Kolikko(0.25);
  char kirjain = static_cast<char>(Luku('A', 'Z'));
  const bool paaikkuna = ikkuna->objectName() == QLatin1String("MainForm");
  // In the main window Alt+S is its Sulje, Alt+V and Alt+O open the menus
  // whose items this run chooses by itself.
  if (alt && paaikkuna && (kirjain == 'S' || kirjain == 'V' || kirjain == 'O')) kirjain = 'A';
  if (alt) {
    nappain = {static_cast<Qt::Key>(kirjain), Qt::AltModifier, nullptr};
    nimi = std::string("Alt+") + kirjain;
  }
  const int kertoja = alt ? 1 : (Kolikko(0.7) ? 1 : Luku(2, 10));
  ++tekoja_["key"];
  Tee("key " + nimi + " x" + std::to_string(kertoja) + " in " + ikkuna->objectName().toStdString(),
      [&] {
        Aktivoi(ikkuna);
        for (int i = 0; i < kertoja && ikkuna->isVisible(); ++i) {
          QWidget* kohde = Kohdistettu(ikkuna, nullptr);
          // Space or Enter on the main window's Sulje would end the program.
          if (KieltoPaaikkunassa(kohde) &&
              (nappain.koodi == Qt::Key_Space || nappain.koodi == Qt::Key_Return ||
               nappain.koodi == Qt::Key_Enter))
            return;
          QTest::keyClick(kohde, nappain.koodi, nappain.muuntimet);
          SuljePonnahdukset();
        }
      });
}

void TKestoajo::Rullaa(QWidget* rajaus) {
  QAbstractSpinBox* kentta = Valitse(Nakyvat<QAbstractSpinBox>(rajaus));
  if (!kentta) return;
  const int askeleet = Luku(-3, 3);
  ++tekoja_["wheel"];
  Tee("wheel " + std::to_string(askeleet) + " on " + Nimi(kentta), [&] {
    const QPoint kohta = kentta->rect().center();
    QWheelEvent rulla(kohta, kentta->mapToGlobal(kohta), QPoint(), QPoint(0, 120 * askeleet),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(kentta, &rulla);
  });
}

void TKestoajo::PaaikkunanKomento() {
  QWidget* paaikkuna = Ikkuna("MainForm");
  if (!paaikkuna || !paaikkuna->isVisible()) return;
  static const char* const painikkeet[] = {"AlkeetButton", "KertoTauluButton", "TVTButton",
                                           "IMTButton"};
  static const char* const kohdat[] = {"MIAHarjoitukset", "MIKTHarjoitukset", "MILaskeTVLaskut",
                                       "MILaskeIMLaskut", "MITietoja"};
  ++tekoja_["main window"];
  if (Kolikko(0.5)) {
    const char* nimi = painikkeet[Luku(0, 3)];
    Tee(std::string("main window ") + nimi, [&] {
      Aktivoi(paaikkuna);
      testi::Napsauta(paaikkuna->findChild<QPushButton*>(QString::fromLatin1(nimi)));
    });
  } else {
    const char* nimi = kohdat[Luku(0, 4)];
    Tee(std::string("main menu ") + nimi, [&] {
      Aktivoi(paaikkuna);
      paaikkuna->findChild<QAction*>(QString::fromLatin1(nimi))->trigger();
    });
  }
}

void TKestoajo::SuljeIkkuna(QWidget* rajaus) {
  QList<QWidget*> ikkunat = NakyvatIkkunat(rajaus);
  ikkunat.removeIf(
      [](QWidget* ikkuna) { return ikkuna->objectName() == QLatin1String("MainForm"); });
  QWidget* ikkuna = Valitse(ikkunat);
  if (!ikkuna) return;
  ++tekoja_["close box"];
  Tee("close box of " + ikkuna->objectName().toStdString(), [&] { ikkuna->close(); });
}

void TKestoajo::AktivoiIkkuna(QWidget* rajaus) {
  QWidget* ikkuna = Valitse(NakyvatIkkunat(rajaus));
  if (!ikkuna) return;
  ++tekoja_["activate"];
  Tee("activate " + ikkuna->objectName().toStdString(), [&] { Aktivoi(ikkuna); });
}

// The clock ticks as a running timer would deliver them: a timer event on
// Kello, only while it runs (while the question window is the active one).
void TKestoajo::Tikita() {
  QWidget* kysymys = Ikkuna("KysymysForm");
  if (!kysymys || !kysymys->isVisible() || !kello_) return;
  const bool aktivoi = Kolikko(0.7);
  const int tikit = Kolikko(0.8) ? Luku(1, 3) : Luku(1, ajo_.ohjelma.Tila.VastausAika + 2);
  ++tekoja_["tick"];
  Tee(std::string(aktivoi ? "activate KysymysForm, " : "") + std::to_string(tikit) + " ticks", [&] {
    if (aktivoi) Aktivoi(kysymys);
    for (int i = 0; i < tikit && kello_ && kello_->isActive(); ++i) {
      ++tikkeja_;
      QTimerEvent tikki(kello_->timerId());
      kellonPortti_.sallittu = true;
      QCoreApplication::sendEvent(kello_, &tikki);
      kellonPortti_.sallittu = false;
      QCoreApplication::processEvents();
    }
  });
}

// The right answer typed and given, as a child who knows it would: worked
// out on a copy of the state, so that the run changes nothing itself.
void TKestoajo::VastaaOikein() {
  auto* kysymys = qobject_cast<TKysymysForm*>(Ikkuna("KysymysForm"));
  if (!kysymys || !kysymys->isVisible()) return;
  auto* vastaus = kysymys->findChild<QLineEdit*>(QStringLiteral("VastausEdit"));
  if (!vastaus) return;
  // Mostly a few; now and then a long run, so a TV series can go all the way.
  const int kertoja = Kolikko(0.05) ? Luku(20, 260) : Luku(1, 4);
  const int tapa = Luku(0, 3);
  ++tekoja_["right answers"];
  Tee(std::to_string(kertoja) + " right answers by " +
          (tapa == 0   ? "typing + Enter"
           : tapa == 1 ? "SeuraavaBitBtn"
           : tapa == 2 ? "SpeedButton1"
                       : "setText + Enter"),
      [&] {
        Aktivoi(kysymys);
        for (int i = 0; i < kertoja && kysymys->isVisible(); ++i) {
          const QString teksti = Utf8sta(YleinenTeksti(
              testi::OikeaVastausSarjassa(kysymys->SarjanTila()), ajo_.ohjelma.Lukumuoto));
          if (tapa == 0) {
            vastaus->setFocus(Qt::TabFocusReason);
            QTest::keyClick(vastaus, Qt::Key_A, Qt::ControlModifier);
            Kirjoittele(vastaus, teksti);
          } else {
            vastaus->setText(teksti);
          }
          const char* painike = tapa == 1 ? "SeuraavaBitBtn" : tapa == 2 ? "SpeedButton1" : nullptr;
          if (painike)
            testi::Napsauta(kysymys->findChild<QPushButton*>(QString::fromLatin1(painike)));
          else
            QTest::keyClick(vastaus, Qt::Key_Return);
          if (i % 8 == 7) QCoreApplication::processEvents();
        }
      });
}

void TKestoajo::VastaaAlkeisiinOikein() {
  auto* alkeet = qobject_cast<TAlkeetForm*>(Ikkuna("AlkeetForm"));
  if (!alkeet || !alkeet->isVisible()) return;
  auto* kentta = alkeet->findChild<QAbstractSpinBox*>(QStringLiteral("VastausSE"));
  auto* ok = alkeet->findChild<QPushButton*>(QStringLiteral("OKButton"));
  if (!kentta || !ok) return;
  const TAlkeetTehtava& t = alkeet->Tehtava();
  int tulos = 0;
  switch (t.AlkeetLaji) {
    case llYhteen:
      tulos = t.AlkeetLuku1 + t.AlkeetLuku2;
      break;
    case llVahennys:
      tulos = t.AlkeetLuku1 - t.AlkeetLuku2;
      break;
    case llKerto:
      tulos = t.AlkeetLuku1 * t.AlkeetLuku2;
      break;
    default:
      tulos = t.AlkeetLuku2 ? t.AlkeetLuku1 / t.AlkeetLuku2 : 0;
      break;
  }
  ++tekoja_["basic right answer"];
  Tee("basic exercise right answer " + std::to_string(tulos), [&] {
    Aktivoi(alkeet);
    kentta->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
    Kirjoittele(kentta, QString::number(tulos));
    testi::Napsauta(ok);
  });
}

void TKestoajo::MuutaKokoa() {
  QList<QWidget*> ikkunat = NakyvatIkkunat(nullptr);
  ikkunat.removeIf([](QWidget* ikkuna) { return ikkuna->minimumSize() == ikkuna->maximumSize(); });
  QWidget* ikkuna = Valitse(ikkunat);
  if (!ikkuna) return;
  const QSize koko(Luku(1, 1400), Luku(1, 1000));
  ++tekoja_["resize"];
  Tee("resize " + ikkuna->objectName().toStdString() + " to " + std::to_string(koko.width()) + "x" +
          std::to_string(koko.height()),
      [&] { ikkuna->resize(koko); });
}

// The mouse rests on a control: the hint event it would get (the hint switch
// decides whether a tip shows).
void TKestoajo::NaytaVihje(QWidget* rajaus) {
  QList<QWidget*> ohjaimet = Nakyvat<QWidget>(rajaus);
  QWidget* ohjain = Valitse(ohjaimet);
  if (!ohjain) return;
  ++tekoja_["hint"];
  Tee("hint of " + Nimi(ohjain), [&] {
    const QPoint kohta = ohjain->rect().center();
    QHelpEvent vihje(QEvent::ToolTip, kohta, ohjain->mapToGlobal(kohta));
    QApplication::sendEvent(ohjain, &vihje);
  });
}

// Minimised and brought back: not a new showing, so no show handler runs.
void TKestoajo::PienennaJaPalauta(QWidget* rajaus) {
  QWidget* ikkuna = Valitse(NakyvatIkkunat(rajaus));
  if (!ikkuna) return;
  ++tekoja_["minimise"];
  Tee("minimise and restore " + ikkuna->objectName().toStdString(), [&] {
    ikkuna->showMinimized();
    QCoreApplication::processEvents();
    ikkuna->showNormal();
    Aktivoi(ikkuna);
  });
}

// ---------------------------------------------------------------------------
// The checks

std::string TKestoajo::Toisto(int toimintoja) const {
  std::string teksti = "  replay: NOPSA_SOAK_SEED=" + std::to_string(siemen_) +
                       " NOPSA_SOAK_ACTIONS=" + std::to_string(toimintoja) +
                       " QT_QPA_PLATFORM=offscreen ./KestoTesti\n  last actions:\n";
  for (const std::string& rivi : viimeiset_) teksti += "    " + rivi + "\n";
  return teksti;
}

void TKestoajo::Epaonnistui(const std::string& syy) {
  if (!virhe_.empty()) return;  // the first failure is the one to replay
  virhe_ = syy;
  virheenToiminto_ = tehty_;
  std::fprintf(stderr, "\nKestotesti: FAIL at action %d (seed %u): %s\n%s", tehty_, siemen_,
               syy.c_str(), Toisto(tehty_).c_str());
}

void TKestoajo::TarkistaLista(const TLista& lista, const char* nimi) {
  if (lista.size() != 200) {
    Epaonnistui(std::string(nimi) + " list holds " + std::to_string(lista.size()) + " lines");
    return;
  }
  for (std::size_t i = 0; i < lista.size(); i += 2) {
    const std::string& rivi = lista[i];
    if (std::any_of(rivi.begin(), rivi.end(), OnOhjausmerkki))
      return Epaonnistui(std::string(nimi) + " name line " + std::to_string(i) +
                         " holds a control character: " + Lokiin(Cp1252sta(rivi)));
    if (!Muuntuu(lista[i + 1]))
      return Epaonnistui(std::string(nimi) + " score line " + std::to_string(i + 1) +
                         " is no integer: " + Lokiin(Cp1252sta(lista[i + 1])));
  }
}

void TKestoajo::TarkistaTila() {
  const THarjoitusTila& t = ajo_.ohjelma.Tila;
  const auto vaadi = [this](bool ehto, const std::string& mika) {
    if (!ehto) Epaonnistui("exercise state out of range: " + mika);
  };
  vaadi(t.Sarja <= srKerto, "Sarja " + std::to_string(t.Sarja));
  vaadi(t.LaskuLaji >= llYhteen && t.LaskuLaji <= llJako,
        "LaskuLaji " + std::to_string(t.LaskuLaji));
  for (int laji = 1; laji <= LaskuLajeja; ++laji)
    for (int k = 1; k <= Operandeja; ++k)
      vaadi(t.Numeroita[laji][k] <= 5, "Numeroita[" + std::to_string(laji) + "][" +
                                           std::to_string(k) + "] " +
                                           std::to_string(t.Numeroita[laji][k]));
  vaadi(t.VastausAika <= IMAikaEnintaan, "VastausAika " + std::to_string(t.VastausAika));
  vaadi(t.HarjoiteltavaTaulu <= KertoTaulujaEnintaan,
        "HarjoiteltavaTaulu " + std::to_string(t.HarjoiteltavaTaulu));
  vaadi(t.KerrottavanMaksimi <= KerrottavaEnintaan,
        "KerrottavanMaksimi " + std::to_string(t.KerrottavanMaksimi));
  // The drill's start sets both from fields whose minimum is 1.
  vaadi((t.HarjoiteltavaTaulu == 0) == (t.KerrottavanMaksimi == 0), "drill settings half set");

  // The running series, in the question window's own record.
  if (const auto* kysymys = qobject_cast<const TKysymysForm*>(Ikkuna("KysymysForm"))) {
    const TSarjanTila& s = kysymys->SarjanTila();
    // A TV series ends at the latest when its count passes 255 and wraps to 0.
    vaadi(s.TehtavanNumero >= 0 && s.TehtavanNumero <= 256,
          "TehtavanNumero " + std::to_string(s.TehtavanNumero));
    vaadi(s.KuluneetSekunnit >= 0 && s.KuluneetSekunnit <= IMAikaEnintaan,
          "KuluneetSekunnit " + std::to_string(s.KuluneetSekunnit));
    for (const std::string* teksti :
         {&s.YhteenTeksti, &s.VahennysTeksti, &s.KertoTeksti, &s.JakoTeksti})
      vaadi(teksti->size() <= 100,
            "expression text of " + std::to_string(teksti->size()) + " chars");
    vaadi(s.KysymysTeksti.size() <= 150,
          "KysymysTeksti of " + std::to_string(s.KysymysTeksti.size()) + " chars");
    vaadi(s.Pisteet >= 0 && s.Pisteet <= SuurimmatPisteet, "Pisteet " + std::to_string(s.Pisteet));
    vaadi(!std::isnan(s.Vastaus), "Vastaus is NaN");
    if (s.Sarja == srTV) pisinTVNumero_ = std::max(pisinTVNumero_, s.TehtavanNumero);
    if (s.Sarja == srIM && s.TehtavanNumero > 1) {
      int numeroita = 0;
      for (int k = 1; k <= Operandeja; ++k) numeroita += s.Numeroita[s.LaskuLaji][k];
      int& suurin = suurinIMNumeroita_[s.LaskuLaji];
      suurin = std::max(suurin, numeroita);
    }
    suurimmatPisteet_ = std::max(suurimmatPisteet_, s.Pisteet);
  }

  if (auto* alkeet = qobject_cast<TAlkeetForm*>(Ikkuna("AlkeetForm"))) {
    const TAlkeetTehtava& a = alkeet->Tehtava();
    vaadi(a.AlkeetLaji >= llYhteen && a.AlkeetLaji <= llJako, "basic exercise operation");
    vaadi(a.AlkeetLuku1 <= 20 && a.AlkeetLuku2 <= 20, "basic exercise numbers");
  }
}

void TKestoajo::Tarkista() {
  if (sovellus_.virheet.size() > virheitaTarkistettu_) {
    const QString virhe = sovellus_.virheet[virheitaTarkistettu_];
    virheitaTarkistettu_ = sovellus_.virheet.size();
    Epaonnistui("the error box showed: " + virhe.toStdString());
  }

  const THarjoitusTila& tila = ajo_.ohjelma.Tila;
  int sijaviesteja = 0;
  for (; viestejaTarkistettu_ < viestit_.size(); ++viestejaTarkistettu_) {
    const std::string& viesti = viestit_[viestejaTarkistettu_];
    if (alkuviestejaNahty_ < alkuviestit_.size() && viesti == alkuviestit_[alkuviestejaNahty_]) {
      ++alkuviestejaNahty_;
      continue;
    }
    if (viesti.rfind(Sijaviesti, 0) == 0) {
      ++sijaviesteja;
      continue;
    }
    bool sallittu = false;
    for (const char* alku : SallitutViestienAlut) sallittu = sallittu || viesti.rfind(alku, 0) == 0;
    if (!sallittu) Epaonnistui("unexpected message: " + viesti);
  }
  if (kaynnistetty_ && alkuviestejaNahty_ < alkuviestit_.size())
    Epaonnistui("start-up did not report the missing list: " + alkuviestit_[alkuviestejaNahty_]);

  TarkistaTila();
  TarkistaLista(tila.IMParhaat, "IM");
  TarkistaLista(tila.TVParhaat, "TV");
  // A list changes only by an entry, which tells its rank (checked as it came).
  if (tila.IMParhaat != edellinenIM_) Epaonnistui("the IM list changed without an entry");
  if (tila.TVParhaat != edellinenTV_) Epaonnistui("the TV list changed without an entry");
  kirjauksia_ += sijaviesteja;

  // Every modal box goes through the dialog interface; a stray visible window
  // would be one that does not.
  for (QWidget* ikkuna : QApplication::topLevelWidgets()) {
    if (!ikkuna->isVisible() || !ikkuna->objectName().isEmpty()) continue;
    if (qobject_cast<QMenu*>(ikkuna) || ikkuna->inherits("QTipLabel")) continue;
    Epaonnistui("a window outside the program's ten is visible: " + Nimi(ikkuna) + " " +
                ikkuna->windowTitle().toStdString());
  }
}

}  // namespace
}  // namespace nopsa

int main(int argc, char** argv) {
  qInstallMessageHandler(nopsa::Viestinkasittelija);
  nopsa::testi::TVahti vahti(nopsa::Jumittui);
  nopsa::Vahti = &vahti;
  nopsa::testi::TKirjaavaSovellus sovellus(argc, argv);
  const auto kaannokset = nopsa::ValmisteleSovellus(sovellus);
  const std::uint32_t siemen = nopsa::Ymparistosta("NOPSA_SOAK_SEED", nopsa::OletusSiemen);
  const int toimintoja =
      static_cast<int>(nopsa::Ymparistosta("NOPSA_SOAK_ACTIONS", nopsa::OletusToimintoja));
  nopsa::TKestoajo ajo(sovellus, siemen, toimintoja);
  return ajo.Aja();
}
