// The best results window: which list it shows, how, and the list files'
// names as the characters they are.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>

#include "IkkunaTestiApu.h"
#include "app/Kaynnistys.h"
#include "app/Lopetus.h"
#include "engine/Parhaat.h"
#include "setup/Uparhaat.h"

using namespace nopsa;
using namespace nopsa::testi;

class UparhaatTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TOhjelmanAjo> ajo;
  TTuloksetForm* tulokset = nullptr;

  THarjoitusTila& Tila() { return ajo->ohjelma.Tila; }
  QString Otsikko() { return Ohjain<QLabel>(*tulokset, "Panel2")->text(); }

 private slots:
  void init() {
    ajo = UusiAjo();
    Tila().IMParhaat = OletusLista();
    Tila().TVParhaat = OletusLista();
    Tila().IMParhaat[0] = "(+) IM-voittaja";
    Tila().IMParhaat[1] = "42";
    Tila().TVParhaat[0] = "(/) TV-voittaja";
    Tila().TVParhaat[1] = "17";
    ajo->LuoIkkunat(TKirjaavaSovellus::Nykyinen(), ikTuloksetForm);
    tulokset = ajo->ikkunat.TuloksetForm;
    QCOMPARE(ajo->alkuviestit, std::vector<std::string>());  // no list loaded, nothing told
  }

  void cleanup() {
    ajo.reset();
    QCOMPARE(TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
  }

  // Sized at creation: three columns and a scroll bar, the header row and ten
  // entries, the close button centred below.
  void mitat() {
    QCOMPARE(tulokset->windowTitle(), QStringLiteral("Nöpsä 1.7"));
    auto* grid = Ohjain<QTableWidget>(*tulokset, "StringGrid1");
    QCOMPARE(grid->size(), QSize(64 + 260 + 108 + 4 + 17, 11 * 24 + 12));
    QCOMPARE(tulokset->size(), QSize(grid->width() + 3, grid->height() + 54 + 25 + 3));
    // Each cell with its grid line; the last column reaches the scroll bar.
    QCOMPARE(grid->columnWidth(0), 64 + 1);
    QCOMPARE(grid->columnWidth(1), 260 + 1);
    QVERIFY(grid->columnWidth(2) >= 108 + 1);
    QCOMPARE(grid->rowHeight(50), 24 + 1);
    QCOMPARE(grid->rowCount() + 1, 101);  // the header row is the table's header
    QCOMPARE(grid->columnCount(), 3);
    const auto* sulje = Ohjain<QPushButton>(*tulokset, "SuljeButton");
    QCOMPARE(sulje->x(), 456 / 2 - 44);  // 89 / 2 = 44.5 goes to the even 44
    QCOMPARE(sulje->size(), QSize(89, 33));
  }

  void sarjanMukaan_data() {
    QTest::addColumn<int>("sarja");
    QTest::addColumn<QString>("otsikko");
    QTest::addColumn<QString>("ensimmainen");
    QTest::addRow("TV") << int(srTV) << "Tasaisesti vaikeutuvien tehtävien parhaat tulokset"
                        << " (/) TV-voittaja";
    QTest::addRow("IM") << int(srIM) << "Itse määriteltävien tehtävien parhaat tulokset"
                        << " (+) IM-voittaja";
    QTest::addRow("kertotaulu") << int(srKerto) << "Parhaat tulokset"
                                << " (+) IM-voittaja";
    QTest::addRow("ei valittu") << int(srEiValittu) << "Parhaat tulokset"
                                << " (+) IM-voittaja";
  }

  void sarjanMukaan() {
    QFETCH(int, sarja);
    QFETCH(QString, otsikko);
    QFETCH(QString, ensimmainen);
    tulokset->NaytaLista(static_cast<TSarja>(sarja));
    QCOMPARE(Otsikko(), otsikko);
    QCOMPARE(Solu(*tulokset, 1, 1), ensimmainen);
  }

  void solut() {
    tulokset->NaytaLista(srIM);
    QCOMPARE(Solu(*tulokset, 0, 0), QStringLiteral(" "));
    QCOMPARE(Solu(*tulokset, 0, 1), QStringLiteral("Nimi:"));
    QCOMPARE(Solu(*tulokset, 0, 2), QStringLiteral("Pisteet:"));
    QCOMPARE(Solu(*tulokset, 1, 0), QStringLiteral(" 1"));
    QCOMPARE(Solu(*tulokset, 1, 2), QStringLiteral(" 42"));
    QCOMPARE(Solu(*tulokset, 100, 0), QStringLiteral(" 100"));
    QCOMPARE(Solu(*tulokset, 100, 1), QStringLiteral(" ") + QString::fromStdString(OletusNimi));
    QCOMPARE(Solu(*tulokset, 100, 2), QStringLiteral(" 0"));
    // Nothing in the grid can be edited.
    auto* grid = Ohjain<QTableWidget>(*tulokset, "StringGrid1");
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(grid, "x");
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) IM-voittaja"));
  }

  // A name of 25 wide letters fills its cell from the start and is cut at the
  // cell's edge: not shortened to "(+) ..." with an ellipsis, nor wrapped. The
  // letters reach the edge in the upper half of the row, where an ellipsis's
  // dots never are.
  void pitkaNimiLeikkautuuReunaan() {
    Tila().IMParhaat[0] = "(+) " + std::string(25, 'W');
    tulokset->NaytaLista(srIM);
    QVERIFY(QTest::qWaitForWindowExposed(tulokset));
    auto* grid = Ohjain<QTableWidget>(*tulokset, "StringGrid1");
    const QRect solu = grid->visualItemRect(grid->item(0, 1));
    const QImage kuva = grid->viewport()->grab(solu).toImage();
    // In the cell's own pixels, whatever the screen's density.
    auto mustetta = [&kuva](int x0, int x1, int y0, int y1) {
      const qreal tiheys = kuva.devicePixelRatio();
      for (int x = int(x0 * tiheys); x < int(x1 * tiheys); ++x)
        for (int y = int(y0 * tiheys); y < int(y1 * tiheys); ++y)
          if (qGray(kuva.pixel(x, y)) < 100) return true;
      return false;
    };
    const int leveys = solu.width();
    const int korkeus = solu.height();
    QVERIFY(mustetta(0, 12, 0, korkeus));                        // from the start
    QVERIFY(mustetta(leveys - 14, leveys - 2, 0, korkeus / 2));  // to the edge
    QVERIFY(!mustetta(0, leveys, korkeus * 3 / 4, korkeus));     // one line only
  }

  // At the first show exactly the header row and ten entries are in sight, no
  // part of the eleventh, and no scroll bar but the vertical one.
  void kymmenenMerkintaaNakyvissa() {
    tulokset->Nayta();
    QVERIFY(QTest::qWaitForWindowExposed(tulokset));
    auto* grid = Ohjain<QTableWidget>(*tulokset, "StringGrid1");
    QCOMPARE(grid->horizontalHeader()->height(), 24);
    QCOMPARE(grid->viewport()->height(), 10 * grid->rowHeight(0));
    QCOMPARE(grid->rowAt(0), 0);
    QCOMPARE(grid->rowAt(grid->viewport()->height() - 1), 9);
    QVERIFY(grid->verticalScrollBar()->isVisible());
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QCOMPARE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());
  }

  // The grid has the focus at the first show, with no cell current, so none
  // shows a focus frame; the arrow keys then move to the first cells.
  void eiKohdistuskehystaAlussa() {
    tulokset->Nayta();
    QVERIFY(QTest::qWaitForWindowActive(tulokset));
    auto* grid = Ohjain<QTableWidget>(*tulokset, "StringGrid1");
    QVERIFY(grid->hasFocus());
    QVERIFY(!grid->currentIndex().isValid());
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(grid->currentIndex().isValid());
    QCOMPARE(grid->currentIndex().row(), 0);
  }

  // A short list gets the default entries after its own, without a word.
  void lyhytListaTaydentyy() {
    Tila().IMParhaat.resize(10);
    tulokset->NaytaLista(srIM);
    QCOMPARE(Tila().IMParhaat.size(), std::size_t{210});
    QVERIFY(Tila().IMParhaatMuuttunut);
    QVERIFY(!Tila().TVParhaatMuuttunut);
    QVERIFY(ajo->dialogit.viestit.empty());
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) IM-voittaja"));
    QCOMPARE(Solu(*tulokset, 6, 1), QStringLiteral(" ") + QString::fromStdString(OletusNimi));
  }

  // A line of a foreign file may be megabytes long: its cell gets the
  // beginning, and the window shows at once and closes.
  void pitkaRiviSolussa() {
    Tila().IMParhaat[0] = std::string(50'000'000, 'x');
    Tila().IMParhaat[1] = std::string(1'000'000, '9');
    tulokset->NaytaLista(srIM);
    QApplication::processEvents();
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" ") + QString(SolunMerkkeja, 'x'));
    QCOMPARE(Solu(*tulokset, 1, 2), QStringLiteral(" ") + QString(SolunMerkkeja, '9'));
    Napsauta(Ohjain<QPushButton>(*tulokset, "SuljeButton"));
    QVERIFY(!tulokset->isVisible());
  }

  // The grid is filled when the window turns visible, not while it stays so.
  void tayttyyNaytettaessa() {
    tulokset->NaytaLista(srTV);
    Tila().TVParhaat[0] = "(+) Uusi";
    tulokset->Nayta();
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (/) TV-voittaja"));
    Napsauta(Ohjain<QPushButton>(*tulokset, "SuljeButton"));
    QVERIFY(!tulokset->isVisible());
    tulokset->Nayta();
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) Uusi"));
  }

  // Each set-up window's Parhaat shows its own list, also in the window that
  // is already open with the other one.
  void toinenListaNakyvaan() {
    tulokset->NaytaLista(srIM);
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) IM-voittaja"));
    tulokset->NaytaLista(srTV);
    QVERIFY(tulokset->isVisible());
    QCOMPARE(Otsikko(), QStringLiteral("Tasaisesti vaikeutuvien tehtävien parhaat tulokset"));
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (/) TV-voittaja"));
  }

  // Names in the list file are Windows-1252 bytes; they show as their letters,
  // and a list written back keeps them byte for byte.
  void windows1252Nimet() {
    TLista rivit = OletusLista();
    rivit[0] = "(+) \xC4ij\xE4                     ";
    rivit[1] = "90";
    rivit[2] = "(-) \xC5sa Caf\xE9";
    rivit[3] = "80";
    KirjoitaTavut(ajo->Polku("LaskuA.dat"), TiedostonTavut(rivit));
    KirjoitaTavut(ajo->Polku("LaskuB.dat"), TiedostonTavut(OletusLista()));
    LataaAlussa(ajo->ohjelma);
    QVERIFY(ajo->dialogit.viestit.empty());
    tulokset->NaytaLista(srIM);
    QCOMPARE(Solu(*tulokset, 1, 1), QStringLiteral(" (+) Äijä                     "));
    QCOMPARE(Solu(*tulokset, 2, 1), QStringLiteral(" (-) Åsa Café"));
    QVERIFY(TallennaKuvakaappaus(*tulokset, "TuloksetForm"));
    Tila().IMParhaatMuuttunut = true;  // as a recorded result leaves it
    TallennaLopuksi(ajo->ohjelma);
    QCOMPARE(LueTavut(ajo->Polku("LaskuA.dat")), TiedostonTavut(rivit));
  }
};

NOPSA_KIRJAAVA_TESTI_MAIN(UparhaatTest)
#include "UparhaatTest.moc"
