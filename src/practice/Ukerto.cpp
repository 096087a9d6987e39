/*
 * Sets the ranges of the three number boxes and, on Jatka, has AsetaKertoSarja write their values
 * into the exercise state before the question window starts the series and this window closes.
 */
#include "practice/Ukerto.h"

#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "practice/Kerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"
#include "ui_Ukerto.h"

namespace nopsa {

TKertoTauluForm::TKertoTauluForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TKertoTauluForm>()) {
  ui->setupUi(this);
  AsetaKehys(keKiintea);
  EsitaIkkunana(*this, QStringLiteral("Kertotauluharjoitukset"), ilKehys);
  AsetaAsiakaskoko(381, 166);
  // The same constants bound the random substitutes in AsetaKertoSarja, so a replaced table or
  // factor stays within what its box allows.
  ui->Luku1SE->AsetaRajat(1, KertoTaulujaEnintaan);
  ui->Luku2SE->AsetaRajat(1, KerrottavaEnintaan);
  ui->LukuSE->AsetaRajat(TehtaviaVahintaan, TehtaviaEnintaan);
  KytkeSuojattuna(ui->JatkaButton, &QPushButton::clicked, this, &TKertoTauluForm::LaskeBitBtnClick);
  KytkeSuojattuna(ui->TauluButton, &QPushButton::clicked, this, &TKertoTauluForm::TauluButtonClick);
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TKertoTauluForm::Sulje);
  ui->JatkaButton->setFocus();
}

TKertoTauluForm::~TKertoTauluForm() = default;

void TKertoTauluForm::LaskeBitBtnClick() {
  // The lambdas put off reading the boxes until AsetaKertoSarja calls them, so a standard
  // exception from Arvo() is caught there.
  AsetaKertoSarja(
      ohjelma_.Tila, ohjelma_.Satunnainen, [this] { return ui->Luku1SE->Arvo(); },
      [this] { return ui->Luku2SE->Arvo(); }, [this] { return ui->LukuSE->Arvo(); });
  AloitaSarjaKysymysikkunassa(ikkunat_);
  Sulje();
}

void TKertoTauluForm::TauluButtonClick() {
  Luotu(ikkunat_.KertoTaulu).Nayta();
}

}  // namespace nopsa
