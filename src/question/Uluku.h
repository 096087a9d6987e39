// The task-count dialog: how many tasks an IM series shall have. Jatka starts
// the series in the question window; Peruuta starts none.
#pragma once

#include <memory>

#include "platform/Lomake.h"

namespace Ui {
class TLukuForm;
}

namespace nopsa {

class TLukuForm : public TLomake {
  Q_OBJECT

 public:
  TLukuForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TLukuForm() override;

 private:
  void BitBtn1Click();
  void BitBtn2Click();

  std::unique_ptr<Ui::TLukuForm> ui;
};

}  // namespace nopsa
