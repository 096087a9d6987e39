// Each set-up window starts the kind of series it sets up, with the settings it
// shows, and its Parhaat shows that kind's list, whatever the main window's
// other commands chose after it was opened.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "IkkunaTestiApu.h"
#include "SarjanVastaus.h"
#include "app/Umain.h"
#include "engine/Numerot.h"
#include "practice/Ukerto.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

using namespace nopsa;
using namespace nopsa::testi;

namespace {

// The main window's command that comes in between.
enum TValiKomento { vkTV, vkIM, vkKerto };

}  // namespace

Q_DECLARE_METATYPE(TValiKomento)

class OmaSarjaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TOhjelmanAjo> ajo;

  THarjoitusTila& Tila() { return ajo->ohjelma.Tila; }
  TIkkunat& Ikkunat() { return ajo->ikkunat; }
  const TSarjanTila& Sarja() { return Ikkunat().KysymysForm->SarjanTila(); }

  void Komento(TValiKomento komento) {
    const char* painikkeet[] = {"TVTButton", "IMTButton", "KertoTauluButton"};
    Napsauta(Ohjain<QPushButton>(*Ikkunat().MainForm, painikkeet[komento]));
  }

  // The IM window opened by its command, and its Jatka: the task-count dialog.
  void ImTehtavamaaraan() {
    Komento(vkIM);
    Napsauta(Ohjain<QPushButton>(*Ikkunat().LaskuForm, "JatkaButton"));
    QVERIFY(Ikkunat().LukuForm->isVisible());
  }

  void Vastaa(const QString& teksti) {
    auto* vastaus = Ohjain<QLineEdit>(*Ikkunat().KysymysForm, "VastausEdit");
    Kirjoita(vastaus, teksti);
    QTest::keyClick(vastaus, Qt::Key_Return);
  }

 private slots:
  void init() {
    ajo = UusiAjo();
    for (const char* tiedosto : {"LaskuA.dat", "LaskuB.dat"})
      KirjoitaTavut(ajo->Polku(tiedosto), TiedostonTavut(OletusLista()));
    // All but the About window, which the main window's show would open modally.
    ajo->LuoIkkunat(TKirjaavaSovellus::Nykyinen(), ikKaikki & ~ikAboutBox);
    QCOMPARE(ajo->alkuviestit, std::vector<std::string>());
    Ikkunat().MainForm->Nayta();
  }

  void cleanup() {
    ajo.reset();
    QCOMPARE(TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
  }

  void tvIkkuna_data() {
    QTest::addColumn<TValiKomento>("valissa");
    QTest::addRow("IM") << vkIM;
    QTest::addRow("kertotaulu") << vkKerto;
  }

  // The TV window's Jatka after another command: a TV series on the TV clock,
  // whose result goes to the TV list; its Parhaat shows that list.
  void tvIkkuna() {
    QFETCH(TValiKomento, valissa);
    Komento(vkTV);
    TLaskuLajiForm& laji = *Ikkunat().LaskuLajiForm;
    Komento(valissa);
    Napsauta(Ohjain<QPushButton>(laji, "ParhaatButton"));
    QCOMPARE(Ohjain<QLabel>(*Ikkunat().TuloksetForm, "Panel2")->text(),
             QStringLiteral("Tasaisesti vaikeutuvien tehtävien parhaat tulokset"));

    Napsauta(Ohjain<QPushButton>(laji, "JatkaButton"));
    QCOMPARE(Sarja().Sarja, srTV);
    QCOMPARE(Sarja().LaskuLaji, llYhteen);
    QVERIFY(Sarja().KelloKaytossa);
    QCOMPARE(Sarja().VastausAika, TVAikaYhteenJaVahennys);
    QCOMPARE(Sarja().KysymysTeksti, std::string("1. Paljonko on 0 + 0 ?"));
    // 0 right, then a wrong answer ends it with one point, on the TV list.
    Vastaa("0");
    QCOMPARE(Sarja().TehtavanNumero, 2);
    ajo->dialogit.vastaukset.push_back(std::string("Tiina"));
    Vastaa("999");
    QCOMPARE(ajo->dialogit.OtaViestit(),
             std::vector<std::string>{"Pistemäärällä 1 pääsit sijaluvulle 1."});
    QCOMPARE(Tila().TVParhaat[0], "(+) Tiina" + std::string(20, ' '));
    QCOMPARE(Tila().IMParhaat, OletusLista());
  }

  void imIkkuna_data() {
    QTest::addColumn<TValiKomento>("valissa");
    QTest::addRow("TV") << vkTV;
    QTest::addRow("kertotaulu") << vkKerto;
  }

  // The task-count dialog's Jatka after another command: an IM series of the
  // tasks asked for, in the operation and on the clock the IM window shows,
  // whose result goes to the IM list; the IM window's Parhaat shows that list.
  void imIkkuna() {
    QFETCH(TValiKomento, valissa);
    ImTehtavamaaraan();
    Komento(valissa);
    Napsauta(Ohjain<QPushButton>(*Ikkunat().LaskuForm, "ParhaatButton"));
    QCOMPARE(Ohjain<QLabel>(*Ikkunat().TuloksetForm, "Panel2")->text(),
             QStringLiteral("Itse määriteltävien tehtävien parhaat tulokset"));

    Kirjoita(Ohjain<TSpinKentta>(*Ikkunat().LukuForm, "LukuEdit"), "5");
    Napsauta(Ohjain<QPushButton>(*Ikkunat().LukuForm, "JatkaButton"));
    QCOMPARE(Sarja().Sarja, srIM);
    QCOMPARE(Sarja().LaskuLaji, llYhteen);
    QVERIFY(!Sarja().KelloKaytossa);
    QCOMPARE(int{Sarja().TehtavienMaara}, 5);
    ajo->dialogit.vastaukset.push_back(std::string("Iida"));
    for (int tehtava = 1; tehtava <= 5; ++tehtava) {
      QCOMPARE(Sarja().TehtavanNumero, tehtava);
      Vastaa(QString::fromStdString(Muoto0(OikeaVastausSarjassa(Sarja()), ajo->ohjelma.Lukumuoto)));
    }
    QCOMPARE(ajo->dialogit.OtaViestit(),
             std::vector<std::string>{"Pistemäärällä 8 pääsit sijaluvulle 1."});
    QCOMPARE(Tila().IMParhaat[0], "(+) Iida" + std::string(21, ' '));
    QCOMPARE(Tila().TVParhaat, OletusLista());
  }

  // The drill's Jatka after the IM window was opened: a drill of the tasks
  // asked for, without the clock, that reaches no list.
  void kertoIkkuna() {
    Komento(vkKerto);
    Komento(vkIM);
    Napsauta(Ohjain<QPushButton>(*Ikkunat().KertoTauluForm, "JatkaButton"));
    QCOMPARE(Sarja().Sarja, srKerto);
    QCOMPARE(Sarja().LaskuLaji, llKerto);
    QVERIFY(!Sarja().KelloKaytossa);
    QCOMPARE(Sarja().KysymysTeksti, std::string("1. Paljonko on 1 * 1 ?"));
    for (int tehtava = 1; tehtava <= 5; ++tehtava) Vastaa("1");
    QCOMPARE(Ohjain<QPushButton>(*Ikkunat().KysymysForm, "SeuraavaBitBtn")->text(),
             QStringLiteral("&Uudelleen"));
    QVERIFY(ajo->dialogit.kysytytOletukset.empty());
    QCOMPARE(Tila().IMParhaat, OletusLista());
    QCOMPARE(Tila().TVParhaat, OletusLista());
  }
};

NOPSA_KIRJAAVA_TESTI_MAIN(OmaSarjaTest)
#include "OmaSarjaTest.moc"
