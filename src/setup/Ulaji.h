// The TV-series operation choice LaskuLajiForm: one operation, then the series
// starts at once in the question window.
#pragma once

#include <QButtonGroup>
#include <memory>

#include "platform/Lomake.h"

namespace Ui {
class LaskuLajiForm;
}

namespace nopsa {

class TLaskuLajiForm : public TLomake {
  Q_OBJECT

 public:
  TLaskuLajiForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TLaskuLajiForm() override;

 private:
  void ParhaatBitBtnClick();
  void LaskeBitBtnClick();
  void SuljeBitBtnClick();

  std::unique_ptr<Ui::LaskuLajiForm> ui;
  QButtonGroup laji_;
};

}  // namespace nopsa
