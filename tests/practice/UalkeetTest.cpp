// The basic exercises window: first opening, answers and their sentences, the
// operation choice, hiding and showing again, resizing and the painted picture.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

#include "KirjaavaSovellus.h"
#include "Kuvakaappaus.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "OhjelmanAjo.h"
#include "SkriptattuSatunnainen.h"
#include "platform/SpinKentta.h"
#include "practice/Ualkeet.h"

using namespace nopsa;

class UalkeetTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void ensimmainenAvaus();
  void nappaimistojarjestys();
  void vihjeet();
  void vastaus_data();
  void vastaus();
  void enterVastauslaatikossaEiVastaa();
  void kertoArpooHeti();
  void suljeJaAvaaUudelleen();
  void suljeSeuraaOikeaaReunaa();
  void kuvanLohkot();
  void kysymysEiKoskeRyhmanViivaa();

 private:
  template <typename T>
  T* Ohjain(const char* nimi) const {
    return testi::Ohjain<T>(*ikkuna_, nimi);
  }
  void Avaa();
  void Vastaa(const QString& teksti);
  QString Palaute() const { return Ohjain<QLabel>("OikeinLabel")->text(); }
  QColor PalautteenVari() const {
    return Ohjain<QLabel>("OikeinLabel")->palette().color(QPalette::WindowText);
  }

  std::unique_ptr<testi::TOhjelmanAjo> ajo_;
  TOhjelma* ohjelma_ = nullptr;
  testi::TSkriptattuSatunnainen* satunnainen_ = nullptr;
  TAlkeetForm* ikkuna_ = nullptr;
};

void UalkeetTest::init() {
  // A window repaints whenever the event loop lets it, and each paint draws
  // colours: a test scripts the draws of the steps it takes, and any other
  // draw still gets a value.
  ajo_ = std::make_unique<testi::TOhjelmanAjo>(testi::TSkriptattuSatunnainen::Siemenesta(1));
  ohjelma_ = &ajo_->ohjelma;
  satunnainen_ = &ajo_->satunnainen;
  // As a TV command before leaves it.
  ohjelma_->Tila.KelloKaytossa = true;
  ajo_->LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(), ikAlkeetForm);
  ikkuna_ = ajo_->ikkunat.AlkeetForm;
}

void UalkeetTest::cleanup() {
  ajo_.reset();
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
}

// Shows the window and lets it paint, so that no paint is left to draw
// colours from a script written after it.
void UalkeetTest::Avaa() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowActive(ikkuna_));
  QCoreApplication::processEvents();
}

void UalkeetTest::Vastaa(const QString& teksti) {
  auto* vastaus = Ohjain<TSpinKentta>("VastausSE");
  vastaus->setFocus();
  QTest::keyClick(vastaus, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(vastaus, Qt::Key_Delete);
  QTest::keyClicks(vastaus, teksti);
  QCOMPARE(vastaus->Teksti(), teksti);
  testi::Napsauta(Ohjain<QPushButton>("OKButton"));
}

void UalkeetTest::ensimmainenAvaus() {
  satunnainen_->Lisaa({6, 4});
  Avaa();
  QCOMPARE(ikkuna_->windowTitle(), QStringLiteral("Nöpsä 1.7"));
  QVERIFY(Ohjain<QRadioButton>("YhteenRadio")->isChecked());
  QCOMPARE(ikkuna_->Tehtava().AlkeetLaji, llYhteen);
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), QStringLiteral("Paljonko on 7 + 5 ?"));
  QCOMPARE(Palaute(), QString());
  QCOMPARE(Ohjain<TSpinKentta>("VastausSE")->Teksti(), QStringLiteral("0"));
  QVERIFY(Ohjain<QPushButton>("SuljeButton")->hasFocus());
  QVERIFY(!Ohjain<QCheckBox>("OhjeCBox")->isChecked());
  QCOMPARE(Ohjain<QWidget>("PaintBox1")->size(), QSize(548, 89));
  const QFont kysymys = Ohjain<QLabel>("KysymysLabel")->font();
  QCOMPARE(kysymys.pixelSize(), 16);
  QVERIFY(kysymys.bold());
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->palette().color(QPalette::WindowText),
           QColor(0, 0, 255));
  QCOMPARE(Ohjain<QLabel>("OikeinLabel")->font().pixelSize(), 13);
}

void UalkeetTest::nappaimistojarjestys() {
  Avaa();
  for (const char* nimi : {"OhjeCBox", "YhteenRadio", "VastausSE", "OKButton", "SuljeButton"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(Ohjain<QWidget>(nimi)->hasFocus(), nimi);
  }
}

void UalkeetTest::vihjeet() {
  Avaa();
  const char* kytketyt[] = {"AlkeetRadioGroup", "VastausSE", "OKButton"};
  auto* ohje = Ohjain<QCheckBox>("OhjeCBox");
  for (bool paalla : {false, true, false}) {
    if (ohje->isChecked() != paalla) testi::Napsauta(ohje);
    for (const char* nimi : kytketyt)
      QVERIFY2(Ohjain<QWidget>(nimi)->toolTip().isEmpty() != paalla, nimi);
    QCOMPARE(ohje->toolTip(),
             QStringLiteral("Rastita jos haluat muista kontrolleista tämänkaltaisia vihjeitä"));
  }
  // Ticked, the box keeps the hints on when the window is hidden and shown again.
  testi::Napsauta(ohje);
  ikkuna_->Sulje();
  Avaa();
  QCOMPARE(Ohjain<QWidget>("OKButton")->toolTip(),
           QStringLiteral(
               "Napsauta, kun vastaus on valmis (tai Enter kun vastauslaatikko on valittuna)"));
}

void UalkeetTest::vastaus_data() {
  QTest::addColumn<QString>("laji");
  QTest::addColumn<QList<uint>>("arvonnat");
  QTest::addColumn<QString>("vastaus");
  QTest::addColumn<QString>("lause");
  QTest::addColumn<QColor>("vari");
  QTest::addColumn<QString>("seuraava");
  QTest::addColumn<QString>("laatikko");  // the box once the focus has moved to the button

  const QColor vihrea(0, 128, 0), punainen(255, 0, 0);
  QTest::addRow("7 + 5 answered 12")
      << "YhteenRadio" << QList<uint>{6, 4} << "12"
      << "Edellinen oli oikein, 7 + 5 on 12." << vihrea << "Paljonko on 1 + 1 ?"
      << "12";
  QTest::addRow("9 - 4 answered 6")
      << "VahennysRadio" << QList<uint>{4, 3} << "6"
      << "Edellinen oli väärin, 9 - 4 on 5, eikä 6." << punainen << "Paljonko on 2 - 1 ?"
      << "6";
  QTest::addRow("12 / 4 answered 3")
      << "JakoRadio" << QList<uint>{2, 3} << "3"
      << "Edellinen oli oikein, 12 / 4 on 3." << vihrea << "Paljonko on 1 / 1 ?"
      << "3";
  QTest::addRow("empty box read as 0")
      << "KertoRadio" << QList<uint>{2, 3} << ""
      << "Edellinen oli väärin, 3 * 4 on 12, eikä 0." << punainen << "Paljonko on 1 * 1 ?"
      << "";
  QTest::addRow("lone minus read as 0")
      << "YhteenRadio" << QList<uint>{0, 0} << "-"
      << "Edellinen oli väärin, 1 + 1 on 2, eikä 0." << punainen << "Paljonko on 1 + 1 ?"
      << "-";
  QTest::addRow("above the range read as 20")
      << "YhteenRadio" << QList<uint>{9, 9} << "25"
      << "Edellinen oli oikein, 10 + 10 on 20." << vihrea << "Paljonko on 1 + 1 ?"
      << "20";
}

void UalkeetTest::vastaus() {
  QFETCH(QString, laji);
  QFETCH(QList<uint>, arvonnat);
  QFETCH(QString, vastaus);
  QFETCH(QString, lause);
  QFETCH(QColor, vari);
  QFETCH(QString, seuraava);
  QFETCH(QString, laatikko);

  auto kasikirjoita = [this](const QList<uint>& arvot) {
    for (uint arvo : arvot) satunnainen_->Lisaa({arvo});
  };
  const bool yhteen = laji == QLatin1String("YhteenRadio");
  if (yhteen) kasikirjoita(arvonnat);
  Avaa();
  if (!yhteen) {
    kasikirjoita(arvonnat);
    testi::Napsauta(Ohjain<QRadioButton>(laji.toLatin1().constData()));
  }
  QCOMPARE(satunnainen_->Jaljella(), 0u);

  satunnainen_->Lisaa({0, 0});
  Vastaa(vastaus);
  QCOMPARE(Palaute(), lause);
  QCOMPARE(PalautteenVari(), vari);
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), seuraava);
  // The answer stays in the box for the user to overwrite.
  QCOMPARE(Ohjain<TSpinKentta>("VastausSE")->Teksti(), laatikko);
}

void UalkeetTest::enterVastauslaatikossaEiVastaa() {
  Avaa();
  auto* vastaus = Ohjain<TSpinKentta>("VastausSE");
  vastaus->setFocus();
  const QString kysymys = Ohjain<QLabel>("KysymysLabel")->text();
  QTest::keyClick(vastaus, Qt::Key_Return);
  QTest::keyClick(vastaus, Qt::Key_Enter);
  QCOMPARE(Palaute(), QString());
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), kysymys);

  // Enter on the focused button confirms.
  satunnainen_->Lisaa({0, 0});
  auto* ok = Ohjain<QPushButton>("OKButton");
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  QVERIFY(Palaute().startsWith("Edellinen oli"));
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), QStringLiteral("Paljonko on 1 + 1 ?"));
}

void UalkeetTest::kertoArpooHeti() {
  Avaa();
  satunnainen_->Lisaa({2, 3});
  testi::Napsauta(Ohjain<QRadioButton>("KertoRadio"));
  QCOMPARE(ikkuna_->Tehtava().AlkeetLaji, llKerto);
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), QStringLiteral("Paljonko on 3 * 4 ?"));
  QVERIFY(testi::TallennaKuvakaappaus(*ikkuna_, "AlkeetForm"));
}

void UalkeetTest::suljeJaAvaaUudelleen() {
  Avaa();
  satunnainen_->Lisaa({1, 0});
  testi::Napsauta(Ohjain<QRadioButton>("JakoRadio"));
  Vastaa("7");
  const QString lause = QStringLiteral("Edellinen oli väärin, 2 / 1 on 2, eikä 7.");
  QCOMPARE(Palaute(), lause);

  testi::Napsauta(Ohjain<QPushButton>("SuljeButton"));
  QVERIFY(!ikkuna_->isVisible());
  satunnainen_->Lisaa({4, 3});
  Avaa();
  QCOMPARE(ikkuna_->Tehtava().AlkeetLaji, llJako);
  QVERIFY(Ohjain<QRadioButton>("JakoRadio")->isChecked());
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), QStringLiteral("Paljonko on 20 / 4 ?"));
  QCOMPARE(Ohjain<TSpinKentta>("VastausSE")->Teksti(), QStringLiteral("7"));
  QCOMPARE(Palaute(), lause);
  QCOMPARE(PalautteenVari(), QColor(255, 0, 0));
}

void UalkeetTest::suljeSeuraaOikeaaReunaa() {
  Avaa();
  auto* sulje = Ohjain<QPushButton>("SuljeButton");
  QCOMPARE(sulje->geometry(), QRect(451, 9, 89, 33));
  ikkuna_->resize(882, 400);
  QCOMPARE(Ohjain<QWidget>("PaintBox1")->width(), 880);
  QCOMPARE(sulje->geometry(), QRect(882 - 89 - 10, 9, 89, 33));
  ikkuna_->resize(500, 271);
  QCOMPARE(sulje->x(), 500 - 89 - 10);
}

// 8 - 3 drawn red for blocks 1..5 and navy for 6..8; the rest of the blocks
// are not drawn. The pen of width 5 lies across each block's edges.
void UalkeetTest::kuvanLohkot() {
  Avaa();
  auto* laatikko = Ohjain<QWidget>("PaintBox1");
  QCOMPARE(laatikko->size(), QSize(548, 89));
  satunnainen_->Lisaa({4, 2});
  testi::Napsauta(Ohjain<QRadioButton>("VahennysRadio"));
  QCOMPARE(Ohjain<QLabel>("KysymysLabel")->text(), QStringLiteral("Paljonko on 8 - 3 ?"));

  satunnainen_->Lisaa({2, 7});
  QImage kuva(laatikko->size(), QImage::Format_RGB32);
  laatikko->render(&kuva);
  QCOMPARE(satunnainen_->Jaljella(), 0u);

  const QColor tausta = laatikko->palette().color(QPalette::Window);
  for (int i = 1; i <= 20; ++i) {
    const QColor odotettu = i <= 5 ? QColor(255, 0, 0) : i <= 8 ? QColor(0, 0, 128) : tausta;
    const int vasen = 24 * i, oikea = 24 * i + 12;
    const QString lohko = QString("block %1").arg(i);
    QCOMPARE(kuva.pixelColor(vasen, 55), odotettu);      // left edge
    QCOMPARE(kuva.pixelColor(oikea - 1, 55), odotettu);  // right edge
    QCOMPARE(kuva.pixelColor(vasen + 6, 44), odotettu);  // top edge
    QCOMPARE(kuva.pixelColor(vasen + 6, 65), odotettu);  // bottom edge
    QVERIFY2(kuva.pixelColor(vasen + 6, 55) == tausta,
             qPrintable(lohko));  // filled with the background
  }
  // Between the number line and the blocks, and beside the first block.
  QCOMPARE(kuva.pixelColor(30, 40), tausta);
  QCOMPARE(kuva.pixelColor(10, 55), tausta);
  // The number "1" is written at 22, 22 in the dark text colour, and nothing
  // stands left of it.
  auto tummia = [&kuva](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y) n += kuva.pixelColor(x, y).lightness() < 100;
    return n;
  };
  QVERIFY(tummia(22, 34, 22, 36) > 0);
  QCOMPARE(tummia(0, 22, 0, 89), 0);
}

// The question's letters stand clear below the top line of the group's frame
// (whose title sits on that line at the left): a pixel row of background at
// least between them.
void UalkeetTest::kysymysEiKoskeRyhmanViivaa() {
  satunnainen_->Lisaa({6, 4});
  Avaa();
  auto* ryhma = Ohjain<QWidget>("GroupBox1");
  auto* kysymys = Ohjain<QLabel>("KysymysLabel");
  const QImage kuva = ryhma->grab().toImage();
  const qreal tiheys = kuva.devicePixelRatio();
  // The frame's top line, right of the title, where nothing else is drawn;
  // above it is the background, below it the frame's inside.
  const int x = int((ryhma->width() - 6) * tiheys);
  const int puoli = kuva.height() / 2;
  const QColor tausta = kuva.pixelColor(x, 0);
  const QColor sisus = kuva.pixelColor(x, puoli);
  int viiva = 0;
  while (viiva < puoli && kuva.pixelColor(x, viiva) == tausta) ++viiva;
  int viivanLoppu = viiva;
  while (viivanLoppu < puoli && kuva.pixelColor(x, viivanLoppu + 1) != sisus) ++viivanLoppu;
  QVERIFY(viivanLoppu < puoli);
  // The question's topmost blue pixel.
  int ylin = kuva.height();
  const QRect alue(kysymys->geometry().topLeft() * tiheys, kysymys->size() * tiheys);
  for (int y = 0; y < kuva.height() && ylin == kuva.height(); ++y)
    for (int px = alue.left(); px <= alue.right(); ++px) {
      const QColor vari = kuva.pixelColor(px, y);
      if (vari.blue() > 150 && vari.red() < 100 && vari.green() < 100) {
        ylin = y;
        break;
      }
    }
  QVERIFY2(ylin > viivanLoppu,
           qPrintable(QString("line %1..%2, text from %3").arg(viiva).arg(viivanLoppu).arg(ylin)));
}

NOPSA_KIRJAAVA_TESTI_MAIN(UalkeetTest)
#include "UalkeetTest.moc"
