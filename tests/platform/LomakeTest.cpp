// The window base: caption, font, size, centring, hiding on close, and which
// showings and activations reach the window's handlers; and the fonts the
// window tests get.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "Fontit.h"
#include "KirjaavaSovellus.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "platform/Lomake.h"
#include "platform/Sovellus.h"

namespace {

class TKoeLomake : public nopsa::TLomake {
 public:
  using TLomake::TLomake;

  using TLomake::AsetaAsiakaskoko;
  using TLomake::AsetaKehys;

  int naytot = 0;
  int aktivoinnit = 0;
  int passivoinnit = 0;
  bool heita = false;  // each handler fails with its own name

 protected:
  void FormShow() override { Kasittele(naytot, "FormShow"); }
  void FormActivate() override { Kasittele(aktivoinnit, "FormActivate"); }
  void FormDeactivate() override { Kasittele(passivoinnit, "FormDeactivate"); }

 private:
  void Kasittele(int& laskuri, const char* nimi) {
    ++laskuri;
    if (heita) throw std::runtime_error(nimi);
  }
};

nopsa::testi::TKirjaavaSovellus& Sovellus() {
  return nopsa::testi::TKirjaavaSovellus::Nykyinen();
}

}  // namespace

class LomakeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void luotuna();
  void suljettuPiiloutuuJaSailyttaaSisallon();
  void formShowVainPiilostaNaytettaessa();
  void aktivointi();
  void kasittelijanVirheNaytetaan();
  void kiinteaKokoJaKeskitys();
  void fontit_data();
  void fontit();

 private:
  nopsa::testi::TSkriptattuSatunnainen satunnainen_;
  nopsa::testi::TQtDialogiTallentaja dialogit_;
  std::unique_ptr<nopsa::TOhjelma> ohjelma_;
  nopsa::TIkkunat ikkunat_{dialogit_};
};

// A failure in the show, activate or deactivate handler is shown in the
// application error box as in any other handler, and the window goes on.
void LomakeTest::kasittelijanVirheNaytetaan() {
  Sovellus().virheet.clear();
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  TKoeLomake toinen(*ohjelma_, ikkunat_);
  lomake.heita = true;
  lomake.Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&lomake));
  QVERIFY(lomake.isVisible());
  toinen.Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&toinen));
  QCOMPARE(Sovellus().virheet, (QStringList{"FormShow", "FormActivate", "FormDeactivate"}));
  QCOMPARE(lomake.passivoinnit, 1);
}

void LomakeTest::init() {
  ohjelma_ = std::make_unique<nopsa::TOhjelma>(satunnainen_, dialogit_, ".");
}

void LomakeTest::cleanup() {
  ohjelma_.reset();
  nopsa::testi::EiTarkistamattomia(dialogit_);
}

void LomakeTest::luotuna() {
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  QCOMPARE(lomake.windowTitle(), nopsa::SovelluksenOtsikko);
  QVERIFY(lomake.isWindow());
  QVERIFY(lomake.isHidden());
  QCOMPARE(lomake.font().pixelSize(), 11);
  QCOMPARE(lomake.font().families().value(0), QString("MS Sans Serif"));
  QCOMPARE(lomake.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
  QCOMPARE(lomake.naytot, 0);

  // A child widget given as parent still leaves the window top-level.
  QWidget omistaja;
  TKoeLomake lapsena(*ohjelma_, ikkunat_, &omistaja);
  QVERIFY(lapsena.isWindow());
}

void LomakeTest::suljettuPiiloutuuJaSailyttaaSisallon() {
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  auto* kentta = new QLineEdit(&lomake);
  kentta->setObjectName("VastausEdit");
  QPointer<QLineEdit> vahti(kentta);

  lomake.Nayta();
  QTest::keyClicks(kentta, "Aija 12");
  QVERIFY(lomake.close());
  QVERIFY(lomake.isHidden());
  lomake.Nayta();
  lomake.Sulje();
  QVERIFY(lomake.isHidden());
  lomake.Nayta();

  QVERIFY(vahti);
  QCOMPARE(lomake.findChild<QLineEdit*>("VastausEdit")->text(), QString("Aija 12"));
  QCOMPARE(lomake.naytot, 3);
}

void LomakeTest::formShowVainPiilostaNaytettaessa() {
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  lomake.Nayta();
  QCOMPARE(lomake.naytot, 1);
  lomake.Nayta();
  lomake.show();
  QCOMPARE(lomake.naytot, 1);
  lomake.showMinimized();
  lomake.showNormal();
  QCOMPARE(lomake.naytot, 1);
  lomake.hide();
  lomake.show();
  QCOMPARE(lomake.naytot, 2);
}

void LomakeTest::aktivointi() {
  TKoeLomake ensimmainen(*ohjelma_, ikkunat_);
  TKoeLomake toinen(*ohjelma_, ikkunat_);
  ensimmainen.Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&ensimmainen));
  QCOMPARE(ensimmainen.aktivoinnit, 1);

  toinen.Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&toinen));
  QCOMPARE(ensimmainen.passivoinnit, 1);
  QCOMPARE(toinen.aktivoinnit, 1);

  // Showing the visible first window again brings it to the front.
  ensimmainen.Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&ensimmainen));
  QCOMPARE(ensimmainen.aktivoinnit, 2);
  QCOMPARE(toinen.passivoinnit, 1);
  QCOMPARE(ensimmainen.naytot, 1);
}

void LomakeTest::kiinteaKokoJaKeskitys() {
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  lomake.AsetaKehys(nopsa::keKiinteaPienennys, true);
  lomake.AsetaAsiakaskoko(584, 380);
  QVERIFY(lomake.windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(lomake.windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(lomake.windowFlags() & Qt::WindowMaximizeButtonHint));
  lomake.Nayta();
  QCOMPARE(lomake.size(), QSize(584, 380));
  QCOMPARE(lomake.minimumSize(), lomake.maximumSize());

  // The client area is centred; the frame may shift it by its own thickness.
  const QPoint keskikohta = QGuiApplication::primaryScreen()->availableGeometry().center();
  const QSize kehys = lomake.frameGeometry().size() - lomake.size();
  QVERIFY((lomake.geometry().center() - keskikohta).manhattanLength() <=
          kehys.width() + kehys.height() + 1);

  // Moved by the user, it stays where it was put when shown again.
  lomake.move(10, 20);
  lomake.hide();
  lomake.Nayta();
  QCOMPARE(lomake.pos(), QPoint(10, 20));
}

// Under the fontconfig file of its set a test gets the set's families, whatever
// else the machine has installed: the program's own and their look-alikes
// resolve to them, and so does a window's default font.
void LomakeTest::fontit_data() {
  QTest::addColumn<QString>("perhe");
  for (const char* perhe : {"MS Sans Serif", "Arial", "Times New Roman", "Courier New"})
    QTest::addRow("%s", perhe) << QString::fromLatin1(perhe);
}

void LomakeTest::fontit() {
  QFETCH(QString, perhe);
  const QString virhe = nopsa::testi::FontinVirhe(nopsa::Fontti(perhe, 11));
  QVERIFY2(virhe.isEmpty(), qPrintable(virhe));
  TKoeLomake lomake(*ohjelma_, ikkunat_);
  const QString ikkunanVirhe = nopsa::testi::Fontit(lomake);
  QVERIFY2(ikkunanVirhe.isEmpty(), qPrintable(ikkunanVirhe));
}

int main(int argc, char** argv) {
  nopsa::testi::TKirjaavaSovellus sovellus(argc, argv);
  LomakeTest testi;
  return QTest::qExec(&testi, argc, argv);
}
#include "LomakeTest.moc"
