// The spin field's typing, reading, stepping and focus rules.
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "Napsautus.h"
#include "engine/Numerot.h"
#include "platform/Lomake.h"
#include "platform/SpinKentta.h"

using nopsa::TSpinKentta;

// QTest runs init before and cleanup after each data row as well as each plain test, so no row
// sees text or bounds left by an earlier one.
class SpinKenttaTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void kirjoitus_data();
  void kirjoitus();
  void enterHylataan();
  void nuolinappaimet_data();
  void nuolinappaimet();
  void nuolipainikkeet();
  void asetus_data();
  void asetus();
  void lomakkeenOminaisuudet();

 private:
  void Kirjoita(const QString& teksti);
  void SiirraFokusPois();

  // Owns the window and, through Qt's parent links, both fields. The two raw pointers below are
  // valid from init to cleanup and must not be deleted separately.
  std::unique_ptr<QWidget> ikkuna_;
  TSpinKentta* kentta_ = nullptr;
  QLineEdit* toinen_ = nullptr;
};

void SpinKenttaTest::init() {
  ikkuna_ = std::make_unique<QWidget>();
  auto* asettelu = new QVBoxLayout(ikkuna_.get());
  kentta_ = new TSpinKentta;
  // Fixes the decimal separator as a comma whatever the machine's locale is. The rows depend on
  // it: "1,5" can be typed whole, while "1.5" loses its point.
  kentta_->AsetaLukumuoto({','});
  kentta_->setObjectName("LukuSpinEdit1");
  toinen_ = new QLineEdit;
  asettelu->addWidget(kentta_);
  asettelu->addWidget(toinen_);
  ikkuna_->show();
  ikkuna_->activateWindow();
  // Keyboard focus is given in an active window, so the wait has to come before setFocus. Without
  // it the focus checks would depend on the window system's timing.
  QVERIFY(QTest::qWaitForWindowActive(ikkuna_.get()));
  kentta_->setFocus();
}

void SpinKenttaTest::cleanup() {
  ikkuna_.reset();
}

// The field is emptied first, so the keys are not added to the text it starts with.
// QTest::keyClicks takes ASCII, which all the rows keep to.
void SpinKenttaTest::Kirjoita(const QString& teksti) {
  kentta_->AsetaTeksti(QString());
  QTest::keyClicks(kentta_, teksti);
}

void SpinKenttaTest::SiirraFokusPois() {
  // Moving the focus to the other field is what makes the spin field settle its text. A failed
  // check leaves this helper but not the test that called it.
  toinen_->setFocus();
  QVERIFY(toinen_->hasFocus());
}

// The value is read while the text is still being edited, and the text is compared once before and
// once after the focus leaves. "hylattyja" counts the keys the field refused.
void SpinKenttaTest::kirjoitus_data() {
  QTest::addColumn<int>("minimi");
  QTest::addColumn<int>("maksimi");
  QTest::addColumn<QString>("kirjoitettu");
  QTest::addColumn<QString>("teksti");
  QTest::addColumn<int>("hylattyja");
  QTest::addColumn<int>("arvo");
  QTest::addColumn<QString>("tekstiFokuksenJalkeen");

  QTest::addRow("in range") << 0 << 5 << "2"
                            << "2" << 0 << 2 << "2";
  // An excess number stays visible during editing although it already reads as the maximum: "150"
  // reads 5, and leaving the field writes "5".
  QTest::addRow("above range") << 0 << 5 << "150"
                               << "150" << 0 << 5 << "5";
  QTest::addRow("below range") << 1 << 300 << "0"
                               << "0" << 0 << 1 << "1";
  QTest::addRow("negative below") << 0 << 5 << "-3"
                                  << "-3" << 0 << 0 << "0";
  // Too long for an int, yet it must read as the maximum 300 and not fall to the minimum as
  // unreadable text does.
  QTest::addRow("beyond int") << 1 << 300 << "99999999999999"
                              << "99999999999999" << 0 << 300 << "300";
  // The value is within bounds, so leaving the field does not rewrite the text and the sign stays.
  QTest::addRow("plus sign kept") << 0 << 5 << "+3"
                                  << "+3" << 0 << 3 << "+3";
  // Text that is no whole number reads as the minimum but is not replaced when the focus leaves.
  // The same holds for the lone sign, the decimal and the trailing sign below.
  QTest::addRow("empty reads minimum") << 1 << 300 << ""
                                       << "" << 0 << 1 << "";
  QTest::addRow("lone sign") << 0 << 5 << "-"
                             << "-" << 0 << 0 << "-";
  QTest::addRow("decimal reads minimum") << 1 << 300 << "1,5"
                                         << "1,5" << 0 << 1 << "1,5";
  QTest::addRow("sign after digit") << 0 << 5 << "3-"
                                    << "3-" << 0 << 0 << "3-";
  // Refusals are counted per key, so three letters give three signals.
  QTest::addRow("letters refused") << 0 << 5 << "abc"
                                   << "" << 3 << 0 << "";
  // The refused letter drops out and the digits close up: "1a2" becomes "12", which reads as 5 and
  // turns into "5" on leaving.
  QTest::addRow("letter between digits") << 0 << 5 << "1a2"
                                         << "12" << 1 << 5 << "5";
  QTest::addRow("other separator refused") << 0 << 5 << "1.5"
                                           << "15" << 1 << 5 << "5";
  QTest::addRow("space refused") << 0 << 5 << " 4"
                                 << "4" << 1 << 4 << "4";
}

void SpinKenttaTest::kirjoitus() {
  QFETCH(int, minimi);
  QFETCH(int, maksimi);
  QFETCH(QString, kirjoitettu);
  QFETCH(QString, teksti);
  QFETCH(int, hylattyja);
  QFETCH(int, arvo);
  QFETCH(QString, tekstiFokuksenJalkeen);

  kentta_->AsetaRajat(minimi, maksimi);
  // The spy is attached after the bounds are set and before typing, so it sees the signals of the
  // typed keys.
  QSignalSpy hylatyt(kentta_, &TSpinKentta::Hylatty);
  Kirjoita(kirjoitettu);
  QCOMPARE(kentta_->Teksti(), teksti);
  QCOMPARE(hylatyt.count(), hylattyja);
  QCOMPARE(kentta_->Arvo(), arvo);

  SiirraFokusPois();
  QCOMPARE(kentta_->Teksti(), tekstiFokuksenJalkeen);
  // Settling the text must not change the value that was read before it.
  QCOMPARE(kentta_->Arvo(), arvo);
}

void SpinKenttaTest::enterHylataan() {
  kentta_->AsetaRajat(0, 5);
  Kirjoita("150");
  // Attached after "150" was typed, so the count of 2 stands for the main Enter key and the keypad
  // one.
  QSignalSpy hylatyt(kentta_, &TSpinKentta::Hylatty);
  QTest::keyClick(kentta_, Qt::Key_Return);
  QTest::keyClick(kentta_, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(hylatyt.count(), 2);
  // Enter neither puts the value into range nor ends the editing.
  QCOMPARE(kentta_->Teksti(), QString("150"));
  QVERIFY(kentta_->hasFocus());
  // Editing keys pass.
  QTest::keyClick(kentta_, Qt::Key_Backspace);
  QCOMPARE(kentta_->Teksti(), QString("15"));
  QCOMPARE(hylatyt.count(), 2);
}

void SpinKenttaTest::nuolinappaimet_data() {
  QTest::addColumn<QString>("teksti");
  QTest::addColumn<int>("nappain");
  QTest::addColumn<QString>("tulos");

  QTest::addRow("up") << "3" << int(Qt::Key_Up) << "4";
  QTest::addRow("down") << "3" << int(Qt::Key_Down) << "2";
  QTest::addRow("up at maximum") << "5" << int(Qt::Key_Up) << "5";
  QTest::addRow("down at minimum") << "0" << int(Qt::Key_Down) << "0";
  // The text is first read into the bounds and then stepped. With bounds 0..5, "150" reads as 5:
  // up stays at 5, down gives 4.
  QTest::addRow("up from above range") << "150" << int(Qt::Key_Up) << "5";
  QTest::addRow("down from above range") << "150" << int(Qt::Key_Down) << "4";
  // An empty text reads as the minimum 0, so one step up gives 1.
  QTest::addRow("up from empty") << "" << int(Qt::Key_Up) << "1";
  // The lone sign also reads as 0. There is no room to step down, but the number still replaces
  // the sign.
  QTest::addRow("down from lone sign") << "-" << int(Qt::Key_Down) << "0";
  QTest::addRow("page keys do not step") << "3" << int(Qt::Key_PageUp) << "3";
}

void SpinKenttaTest::nuolinappaimet() {
  QFETCH(QString, teksti);
  QFETCH(int, nappain);
  QFETCH(QString, tulos);

  kentta_->AsetaRajat(0, 5);
  // AsetaTeksti puts the text in as it is, without pulling it into the bounds; the rows that start
  // from "150", "" and "-" need that.
  kentta_->AsetaTeksti(teksti);
  QTest::keyClick(kentta_, Qt::Key(nappain));
  QCOMPARE(kentta_->Teksti(), tulos);
}

void SpinKenttaTest::nuolipainikkeet() {
  kentta_->AsetaRajat(1, 300);
  kentta_->AsetaArvo(30);
  // Attached after the starting value 30 is set, so the three counted changes are the three arrow
  // clicks.
  QSignalSpy muutokset(kentta_, &TSpinKentta::TekstiMuuttui);
  // The arrows are drawn by the style; ask it where they are.
  QStyleOptionSpinBox asetelma;
  asetelma.initFrom(kentta_);
  asetelma.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  // Both arrows are marked as enabled, since 30 lies between the bounds 1 and 300.
  asetelma.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect ylos = kentta_->style()->subControlRect(QStyle::CC_SpinBox, &asetelma,
                                                      QStyle::SC_SpinBoxUp, kentta_);
  const QRect alas = kentta_->style()->subControlRect(QStyle::CC_SpinBox, &asetelma,
                                                      QStyle::SC_SpinBoxDown, kentta_);
  nopsa::testi::Napsauta(kentta_, ylos.center());
  QCOMPARE(kentta_->Arvo(), 31);
  // Two clicks down from 31 show that repeated clicks step once each: 31, 30, 29.
  nopsa::testi::Napsauta(kentta_, alas.center());
  nopsa::testi::Napsauta(kentta_, alas.center());
  QCOMPARE(kentta_->Arvo(), 29);
  QCOMPARE(muutokset.count(), 3);
}

void SpinKenttaTest::asetus_data() {
  QTest::addColumn<int>("annettu");
  QTest::addColumn<QString>("teksti");

  QTest::addRow("within") << 3 << "3";
  QTest::addRow("above") << 7 << "5";
  QTest::addRow("below") << -2 << "0";
}

void SpinKenttaTest::asetus() {
  QFETCH(int, annettu);
  QFETCH(QString, teksti);

  kentta_->AsetaRajat(0, 5);
  // Unlike AsetaTeksti, this pulls the number into 0..5 at once: 7 becomes 5 and -2 becomes 0.
  kentta_->AsetaArvo(annettu);
  QCOMPARE(kentta_->Teksti(), teksti);
}

// The names a form's uic code uses: a promoted QSpinBox's properties, with
// QSpinBox's defaults for those left out, bounds that never cross.
void SpinKenttaTest::lomakkeenOminaisuudet() {
  TSpinKentta oletus;
  QCOMPARE(oletus.Minimi(), 0);
  QCOMPARE(oletus.Maksimi(), 99);
  QCOMPARE(oletus.Teksti(), QString("0"));

  TSpinKentta kentta;
  kentta.setMinimum(10);
  QCOMPARE(kentta.Maksimi(), 99);
  // The new maximum 5 lies below the minimum 10, so the minimum is pulled down with it. The bound
  // set last wins.
  kentta.setMaximum(5);
  QCOMPARE(kentta.Minimi(), 5);
  QCOMPARE(kentta.Maksimi(), 5);
  // setProperty returns true for a declared property; a name the class does not declare would
  // become a dynamic property and return false.
  QVERIFY(kentta.setProperty("minimum", 1));
  QVERIFY(kentta.setProperty("maximum", 300));
  // Comes after the bounds are widened, because 30 lies above the previous maximum of 5.
  QVERIFY(kentta.setProperty("value", 30));
  QCOMPARE(kentta.Arvo(), 30);
  QCOMPARE(kentta.property("value").toInt(), 30);

  // A control's own font reaches the text it shows.
  kentta.setFont(nopsa::Fontti("MS Sans Serif", 16, true));
  QCOMPARE(kentta.findChild<QLineEdit*>()->font().pixelSize(), 16);
  QVERIFY(kentta.findChild<QLineEdit*>()->font().bold());
}

QTEST_MAIN(SpinKenttaTest)
#include "SpinKenttaTest.moc"
