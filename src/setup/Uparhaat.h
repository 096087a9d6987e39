// The best results window TuloksetForm: the hundred entries of the IM or the TV
// list, chosen by the series kind each time the window turns visible.
#pragma once

#include <QString>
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

  // The text of the grid's cell at row r (0 the header row, 1 ... 100 the
  // entries) and column c (0 the rank, 1 the name, 2 the score).
  QString Solu(int r, int c) const;

 protected:
  void FormShow() override;

 private:
  void OKBtnClick();

  std::unique_ptr<Ui::TuloksetForm> ui;
};

}  // namespace nopsa
