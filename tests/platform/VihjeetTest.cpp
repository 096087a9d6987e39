// The hint switch: which controls show which hint, with the box ticked and not.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "NakyvaVihje.h"
#include "platform/SpinKentta.h"
#include "platform/Vihjeet.h"

using nopsa::testi::NakyvaVihje;

namespace {

const QString OhjeenVihje = "Rastita jos haluat muista kontrolleista tämänkaltaisia vihjeitä";
const QString RyhmanVihje = "Nämä asetukset koskevat valittua laskulajia";
const QString AjanVihje = "Rastita jos haluat rajoittaa vastaamiseen käytettävän ajan";
const QString KentanVihje =
    "Muuta lukua napsauttamalla nuolia hiirellä tai napsauta laatikkoa ja kirjoita luku";

}  // namespace

// QtTest calls init before each data row and cleanup after it, so each row starts from a newly
// built window.
class VihjeetTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void kytkin_data();
  void kytkin();
  void lisattyNoudattaaNykyistaTilaa();

 private:
  std::unique_ptr<QWidget> ikkuna_;
  // Outlives the window of a single row, so init puts a fresh switch here before registering the
  // new controls; otherwise state would carry over from the row before.
  nopsa::TVihjeKytkin vihjeet_;
};

// A window as a form would build it: hints in the controls' toolTips.
void VihjeetTest::init() {
  ikkuna_ = std::make_unique<QWidget>();
  auto* asettelu = new QVBoxLayout(ikkuna_.get());
  auto* ohje = new QCheckBox("Vihjeet");
  ohje->setObjectName("OhjeCBox");
  ohje->setToolTip(OhjeenVihje);
  auto* ryhma = new QGroupBox(" Lukujen asetukset ");
  ryhma->setObjectName("LukuGroupBox");
  ryhma->setToolTip(RyhmanVihje);
  auto* ryhmanAsettelu = new QVBoxLayout(ryhma);
  auto* otsikko = new QLabel("1. luku:");
  otsikko->setObjectName("LukuLabel1");
  auto* kentta = new nopsa::TSpinKentta;
  kentta->setObjectName("LukuSpinEdit1");
  kentta->setToolTip(KentanVihje);
  ryhmanAsettelu->addWidget(otsikko);
  ryhmanAsettelu->addWidget(kentta);
  auto* aika = new QCheckBox("Käytetään kelloa laskutehtävissä");
  aika->setObjectName("AikaCheckBox");
  aika->setToolTip(AjanVihje);
  auto* muu = new QLabel("sekuntia/tehtävä");
  muu->setObjectName("AikaLabel2");
  // The element type is spelled out because the pointers differ in type and no common one can be
  // deduced. The label and the field are already in the group's layout.
  for (QWidget* ohjain : std::initializer_list<QWidget*>{ohje, ryhma, aika, muu})
    asettelu->addWidget(ohjain);
  ikkuna_->show();

  vihjeet_ = nopsa::TVihjeKytkin();
  // Only the group and the check box are put under the switch, after their toolTips are set.
  // OhjeCBox is left out, so its hint stays in both states.
  vihjeet_.Lisaa({ryhma, aika});
  nopsa::EstaVihje(*kentta);
}

void VihjeetTest::cleanup() {
  ikkuna_.reset();
}

void VihjeetTest::kytkin_data() {
  QTest::addColumn<QString>("ohjain");
  QTest::addColumn<bool>("paalla");
  QTest::addColumn<QString>("vihje");

  for (bool paalla : {false, true}) {
    const char* tila = paalla ? "on" : "off";
    QTest::addRow("%s: the box's own", tila) << "OhjeCBox" << paalla << OhjeenVihje;
    QTest::addRow("%s: group", tila) << "LukuGroupBox" << paalla << (paalla ? RyhmanVihje : "");
    // The label has no toolTip and is not registered. The expected text is that of the group
    // around it.
    QTest::addRow("%s: label follows group", tila)
        << "LukuLabel1" << paalla << (paalla ? RyhmanVihje : "");
    // Empty in both states, although the field has a toolTip of its own and sits in a group with a
    // hint: the block must hold back both.
    QTest::addRow("%s: blocked field", tila) << "LukuSpinEdit1" << paalla << "";
    QTest::addRow("%s: check box", tila) << "AikaCheckBox" << paalla << (paalla ? AjanVihje : "");
    QTest::addRow("%s: control without hint", tila) << "AikaLabel2" << paalla << "";
  }
}

void VihjeetTest::kytkin() {
  QFETCH(QString, ohjain);
  QFETCH(bool, paalla);
  QFETCH(QString, vihje);

  // Switched the other way first: the last setting counts.
  vihjeet_.Kytke(!paalla);
  vihjeet_.Kytke(paalla);
  auto* kohde = ikkuna_->findChild<QWidget*>(ohjain);
  QVERIFY(kohde);
  QCOMPARE(NakyvaVihje(*kohde), vihje);
}

void VihjeetTest::lisattyNoudattaaNykyistaTilaa() {
  auto* muu = ikkuna_->findChild<QLabel*>("AikaLabel2");
  vihjeet_.Kytke(true);
  // Added while the hints are on, so the text must show at once, without another Kytke call.
  vihjeet_.Lisaa(muu, "Sekunnit");
  QCOMPARE(NakyvaVihje(*muu), QString("Sekunnit"));
  vihjeet_.Kytke(false);
  QCOMPARE(NakyvaVihje(*muu), QString());
}

QTEST_MAIN(VihjeetTest)
#include "VihjeetTest.moc"
