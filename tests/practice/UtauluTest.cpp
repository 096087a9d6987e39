// The multiplication table window: its size, its cells and its showing.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "KirjaavaSovellus.h"
#include "Kuvakaappaus.h"
#include "Napsautus.h"
#include "OhjelmanAjo.h"
#include "practice/Utaulu.h"

using namespace nopsa;

// Builds a fresh run of the program for each test and checks the multiplication table window in
// it: frame, cell sizes, shading, texts and reopening. Qt Test calls init before and cleanup after
// every test function, and for solut once per data row, so no test meets a window that another has
// clicked or closed. The window pointer is taken from the run and is valid only between those two
// calls. Tests that measure geometry or pixels first show the window and wait for its exposure,
// while solut reads the cells without showing anything.
class UtauluTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void ikkuna();
  void solutTayttavatTaulukon();
  void kulmaOnOtsikonNakoinen();
  void solut_data();
  void solut();
  void avaaKahdestiJaUudelleen();

 private:
  QTableWidget& Taulukko() const { return *ikkuna_->findChild<QTableWidget*>("StringGrid1"); }
  // Takes the column first, while QTableWidget::item takes the row first, so the two change places
  // here. A cell without an item reads as an empty string.
  QString Solu(int sarake, int rivi) const {
    const QTableWidgetItem* solu = Taulukko().item(rivi, sarake);
    return solu ? solu->text() : QString();
  }

  std::unique_ptr<testi::TOhjelmanAjo> ajo_;
  TKertoTaulu* ikkuna_ = nullptr;
};

void UtauluTest::init() {
  ajo_ = std::make_unique<testi::TOhjelmanAjo>();
  ajo_->LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(), ikKertoTaulu);
  ikkuna_ = ajo_->ikkunat.KertoTaulu;
}

void UtauluTest::cleanup() {
  // The run has to end before the errors are read, so that those reported during its teardown also
  // fail the test.
  ajo_.reset();
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
}

void UtauluTest::ikkuna() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowExposed(ikkuna_));
  QCOMPARE(ikkuna_->windowTitle(), QStringLiteral("Kertotaulu"));
  QVERIFY(!(ikkuna_->windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(ikkuna_->windowFlags() & Qt::WindowMinMaxButtonsHint));
  QCOMPARE(ikkuna_->size(), QSize(313, 303));
  QCOMPARE(Taulukko().columnCount(), 10);
  QCOMPARE(Taulukko().rowCount(), 10);
  // Every cell is in view, without scrolling.
  QVERIFY(Taulukko().viewport()->rect().contains(Taulukko().visualItemRect(Taulukko().item(9, 9))));
  QCOMPARE(ikkuna_->findChild<QPushButton*>("SuljeButton")->geometry(), QRect(112, 7, 89, 33));
  QVERIFY(testi::TallennaKuvakaappaus(*ikkuna_, "KertoTaulu"));
}

// The cells are 30 x 24 with their grid lines, and fill the grid up to its
// frame: no empty strip to the right or below. The last column and row end at
// the frame and are at most a few pixels narrower.
void UtauluTest::solutTayttavatTaulukon() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowExposed(ikkuna_));
  const QTableWidget& taulukko = Taulukko();
  for (int n = 0; n < 9; ++n) {
    QCOMPARE(taulukko.columnWidth(n), 30 + 1);
    QCOMPARE(taulukko.rowHeight(n), 24 + 1);
  }
  // The last column's position plus its width is its right edge. Nine columns of 31 put its left
  // edge at 279, so with the widths allowed below the viewport is 306 to 310 pixels wide.
  QCOMPARE(taulukko.columnViewportPosition(9) + taulukko.columnWidth(9),
           taulukko.viewport()->width());
  QCOMPARE(taulukko.rowViewportPosition(9) + taulukko.rowHeight(9), taulukko.viewport()->height());
  QVERIFY(taulukko.columnWidth(9) >= 30 - 3 && taulukko.columnWidth(9) <= 30 + 1);
  QVERIFY(taulukko.rowHeight(9) >= 24 - 3 && taulukko.rowHeight(9) <= 24 + 1);
}

// The empty top-left cell is shaded like the header cells beside it and below
// it, not white like the products.
void UtauluTest::kulmaOnOtsikonNakoinen() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowExposed(ikkuna_));
  QTableWidget& taulukko = Taulukko();
  auto vari = [&taulukko](int rivi, int sarake) {
    // Only the cell's own rectangle is grabbed, so the pixel is counted from that cell's corner
    // and not from the corner of the grid.
    const QRect solu = taulukko.visualRect(taulukko.model()->index(rivi, sarake));
    return taulukko.viewport()->grab(solu).toImage().pixelColor(3, 3);
  };
  QCOMPARE(vari(0, 0), vari(0, 5));
  QCOMPARE(vari(0, 0), vari(5, 0));
  QVERIFY(vari(0, 0) != vari(5, 5));
  QVERIFY(!(taulukko.item(0, 0)->flags() & Qt::ItemIsSelectable));
}

void UtauluTest::solut_data() {
  QTest::addColumn<int>("sarake");
  QTest::addColumn<int>("rivi");
  QTest::addColumn<QString>("teksti");
  QTest::addRow("column 7 row 8") << 7 << 8 << "56";
  QTest::addRow("column 8 row 7") << 8 << 7 << "56";
  QTest::addRow("bottom right") << 9 << 9 << "81";
  QTest::addRow("first product") << 1 << 1 << "1";
  QTest::addRow("top-left empty") << 0 << 0 << "";
  QTest::addRow("header column") << 0 << 6 << "6";
  QTest::addRow("header row") << 9 << 0 << "9";
}

void UtauluTest::solut() {
  QFETCH(int, sarake);
  QFETCH(int, rivi);
  QFETCH(QString, teksti);
  QCOMPARE(Solu(sarake, rivi), teksti);
  if (const QTableWidgetItem* solu = Taulukko().item(rivi, sarake))
    QVERIFY(!(solu->flags() & Qt::ItemIsEditable));
}

void UtauluTest::avaaKahdestiJaUudelleen() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowExposed(ikkuna_));
  const QPoint paikka = ikkuna_->pos();
  ikkuna_->Nayta();
  QVERIFY(ikkuna_->isVisible());
  // Showing a window that is already open must not move it.
  QCOMPARE(ikkuna_->pos(), paikka);
  testi::Napsauta(ikkuna_->findChild<QPushButton*>("SuljeButton"));
  QVERIFY(!ikkuna_->isVisible());
  ikkuna_->Nayta();
  QVERIFY(ikkuna_->isVisible());
  // The same window object is shown again after closing, and its cells must still be filled.
  QCOMPARE(Solu(7, 8), QStringLiteral("56"));
}

NOPSA_KIRJAAVA_TESTI_MAIN(UtauluTest)
#include "UtauluTest.moc"
