// The TV-series operation choice, driven by its controls.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>

#include "IkkunaTestiApu.h"
#include "engine/Numerot.h"
#include "question/Ukysymys.h"
#include "setup/Ulaji.h"
#include "setup/Uparhaat.h"

using namespace nopsa;
using namespace nopsa::testi;

class UlajiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TOhjelmanAjo> ajo;
  TLaskuLajiForm* laji = nullptr;
  TKysymysForm* kysymys = nullptr;
  TTuloksetForm* tulokset = nullptr;

  THarjoitusTila& Tila() { return ajo->ohjelma.Tila; }
  void Paina(const char* nimi) { Napsauta(Ohjain<QPushButton>(*laji, nimi)); }

  // The main window's TV command, then the window shown.
  void AvaaTVSarjalle() {
    Tila().Sarja = srTV;
    Tila().KelloKaytossa = true;
    Tila().VastausAika = TVAikaYhteenJaVahennys;
    laji->Nayta();
  }

 private slots:
  void init() {
    ajo = UusiAjo();
    ajo->ohjelma.Lukumuoto.Desimaalierotin = ',';
    for (auto* tiedosto : {"LaskuA.dat", "LaskuB.dat"})
      KirjoitaTavut(ajo->Polku(tiedosto), TiedostonTavut(OletusLista()));
    Tila().IMParhaat = OletusLista();
    Tila().TVParhaat = OletusLista();
    Tila().TVParhaat[0] = "(*) Eka";
    ajo->LuoIkkunat(TKirjaavaSovellus::Nykyinen(),
                    ikKysymysForm | ikTuloksetForm | ikLaskuLajiForm);
    laji = ajo->ikkunat.LaskuLajiForm;
    kysymys = ajo->ikkunat.KysymysForm;
    tulokset = ajo->ikkunat.TuloksetForm;
    QCOMPARE(ajo->alkuviestit, std::vector<std::string>());  // no list loaded, nothing told
  }

  void cleanup() {
    ajo.reset();
    QCOMPARE(TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
  }

  void luonti() {
    QCOMPARE(laji->windowTitle(), QStringLiteral("Nöpsä 1.7"));
    QCOMPARE(laji->size(), QSize(360, 155));
    QVERIFY(Ohjain<QRadioButton>(*laji, "RadioGroup1Item1")->isChecked());
    QVERIFY(!laji->isVisible());
    QVERIFY(ajo->dialogit.viestit.empty());
  }

  void kertolaskusarja() {
    AvaaTVSarjalle();
    Napsauta(Ohjain<QRadioButton>(*laji, "RadioGroup1Item3"));
    QCOMPARE(Tila().LaskuLaji, llYhteen);  // the choice alone writes nothing
    Paina("JatkaButton");
    QCOMPARE(Tila().LaskuLaji, llKerto);
    QVERIFY(Tila().SarjaAloitettu);
    QCOMPARE(Tila().Sarja, srTV);
    QVERIFY(kysymys->isVisible());
    QVERIFY(laji->isVisible());
    // A TV multiplication gives its longer time; its first task is 1 * 1.
    QCOMPARE(kysymys->SarjanTila().VastausAika, TVAikaKertoJaJako);
    QCOMPARE(kysymys->SarjanTila().TehtavanNumero, 1);
    QCOMPARE(kysymys->SarjanTila().KysymysTeksti, std::string("1. Paljonko on 1 * 1 ?"));
  }

  // The running count of a TV series is the series' own: 1 at its start, one
  // more for each right answer, 0 after the wrong one. The task count in the
  // program's record is what the IM and drill set-ups chose, and a TV series
  // leaves it as it was.
  void tehtavienMaaraOnSarjan() {
    Tila().TehtavienMaara = 12;
    AvaaTVSarjalle();
    Paina("JatkaButton");
    QCOMPARE(int{kysymys->SarjanTila().TehtavienMaara}, 1);
    auto* seuraava = Ohjain<QPushButton>(*kysymys, "SeuraavaBitBtn");
    Napsauta(seuraava);  // 0 + 0 is 0: right
    QCOMPARE(int{kysymys->SarjanTila().TehtavienMaara}, 2);
    ajo->dialogit.vastaukset.push_back(std::nullopt);  // the one point's name query refused
    Kirjoita(Ohjain<QLineEdit>(*kysymys, "VastausEdit"), "999");
    Napsauta(seuraava);
    QCOMPARE(int{kysymys->SarjanTila().TehtavienMaara}, 0);
    QCOMPARE(seuraava->text(), QStringLiteral("&Uudelleen"));
    QCOMPARE(int{Tila().TehtavienMaara}, 12);
  }

  void sulkeminen_data() {
    QTest::addColumn<bool>("suljePainike");
    QTest::addColumn<bool>("saaKirjata");
    QTest::addRow("Sulje") << true << false;
    QTest::addRow("sulkuruutu") << false << true;
  }

  // Sulje withdraws the right to record the series that runs; the close box
  // only hides the window.
  void sulkeminen() {
    QFETCH(bool, suljePainike);
    QFETCH(bool, saaKirjata);
    AvaaTVSarjalle();
    Paina("JatkaButton");
    QVERIFY(Tila().SarjaAloitettu);
    if (suljePainike)
      Paina("SuljeButton");
    else
      laji->close();
    QVERIFY(!laji->isVisible());
    QCOMPARE(Tila().SarjaAloitettu, saaKirjata);
    QVERIFY(kysymys->isVisible());

    // The series goes on: 0 + 0 answered right, then a wrong answer ends it
    // with one point, which reaches the default list only when allowed.
    if (saaKirjata) ajo->dialogit.vastaukset.push_back(std::string("Pelaaja"));
    auto* seuraava = Ohjain<QPushButton>(*kysymys, "SeuraavaBitBtn");
    Napsauta(seuraava);
    QCOMPARE(kysymys->SarjanTila().Pisteet, 1);
    Kirjoita(Ohjain<QLineEdit>(*kysymys, "VastausEdit"), "999");
    Napsauta(seuraava);
    QCOMPARE(ajo->dialogit.kysytytOletukset.size(), std::size_t{saaKirjata ? 1u : 0u});
    QCOMPARE(ajo->dialogit.OtaViestit(),
             saaKirjata ? std::vector<std::string>{"Pistemäärällä 1 pääsit sijaluvulle 1."}
                        : std::vector<std::string>{});
    QCOMPARE(Tila().TVParhaat[0],
             saaKirjata ? std::string("(+) Pelaaja                  ") : std::string("(*) Eka"));
  }

  // The chosen item stays while the window is hidden and shown again.
  void valintaPysyy() {
    AvaaTVSarjalle();
    Napsauta(Ohjain<QRadioButton>(*laji, "RadioGroup1Item4"));
    laji->close();
    laji->Nayta();
    Paina("JatkaButton");
    QCOMPARE(Tila().LaskuLaji, llJako);
  }

  void parhaat() {
    AvaaTVSarjalle();
    QVERIFY(TallennaKuvakaappaus(*laji, "LaskuLajiForm"));
    Paina("ParhaatButton");
    QVERIFY(tulokset->isVisible());
    QCOMPARE(Ohjain<QLabel>(*tulokset, "Panel2")->text(),
             QStringLiteral("Tasaisesti vaikeutuvien tehtävien parhaat tulokset"));
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (*) Eka"));
  }
};

NOPSA_KIRJAAVA_TESTI_MAIN(UlajiTest)
#include "UlajiTest.moc"
