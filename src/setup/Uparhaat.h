// The best results window TuloksetForm: the hundred entries of the IM or the TV
// list, the one of the set-up window that asks for it.
#pragma once

#include <memory>

#include "platform/Lomake.h"

namespace Ui {
class TuloksetForm;
}

namespace nopsa {

class TTuloksetForm : public TLomake {
  Q_OBJECT

 public:
  TTuloksetForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TTuloksetForm() override;

  // Shows the list of the series kind, also when the window is already
  // visible with the other list.
  void NaytaLista(TSarja sarja);

 protected:
  void FormShow() override;

 private:
  void OKBtnClick();
  void Tayta();

  std::unique_ptr<Ui::TuloksetForm> ui;
  TSarja sarja_ = srEiValittu;  // whose list is shown
};

}  // namespace nopsa
