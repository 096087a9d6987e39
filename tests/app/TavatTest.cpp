// The keyboard and window habits that every window of the program shares, checked
// on all ten windows at once: a focused push button presses on Enter and on
// Space, Enter in a field presses no button, a field selects its whole text when
// the focus enters it other than by a click, and showing a minimised window
// brings it back.
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "Aktivointi.h"
#include "KirjaavaSovellus.h"
#include "KokoOhjelma.h"
#include "Napsautus.h"
#include "OhjelmanAjo.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "app/Kaynnistys.h"
#include "engine/Numerot.h"
#include "platform/Lomake.h"
#include "platform/SpinKentta.h"
#include "platform/Tekstit.h"

namespace nopsa {
namespace {

using testi::Ikkuna;
using testi::IkkunoidenNimet;
using testi::TKirjaavaSovellus;

// One run of the program with all its windows; the messages of the missing
// lists at start are not this test's.
struct TAjo : testi::TOhjelmanAjo {
  explicit TAjo(TSovellus& sovellus) {
    // The basic exercises draw colours until one differs from the one before.
    satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
    ohjelma.Lukumuoto = LokaalinLukumuoto(QLocale(QLocale::Finnish, QLocale::Finland));
    LuoIkkunat(sovellus);
  }
};

// The window shown and active, as the user sees it when it is in front.
TLomake* Esille(const char* nimi) {
  auto* ikkuna = static_cast<TLomake*>(Ikkuna(nimi));
  if (!ikkuna) return nullptr;
  ikkuna->Nayta();
  if (!QTest::qWaitForWindowActive(ikkuna)) return nullptr;
  return ikkuna;
}

// The fields a pupil types into: the spin fields and the edit boxes (a spin
// field's own line edit goes with it).
QList<QWidget*> Kentat(QWidget* ikkuna) {
  QList<QWidget*> kentat;
  for (auto* ohjain : ikkuna->findChildren<QWidget*>()) {
    const bool spin = qobject_cast<QAbstractSpinBox*>(ohjain);
    const bool muokkain = qobject_cast<QLineEdit*>(ohjain) &&
                          !qobject_cast<QAbstractSpinBox*>(ohjain->parentWidget());
    if (spin || muokkain) kentat << ohjain;
  }
  return kentat;
}

QLineEdit* Muokkain(QWidget* kentta) {
  if (auto* muokkain = qobject_cast<QLineEdit*>(kentta)) return muokkain;
  return kentta->findChild<QLineEdit*>();
}

// Counts the clicks of every push button of a window.
struct TPainallukset {
  explicit TPainallukset(QWidget* ikkuna) {
    for (auto* painike : ikkuna->findChildren<QPushButton*>())
      laskurit.push_back(std::make_unique<QSignalSpy>(painike, &QPushButton::clicked));
  }
  int Yhteensa() const {
    int summa = 0;
    for (const auto& laskuri : laskurit) summa += static_cast<int>(laskuri->count());
    return summa;
  }
  std::vector<std::unique_ptr<QSignalSpy>> laskurit;
};

// Counts the times Qt makes a hidden window visible (its show handling runs);
// the window system's own show events, as when coming back from minimised, are
// not counted.
class TNaytot : public QObject {
 public:
  explicit TNaytot(QWidget* ikkuna) { ikkuna->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::Show && !tapahtuma->spontaneous()) ++maara;
    return false;
  }
  int maara = 0;
};

}  // namespace

class TTavatTest : public QObject {
  Q_OBJECT

 public:
  explicit TTavatTest(TKirjaavaSovellus& sovellus) : sovellus_(sovellus) {}

 private slots:
  void init() { sovellus_.virheet.clear(); }
  void cleanup() { QCOMPARE(sovellus_.virheet, QStringList()); }

  void painikePainuuNappaimella_data() {
    QTest::addColumn<QString>("ikkuna");
    QTest::addColumn<QString>("painike");
    QTest::addColumn<int>("nappain");
    TAjo ajo(sovellus_);
    const std::pair<const char*, Qt::Key> nappaimet[] = {
        {"Enter", Qt::Key_Return},
        {"numeronäppäimistön Enter", Qt::Key_Enter},
        {"välilyönti", Qt::Key_Space}};
    int painikkeita = 0;
    for (const char* nimi : IkkunoidenNimet)
      for (auto* painike : Ikkuna(nimi)->findChildren<QPushButton*>()) {
        ++painikkeita;
        for (const auto& [kuvaus, nappain] : nappaimet)
          QTest::addRow("%s.%s, %s", nimi, qPrintable(painike->objectName()), kuvaus)
              << QString::fromLatin1(nimi) << painike->objectName() << int(nappain);
      }
    QVERIFY(painikkeita >= 25);
  }
  // Whatever the button then does (it may hide its window or open another).
  void painikePainuuNappaimella() {
    QFETCH(QString, ikkuna);
    QFETCH(QString, painike);
    QFETCH(int, nappain);
    TAjo ajo(sovellus_);
    TLomake* lomake = Esille(qPrintable(ikkuna));
    QVERIFY(lomake);
    auto* nappi = lomake->findChild<QPushButton*>(painike);
    QVERIFY(nappi);
    nappi->setFocus(Qt::TabFocusReason);
    QVERIFY(nappi->hasFocus());
    QSignalSpy painallukset(nappi, &QPushButton::clicked);
    QTest::keyClick(nappi, Qt::Key(nappain),
                    nappain == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(painallukset.count(), 1);
  }

  void kentanEnterEiPainaMitaan_data() {
    QTest::addColumn<QString>("ikkuna");
    QTest::addColumn<QString>("kentta");
    TAjo ajo(sovellus_);
    int kenttia = 0;
    for (const char* nimi : IkkunoidenNimet)
      for (QWidget* kentta : Kentat(Ikkuna(nimi))) {
        ++kenttia;
        QTest::addRow("%s.%s", nimi, qPrintable(kentta->objectName()))
            << QString::fromLatin1(nimi) << kentta->objectName();
      }
    // The answer box, the task count, the IM settings' six, the drill's three,
    // the basic exercises' answer.
    QCOMPARE(kenttia, 12);
  }
  // A spin field refuses Enter with a beep; the answer box takes it as the
  // answer (its own key handling). Neither presses any button of the window,
  // not even the one that had the focus last.
  void kentanEnterEiPainaMitaan() {
    QFETCH(QString, ikkuna);
    QFETCH(QString, kentta);
    TAjo ajo(sovellus_);
    TLomake* lomake = Esille(qPrintable(ikkuna));
    QVERIFY(lomake);
    auto* ensimmainen = lomake->findChild<QPushButton*>();
    if (ensimmainen) ensimmainen->setFocus(Qt::TabFocusReason);
    auto* ohjain = lomake->findChild<QWidget*>(kentta);
    ohjain->setFocus(Qt::TabFocusReason);
    TPainallukset painallukset(lomake);
    auto* spin = qobject_cast<TSpinKentta*>(ohjain);
    std::unique_ptr<QSignalSpy> hylatyt;
    if (spin) hylatyt = std::make_unique<QSignalSpy>(spin, &TSpinKentta::Hylatty);
    const QString ennen = Muokkain(ohjain)->text();
    for (Qt::Key nappain : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(ohjain, nappain);
    QCOMPARE(painallukset.Yhteensa(), 0);
    QVERIFY(lomake->isVisible());
    if (spin) {
      QCOMPARE(hylatyt->count(), 2);
      QCOMPARE(spin->Teksti(), ennen);
    }
  }

  void kenttaValitseeKaiken_data() {
    QTest::addColumn<QString>("ikkuna");
    QTest::addColumn<QString>("kentta");
    QTest::addColumn<int>("syy");
    QTest::addColumn<bool>("valittu");
    QTest::addColumn<bool>("heti");  // typed at once, before the event loop runs
    TAjo ajo(sovellus_);
    const std::pair<const char*, Qt::FocusReason> syyt[] = {
        {"sarkain", Qt::TabFocusReason},
        {"vaihto+sarkain", Qt::BacktabFocusReason},
        {"pikanäppäin", Qt::ShortcutFocusReason},
        {"ohjelma", Qt::OtherFocusReason},
        {"ikkunan aktivointi", Qt::ActiveWindowFocusReason},
        {"napsautus", Qt::MouseFocusReason}};
    for (const char* nimi : IkkunoidenNimet)
      for (QWidget* kentta : Kentat(Ikkuna(nimi))) {
        for (const auto& [kuvaus, syy] : syyt)
          QTest::addRow("%s.%s, %s", nimi, qPrintable(kentta->objectName()), kuvaus)
              << QString::fromLatin1(nimi) << kentta->objectName() << int(syy)
              << (syy != Qt::MouseFocusReason) << false;
        // Qt's edit box selects by itself on Tab, not when the program moves the focus.
        QTest::addRow("%s.%s, ohjelma ja heti kirjoitettu", nimi, qPrintable(kentta->objectName()))
            << QString::fromLatin1(nimi) << kentta->objectName() << int(Qt::OtherFocusReason)
            << true << true;
      }
  }
  // Typing then replaces the value shown: "-3" over "5" gives "-3", not "5-3",
  // also typed at once, before an edit box's selection, which comes a moment
  // after the focus. A click puts the caret where the pointer is, and typing
  // goes in there.
  void kenttaValitseeKaiken() {
    QFETCH(QString, ikkuna);
    QFETCH(QString, kentta);
    QFETCH(int, syy);
    QFETCH(bool, valittu);
    QFETCH(bool, heti);
    TAjo ajo(sovellus_);
    TLomake* lomake = Esille(qPrintable(ikkuna));
    QVERIFY(lomake);
    auto* ohjain = lomake->findChild<QWidget*>(kentta);
    QLineEdit* muokkain = Muokkain(ohjain);
    if (auto* nappi = lomake->findChild<QPushButton*>()) nappi->setFocus();
    QVERIFY(!ohjain->hasFocus());
    // Within every field's range, so that no focus change corrects it.
    muokkain->setText(QStringLiteral("5"));

    switch (syy) {
      case Qt::MouseFocusReason:
        // Right of the text: the caret goes to its end.
        testi::Napsauta(muokkain, QPoint(muokkain->width() - 4, muokkain->height() / 2));
        break;
      case Qt::ActiveWindowFocusReason: {
        // The field keeps the focus while another window is in front, and gets
        // it back when its own window is activated again.
        ohjain->setFocus();
        muokkain->deselect();
        QVERIFY(testi::ToinenIkkunaValissa(*lomake));
        break;
      }
      default:
        ohjain->setFocus(Qt::FocusReason(syy));
    }
    QVERIFY(ohjain->hasFocus());
    if (!heti) QTRY_COMPARE(muokkain->selectedText(), valittu ? QStringLiteral("5") : QString());
    QTest::keyClicks(muokkain, QStringLiteral("-3"));
    QCOMPARE(muokkain->text(), valittu ? QStringLiteral("-3") : QStringLiteral("5-3"));
  }

  // The fault a child meets: the first question of a TV series is 0 + 0 and
  // the box shows 0; the answer -5 is wrong, and is shown as -5.
  void nollaanVastausMiinusViisiOnVaarin() {
    TAjo ajo(sovellus_);
    ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
    TLomake* paaikkuna = Esille("MainForm");
    QVERIFY(paaikkuna);
    testi::Napsauta(paaikkuna->findChild<QPushButton*>("TVTButton"));
    auto* laji = Ikkuna("LaskuLajiForm");
    QVERIFY(QTest::qWaitForWindowActive(laji));
    testi::Napsauta(laji->findChild<QPushButton*>("JatkaButton"));
    auto* kysymys = Ikkuna("KysymysForm");
    QVERIFY(QTest::qWaitForWindowActive(kysymys));
    QCOMPARE(kysymys->findChild<QLabel*>("KysymysLabel")->text(),
             QStringLiteral("1. Paljonko on 0 + 0 ?"));
    auto* vastaus = kysymys->findChild<QLineEdit*>("VastausEdit");
    QCOMPARE(QApplication::focusWidget(), vastaus);
    QCOMPARE(vastaus->text(), QStringLiteral("0"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(kysymys->findChild<QLabel*>("OikeinLabel")->text(), QStringLiteral("Väärin"));
    QCOMPARE(kysymys->findChild<QLabel*>("VanhaVastausLabel")->text(), QStringLiteral("-5"));
  }

  void pienennettyTuleeEsiin_data() {
    QTest::addColumn<QString>("ikkuna");
    QTest::addColumn<bool>("suurennettu");
    for (const char* nimi : IkkunoidenNimet)
      QTest::addRow("%s", nimi) << QString::fromLatin1(nimi) << false;
    // The only window the user can resize comes back at the size it had.
    QTest::addRow("AlkeetForm suurennettuna") << QStringLiteral("AlkeetForm") << true;
  }
  // It is visible all along, so its show handling does not run again.
  void pienennettyTuleeEsiin() {
    QFETCH(QString, ikkuna);
    QFETCH(bool, suurennettu);
    TAjo ajo(sovellus_);
    auto* lomake = static_cast<TLomake*>(Ikkuna(qPrintable(ikkuna)));
    TNaytot naytot(lomake);
    lomake->Nayta();
    QVERIFY(QTest::qWaitForWindowExposed(lomake));
    const Qt::WindowStates ennen = suurennettu ? Qt::WindowMaximized : Qt::WindowNoState;
    lomake->setWindowState(ennen | Qt::WindowMinimized);
    QVERIFY(lomake->isMinimized());
    QWidget toinen;
    toinen.show();
    toinen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&toinen));

    lomake->Nayta();
    QVERIFY(!lomake->isMinimized());
    QCOMPARE(lomake->windowState() & ~Qt::WindowActive, ennen);
    QVERIFY(QTest::qWaitForWindowActive(lomake));
    QCOMPARE(naytot.maara, 1);
  }

 private:
  TKirjaavaSovellus& sovellus_;
};

}  // namespace nopsa

int main(int argc, char** argv) {
  nopsa::TKirjaavaSovellus sovellus(argc, argv);
  nopsa::TTavatTest testi(sovellus);
  return QTest::qExec(&testi, argc, argv);
}

#include "TavatTest.moc"
