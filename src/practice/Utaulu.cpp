#include "practice/Utaulu.h"

#include <QHeaderView>
#include <QTableWidgetItem>
#include <algorithm>

#include "engine/Numerot.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "ui_Utaulu.h"

namespace nopsa {

namespace {

constexpr int Sarakkeita = 10;
constexpr int Riveja = 10;
// The form's cell sizes are the cells' own; a Qt row or column also holds its
// grid line.
constexpr int Viiva = 1;

// The header row and column, the empty corner cell included, look like buttons
// and cannot be selected.
QTableWidgetItem* Otsikko(const QString& teksti, const QPalette& paletti) {
  auto* solu = new QTableWidgetItem(teksti);
  solu->setFlags(Qt::ItemIsEnabled);
  solu->setBackground(paletti.button());
  return solu;
}

// The sections of one direction at their size with their lines, the last one
// ending at the edge of the room there is.
void Tayta(QHeaderView& otsake, int osia, int tila) {
  const int koko = otsake.defaultSectionSize() + Viiva;
  otsake.setDefaultSectionSize(koko);
  otsake.resizeSection(osia - 1, tila - (osia - 1) * koko);
}

int Lahimpana(Reaali arvo) {
  return static_cast<int>(Lahin(arvo));
}

}  // namespace

TKertoTaulu::TKertoTaulu(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TKertoTaulu>()) {
  ui->setupUi(this);
  AsetaKehys(keEiPainikkeita);
  EsitaIkkunana(*this, QStringLiteral("Kertotaulu"), ilKehys);
  // The window is "Kertotaulu"; its grid is not named the same again.
  ui->StringGrid1->setAccessibleName(QStringLiteral("Tulot"));
  setWindowTitle(QStringLiteral("Kertotaulu"));
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TKertoTaulu::Sulje);

  // The grid is as large as its cells and lines, and the window holds the grid
  // and the bottom band with a pixel to spare on each side.
  QTableWidget& taulukko = *ui->StringGrid1;
  const int leveys = Sarakkeita * taulukko.horizontalHeader()->defaultSectionSize() + 11;
  const int korkeus = Riveja * taulukko.verticalHeader()->defaultSectionSize() + 11;
  AsetaAsiakaskoko(leveys + 2, korkeus + ui->Panel1->minimumHeight() + 2);
  // The cells at their size with their lines fill the grid, which fills the
  // window above the bottom band; the last column and row take what is left
  // up to the frame, so no empty strip shows.
  const int kehys = 2 * taulukko.frameWidth();
  Tayta(*taulukko.horizontalHeader(), Sarakkeita, leveys + 2 - kehys);
  Tayta(*taulukko.verticalHeader(), Riveja, korkeus + 2 - kehys);
  QPushButton& sulje = *ui->SuljeButton;
  sulje.move(Lahimpana((leveys + 2) * 0.5L) - Lahimpana(sulje.width() * 0.5L), sulje.y());

  TaytaTaulukko();
}

TKertoTaulu::~TKertoTaulu() = default;

void TKertoTaulu::TaytaTaulukko() {
  QTableWidget& taulukko = *ui->StringGrid1;
  // Each product is heard as the row says it, "2 kertaa 3 on 6": the numbers
  // that the first row and column show are in it, so the grid's own hidden
  // headers carry none, which a screen reader would read besides.
  taulukko.setHorizontalHeaderLabels(QStringList(Sarakkeita, QString()));
  taulukko.setVerticalHeaderLabels(QStringList(Riveja, QString()));
  taulukko.setItem(0, 0, Otsikko(QString(), palette()));
  for (int n = 1; n < Riveja; ++n) taulukko.setItem(n, 0, Otsikko(QString::number(n), palette()));
  for (int n = 1; n < Sarakkeita; ++n)
    taulukko.setItem(0, n, Otsikko(QString::number(n), palette()));
  for (int sarake = 1; sarake < Sarakkeita; ++sarake)
    for (int rivi = 1; rivi < Riveja; ++rivi) {
      auto* solu = new QTableWidgetItem(QString::number(sarake * rivi));
      solu->setData(Qt::AccessibleTextRole,
                    QStringLiteral("%1 kertaa %2 on %3").arg(rivi).arg(sarake).arg(sarake * rivi));
      solu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      taulukko.setItem(rivi, sarake, solu);
    }
  taulukko.setCurrentCell(1, 1);
}

}  // namespace nopsa
