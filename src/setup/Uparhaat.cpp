#include "setup/Uparhaat.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "setup/KuultavatTulokset.h"
#include "ui_Uparhaat.h"

namespace nopsa {

namespace {

constexpr int Rivikorkeus = 24;
constexpr int Sarakeleveydet[] = {64, 260, 108};
constexpr int YlapaneelinKorkeus = 25;
constexpr int AlapaneelinKorkeus = 54;
// The sizes above are the cells' own; a Qt row or column also holds its grid
// line.
constexpr int Viiva = 1;

int PuoletLahimpaan(int pituus) {
  return static_cast<int>(Lahin(pituus * 0.5L));
}

// A cell's spoken text. Qt reads a cell whose spoken text is empty by what
// it shows: a text to be heard as nothing is a blank.
QString Kuultava(const std::string& teksti) {
  return teksti.empty() ? QStringLiteral(" ") : Utf8sta(teksti);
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
  EsitaIkkunana(*this, QStringLiteral("Parhaat tulokset"), ilKehys);

  QTableWidget& grid = *ui->StringGrid1;
  grid.setRowCount(ListanMerkintoja);
  grid.setColumnCount(3);
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.verticalHeader()->setDefaultSectionSize(Rivikorkeus + Viiva);
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setHighlightSections(false);
  grid.horizontalHeader()->setStretchLastSection(true);
  grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  int sarakkeet = 0;
  for (int c = 0; c < 3; ++c) {
    grid.setColumnWidth(c, Sarakeleveydet[c] + Viiva);
    grid.setHorizontalHeaderItem(c, new QTableWidgetItem);
    sarakkeet += Sarakeleveydet[c];
  }
  for (int r = 0; r < ListanMerkintoja; ++r) {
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
  // The header row takes what the frame and ten entries leave, so that they
  // are in sight exactly, with no part of the eleventh: the design's row
  // height with this style's one-pixel frame.
  grid.horizontalHeader()->setFixedHeight(gridKorkeus - 2 * grid.frameWidth() -
                                          10 * (Rivikorkeus + Viiva));
  // No cell is current before the user moves to one, so none shows the focus
  // frame when the grid first takes the focus.
  grid.setCurrentIndex({});
  ui->Panel1->setGeometry(0, korkeus - AlapaneelinKorkeus, leveys, AlapaneelinKorkeus);
  QPushButton& sulje = *ui->SuljeButton;
  sulje.move(PuoletLahimpaan(ui->Panel1->width()) - PuoletLahimpaan(sulje.width()), sulje.y());

  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TTuloksetForm::OKBtnClick);
}

TTuloksetForm::~TTuloksetForm() = default;

void TTuloksetForm::NaytaLista(TSarja sarja) {
  sarja_ = sarja;
  if (isVisible()) Tayta();
  Nayta();
}

void TTuloksetForm::FormShow() {
  Tayta();
}

void TTuloksetForm::Tayta() {
  const TNaytettavatParhaat parhaat = NaytettavatParhaat(ohjelma_.Tila, sarja_);
  ui->Panel2->setText(Utf8sta(std::string(parhaat.Otsikko)));
  const TLista& lista = parhaat.Lista;

  QTableWidget& grid = *ui->StringGrid1;
  const QString otsikot[] = {QStringLiteral(" "), QStringLiteral("Nimi:"),
                             QStringLiteral("Pisteet:")};
  // Heard without the colons that a speech synthesiser reads out.
  const QString kuultavatOtsikot[] = {QStringLiteral("Sija"), QStringLiteral("Nimi"),
                                      QStringLiteral("Pisteet")};
  for (int c = 0; c < 3; ++c) {
    grid.horizontalHeaderItem(c)->setText(otsikot[c]);
    grid.horizontalHeaderItem(c)->setData(Qt::AccessibleTextRole, kuultavatOtsikot[c]);
  }
  const QString vali = QStringLiteral(" ");
  const auto rivinSolu = [&](const std::string& rivi) {
    return vali + Cp1252sta(std::string(SolunOsa(rivi)));
  };
  for (int r = 1; r <= ListanMerkintoja; ++r) {
    grid.item(r - 1, 0)->setText(vali + QString::number(r));
    grid.item(r - 1, 1)->setText(rivinSolu(lista[2 * r - 2]));
    grid.item(r - 1, 2)->setText(rivinSolu(lista[2 * r - 1]));
    const std::string nimi = Utf8ksi(grid.item(r - 1, 1)->text());
    const std::string pisteet = Utf8ksi(grid.item(r - 1, 2)->text());
    grid.item(r - 1, 1)->setData(Qt::AccessibleTextRole, Kuultava(KuultavaNimi(nimi)));
    grid.item(r - 1, 2)->setData(Qt::AccessibleTextRole, Kuultava(KuultavatPisteet(nimi, pisteet)));
  }
}

void TTuloksetForm::OKBtnClick() {
  Sulje();
}

}  // namespace nopsa
