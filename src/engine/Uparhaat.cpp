#include "engine/Uparhaat.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Tekstit.h"
#include "ui_Uparhaat.h"

namespace nopsa {

namespace {

constexpr int Rivikorkeus = 24;
constexpr int Sarakeleveydet[] = {64, 260, 108};
constexpr int Merkintoja = 100;
constexpr int YlapaneelinKorkeus = 25;
constexpr int AlapaneelinKorkeus = 54;

int PuoletLahimpaan(int pituus) {
  return static_cast<int>(Lahin(pituus * 0.5L));
}

}  // namespace

// The grid's fixed header row is the table's horizontal header, so it stays in
// place while the entries scroll; the fixed rank column is a column of cells
// shaded like the header. The width leaves no room for sideways scrolling, so
// that column never moves sideways either.
TTuloksetForm::TTuloksetForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TuloksetForm>()) {
  ui->setupUi(this);
  AsetaKehys(keDialogi);

  QTableWidget& grid = *ui->StringGrid1;
  grid.setRowCount(Merkintoja);
  grid.setColumnCount(3);
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.verticalHeader()->setDefaultSectionSize(Rivikorkeus);
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setFixedHeight(Rivikorkeus);
  grid.horizontalHeader()->setHighlightSections(false);
  grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  int sarakkeet = 0;
  for (int c = 0; c < 3; ++c) {
    grid.setColumnWidth(c, Sarakeleveydet[c]);
    grid.setHorizontalHeaderItem(c, new QTableWidgetItem);
    sarakkeet += Sarakeleveydet[c];
  }
  for (int r = 0; r < Merkintoja; ++r) {
    for (int c = 0; c < 3; ++c) {
      auto* solu = new QTableWidgetItem;
      if (c == 0) {
        solu->setFlags(Qt::ItemIsEnabled);  // fixed: not selectable
        solu->setBackground(palette().button());
      } else {
        solu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      grid.setItem(r, c, solu);
    }
  }

  // Room for the border (4) and the vertical scroll bar (17); the header row
  // and ten entries show at a time.
  const int gridLeveys = sarakkeet + 4 + 17;
  const int gridKorkeus = 11 * Rivikorkeus + 12;
  const int leveys = gridLeveys + 3;
  const int korkeus = gridKorkeus + AlapaneelinKorkeus + YlapaneelinKorkeus + 3;
  AsetaAsiakaskoko(leveys, korkeus);
  ui->Panel2->setGeometry(0, 0, leveys, YlapaneelinKorkeus);
  grid.setGeometry(1, YlapaneelinKorkeus + 1, gridLeveys, gridKorkeus);
  ui->Panel1->setGeometry(0, korkeus - AlapaneelinKorkeus, leveys, AlapaneelinKorkeus);
  QPushButton& sulje = *ui->SuljeButton;
  sulje.move(PuoletLahimpaan(ui->Panel1->width()) - PuoletLahimpaan(sulje.width()), sulje.y());

  connect(ui->SuljeButton, &QPushButton::clicked, this, &TTuloksetForm::OKBtnClick);
}

TTuloksetForm::~TTuloksetForm() = default;

void TTuloksetForm::FormShow() {
  THarjoitusTila& tila = ohjelma_.Tila;
  switch (tila.Sarja) {
    case srTV:
      ui->Panel2->setText(QStringLiteral("Tasaisesti vaikeutuvien tehtävien parhaat tulokset"));
      break;
    case srIM:
      ui->Panel2->setText(QStringLiteral("Itse määriteltävien tehtävien parhaat tulokset"));
      break;
    default:
      ui->Panel2->setText(QStringLiteral("Parhaat tulokset"));
      break;
  }
  const bool tv = tila.Sarja == srTV;
  TLista& lista = tv ? tila.TVParhaat : tila.IMParhaat;
  // A short list is completed silently; the recording step tells of it only
  // when a result is recorded.
  if (lista.size() < 2 * Merkintoja) {
    if (tv)
      OletusTVParhaat(tila);
    else
      OletusIMParhaat(tila);
  }

  QTableWidget& grid = *ui->StringGrid1;
  const QString otsikot[] = {QStringLiteral(" "), QStringLiteral("Nimi:"),
                             QStringLiteral("Pisteet:")};
  for (int c = 0; c < 3; ++c) grid.horizontalHeaderItem(c)->setText(otsikot[c]);
  const QString vali = QStringLiteral(" ");
  const auto rivinSolu = [&](const std::string& rivi) {
    return vali + Cp1252sta(std::string(SolunOsa(rivi)));
  };
  for (int r = 1; r <= Merkintoja; ++r) {
    grid.item(r - 1, 0)->setText(vali + QString::number(r));
    grid.item(r - 1, 1)->setText(rivinSolu(lista[2 * r - 2]));
    grid.item(r - 1, 2)->setText(rivinSolu(lista[2 * r - 1]));
  }
}

QString TTuloksetForm::Solu(int r, int c) const {
  const QTableWidget& grid = *ui->StringGrid1;
  const QTableWidgetItem* solu = r == 0 ? grid.horizontalHeaderItem(c) : grid.item(r - 1, c);
  return solu ? solu->text() : QString();
}

void TTuloksetForm::OKBtnClick() {
  Sulje();
}

}  // namespace nopsa
