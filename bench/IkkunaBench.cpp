// The costs inside the program of what the user waits for in the windows: an
// answer check up to the next question, the settings check with its sample, a
// repaint of the basic exercises' picture, and the best lists read and written.
// Each should stay far under a frame (16 ms). Figures only: no case fails on a
// time.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include "Ohjain.h"
#include "QtDialogiTallentaja.h"
#include "SarjanVastaus.h"
#include "SkriptattuSatunnainen.h"
#include "app/Kaynnistys.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Sovellus.h"
#include "platform/SpinKentta.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "question/Ukysymys.h"
#include "setup/Ulasku.h"

namespace nopsa {
namespace {

// One run of the program: a list folder of its own holding the default lists,
// recorded dialogs, and the clock's random source after any scripted draws.
struct TAjo {
  TAjo() : ohjelma(satunnainen, dialogit, kansio.path().toStdString()) {
    OletusNumeroita(ohjelma.Tila);
    THarjoitusTila listat;
    OletusIMParhaat(listat);
    OletusTVParhaat(listat);
    TallennaParhaat(listat, ohjelma.ListaKansio, dialogit);
  }

  QTemporaryDir kansio;
  testi::TSkriptattuSatunnainen satunnainen = testi::TSkriptattuSatunnainen::Siemenesta(1);
  testi::TQtDialogiTallentaja dialogit;
  TOhjelma ohjelma;
  TIkkunat ikkunat{dialogit};
};

using testi::Ohjain;

// How much painting a case counts. A hidden window paints nothing, so its
// figure is the handler and the posted events alone. A visible one paints the
// changed controls into the (offscreen) back buffer when the posted update
// request is handled; grab() paints the whole window once more.
enum TPiirto { piEi, piMuutetut, piKokoIkkuna };

const char* PiirronNimi(TPiirto piirto) {
  switch (piirto) {
    case piEi:
      return "hidden, no painting";
    case piMuutetut:
      return "visible, changes painted";
    case piKokoIkkuna:
      return "visible, + grab()";
  }
  return "";
}

void Nayta(TLomake& ikkuna, TPiirto piirto) {
  if (piirto == piEi) return;
  ikkuna.Nayta();
  if (!QTest::qWaitForWindowActive(&ikkuna)) qFatal("the window did not become active");
  QCoreApplication::processEvents();
}

// Times only toimitus; valmistelu puts back what the timed step used up.
void Mittaa(benchmark::State& state, const std::function<void()>& valmistelu,
            const std::function<void()>& toimitus) {
  for (auto _ : state) {
    valmistelu();
    const auto alku = std::chrono::steady_clock::now();
    toimitus();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count());
  }
}

const auto EiMitaan = [] {};

// The right answer typed into the answer box and Enter pressed, until the next
// question is in its label and the posted events are handled. A drill series
// of 255 tasks: it records no result, and at its end the next check starts it
// again, which is one more question shown.
void KysymysBench(benchmark::State& state, TPiirto piirto) {
  TAjo ajo;
  THarjoitusTila& tila = ajo.ohjelma.Tila;
  tila.Sarja = srKerto;
  tila.LaskuLaji = llKerto;
  tila.HarjoiteltavaTaulu = 7;
  tila.KerrottavanMaksimi = 10;
  tila.TehtavienMaara = 255;
  TKysymysForm kysymys(ajo.ohjelma, ajo.ikkunat);
  ajo.ikkunat.KysymysForm = &kysymys;
  kysymys.AloitaSarja();
  Nayta(kysymys, piirto);
  auto* vastaus = Ohjain<QLineEdit>(kysymys, "VastausEdit");
  const auto* teksti = Ohjain<QLabel>(kysymys, "KysymysLabel");

  QString oikea;
  QString ennen;
  bool pysyi = false;
  Mittaa(
      state,
      [&] {
        oikea = Utf8sta(YleinenTeksti(testi::OikeaVastausSarjassa(kysymys.SarjanTila()),
                                      ajo.ohjelma.Lukumuoto));
        ennen = teksti->text();
        vastaus->selectAll();
      },
      [&] {
        QTest::keyClicks(vastaus, oikea);
        QTest::keyClick(vastaus, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (piirto == piKokoIkkuna) benchmark::DoNotOptimize(kysymys.grab());
        pysyi = pysyi || teksti->text() == ennen;
      });
  if (pysyi) state.SkipWithError("a check left the question as it was");
}

// A click on the sample button over the given digits; viesteja is the number of
// correction messages the check must give.
void MalliBench(benchmark::State& state, TPiirto piirto, const char* lajiNappi, TNumeroRivi rivi,
                std::size_t viesteja) {
  TAjo ajo;
  TLaskuForm lasku(ajo.ohjelma, ajo.ikkunat);
  ajo.ikkunat.LaskuForm = &lasku;
  Nayta(lasku, piirto);
  Ohjain<QRadioButton>(lasku, lajiNappi)->click();
  std::array<TSpinKentta*, Operandeja> kentat{};
  for (int k = 0; k < Operandeja; ++k)
    kentat[static_cast<std::size_t>(k)] =
        Ohjain<TSpinKentta>(lasku, qPrintable(QStringLiteral("LukuSpinEdit%1").arg(k + 1)));
  auto* malli = Ohjain<QPushButton>(lasku, "MalliButton");

  bool vaaraMaara = false;
  Mittaa(
      state,
      [&] {
        for (std::size_t k = 0; k < kentat.size(); ++k) kentat[k]->AsetaArvo(rivi[k]);
        ajo.dialogit.viestit.clear();
      },
      [&] {
        QTest::mouseClick(malli, Qt::LeftButton);
        QCoreApplication::processEvents();
        vaaraMaara = vaaraMaara || ajo.dialogit.viestit.size() != viesteja;
      });
  if (vaaraMaara) state.SkipWithError("the check gave another number of messages");
}

// The picture of the basic exercises painted for the task the draws give.
void KuvaBench(benchmark::State& state, const char* lajiNappi,
               std::initializer_list<std::uint32_t> arvonnat, int luku1, int luku2) {
  TAjo ajo;
  TAlkeetForm alkeet(ajo.ohjelma, ajo.ikkunat);
  ajo.ikkunat.AlkeetForm = &alkeet;
  Nayta(alkeet, piMuutetut);
  // Another operation first, so that the click on the wanted one is a change
  // and draws the task.
  Ohjain<QRadioButton>(alkeet, "JakoRadio")->click();
  ajo.satunnainen.Lisaa(arvonnat);
  Ohjain<QRadioButton>(alkeet, lajiNappi)->click();
  if (alkeet.Tehtava().AlkeetLuku1 != luku1 || alkeet.Tehtava().AlkeetLuku2 != luku2) {
    state.SkipWithError("the task is not the one asked for");
    return;
  }
  auto* laatikko = Ohjain<QWidget>(alkeet, "PaintBox1");
  QImage kuva(laatikko->size(), QImage::Format_RGB32);
  Mittaa(state, EiMitaan, [&] { laatikko->render(&kuva); });
}

void LataaBench(benchmark::State& state) {
  TAjo ajo;
  TOhjelma& o = ajo.ohjelma;
  Mittaa(state, EiMitaan, [&] { LataaParhaat(o.Tila, o.ListaKansio, o.Dialogit); });
}

// Both lists loaded and marked changed, so that the save writes both files.
void TallennaBench(benchmark::State& state) {
  TAjo ajo;
  TOhjelma& o = ajo.ohjelma;
  Mittaa(
      state,
      [&] {
        LataaParhaat(o.Tila, o.ListaKansio, o.Dialogit);
        o.Tila.IMParhaatMuuttunut = true;
        o.Tila.TVParhaatMuuttunut = true;
      },
      [&] { TallennaParhaat(o.Tila, o.ListaKansio, o.Dialogit); });
  if (!ajo.dialogit.viestit.empty()) state.SkipWithError("a list could not be written");
}

void LueListaBench(benchmark::State& state) {
  TAjo ajo;
  const auto tiedosto = ajo.ohjelma.ListaKansio / IMTiedosto;
  TLista lista;
  Mittaa(state, EiMitaan, [&] { benchmark::DoNotOptimize(LueLista(tiedosto, lista)); });
}

TLista OletusLista() {
  THarjoitusTila tila;
  OletusIMParhaat(tila);
  return tila.IMParhaat;
}

void JaaRiveiksiBench(benchmark::State& state) {
  const std::string tavut = ListanTavut(OletusLista());
  Mittaa(state, EiMitaan, [&] { benchmark::DoNotOptimize(JaaRiveiksi(tavut)); });
}

void ListanTavutBench(benchmark::State& state) {
  const TLista lista = OletusLista();
  Mittaa(state, EiMitaan, [&] { benchmark::DoNotOptimize(ListanTavut(lista)); });
}

void Rekisteroi(const std::string& nimi, const std::function<void(benchmark::State&)>& bench) {
  benchmark::RegisterBenchmark(nimi.c_str(), bench)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

struct TMalli {
  const char* nimi;
  const char* lajiNappi;
  TNumeroRivi rivi;
  std::size_t viesteja;
};

const TMalli Mallit[] = {
    {"addition 1,1,1 (no correction)", "LajiGroupBoxItem1", {1, 1, 1, 0, 0}, 0},
    {"multiplication 3,3,3 (1 message)", "LajiGroupBoxItem3", {3, 3, 3, 0, 0}, 1},
    {"subtraction 2,0,3 (2 messages)", "LajiGroupBoxItem2", {2, 0, 3, 0, 0}, 2},
};

// The basic exercises' picture: the operation, its two scripted draws and the operands.
struct TKuva {
  const char* nimi;
  const char* lajiNappi;
  std::uint32_t arvonnat[2];
  int luku1;
  int luku2;
};
constexpr TKuva Kuvat[] = {
    {"basic/picture 3 * 4", "KertoRadio", {2, 3}, 3, 4},
    {"basic/picture 10 + 10", "YhteenRadio", {9, 9}, 10, 10},
};

void RekisteroiKaikki() {
  for (TPiirto piirto : {piEi, piMuutetut, piKokoIkkuna})
    Rekisteroi(std::string("question/answer+Enter, ") + PiirronNimi(piirto),
               [piirto](benchmark::State& s) { KysymysBench(s, piirto); });
  for (TPiirto piirto : {piEi, piMuutetut})
    for (const TMalli& m : Mallit)
      Rekisteroi(std::string("settings/sample ") + m.nimi + ", " + PiirronNimi(piirto),
                 [piirto, &m](benchmark::State& s) {
                   MalliBench(s, piirto, m.lajiNappi, m.rivi, m.viesteja);
                 });
  for (const TKuva& k : Kuvat)
    Rekisteroi(k.nimi, [&k](benchmark::State& s) {
      KuvaBench(s, k.lajiNappi, {k.arvonnat[0], k.arvonnat[1]}, k.luku1, k.luku2);
    });
  Rekisteroi("lists/LataaParhaat (both files)", LataaBench);
  Rekisteroi("lists/TallennaParhaat (both changed)", TallennaBench);
  Rekisteroi("lists/LueLista (one file)", LueListaBench);
  Rekisteroi("lists/JaaRiveiksi (200 lines)", JaaRiveiksiBench);
  Rekisteroi("lists/ListanTavut (200 lines)", ListanTavutBench);
}

// The offscreen platform says at each showing that it cannot raise a window
// or pass on size hints; those lines would bury the figures.
QtMessageHandler AiempiKasittelija = nullptr;

void OhitaAlustanRajoitukset(QtMsgType tyyppi, const QMessageLogContext& paikka,
                             const QString& viesti) {
  if (viesti.startsWith(QLatin1String("This plugin does not support"))) return;
  AiempiKasittelija(tyyppi, paikka, viesti);
}

}  // namespace
}  // namespace nopsa

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  nopsa::AiempiKasittelija = qInstallMessageHandler(nopsa::OhitaAlustanRajoitukset);
  nopsa::TSovellus sovellus(argc, argv);
  const auto kaannokset = nopsa::ValmisteleSovellus(sovellus);
  nopsa::RekisteroiKaikki();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
