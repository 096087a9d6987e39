#include "app/Uabout.h"

#include <QPalette>

#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "ui_Uabout.h"

namespace nopsa {

const std::string TietojaTeksti =
    "© 2026 Nöpsän tekijät\n\r"
    "\n\r"
    "Parhaat tulokset: LaskuA.dat ja LaskuB.dat\n\r"
    "ohjelman kansiossa\n\r"
    "\n\r";

TAboutBox::TAboutBox(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TAboutBox>()) {
  ui->setupUi(this);
  AsetaKehys(keDialogi, true);
  EsitaIkkunana(*this, QStringLiteral("Tietoja Nöpsästä"), ilDialogi);
  AsetaAsiakaskoko(284, 274);

  ui->ProductName->setFont(Fontti("MS Sans Serif", 16, true));
  QPalette viininpunainen = ui->ProductName->palette();
  viininpunainen.setColor(QPalette::WindowText, QColor(128, 0, 0));
  ui->ProductName->setPalette(viininpunainen);

  NimeaUiAutomaatiolle(*ui->ProgramIcon, QStringLiteral("Nöpsän kuvake"));
  ui->ProductName->setText(SovelluksenOtsikko);
  ui->ProductName->setAccessibleName(Puhuttava(SovelluksenOtsikko));
  ui->Comments->setText(Naytettava(TietojaTeksti));
  // The box opens at every start, and a screen reader reads its texts as it
  // opens: the makers, not the list files' names read out symbol by symbol,
  // which a teacher reads on the screen.
  ui->Comments->setAccessibleName(QStringLiteral("Nöpsän tekijät 2026"));
  KytkeSuojattuna(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

// Defined here, where ui_Uabout.h makes Ui::TAboutBox complete: unique_ptr cannot delete a type
// that is only declared, as in the header.
TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick() {
  Sulje();
}

}  // namespace nopsa
