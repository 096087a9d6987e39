// The hint switch of a window's "Vihjeet" check box (OhjeCBox).
//
// The hints of a fixed set of controls show only while the box is ticked; the
// box's own hint, and that of any control not handed to the switch, always
// shows. The hint texts stay in the form (each control's toolTip); the switch
// takes them over when the control is added.
//
// A control without a hint of its own shows the hint of the nearest enclosing
// control that has one: leave the toolTip of a group's labels and check boxes
// empty in the form and they follow their group, switched with it. A control
// that must never show a hint, not even its group's, is given to EstaVihje().
//
// In the window:
//   vihjeet_.Lisaa({ui->VastausEdit, ui->SpinButton1, ...});  // in the constructor
//   void TKysymysForm::OhjeCBoxClick() { vihjeet_.Kytke(ui->OhjeCBox->isChecked()); }
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace nopsa {

class TVihjeKytkin {
 public:
  // Adds controls with the hints their form gave them; they follow the
  // switch's current state at once (off at first).
  void Lisaa(std::initializer_list<QWidget*> ohjaimet);
  // Adds one control with a hint given here.
  void Lisaa(QWidget* ohjain, const QString& vihje);

  // Hints on (the box is ticked) or off.
  void Kytke(bool nakyvissa);

 private:
  struct TVihje {
    QWidget* ohjain;
    QString teksti;
  };
  void Nayta(const TVihje& vihje) const;

  std::vector<TVihje> vihjeet_;
  bool nakyvissa_ = false;
};

// The control never shows a hint, not its own nor an enclosing control's.
void EstaVihje(QWidget& ohjain);

}  // namespace nopsa
