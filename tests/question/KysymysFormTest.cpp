// The question window and the task-count dialog, driven as the user drives
// them: typing, keys and clicks on the controls found by their names. The
// series rules themselves are tested in SarjaTest.cpp; here each path is
// followed once from the control to what the window shows.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "Fontit.h"
#include "KirjaavaSovellus.h"
#include "Kuvakaappaus.h"
#include "NakyvaVihje.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "OhjelmanAjo.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Sovellus.h"
#include "platform/SpinKentta.h"
#include "question/SpinPainike.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"

using namespace nopsa;

// Runs the question window and the task-count dialog inside a newly built program, where random
// draws fall back to 0 and dialogs are recorded. A test puts its settings into the program's
// shared Tila, starts a series through a helper, then types, clicks or calls KelloTimer and reads
// the labels, the gauge and the series state. Ticks are called directly, so no test has to wait
// for real seconds. LuoAjo must run before anything else, since it replaces the run and every
// pointer into it; init does this, and tests needing another separator or more windows do it
// again.
class KysymysFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void layout_data();
  void layout();
  void tabOrder();
  void startShowsTheFirstQuestion();
  void enterChecksTheTypedText_data();
  void enterChecksTheTypedText();
  void tvSeriesEndsAndStartsAgain();
  void imPointsAreShownAsTheirMean();
  void drillCountsNoPoints();
  void clockRunsOutWithZeroInTheBox();
  void clockCountsOnlyWhileTheWindowIsActive();
  void ticksAfterTheEndOnlyFillTheGauge();
  void gaugeShowsZeroWithNoTimeAllowed();
  void brokenListThroughEnterGivesTheMessage();
  void brokenListThroughTheButtonGoesToTheErrorBox();
  void otherFailureThroughEnterGoesToTheErrorBox();
  void arrowKeysStepTheStoredAnswer();
  void pageKeysCycleTheStep();
  void stepChoiceSurvivesANewSeries();
  void spinButtonWithTheMouse();
  void spinButtonWithTheKeyboard();
  void hintsFollowTheCheckBox();
  void suljeStopsTheClock();
  void hintsAndGaugeWhileATimedTaskRuns();

  void lukuFormReadsItsNumber_data();
  void lukuFormReadsItsNumber();
  void lukuFormPeruutaStartsNothing();

 private:
  // Looks the control up anew on each call, so no control pointer is stored in the class that
  // could outlast its window when LuoAjo replaces the run.
  template <typename T>
  T* K(const char* nimi) {
    return testi::Ohjain<T>(*kysymys_, nimi);
  }
  QString Teksti(const char* nimi) { return K<QLabel>(nimi)->text(); }

  // Without a separator given, the program's own decimal separator stays in force.
  void LuoAjo(TIkkunaJoukko ikkunat, std::optional<char> erotin = std::nullopt);
  void AloitaTV(TLaskuLaji laji = llYhteen);
  void AloitaIM(std::uint8_t tehtavia = 10);
  void NaytaAktiivisena();
  void Kirjoita(const QString& teksti);
  void Enter();
  void Vastaa(const QString& teksti);

  // Owns the run. The pointers below lead into it, so they are renewed together in LuoAjo and must
  // not be used after cleanup.
  std::unique_ptr<testi::TOhjelmanAjo> ajo_;
  TOhjelma* ohjelma_ = nullptr;
  testi::TSkriptattuSatunnainen* satunnainen_ = nullptr;
  testi::TQtDialogiTallentaja* dialogit_ = nullptr;
  TKysymysForm* kysymys_ = nullptr;
  TLukuForm* luku_ = nullptr;
};

void KysymysFormTest::init() {
  LuoAjo(ikKysymysForm | ikLukuForm);
}

void KysymysFormTest::cleanup() {
  ajo_.reset();
}

// A run of the question window and the task-count dialog, and of the IM
// settings window where the dialog starts a series. The window takes the
// program's number format when it is made.
void KysymysFormTest::LuoAjo(TIkkunaJoukko ikkunat, std::optional<char> erotin) {
  // Ends the old run before the new one is built. The assignment alone would construct the new run
  // first, and two would be alive for a moment.
  ajo_.reset();
  ajo_ = std::make_unique<testi::TOhjelmanAjo>();
  ohjelma_ = &ajo_->ohjelma;
  satunnainen_ = &ajo_->satunnainen;
  dialogit_ = &ajo_->dialogit;
  // Every draw is 0: TV and IM additions are 0 + 0, so "0" is right and "5" wrong.
  satunnainen_->tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
  if (erotin) ohjelma_->Lukumuoto.Desimaalierotin = *erotin;
  ajo_->LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(), ikkunat);
  kysymys_ = ajo_->ikkunat.KysymysForm;
  luku_ = ajo_->ikkunat.LukuForm;
  // The error list belongs to the application object, which lives through all tests, so errors
  // left by an earlier one are dropped before this test counts its own.
  testi::TKirjaavaSovellus::Nykyinen().virheet.clear();
}

// Fills in the state before the series starts. The best list is written here too, so a test that
// wants a broken entry has to change it after this call.
void KysymysFormTest::AloitaTV(TLaskuLaji laji) {
  ohjelma_->Tila.Sarja = srTV;
  ohjelma_->Tila.LaskuLaji = laji;
  ohjelma_->Tila.SarjaAloitettu = true;
  OletusTVParhaat(ohjelma_->Tila);
  NaytaAktiivisena();
}

// Leaves the clock settings and Numeroita as they are. A test that needs them sets them before
// this call, because the series starts inside it.
void KysymysFormTest::AloitaIM(std::uint8_t tehtavia) {
  ohjelma_->Tila.Sarja = srIM;
  ohjelma_->Tila.LaskuLaji = llYhteen;
  ohjelma_->Tila.TehtavienMaara = tehtavia;
  ohjelma_->Tila.SarjaAloitettu = true;
  OletusIMParhaat(ohjelma_->Tila);
  NaytaAktiivisena();
}

// As a set-up window does it: start the series, then show the window.
void KysymysFormTest::NaytaAktiivisena() {
  kysymys_->AloitaSarja();
  kysymys_->Nayta();
  // The clock runs only while the window is active, and key handling depends on focus, so the
  // tests go on only after activation.
  QVERIFY(QTest::qWaitForWindowActive(kysymys_));
}

void KysymysFormTest::Kirjoita(const QString& teksti) {
  auto* edit = K<QLineEdit>("VastausEdit");
  edit->setFocus();
  // With everything selected, the typed text replaces the old answer instead of joining it. Typing
  // nothing would leave the old text in place, so an empty answer is made by deleting the
  // selection.
  edit->selectAll();
  if (teksti.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, teksti);
}

void KysymysFormTest::Enter() {
  QTest::keyClick(K<QLineEdit>("VastausEdit"), Qt::Key_Return);
}

void KysymysFormTest::Vastaa(const QString& teksti) {
  Kirjoita(teksti);
  Enter();
}

void KysymysFormTest::layout_data() {
  QTest::addColumn<QString>("nimi");
  QTest::addColumn<QRect>("paikka");
  QTest::addColumn<QString>("teksti");
  // The name serves both as the row's tag and as the key for finding the control. Each position is
  // relative to the control's own parent. The three panels stack to the full window height: 193 +
  // 91 = 284, where Panel2 begins, and 284 + 55 = 339.
  const auto rivi = [](const char* nimi, QRect paikka, const char* teksti) {
    QTest::addRow("%s", nimi) << QString::fromLatin1(nimi) << paikka << QString::fromUtf8(teksti);
  };
  rivi("Panel1", {0, 0, 591, 193}, "");
  rivi("Panel3", {0, 193, 591, 91}, "");
  rivi("Panel2", {0, 284, 591, 55}, "");
  rivi("KysymysLabel", {10, 28, 555, 27}, "Kysymys");
  rivi("VastausEdit", {11, 76, 121, 32}, "0");
  rivi("SpinButton1", {132, 76, 20, 32}, "");
  rivi("SpeedButton1", {156, 76, 34, 32}, "&OK");
  rivi("OikeinLabel", {196, 75, 97, 32}, "Oikein");
  rivi("VastausGauge", {316, 76, 255, 34}, "");
  rivi("VastausRadioGroup", {10, 116, 561, 41}, " Vastaus muuttuu nuolista kerrallaan ");
  rivi("VanhaKysymysLabel", {10, 24, 561, 23}, "Paljonko on...");
  rivi("OhjeCBox", {8, 16, 65, 17}, "Vihjeet");
  rivi("SeuraavaBitBtn", {382, 10, 89, 33}, "&Seuraava");
  rivi("SuljeBitBtn", {480, 10, 89, 33}, "Su&lje");
}

void KysymysFormTest::layout() {
  QFETCH(QString, nimi);
  QFETCH(QRect, paikka);
  QFETCH(QString, teksti);
  const QString fontit = testi::Fontit(*kysymys_);
  QVERIFY2(fontit.isEmpty(), qPrintable(fontit));
  QCOMPARE(kysymys_->size(), QSize(591, 339));
  QCOMPARE(kysymys_->windowTitle(), SovelluksenOtsikko);
  auto* ohjain = kysymys_->findChild<QWidget*>(nimi);
  QVERIFY(ohjain);
  QCOMPARE(ohjain->geometry(), paikka);
  // Each cast picks out the controls that have a text of that kind. For a control of none of these
  // four types the text column is not compared.
  if (auto* label = qobject_cast<QLabel*>(ohjain)) QCOMPARE(label->text(), teksti);
  if (auto* painike = qobject_cast<QAbstractButton*>(ohjain)) QCOMPARE(painike->text(), teksti);
  if (auto* edit = qobject_cast<QLineEdit*>(ohjain)) QCOMPARE(edit->text(), teksti);
  if (auto* ryhma = qobject_cast<QGroupBox*>(ohjain)) {
    QCOMPARE(ryhma->title(), teksti);
    const QStringList kohdat{"0.1", "1", "10", "100", "1000", "10 000", "100 000"};
    // The texts are compared by position, so the buttons must be found in the order of their
    // steps. Index 1, the step \"1\", is the one selected at the start.
    const auto napit = ryhma->findChildren<QRadioButton*>();
    QCOMPARE(napit.size(), kohdat.size());
    for (int k = 0; k < kohdat.size(); ++k) {
      QCOMPARE(napit[k]->text(), kohdat[k]);
      QCOMPARE(napit[k]->isChecked(), k == 1);
      QCOMPARE(napit[k]->y(), napit[0]->y());  // seven items in seven columns
    }
  }
}

void KysymysFormTest::tabOrder() {
  AloitaTV();
  K<QLineEdit>("VastausEdit")->setFocus();
  QStringList kaydyt;
  // The name is noted before each Tab, so eight rounds record seven stops and then the place the
  // seventh Tab led to. That last entry shows that the circle closes at the answer box.
  for (int i = 0; i < 8; ++i) {
    kaydyt << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(kaydyt, (QStringList{"VastausEdit", "SpinButton1", "SpeedButton1", "VastausRadioGroup1",
                                "SeuraavaBitBtn", "SuljeBitBtn", "OhjeCBox", "VastausEdit"}));

  // Inside the step choice the arrow keys move the selection, and Tab then
  // leaves from the item now selected.
  auto* valittu = K<QRadioButton>("VastausRadioGroup1");
  valittu->setFocus(Qt::TabFocusReason);
  QTest::keyClick(valittu, Qt::Key_Right);
  QVERIFY(K<QRadioButton>("VastausRadioGroup2")->isChecked());
  QCOMPARE(QApplication::focusWidget(), K<QRadioButton>("VastausRadioGroup2"));
  // Goes out of the group and back in, which must land on the item selected now and not on the one
  // where the focus first entered.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), K<QRadioButton>("VastausRadioGroup2"));
}

void KysymysFormTest::startShowsTheFirstQuestion() {
  AloitaTV(llKerto);
  // The draws are all 0, yet the factors are 1: a multiplication question does not get a zero
  // factor from them.
  QCOMPARE(Teksti("KysymysLabel"), QString("1. Paljonko on 1 * 1 ?"));
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), QString("0"));
  QCOMPARE(Teksti("OikeinLabel"), QString());
  QCOMPARE(Teksti("PisteetLabel"), QString("0"));
  QCOMPARE(Teksti("VanhaKysymysLabel"), QString("Paljonko on..."));
  QCOMPARE(K<QProgressBar>("VastausGauge")->maximum(), TVAikaKertoJaJako);
  QCOMPARE(K<QProgressBar>("VastausGauge")->text(), QString("0%"));
  QCOMPARE(QApplication::focusWidget(), K<QLineEdit>("VastausEdit"));
  QVERIFY(K<QTimer>("Kello")->isActive());
  QCOMPARE(K<QTimer>("Kello")->interval(), 1000);
  // Starting the series and then showing the window together seed the random source once, not
  // twice.
  QCOMPARE(satunnainen_->siemennyksia, 1);
}

// Each row gives the typed text, the mark, what the box holds afterwards and the answer shown for
// the previous question. The right sum is 0, so text that is no number counts as 0 and is marked
// right; this includes \"2.5\" when the separator is a comma. A right answer leaves \"0\" in the
// box, and a wrong one keeps its text: \"12,4\" stays as typed while the previous answer is shown
// as \"12\".
void KysymysFormTest::enterChecksTheTypedText_data() {
  QTest::addColumn<char>("erotin");
  QTest::addColumn<QString>("kirjoitettu");
  QTest::addColumn<QString>("merkinta");
  QTest::addColumn<QString>("ruutuun");
  QTest::addColumn<QString>("antamasi");
  QTest::addRow("empty counts as 0") << '.' << ""
                                     << "Oikein"
                                     << "0"
                                     << "0";
  QTest::addRow("abc counts as 0") << '.' << "abc"
                                   << "Oikein"
                                   << "0"
                                   << "0";
  QTest::addRow("wrong stays typed") << '.' << "5" << QString::fromUtf8("Väärin") << "5"
                                     << "5";
  QTest::addRow("full stop in comma locale") << ',' << "2.5"
                                             << "Oikein"
                                             << "0"
                                             << "0";
  QTest::addRow("comma in comma locale") << ',' << "12,4" << QString::fromUtf8("Väärin") << "12,4"
                                         << "12";
}

void KysymysFormTest::enterChecksTheTypedText() {
  QFETCH(char, erotin);
  QFETCH(QString, kirjoitettu);
  QFETCH(QString, merkinta);
  QFETCH(QString, ruutuun);
  QFETCH(QString, antamasi);
  // The run from init already has a window with the default separator, so a new one is built with
  // the separator of this row.
  LuoAjo(ikKysymysForm | ikLukuForm, erotin);
  AloitaIM();
  QSignalSpy enterit(K<QLineEdit>("VastausEdit"), &QLineEdit::returnPressed);
  Vastaa(kirjoitettu);
  QCOMPARE(Teksti("OikeinLabel"), merkinta);
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), ruutuun);
  QCOMPARE(Teksti("VanhaVastausLabel"), antamasi);
  QCOMPARE(Teksti("VanhaOikeaVastausLabel"), QString("0"));
  QCOMPARE(Teksti("VanhaKysymysLabel"), QString("1. Paljonko on 0 + 0 + 0 ?"));
  QCOMPARE(Teksti("KysymysLabel"), QString("2. Paljonko on 0 + 0 + 0 ?"));
  QCOMPARE(enterit.count(), 1);  // the box still had the key
  QVERIFY(dialogit_->viestit.empty());
}

void KysymysFormTest::tvSeriesEndsAndStartsAgain() {
  AloitaTV();
  Vastaa("0");
  Vastaa("0");
  QCOMPARE(Teksti("PisteetLabel"), QString("2"));
  // The name has to be queued before the wrong answer, because the end of the series asks for it
  // during the click. With no name waiting the recorder fails, as
  // otherFailureThroughEnterGoesToTheErrorBox shows.
  dialogit_->vastaukset.push_back("Ville");
  Kirjoita("5");
  testi::Napsauta(K<QPushButton>("SeuraavaBitBtn"));
  QCOMPARE(Teksti("OikeinLabel"), QString::fromUtf8("Väärin"));
  QCOMPARE(K<QLabel>("OikeinLabel")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(Teksti("KysymysLabel"), QString("Vastasit jo kaikkiin kysymyksiin."));
  QCOMPARE(K<QPushButton>("SeuraavaBitBtn")->text(), QString("&Uudelleen"));
  QCOMPARE(Teksti("VanhaKysymysLabel"), QString("3. Paljonko on 0 + 0 ?"));
  QCOMPARE(dialogit_->OtaViestit(),
           (std::vector<std::string>{"Pistemäärällä 2 pääsit sijaluvulle 1."}));
  QCOMPARE(K<QProgressBar>("VastausGauge")->text(), QString("100%"));

  // After the end the OK button starts a new series instead of checking the box. Everything the
  // old one left must go: points, mark, previous question, gauge and the red colour.
  testi::Napsauta(K<QPushButton>("SpeedButton1"));
  QCOMPARE(K<QPushButton>("SeuraavaBitBtn")->text(), QString("&Seuraava"));
  QCOMPARE(Teksti("KysymysLabel"), QString("1. Paljonko on 0 + 0 ?"));
  QCOMPARE(Teksti("PisteetLabel"), QString("0"));
  QCOMPARE(Teksti("VanhaKysymysLabel"), QString("Paljonko on..."));
  QCOMPARE(Teksti("VanhaVastausLabel"), QString("0"));
  QCOMPARE(Teksti("OikeinLabel"), QString());
  QCOMPARE(K<QLabel>("OikeinLabel")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  QCOMPARE(K<QProgressBar>("VastausGauge")->text(), QString("0%"));
}

void KysymysFormTest::imPointsAreShownAsTheirMean() {
  ohjelma_->Tila.Numeroita[llYhteen] = {0, 2, 2, 0, 0, 0};
  AloitaIM();
  QStringList pisteet;
  for (const char* vastaus : {"0", "5", "0"}) {
    Vastaa(vastaus);
    pisteet << Teksti("PisteetLabel");
  }
  // The label shows the mean over the tasks answered so far, not the sum. With 14 points for a
  // right answer and 0 for a wrong one: 14 / 1 = 14, 14 / 2 = 7, and 28 / 3 = 9.33, shown as 9.
  QCOMPARE(pisteet, (QStringList{"14", "7", "9"}));
  QCOMPARE(K<QLabel>("OikeinLabel")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

void KysymysFormTest::drillCountsNoPoints() {
  // Neither start helper fits a drill, so its state is set here directly. The table is 7 and the
  // first question multiplies it by 1.
  ohjelma_->Tila.Sarja = srKerto;
  ohjelma_->Tila.LaskuLaji = llKerto;
  ohjelma_->Tila.HarjoiteltavaTaulu = 7;
  ohjelma_->Tila.KerrottavanMaksimi = 10;
  ohjelma_->Tila.TehtavienMaara = 10;
  NaytaAktiivisena();
  QCOMPARE(Teksti("PisteetLabel"), QString("Ei lasketa"));
  QCOMPARE(Teksti("KysymysLabel"), QString("1. Paljonko on 7 * 1 ?"));
  Vastaa("7");
  QCOMPARE(Teksti("OikeinLabel"), QString("Oikein"));
  // The full stop matters: the start of the series writes the text without it and the answer
  // writes it with one, so the two writings can be told apart.
  QCOMPARE(Teksti("PisteetLabel"), QString("Ei lasketa."));
}

// An addition in this series has ten seconds, so three ticks fill 30% of the gauge. The tenth tick
// checks what is in the box as if it had been entered: the untouched \"0\" is right, the next
// question comes and the count returns to 0.
void KysymysFormTest::clockRunsOutWithZeroInTheBox() {
  AloitaTV();
  for (int s = 1; s <= 3; ++s) kysymys_->KelloTimer();
  QCOMPARE(K<QProgressBar>("VastausGauge")->text(), QString("30%"));
  for (int s = 4; s <= 10; ++s) kysymys_->KelloTimer();
  QCOMPARE(Teksti("OikeinLabel"), QString("Oikein"));
  QCOMPARE(Teksti("KysymysLabel"), QString("2. Paljonko on 0 + 0 ?"));
  QCOMPARE(K<QProgressBar>("VastausGauge")->value(), 0);
  QCOMPARE(kysymys_->SarjanTila().KuluneetSekunnit, 0);
}

void KysymysFormTest::clockCountsOnlyWhileTheWindowIsActive() {
  AloitaTV();
  auto* kello = K<QTimer>("Kello");
  kysymys_->KelloTimer();
  kysymys_->KelloTimer();
  QWidget muu;
  muu.show();
  muu.activateWindow();
  // Activating another window must stop the timer but keep the seconds already counted. Two ticks
  // before the pause and one after it give 3.
  QVERIFY(QTest::qWaitForWindowActive(&muu));
  QVERIFY(!kello->isActive());
  kysymys_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(kysymys_));
  QVERIFY(kello->isActive());
  QCOMPARE(kysymys_->SarjanTila().KuluneetSekunnit, 2);  // goes on from the same count
  kysymys_->KelloTimer();
  QCOMPARE(K<QProgressBar>("VastausGauge")->value(), 3);

  // A series started while another window is active waits for the activation.
  muu.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&muu));
  kysymys_->AloitaSarja();
  QVERIFY(!kello->isActive());
}

void KysymysFormTest::ticksAfterTheEndOnlyFillTheGauge() {
  AloitaTV();
  Vastaa("5");
  QCOMPARE(K<QPushButton>("SeuraavaBitBtn")->text(), QString("&Uudelleen"));
  // Fifteen ticks are more than the ten seconds of an addition. They must neither check the box
  // again nor push the gauge past its maximum, and the ended series keeps its texts.
  for (int i = 0; i < 15; ++i) kysymys_->KelloTimer();
  QCOMPARE(K<QProgressBar>("VastausGauge")->text(), QString("100%"));
  QCOMPARE(Teksti("KysymysLabel"), QString("Vastasit jo kaikkiin kysymyksiin."));
  QCOMPARE(Teksti("OikeinLabel"), QString::fromUtf8("Väärin"));
}

// A progress bar whose minimum and maximum are both 0 shows Qt's busy animation, so the gauge
// needs a maximum above its minimum even when no time is allowed. The first tick then ends the
// task and the second question begins.
void KysymysFormTest::gaugeShowsZeroWithNoTimeAllowed() {
  ohjelma_->Tila.KelloKaytossa = true;
  ohjelma_->Tila.VastausAika = 0;
  AloitaIM();
  auto* mittari = K<QProgressBar>("VastausGauge");
  QCOMPARE(mittari->text(), QString("0%"));
  QVERIFY(mittari->maximum() > mittari->minimum());  // no busy bar
  kysymys_->KelloTimer();                            // the time is up at once
  QCOMPARE(Teksti("KysymysLabel"), QString("2. Paljonko on 0 + 0 + 0 ?"));
  QCOMPARE(mittari->text(), QString("0%"));
}

void KysymysFormTest::brokenListThroughEnterGivesTheMessage() {
  AloitaTV();
  // The entry is no number, so the conversion fails when the ended series is compared with the
  // list, not when the answer is read. Enter handles both alike: it gives the message about the
  // answer and sets the box and the stored answer to 0. The series has still ended, as the button
  // text shows.
  ohjelma_->Tila.TVParhaat[1] = "abc";
  Vastaa("5");
  QCOMPARE(dialogit_->OtaViestit(),
           (std::vector<std::string>{"Vastaus ei ollut kelvollinen numero."}));
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), QString("0"));
  QCOMPARE(kysymys_->SarjanTila().Vastaus, Reaali{0});
  QCOMPARE(K<QPushButton>("SeuraavaBitBtn")->text(), QString("&Uudelleen"));
  QVERIFY(testi::TKirjaavaSovellus::Nykyinen().virheet.isEmpty());
}

void KysymysFormTest::brokenListThroughTheButtonGoesToTheErrorBox() {
  AloitaTV();
  ohjelma_->Tila.TVParhaat[1] = "abc";
  Kirjoita("5");
  // The same conversion failure as through Enter, but by this path it reaches the application's
  // error list. No message is given and the box keeps what was typed.
  testi::Napsauta(K<QPushButton>("SeuraavaBitBtn"));
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().virheet.size(), 1);
  QVERIFY(dialogit_->viestit.empty());
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), QString("5"));
  QCOMPARE(Teksti("KysymysLabel"), QString("Vastasit jo kaikkiin kysymyksiin."));
}

void KysymysFormTest::otherFailureThroughEnterGoesToTheErrorBox() {
  AloitaTV();
  Vastaa("0");
  // One point reaches the list, and the recorder has no name to answer with:
  // a failure that is no conversion failure.
  Vastaa("5");
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().virheet, QStringList{"unexpected name query"});
  QVERIFY(dialogit_->viestit.empty());
  // A conversion failure through Enter would have put \"0\" in the box. This one leaves the typed
  // text alone.
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), QString("5"));
}

void KysymysFormTest::arrowKeysStepTheStoredAnswer() {
  AloitaTV();
  auto* edit = K<QLineEdit>("VastausEdit");
  Kirjoita("7");
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("1"));  // from the stored 0, not the typed 7
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Down);
  QCOMPARE(edit->text(), QString("-1"));

  // The new series brings the stored answer back to 0, so the small steps below start from there
  // and not from -1. The box shows whole numbers only: 0.1 to 0.4 appear as \"0\", and the fifth
  // step reaches 0.5.
  kysymys_->AloitaSarja();
  QTest::keyClick(edit, Qt::Key_PageDown);  // "1" -> "0.1"
  QStringList naytetyt;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(edit, Qt::Key_Up);
    naytetyt << edit->text();
  }
  QCOMPARE(naytetyt, (QStringList{"0", "0", "0", "0", "1"}));  // 0.5 goes away from zero
  Enter();
  QCOMPARE(Teksti("VanhaVastausLabel"), QString("1"));
}

// The step starts at \"1\", the second item. One Page Down goes to \"0.1\", the next wraps round
// to \"100 000\", and Page Up wraps back. The keys are handled while the focus stays in the answer
// box, so the user can go on typing.
void KysymysFormTest::pageKeysCycleTheStep() {
  AloitaTV();
  auto* edit = K<QLineEdit>("VastausEdit");
  auto* ensimmainen = K<QRadioButton>("VastausRadioGroup0");
  auto* viimeinen = K<QRadioButton>("VastausRadioGroup6");
  QTest::keyClick(edit, Qt::Key_PageDown);
  QVERIFY(ensimmainen->isChecked());
  QTest::keyClick(edit, Qt::Key_PageDown);
  QVERIFY(viimeinen->isChecked());
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("100000"));
  QTest::keyClick(edit, Qt::Key_PageUp);
  QVERIFY(ensimmainen->isChecked());
  QCOMPARE(QApplication::focusWidget(), edit);
}

// A new series keeps the selected button but sets the step itself back to 1, so the first Up gives
// 1 although \"10\" is selected. Clicking the selected button again is no change and the next Up
// gives 2. Only when the selection really moves, here by Page Up and Page Down, does the step
// become 10 again: 2 + 10 = 12.
void KysymysFormTest::stepChoiceSurvivesANewSeries() {
  AloitaTV();
  auto* edit = K<QLineEdit>("VastausEdit");
  auto* kymmenen = K<QRadioButton>("VastausRadioGroup2");
  testi::Napsauta(kymmenen);
  kysymys_->AloitaSarja();
  QVERIFY(kymmenen->isChecked());
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("1"));
  testi::Napsauta(kymmenen);  // already selected: nothing changes
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("2"));
  QTest::keyClick(edit, Qt::Key_PageUp);
  QTest::keyClick(edit, Qt::Key_PageDown);
  QVERIFY(kymmenen->isChecked());
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("12"));
}

void KysymysFormTest::spinButtonWithTheMouse() {
  AloitaTV();
  auto* edit = K<QLineEdit>("VastausEdit");
  auto* ylos = K<QToolButton>("YlaPuolisko");
  auto* alas = K<QToolButton>("AlaPuolisko");
  // The focus is first moved away from the answer box, so that finding it there after the press
  // shows the spin button brought it back.
  K<QPushButton>("SeuraavaBitBtn")->setFocus();
  QTest::mousePress(ylos, Qt::LeftButton, {}, testi::NapsautusKohta(ylos));
  QCOMPARE(edit->text(), QString("1"));  // at the press, not the release
  QCOMPARE(QApplication::focusWidget(), edit);
  QTest::mouseRelease(ylos, Qt::LeftButton, {}, testi::NapsautusKohta(ylos));
  QCOMPARE(edit->text(), QString("1"));
  testi::Napsauta(alas);
  testi::Napsauta(alas);
  QCOMPARE(edit->text(), QString("-1"));
  // Holding either half down repeats the step: first after 400 ms, then every 100 ms.
  for (auto* puolisko : {ylos, alas}) {
    QVERIFY(puolisko->autoRepeat());
    QCOMPARE(puolisko->autoRepeatDelay(), 400);
    QCOMPARE(puolisko->autoRepeatInterval(), 100);
  }
}

// Space repeats the half used last, and the upper one before any has been used. The answer goes 1,
// then down twice to -1, Space takes it to -2 and Up back to -1. Unlike a mouse press, the keys
// leave the focus on the spin button.
void KysymysFormTest::spinButtonWithTheKeyboard() {
  AloitaTV();
  auto* edit = K<QLineEdit>("VastausEdit");
  auto* spin = K<TSpinPainike>("SpinButton1");
  spin->setFocus(Qt::TabFocusReason);
  QTest::keyClick(spin, Qt::Key_Space);  // the upper half at first
  QCOMPARE(edit->text(), QString("1"));
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Space);  // the half used last
  QCOMPARE(edit->text(), QString("-2"));
  QTest::keyClick(spin, Qt::Key_Up);
  QCOMPARE(edit->text(), QString("-1"));
  QCOMPARE(QApplication::focusWidget(), spin);
}

void KysymysFormTest::hintsFollowTheCheckBox() {
  AloitaTV();
  const QString ohjeenVihje =
      QString::fromUtf8("Rastita jos haluat muista kontrolleista tämänkaltaisia vihjeitä");
  const QString osanVihje =
      QString::fromUtf8("Tässä osassa on vastattua kysymystä koskevaa tietoa");
  // While the box is unticked only its own hint shows, since it tells the user how to get the
  // others.
  QCOMPARE(testi::NakyvaVihje(*K<QLineEdit>("VastausEdit")), QString());
  QCOMPARE(testi::NakyvaVihje(*K<QLabel>("VanhaVastausLabel")), QString());
  QCOMPARE(testi::NakyvaVihje(*K<QCheckBox>("OhjeCBox")), ohjeenVihje);
  testi::Napsauta(K<QCheckBox>("OhjeCBox"));
  // Only the first 24 characters are compared, so the rest of this hint can change without failing
  // the test.
  QCOMPARE(testi::NakyvaVihje(*K<QLineEdit>("VastausEdit")).left(24),
           QString("Muuta kirjoittamalla, hi"));
  QCOMPARE(testi::NakyvaVihje(*K<QToolButton>("YlaPuolisko")),
           QString::fromUtf8("Näitä napsauttamalla vastaus muuttuu alla valitun luvun verran"));
  QCOMPARE(testi::NakyvaVihje(*K<QLabel>("VanhaVastausLabel")), osanVihje);
  QCOMPARE(testi::NakyvaVihje(*K<QRadioButton>("VastausRadioGroup3")),
           QString("Valitse väli jonka vastaus kasvaa tai pienenee kun napsautat nuolia"));
  // These two controls have no hint of their own, so they stay empty even with the hints on.
  QCOMPARE(testi::NakyvaVihje(*K<QPushButton>("SeuraavaBitBtn")), QString());
  QCOMPARE(testi::NakyvaVihje(*K<QLabel>("Label6")), QString());
  QCOMPARE(testi::NakyvaVihje(*K<QCheckBox>("OhjeCBox")), ohjeenVihje);

  // The setting holds when the window is shown again.
  kysymys_->hide();
  kysymys_->Nayta();
  QCOMPARE(testi::NakyvaVihje(*K<QLabel>("PisteetLabel")),
           QString("Yhteispisteet (lasketaan eri tavoin eri tehtävätyypeissä)"));
}

void KysymysFormTest::suljeStopsTheClock() {
  AloitaTV();
  testi::Napsauta(K<QPushButton>("SuljeBitBtn"));
  QVERIFY(!kysymys_->isVisible());
  QVERIFY(!K<QTimer>("Kello")->isActive());
  // Closing also turns the clock setting off in the shared state, not just the window's timer.
  QVERIFY(!ohjelma_->Tila.KelloKaytossa);
  QCOMPARE(Teksti("KysymysLabel"), QString("1. Paljonko on 0 + 0 ?"));  // kept while hidden
}

// A timed IM task with the hints on, part of its time gone: the window as the
// README pictures it.
void KysymysFormTest::hintsAndGaugeWhileATimedTaskRuns() {
  ohjelma_->Tila.KelloKaytossa = true;
  ohjelma_->Tila.VastausAika = 30;
  ohjelma_->Tila.Numeroita[llYhteen] = {0, 2, 2, 0, 0, 0};
  // These draws are used before the source falls back to zeros, so the pictured questions have
  // numbers other than 0 in them.
  satunnainen_->Lisaa({12, 7, 48, 35, 23, 45});
  AloitaIM();
  testi::Napsauta(K<QCheckBox>("OhjeCBox"));
  Vastaa("83");
  Kirjoita("60");
  // Eleven ticks stay below the 30 seconds allowed, so the task is still open and the typed 60 has
  // not been checked.
  for (int s = 0; s < 11; ++s) kysymys_->KelloTimer();
  QCOMPARE(K<QProgressBar>("VastausGauge")->value(), 11);
  QCOMPARE(K<QProgressBar>("VastausGauge")->maximum(), 30);
  QCOMPARE(K<QLineEdit>("VastausEdit")->text(), QStringLiteral("60"));
  QVERIFY(!K<QLineEdit>("VastausEdit")->toolTip().isEmpty());
  QVERIFY(testi::TallennaKuvakaappaus(*kysymys_, "kysymys"));
  QVERIFY(testi::TallennaKuvakaappaus(*luku_, "luku"));
}

// The rows for numbers outside the range are built from the limits, so they follow if the limits
// change. Such a number is brought to the nearer limit. An emptied field gives the lower limit and
// not the default 10.
void KysymysFormTest::lukuFormReadsItsNumber_data() {
  QTest::addColumn<bool>("kirjoitetaan");
  QTest::addColumn<QString>("teksti");
  QTest::addColumn<int>("tehtavia");
  QTest::addRow("default") << false << "" << 10;
  QTest::addRow("above the range")
      << true << QString::number(TehtaviaEnintaan + 50) << TehtaviaEnintaan;
  QTest::addRow("below the range")
      << true << QString::number(TehtaviaVahintaan - 3) << TehtaviaVahintaan;
  QTest::addRow("empty") << true << "" << TehtaviaVahintaan;
  QTest::addRow("within") << true << "37" << 37;
}

void KysymysFormTest::lukuFormReadsItsNumber() {
  QFETCH(bool, kirjoitetaan);
  QFETCH(QString, teksti);
  QFETCH(int, tehtavia);
  LuoAjo(ikLaskuForm | ikKysymysForm | ikLukuForm);
  QCOMPARE(luku_->size(), QSize(222, 146));
  QVERIFY(luku_->windowFlags() & Qt::WindowStaysOnTopHint);
  luku_->Nayta();
  QVERIFY(QTest::qWaitForWindowActive(luku_));
  auto* kentta = testi::Ohjain<TSpinKentta>(*luku_, "LukuEdit");
  QCOMPARE(kentta->Teksti(), QString("10"));
  // The flag tells the untouched field from the emptied one, as both rows have an empty text. The
  // old number is deleted before typing, which is all that happens in the \"empty\" row.
  if (kirjoitetaan) {
    kentta->setFocus();
    kentta->selectAll();
    QTest::keyClick(kentta, Qt::Key_Delete);
    QTest::keyClicks(kentta, teksti);
  }
  testi::Napsauta(testi::Ohjain<QPushButton>(*luku_, "JatkaButton"));
  // The count is widened to int because QCOMPARE wants both sides to have the same type.
  QCOMPARE(int{ohjelma_->Tila.TehtavienMaara}, tehtavia);
  QVERIFY(ohjelma_->Tila.SarjaAloitettu);
  QVERIFY(!luku_->isVisible());
  QVERIFY(kysymys_->isVisible());
  QCOMPARE(Teksti("KysymysLabel"), QString("1. Paljonko on 0 + 0 + 0 ?"));
  // The dialog keeps its number for the next time.
  luku_->Nayta();
  // The field holds the number as it was used, not as it was typed: after a number above the range
  // it shows the upper limit.
  QCOMPARE(kentta->Arvo(), tehtavia);
}

void KysymysFormTest::lukuFormPeruutaStartsNothing() {
  // Set to true first, so that finding it false afterwards shows that the cancel button cleared
  // it.
  ohjelma_->Tila.SarjaAloitettu = true;
  luku_->Nayta();
  testi::Napsauta(testi::Ohjain<QPushButton>(*luku_, "PeruutaButton"));
  QVERIFY(!ohjelma_->Tila.SarjaAloitettu);
  QVERIFY(!luku_->isVisible());
  QVERIFY(!kysymys_->isVisible());
  // The 10 offered in the dialog must not reach the shared state when the user cancels.
  QCOMPARE(ohjelma_->Tila.TehtavienMaara, std::uint8_t{0});
}

int main(int argc, char** argv) {
  // The application must exist before any window is made, and LuoAjo reaches it through Nykyinen.
  // Being declared before the test object, it is also destroyed after it, and with it after any
  // run the test object still owns.
  testi::TKirjaavaSovellus sovellus(argc, argv);
  KysymysFormTest testi;
  return QTest::qExec(&testi, argc, argv);
}

#include "KysymysFormTest.moc"
