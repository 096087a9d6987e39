// The spin field: a one-line integer field with up and down arrows.
//
// Unlike QSpinBox it lets the user type a value outside the range, or no value
// at all, and reads such a text by fixed rules:
//  - Typing accepts only digits, "+", "-", the program's decimal separator
//    (AsetaLukumuoto; a window gives its fields the program's) and editing
//    keys; any other character, Enter included,
//    is refused with a beep (and the signal Hylatty).
//  - The arrows, the Up and Down keys and the mouse wheel step the read value
//    by 1 within the range.
//  - When the field loses the focus, an integer outside the range is replaced by
//    the nearest bound. A text that is not an integer ("", "-", "1,5") stays as
//    typed: it has no nearest bound, and reads as the minimum anyway.
//  - Arvo() always lies in the range: an integer outside it reads as the nearest
//    bound (however many digits it has), any other text as the minimum.
//
// In a Designer form, place a QSpinBox and promote it, or write:
//   <widget class="nopsa::TSpinKentta" name="AikaSpinEdit">
//    <property name="minimum"><number>1</number></property>
//    <property name="maximum"><number>300</number></property>
//    <property name="value"><number>30</number></property>
//   </widget>
// and once in the form:
//   <customwidgets>
//    <customwidget>
//     <class>nopsa::TSpinKentta</class>
//     <extends>QSpinBox</extends>
//     <header>platform/SpinKentta.h</header>
//    </customwidget>
//   </customwidgets>
// The range defaults to 0 ... 99 and the value to 0, as a QSpinBox's do, so the
// properties a form leaves out mean the same here.
#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include "engine/Numerot.h"

namespace nopsa {

class TSpinKentta : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int minimum READ Minimi WRITE setMinimum)
  Q_PROPERTY(int maximum READ Maksimi WRITE setMaximum)
  Q_PROPERTY(int value READ Arvo WRITE AsetaArvo)

 public:
  explicit TSpinKentta(QWidget* parent = nullptr);

  // The value, always within the range (rules above).
  int Arvo() const;
  // Shows the value, first put into the range.
  void AsetaArvo(int arvo);

  // The text as it stands, and a text put in as it is (no range applied).
  QString Teksti() const;
  void AsetaTeksti(const QString& teksti);

  int Minimi() const { return minimi_; }
  int Maksimi() const { return maksimi_; }
  // A maximum below the minimum is raised to it. The text is left as it is.
  void AsetaRajat(int minimi, int maksimi);

  // The decimal separator that typing accepts; "." until set.
  void AsetaLukumuoto(TLukumuoto muoto) { muoto_ = muoto; }

  // For forms (uic writes these names): each moves one bound, the other one
  // following when they would cross, as in QSpinBox.
  void setMinimum(int minimi);
  void setMaximum(int maksimi);
  void setValue(int arvo) { AsetaArvo(arvo); }

  void stepBy(int askeleet) override;
  QValidator::State validate(QString& teksti, int& kohta) const override;

 signals:
  // The text changed, by typing, an arrow or the program.
  void TekstiMuuttui(const QString& teksti);
  // A key was refused (and the beep given).
  void Hylatty();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* tapahtuma) override;
  void focusOutEvent(QFocusEvent* tapahtuma) override;

 private:
  int Rajaa(long long arvo) const;  // the nearest value within the range

  int minimi_ = 0;
  int maksimi_ = 99;
  TLukumuoto muoto_;
};

}  // namespace nopsa
