// The base of every window of the program.
//
// How a window is written:
//  - class TKysymysForm : public TLomake, in its module Ukysymys.h/.cpp, with the
//    form Ukysymys.ui beside it (built by AUTOUIC). The form's objectNames are the
//    control names of the program (VastausEdit, OhjeCBox ...); the class adds only
//    behaviour.
//  - Its constructor is TKysymysForm(TOhjelma& ohjelma, TIkkunat& ikkunat,
//    QWidget* parent = nullptr) : TLomake(ohjelma, ikkunat, parent), and its body
//    is the window's FormCreate: ui->setupUi(this), AsetaKehys(...),
//    AsetaAsiakaskoko(...), then the creation steps.
//  - The form must not set the top-level widget's windowTitle or font: setupUi
//    would overwrite the caption and the default font that TLomake gives. A
//    control with a font of its own takes it from Fontti() in the constructor.
//  - "&" in the text of a QPushButton, QCheckBox, QRadioButton or QGroupBox makes
//    Alt+letter work by itself; a QLabel's "&" needs its buddy set in the form
//    (<property name="buddy"><cstring>LukuEdit</cstring></property>).
//  - The window is made once and lives until the program ends; closing it only
//    hides it, so its controls keep their contents. Show it with Nayta().
//  - The window's show, activate and deactivate handlers override FormShow(),
//    FormActivate() and FormDeactivate().
//  - Every window has the same keyboard habits, given here before its first
//    showing: a push button with the focus presses on Enter and on Space, and
//    an edit box or spin field selects its whole text when the focus enters it
//    other than by a click. A window is a QWidget, not a QDialog, so no button
//    is a default that Enter in a field would press.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"

namespace nopsa {

// The program's default font: 11-pixel "MS Sans Serif", with look-alikes where
// it is missing.
QFont OletusFontti();

// A font for a control that names its own, e.g. Fontti("Times New Roman", 27, true)
// for a bold 27-pixel "Times New Roman"; look-alikes are added for the families
// of the program ("MS Sans Serif", "Times New Roman", "Arial", "Courier New").
QFont Fontti(const QString& perhe, int pikselit, bool lihava = false, bool kursiivi = false);

// The frame of a window and the buttons of its title bar.
enum TKehys {
  keKiintea,           // fixed single border, close box
  keKiinteaPienennys,  // fixed single border, minimise and close boxes
  keDialogi,           // fixed dialog border, close box
  keDialogiPienennys,  // fixed dialog border, minimise and close boxes
  keMuutettava,        // resizable, with minimise, maximise and close boxes
  keEiPainikkeita,     // fixed dialog border, no title-bar buttons at all
};

class TLomake : public QWidget {
  Q_OBJECT

 public:
  // The caption becomes the application title, the font the default font in
  // black; the window starts hidden. A parent given here does not make it a
  // child: it stays a top-level window.
  TLomake(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);

  // Show the window and bring it to the front, ready to use. A hidden window
  // becomes visible (and runs FormShow); a visible one is only raised and
  // activated, and a minimised one restored first.
  void Nayta();

  // Close the window as its close box does: closeEvent runs, and the window is
  // hidden, never destroyed.
  void Sulje();

  void setVisible(bool nakyvissa) override;

 protected:
  // Set the frame; call it in the constructor, before the window is shown.
  void AsetaKehys(TKehys kehys, bool paalimmaisena = false);

  // A fixed client area in device-independent pixels (scaled on high-DPI
  // screens); the user cannot resize the window.
  void AsetaAsiakaskoko(int leveys, int korkeus);

  // Run each time the hidden window turns visible; not when a visible window
  // is shown again, nor when it comes back from being minimised.
  virtual void FormShow() {}
  // Run when the window becomes the active window, and when it stops being it.
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}

  void showEvent(QShowEvent* tapahtuma) override;
  bool event(QEvent* tapahtuma) override;

  TOhjelma& ohjelma_;
  TIkkunat& ikkunat_;

 private:
  bool keskitetty_ = false;  // centred on the screen at its first showing
};

}  // namespace nopsa
