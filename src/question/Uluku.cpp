/*
 * Asks for the number of tasks in a series: accepting stores it in the program's record and starts
 * the series in the question window, cancelling only clears the started flag, and both close the
 * dialog.
 */
#include "question/Uluku.h"

#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "question/Ukysymys.h"
#include "setup/Ulasku.h"
#include "ui_Uluku.h"

namespace nopsa {

TLukuForm::TLukuForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent), ui(std::make_unique<Ui::TLukuForm>()) {
  ui->setupUi(this);
  AsetaKehys(keDialogi, true);
  EsitaIkkunana(*this, QStringLiteral("Tehtävien määrä"), ilDialogi);
  ui->LukuEdit->setAccessibleDescription(JatkaOhje);
  AsetaAsiakaskoko(222, 146);
  ui->LukuEdit->AsetaRajat(TehtaviaVahintaan, TehtaviaEnintaan);
  KytkeSuojattuna(ui->JatkaButton, &QPushButton::clicked, this, &TLukuForm::BitBtn1Click);
  KytkeSuojattuna(ui->PeruutaButton, &QPushButton::clicked, this, &TLukuForm::BitBtn2Click);
}

TLukuForm::~TLukuForm() = default;

void TLukuForm::BitBtn1Click() {
  ohjelma_.Tila.SarjaAloitettu = true;
  // The field reads within 5 .. 100, so the count fits its byte.
  ohjelma_.Tila.TehtavienMaara = static_cast<std::uint8_t>(ui->LukuEdit->Arvo());
  // The dialog belongs to the IM settings window, which opened it.
  Luotu(ikkunat_.LaskuForm).ValitseSarja();
  // The series copies the record as it starts, so the count has to be stored before this call; a
  // later write would reach only the next series.
  AloitaSarjaKysymysikkunassa(ikkunat_);
  Sulje();
}

void TLukuForm::BitBtn2Click() {
  // The typed number is dropped and the record keeps its earlier count.
  ohjelma_.Tila.SarjaAloitettu = false;
  Sulje();
}

}  // namespace nopsa
