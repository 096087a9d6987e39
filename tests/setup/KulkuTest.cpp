// One IM series from the settings window to the best list file: settings,
// task count, questions, the name, the best results window, and the file
// written at the end of the run.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>
#include <optional>

#include "IkkunaTestiApu.h"
#include "SarjanVastaus.h"
#include "app/Lopetus.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

using namespace nopsa;
using namespace nopsa::testi;

class KulkuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TOhjelmanAjo> ajo;
  TLaskuForm* lasku = nullptr;
  TKysymysForm* kysymys = nullptr;
  TLukuForm* luku = nullptr;
  TTuloksetForm* tulokset = nullptr;

  THarjoitusTila& Tila() { return ajo->ohjelma.Tila; }

 private slots:
  void init() {
    ajo = UusiAjo();
    ajo->ohjelma.Lukumuoto.Desimaalierotin = ',';
    ajo->LuoIkkunat(TKirjaavaSovellus::Nykyinen(),
                    ikLaskuForm | ikKysymysForm | ikLukuForm | ikTuloksetForm);
    lasku = ajo->ikkunat.LaskuForm;
    kysymys = ajo->ikkunat.KysymysForm;
    luku = ajo->ikkunat.LukuForm;
    tulokset = ajo->ikkunat.TuloksetForm;
  }

  void cleanup() {
    ajo.reset();
    QCOMPARE(TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
  }

  void imSarjaListalleJaTiedostoon() {
    // Both files were missing at start: rebuilt with a message each.
    QCOMPARE(ajo->alkuviestit, (std::vector<std::string>{KadonnutA, KadonnutB}));
    const std::string tvAlussa = LueTavut(ajo->Polku("LaskuB.dat"));
    QCOMPARE(tvAlussa, TiedostonTavut(OletusLista()));

    // The main window's IM command.
    Tila().KelloKaytossa = false;
    Tila().Sarja = srIM;
    lasku->Nayta();
    Napsauta(Ohjain<QPushButton>(*lasku, "JatkaButton"));
    QVERIFY(luku->isVisible());
    Kirjoita(Ohjain<TSpinKentta>(*luku, "LukuEdit"), "5");
    Napsauta(Ohjain<QPushButton>(*luku, "JatkaButton"));
    QVERIFY(!luku->isVisible());
    QVERIFY(kysymys->isVisible());
    QVERIFY(Tila().SarjaAloitettu);
    QCOMPARE(Tila().TehtavienMaara, 5);

    // Five right answers of three one-digit operands, no clock: each task
    // earns 3 + 5 points, and so does the mean.
    ajo->dialogit.vastaukset.push_back(std::string("\xC4ij\xE4"));  // "Äijä" as typed
    auto* vastaus = Ohjain<QLineEdit>(*kysymys, "VastausEdit");
    for (int tehtava = 1; tehtava <= 5; ++tehtava) {
      QCOMPARE(kysymys->SarjanTila().TehtavanNumero, tehtava);
      Kirjoita(vastaus,
               QString::fromStdString(Muoto0(testi::OikeaVastausSarjassa(kysymys->SarjanTila()),
                                             ajo->ohjelma.Lukumuoto)));
      QTest::keyClick(vastaus, Qt::Key_Return);
    }
    QCOMPARE(kysymys->SarjanTila().Pisteet, 8);
    QCOMPARE(ajo->dialogit.kysytytOletukset, std::vector<std::string>{""});
    QCOMPARE(ajo->dialogit.OtaViestit(),
             std::vector<std::string>{"Pistemäärällä 8 pääsit sijaluvulle 1."});

    Napsauta(Ohjain<QPushButton>(*lasku, "ParhaatButton"));
    QVERIFY(tulokset->isVisible());
    QCOMPARE(Ohjain<QLabel>(*tulokset, "Panel2")->text(),
             QStringLiteral("Itse määriteltävien tehtävien parhaat tulokset"));
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) Äijä") + QString(21, ' '));
    QCOMPARE(Solu(*tulokset, 1, 2), QStringLiteral(" 8"));
    QCOMPARE(Solu(*tulokset, 2, 1), QStringLiteral(" ") + QString::fromStdString(OletusNimi));

    // Nothing is written before the end of the run.
    QCOMPARE(LueTavut(ajo->Polku("LaskuA.dat")), TiedostonTavut(OletusLista()));
    TallennaLopuksi(ajo->ohjelma);
    TLista odotettu = OletusLista();
    odotettu.insert(odotettu.begin(), {"(+) \xC4ij\xE4" + std::string(21, ' '), "8"});
    odotettu.resize(200);
    const std::string tavut = LueTavut(ajo->Polku("LaskuA.dat"));
    QCOMPARE(tavut, TiedostonTavut(odotettu));
    QCOMPARE(tavut.substr(0, 31), std::string("(+) \xC4ij\xE4" + std::string(21, ' ') + "\r\n"));
    QCOMPARE(LueTavut(ajo->Polku("LaskuB.dat")), tvAlussa);  // unchanged, not written
  }

  // Uudelleen starts the ended series again as it was set up, and leaves the
  // settings the teacher has stored meanwhile to the next series.
  void uudelleenJattaaUudetAsetukset() {
    Tila().KelloKaytossa = false;
    Tila().Sarja = srIM;
    lasku->Nayta();
    Napsauta(Ohjain<QPushButton>(*lasku, "JatkaButton"));
    Kirjoita(Ohjain<TSpinKentta>(*luku, "LukuEdit"), "5");
    Napsauta(Ohjain<QPushButton>(*luku, "JatkaButton"));
    // An untimed series of wrong answers: 0 points reach no list.
    auto* seuraava = Ohjain<QPushButton>(*kysymys, "SeuraavaBitBtn");
    Kirjoita(Ohjain<QLineEdit>(*kysymys, "VastausEdit"), "7");
    for (int tehtava = 1; tehtava <= 5; ++tehtava) Napsauta(seuraava);
    QCOMPARE(seuraava->text(), QStringLiteral("&Uudelleen"));
    QVERIFY(!kysymys->SarjanTila().KelloKaytossa);

    // 3 seconds, the clock ticked, Jatka: the task-count dialog opens.
    Kirjoita(Ohjain<TSpinKentta>(*lasku, "AikaSpinEdit"), "3");
    Napsauta(Ohjain<QCheckBox>(*lasku, "AikaCheckBox"));
    Napsauta(Ohjain<QPushButton>(*lasku, "JatkaButton"));
    QVERIFY(luku->isVisible());
    QVERIFY(Tila().KelloKaytossa);
    QCOMPARE(Tila().VastausAika, 3);

    Napsauta(seuraava);  // Uudelleen: the old series, untimed
    QCOMPARE(seuraava->text(), QStringLiteral("&Seuraava"));
    QVERIFY(!kysymys->SarjanTila().KelloKaytossa);
    QVERIFY(Tila().KelloKaytossa);
    QCOMPARE(Tila().VastausAika, 3);

    Napsauta(Ohjain<QPushButton>(*luku, "JatkaButton"));
    QVERIFY(kysymys->SarjanTila().KelloKaytossa);
    QCOMPARE(kysymys->SarjanTila().VastausAika, 3);
    QCOMPARE(Ohjain<QProgressBar>(*kysymys, "VastausGauge")->maximum(), 3);
  }
};

NOPSA_KIRJAAVA_TESTI_MAIN(KulkuTest)
#include "KulkuTest.moc"
