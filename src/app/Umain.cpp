#include "app/Umain.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>

#include "app/Paaikkuna.h"
#include "app/Uabout.h"
#include "platform/QtDialogit.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "practice/Ualkeet.h"
#include "practice/Ukerto.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"
#include "ui_Umain.h"

namespace nopsa {

namespace {

constexpr int AsiakasLeveys = 377;
constexpr int AsiakasKorkeus = 175;

}  // namespace

TMainForm::TMainForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TMainForm>()) {
  ui->setupUi(this);
  AsetaKehys(keKiinteaPienennys);
  EsitaIkkunana(*this, SovelluksenOtsikko, ilKehys);
  // Each band is named by its label, which a screen reader then reads as the
  // focus comes into the band.
  ui->Panel1->setAccessibleName(Puhuttava(ui->Label1->text()));
  ui->Panel3->setAccessibleName(Puhuttava(ui->Label2->text()));
  // The client area lies below the menu bar.
  AsetaAsiakaskoko(AsiakasLeveys, AsiakasKorkeus + ui->MainMenu->sizeHint().height());

  KytkeSuojattuna(ui->AlkeetButton, &QPushButton::clicked, this, &TMainForm::AlkeetButtonClick);
  KytkeSuojattuna(ui->KertoTauluButton, &QPushButton::clicked, this,
                  &TMainForm::KertoTauluButtonClick);
  KytkeSuojattuna(ui->TVTButton, &QPushButton::clicked, this, &TMainForm::TVTehtavatBitBtnClick);
  KytkeSuojattuna(ui->IMTButton, &QPushButton::clicked, this, &TMainForm::IMTehtavatBitBtnClick);
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TMainForm::SuljeBitBtnClick);
  KytkeSuojattuna(ui->MIAHarjoitukset, &QAction::triggered, this, &TMainForm::AlkeetButtonClick);
  KytkeSuojattuna(ui->MIKTHarjoitukset, &QAction::triggered, this,
                  &TMainForm::KertoTauluButtonClick);
  KytkeSuojattuna(ui->MILaskeTVLaskut, &QAction::triggered, this,
                  &TMainForm::TVTehtavatBitBtnClick);
  KytkeSuojattuna(ui->MILaskeIMLaskut, &QAction::triggered, this,
                  &TMainForm::IMTehtavatBitBtnClick);
  KytkeSuojattuna(ui->MISulje, &QAction::triggered, this, &TMainForm::SuljeBitBtnClick);
  KytkeSuojattuna(ui->MITietoja, &QAction::triggered, this, &TMainForm::MITietojaClick);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormShow() {
  SovitaPaneelit();
  if (ikkunat_.AboutBox) ikkunat_.Modaalinen->NaytaModaalisti(*ikkunat_.AboutBox);
}

// The window manager tells the frame only once it has taken the window on,
// after the show; the window is then moved or activated, and the panels follow.
// A window that opened while Alt had put the menu bar in charge of the keys
// leaves the menu bar as this window's focus; back at the front the focus goes
// to the first button instead, since Qt tells a screen reader nothing of a
// focus on a menu bar.
void TMainForm::FormActivate() {
  SovitaPaneelit();
  if (focusWidget() == ui->MainMenu && !ui->MainMenu->activeAction())
    ui->AlkeetButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TMainForm::moveEvent(QMoveEvent* tapahtuma) {
  TLomake::moveEvent(tapahtuma);
  SovitaPaneelit();
}

void TMainForm::SovitaPaneelit() {
  AsetaVasenPaneeli(VasemmanPaneelinLeveys(frameGeometry().width()));
}

void TMainForm::closeEvent(QCloseEvent* tapahtuma) {
  tapahtuma->accept();
  PyydaLopetus(TLopetus::Kayttaja);
}

void TMainForm::AsetaVasenPaneeli(int leveys) {
  const int korkeus = ui->Panel1->height();
  ui->Panel1->setGeometry(0, 0, leveys, korkeus);
  ui->Panel3->setGeometry(leveys, 0, AsiakasLeveys - leveys, korkeus);
}

void TMainForm::AlkeetButtonClick() {
  Luotu(ikkunat_.AlkeetForm).Nayta();
}

void TMainForm::KertoTauluButtonClick() {
  ValitseKertoTauluHarjoitus(ohjelma_.Tila);
  Luotu(ikkunat_.KertoTauluForm).Nayta();
}

void TMainForm::TVTehtavatBitBtnClick() {
  ValitseTVSarja(ohjelma_.Tila);
  Luotu(ikkunat_.LaskuLajiForm).Nayta();
}

void TMainForm::IMTehtavatBitBtnClick() {
  ValitseIMSarja(ohjelma_.Tila);
  Luotu(ikkunat_.LaskuForm).Nayta();
}

void TMainForm::SuljeBitBtnClick() {
  Sulje();
}

void TMainForm::MITietojaClick() {
  Luotu(ikkunat_.AboutBox).Nayta();
}

}  // namespace nopsa
