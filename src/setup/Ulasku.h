// The IM-series settings window LaskuForm: the operand settings of each
// operation, the answer clock, a sample question, and the way on to the
// task-count dialog. It shows the settings the program's record starts with.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <array>
#include <memory>

#include "engine/Global.h"
#include "platform/Lomake.h"
#include "platform/Ruudunlukija.h"
#include "platform/SpinKentta.h"
#include "platform/Vihjeet.h"
#include "question/Sarja.h"
#include "setup/Asetukset.h"

namespace Ui {
class LaskuForm;
}

namespace nopsa {

class TLaskuForm : public TLomake {
  Q_OBJECT

 public:
  TLaskuForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TLaskuForm() override;

  // Writes the series this window sets up into the program's record: the IM
  // kind, the operation and the clock it shows, whatever another window has
  // chosen since. The task-count dialog calls it as it starts the series.
  void ValitseSarja();

 protected:
  void FormShow() override;

 private:
  TLaskuLaji ValittuLaji() const;
  TNumeroRivi NumeroKentat() const;
  void AsetaNumeroKentat(const TNumeroRivi& rivi);

  void NaytaAsetukset();
  void TallennaAsetukset();
  void TallennaAika();
  void NaytaMalli();
  // The sample drawn and shown; nothing of the program's record changes.
  void PiirraMalli();
  void KuulutaMalli();
  void NimeaOperandit();

  void LajiGroupBoxEnter(QWidget* vanha, QWidget* uusi);
  void LajiGroupBoxClick();
  void LukuDesimaaliCBoxClick(int k);
  void VLAlleNollaCBoxClick();
  void AikaCheckBoxClick();
  void MalliButtonClick();
  void LaskeBitBtnClick();
  void ParhaatBitBtnClick();
  void LopetusBitBtnClick();
  void OhjeCBoxClick();

  std::unique_ptr<Ui::LaskuForm> ui;
  TKuuluttaja* kuuluttaja_;
  QButtonGroup laji_;
  QMetaObject::Connection ryhmaanTulo_;
  TVihjeKytkin vihjeet_;
  std::array<TSpinKentta*, Operandeja> numerot_{};
  std::array<QCheckBox*, Operandeja> desimaalit_{};
  std::array<QCheckBox*, Operandeja> miinukset_{};
};

}  // namespace nopsa
