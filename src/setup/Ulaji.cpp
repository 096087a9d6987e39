#include "setup/Ulaji.h"

#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "question/Ukysymys.h"
#include "setup/Uparhaat.h"
#include "ui_Ulaji.h"

namespace nopsa {

TLaskuLajiForm::TLaskuLajiForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::LaskuLajiForm>()) {
  ui->setupUi(this);
  AsetaKehys(keKiintea);
  EsitaIkkunana(*this, QStringLiteral("Tasaisesti vaikeutuvat tehtävät"), ilKehys);
  AsetaAsiakaskoko(360, 155);
  // The item index is the button's id: operation - 1. The choice is read only
  // when the series starts.
  laji_.addButton(ui->RadioGroup1Item1, 0);
  laji_.addButton(ui->RadioGroup1Item2, 1);
  laji_.addButton(ui->RadioGroup1Item3, 2);
  laji_.addButton(ui->RadioGroup1Item4, 3);

  KytkeSuojattuna(ui->ParhaatButton, &QPushButton::clicked, this,
                  &TLaskuLajiForm::ParhaatBitBtnClick);
  KytkeSuojattuna(ui->JatkaButton, &QPushButton::clicked, this, &TLaskuLajiForm::LaskeBitBtnClick);
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TLaskuLajiForm::SuljeBitBtnClick);
}

TLaskuLajiForm::~TLaskuLajiForm() = default;

void TLaskuLajiForm::ParhaatBitBtnClick() {
  Luotu(ikkunat_.TuloksetForm).NaytaLista(srTV);
}

// A TV series, on the TV clock, whatever another window has chosen since the
// main window opened this one: the IM window's show or the drill's command
// would otherwise start a series of their kind from here.
void TLaskuLajiForm::LaskeBitBtnClick() {
  THarjoitusTila& tila = ohjelma_.Tila;
  ValitseTVSarja(tila);
  tila.SarjaAloitettu = true;
  tila.LaskuLaji = static_cast<TLaskuLaji>(laji_.checkedId() + 1);
  AloitaSarjaKysymysikkunassa(ikkunat_);
}

// Sulje withdraws the right to record the running series; the close box only
// hides the window.
void TLaskuLajiForm::SuljeBitBtnClick() {
  ohjelma_.Tila.SarjaAloitettu = false;
  Sulje();
}

}  // namespace nopsa
