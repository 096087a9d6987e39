#include "setup/Ulasku.h"

#include <QApplication>
#include <QRadioButton>

#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "question/Uluku.h"
#include "setup/Uparhaat.h"
#include "ui_Ulasku.h"

namespace nopsa {

TLaskuForm::TLaskuForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent),
      ui(std::make_unique<Ui::LaskuForm>()),
      kuuluttaja_(new TKuuluttaja(*this)) {
  ui->setupUi(this);
  AsetaKehys(keKiinteaPienennys);
  EsitaIkkunana(*this, QStringLiteral("Itse määriteltävät tehtävät"), ilKehys);
  AsetaAsiakaskoko(584, 380);
  // The points' time factor is counted from the longest time allowed.
  ui->AikaSpinEdit->setMaximum(IMAikaEnintaan);

  numerot_ = {ui->LukuSpinEdit1, ui->LukuSpinEdit2, ui->LukuSpinEdit3, ui->LukuSpinEdit4,
              ui->LukuSpinEdit5};
  desimaalit_ = {ui->LukuDesimaaliCBox1, ui->LukuDesimaaliCBox2, ui->LukuDesimaaliCBox3,
                 ui->LukuDesimaaliCBox4, ui->LukuDesimaaliCBox5};
  miinukset_ = {ui->LukuMiinusCBox1, ui->LukuMiinusCBox2, ui->LukuMiinusCBox3, ui->LukuMiinusCBox4,
                ui->LukuMiinusCBox5};
  // The item index of the operation group is the button's id: operation - 1.
  const std::array<QRadioButton*, LaskuLajeja> lajit = {
      ui->LajiGroupBoxItem1, ui->LajiGroupBoxItem2, ui->LajiGroupBoxItem3, ui->LajiGroupBoxItem4};
  for (int i = 0; i < LaskuLajeja; ++i) laji_.addButton(lajit[i], i);

  vihjeet_.Lisaa({ui->LukuGroupBox, ui->LajiGroupBox, ui->GroupBox1, ui->AikaCheckBox,
                  ui->AikaSpinEdit, ui->MalliButton});
  // The hints box's own hint tells how to use the mouse.
  IlmanKuvausta(*ui->OhjeCBox);
  for (TSpinKentta* kentta : numerot_) EstaVihje(*kentta);
  NimeaOperandit();

  ryhmaanTulo_ =
      KytkeSuojattuna(qApp, &QApplication::focusChanged, this, &TLaskuForm::LajiGroupBoxEnter);
  KytkeSuojattuna(&laji_, &QButtonGroup::idToggled, this, [this](int, bool valittu) {
    if (valittu) LajiGroupBoxClick();
  });
  for (int k = 1; k <= Operandeja; ++k) {
    // toggled, not clicked: a box that NaytaAsetukset ticks must run the handler too.
    KytkeSuojattuna(desimaalit_[k - 1], &QCheckBox::toggled, this,
                    [this, k] { LukuDesimaaliCBoxClick(k); });
  }
  KytkeSuojattuna(ui->VLAlleNollaCBox, &QCheckBox::toggled, this,
                  &TLaskuForm::VLAlleNollaCBoxClick);
  KytkeSuojattuna(ui->AikaCheckBox, &QCheckBox::toggled, this, &TLaskuForm::AikaCheckBoxClick);
  KytkeSuojattuna(ui->OhjeCBox, &QCheckBox::toggled, this, &TLaskuForm::OhjeCBoxClick);
  KytkeSuojattuna(ui->MalliButton, &QPushButton::clicked, this, [this] {
    MalliButtonClick();
    KuulutaMalli();
  });
  KytkeSuojattuna(ui->JatkaButton, &QPushButton::clicked, this, &TLaskuForm::LaskeBitBtnClick);
  KytkeSuojattuna(ui->ParhaatButton, &QPushButton::clicked, this, &TLaskuForm::ParhaatBitBtnClick);
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TLaskuForm::LopetusBitBtnClick);

  // The rows show the program's start values, and the first sample is drawn
  // from them; Sarja is still 0, so it is an addition drawn by the IM rules.
  ohjelma_.Satunnainen.SiemennaKellosta();
  NaytaAsetukset();
  PiirraMalli();
}

TLaskuForm::~TLaskuForm() {
  // The focus still moves while QWidget takes the controls down, after this
  // class is gone; the application's signal must not reach it then.
  disconnect(ryhmaanTulo_);
}

void TLaskuForm::FormShow() {
  ohjelma_.Tila.Sarja = srIM;
  NaytaMalli();
  OhjeCBoxClick();
}

TLaskuLaji TLaskuForm::ValittuLaji() const {
  return static_cast<TLaskuLaji>(laji_.checkedId() + 1);
}

TNumeroRivi TLaskuForm::NumeroKentat() const {
  TNumeroRivi rivi{};
  for (int k = 0; k < Operandeja; ++k) rivi[k] = static_cast<std::uint8_t>(numerot_[k]->Arvo());
  return rivi;
}

void TLaskuForm::AsetaNumeroKentat(const TNumeroRivi& rivi) {
  for (int k = 0; k < Operandeja; ++k) numerot_[k]->AsetaArvo(rivi[k]);
}

void TLaskuForm::NaytaAsetukset() {
  const THarjoitusTila& tila = ohjelma_.Tila;
  const int laji = ValittuLaji();
  for (int k = 1; k <= Operandeja; ++k) numerot_[k - 1]->AsetaArvo(tila.Numeroita[laji][k]);
  for (int k = 1; k <= Operandeja; ++k) desimaalit_[k - 1]->setChecked(tila.Desimaali[laji][k]);
  for (int k = 1; k <= Operandeja; ++k) miinukset_[k - 1]->setChecked(tila.Miinus[laji][k]);
}

void TLaskuForm::TallennaAsetukset() {
  THarjoitusTila& tila = ohjelma_.Tila;
  tila.LaskuLaji = ValittuLaji();
  const int laji = tila.LaskuLaji;
  for (int k = 1; k <= Operandeja; ++k)
    tila.Numeroita[laji][k] = static_cast<std::uint8_t>(numerot_[k - 1]->Arvo());
  for (int k = 1; k <= Operandeja; ++k) tila.Desimaali[laji][k] = desimaalit_[k - 1]->isChecked();
  for (int k = 1; k <= Operandeja; ++k) tila.Miinus[laji][k] = miinukset_[k - 1]->isChecked();
}

void TLaskuForm::TallennaAika() {
  ohjelma_.Tila.VastausAika = static_cast<std::uint16_t>(ui->AikaSpinEdit->Arvo());
  ohjelma_.Tila.KelloKaytossa = ui->AikaCheckBox->isChecked();
}

void TLaskuForm::NaytaMalli() {
  ohjelma_.Tila.LaskuLaji = ValittuLaji();
  PiirraMalli();
}

void TLaskuForm::PiirraMalli() {
  ui->MalliLabel->setText(
      Utf8sta(UusiMalli(ohjelma_.Tila, ohjelma_.Satunnainen, ohjelma_.Lukumuoto, ValittuLaji())));
}

// A sighted child sees a new sample at once; a screen reader is told it where
// the pupil asked for one (the Malli button, another operation). Jatka draws
// one too, on its way to the task count, which is what the pupil waits for.
void TLaskuForm::KuulutaMalli() {
  kuuluttaja_->Kuuluta(ui->MalliLabel->text());
}

// Each control of an operand row is named by its operand and by what it sets:
// the row's captions stand apart above the columns. The labels beside the
// fields label nothing for a screen reader (no buddy in the form), which would
// read them before the names. The descriptions say how
// the window goes on from a field, where Enter does nothing (the hints, which
// would be read in their place, tell how to use the mouse).
void TLaskuForm::NimeaOperandit() {
  for (std::size_t i = 0; i < numerot_.size(); ++i) {
    const QString luku = QStringLiteral("%1. luku").arg(i + 1);
    numerot_[i]->setAccessibleName(luku + QStringLiteral(", numeroita"));
    numerot_[i]->setAccessibleDescription(JatkaOhje);
    desimaalit_[i]->setAccessibleName(luku + QStringLiteral(" desimaali"));
    miinukset_[i]->setAccessibleName(luku + QStringLiteral(" miinus"));
  }
  ui->AikaSpinEdit->setAccessibleName(QStringLiteral("Vastaamiseen aikaa, sekunteja"));
  ui->AikaSpinEdit->setAccessibleDescription(JatkaOhje);
}

// The rows typed so far belong to the operation chosen so far: they are stored
// as soon as the focus comes into the operation group from another control of
// this window, before a click there can change the choice. Moving between the
// group's own items, or coming back from another window, stores nothing.
void TLaskuForm::LajiGroupBoxEnter(QWidget* vanha, QWidget* uusi) {
  auto ryhmassa = [this](QWidget* w) { return w && ui->LajiGroupBox->isAncestorOf(w); };
  if (ryhmassa(uusi) && vanha && vanha->window() == this && !ryhmassa(vanha)) TallennaAsetukset();
}

void TLaskuForm::LajiGroupBoxClick() {
  const TLaskuLaji laji = ValittuLaji();
  ohjelma_.Tila.LaskuLaji = laji;
  for (QCheckBox* laatikko : desimaalit_) laatikko->setEnabled(DesimaalitSallittu(laji));
  NaytaAsetukset();
  MalliButtonClick();
  KuulutaMalli();
}

void TLaskuForm::LukuDesimaaliCBoxClick(int k) {
  if (!DesimaalitSallittu(ohjelma_.Tila.LaskuLaji)) desimaalit_[k - 1]->setChecked(false);
}

void TLaskuForm::VLAlleNollaCBoxClick() {
  ohjelma_.Tila.AlleNollan = ui->VLAlleNollaCBox->isChecked();
}

void TLaskuForm::AikaCheckBoxClick() {
  TallennaAika();
}

// Each correction shows its digits before its message, as the rules ran; the
// sample comes after the last message.
void TLaskuForm::MalliButtonClick() {
  ohjelma_.Tila.LaskuLaji = ValittuLaji();
  TallennaAsetukset();
  const TAsetusTarkistus tarkistus =
      TarkistaAsetukset(ohjelma_.Tila.LaskuLaji, ohjelma_.Tila.AlleNollan, NumeroKentat());
  for (const TAsetusKorjaus& korjaus : tarkistus.Korjaukset) {
    AsetaNumeroKentat(korjaus.Rivi);
    TallennaAsetukset();
    ohjelma_.Dialogit.Viesti(korjaus.Viesti);
  }
  AsetaNumeroKentat(tarkistus.Rivi);
  TallennaAsetukset();
  NaytaMalli();
}

void TLaskuForm::LaskeBitBtnClick() {
  MalliButtonClick();
  TallennaAika();
  Luotu(ikkunat_.LukuForm).Nayta();
}

void TLaskuForm::ParhaatBitBtnClick() {
  Luotu(ikkunat_.TuloksetForm).NaytaLista(srIM);
}

void TLaskuForm::ValitseSarja() {
  ValitseIMSarja(ohjelma_.Tila);
  ohjelma_.Tila.LaskuLaji = ValittuLaji();
  TallennaAika();
}

void TLaskuForm::LopetusBitBtnClick() {
  Sulje();
}

void TLaskuForm::OhjeCBoxClick() {
  vihjeet_.Kytke(ui->OhjeCBox->isChecked());
}

}  // namespace nopsa
