// The program's choices: radio items and check boxes that take a click
// anywhere on their row.
//
// A Qt radio button or check box takes a mouse press only on its mark and its
// label; the rest of its width ignores it, and how wide the label is depends on
// the font the system has. The program's choices select on a click anywhere in
// the control's rectangle, as a row of a choice list does on the desktop the
// program was first written for. The keyboard works as Qt's does.
//
// In a Designer form, place a QRadioButton or a QCheckBox and promote it, or
// write <widget class="nopsa::TValintaNappi" ...> or
// <widget class="nopsa::TValintaRuutu" ...>, and once in the form:
//   <customwidgets>
//    <customwidget>
//     <class>nopsa::TValintaNappi</class>
//     <extends>QRadioButton</extends>
//     <header>platform/Valinnat.h</header>
//    </customwidget>
//   </customwidgets>
// (and the same for TValintaRuutu, extending QCheckBox).
#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace nopsa {

class TValintaNappi : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& kohta) const override;
};

class TValintaRuutu : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& kohta) const override;
};

}  // namespace nopsa
