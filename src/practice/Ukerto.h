// The drill set-up window: which table, how large the other factor may grow and
// how many tasks; "Jatka" starts the drill in the question window.
#pragma once

#include <memory>

#include "platform/Lomake.h"

namespace Ui {
class TKertoTauluForm;
}

namespace nopsa {

class TKertoTauluForm : public TLomake {
  Q_OBJECT

 public:
  TKertoTauluForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TKertoTauluForm() override;

 private:
  void LaskeBitBtnClick();
  void TauluButtonClick();

  std::unique_ptr<Ui::TKertoTauluForm> ui;
};

}  // namespace nopsa
