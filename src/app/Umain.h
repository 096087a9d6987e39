// The main window: the program's hub. Its buttons and its menu choose one of
// the four activities, write the few settings that activity starts from, and
// open its window. Closing it ends the program.
#pragma once

#include <memory>

#include "platform/Lomake.h"

class QCloseEvent;
class QMoveEvent;

namespace Ui {
class TMainForm;
}

namespace nopsa {

class TMainForm : public TLomake {
  Q_OBJECT

 public:
  TMainForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TMainForm() override;

 protected:
  // Splits the width between the two button panels, then shows the About
  // window modally: the main window reaches the screen only after it is closed.
  void FormShow() override;
  // The split follows the outer width once the window manager's frame is known.
  void FormActivate() override;
  void moveEvent(QMoveEvent* tapahtuma) override;
  // However the window is closed, the program ends, whatever else is visible.
  void closeEvent(QCloseEvent* tapahtuma) override;

 private:
  void AlkeetButtonClick();
  void KertoTauluButtonClick();
  void TVTehtavatBitBtnClick();
  void IMTehtavatBitBtnClick();
  void SuljeBitBtnClick();
  void MITietojaClick();

  void SovitaPaneelit();
  void AsetaVasenPaneeli(int leveys);

  std::unique_ptr<Ui::TMainForm> ui;
};

}  // namespace nopsa
