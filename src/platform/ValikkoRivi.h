// The menu bar: a QMenuBar that takes the keyboard for Alt from the keyboard
// only.
//
// A lone Alt press and release puts a menu bar in charge of the keys, and an
// Alt+letter that fires a shortcut calls that off. But a screen reader's
// bridge holds each key until the screen reader has seen it and then sends a
// copy again, later and not as a keyboard event. When the copy of the Alt press
// comes after the letter's shortcut (with Orca, nearly always), a plain
// QMenuBar takes it for a new Alt press, and the release of Alt then opens the
// menu bar's keyboard mode: "Vilmeri" is read out, and the keys go to the menu
// bar instead of the window the shortcut opened. This menu bar ignores every
// Alt press that does not come from the keyboard itself: one that carries no
// key code of the keyboard. On Windows it is named "Valikot" for UI
// Automation, which wants a menu bar named.
//
// In a Designer form, promote the QMenuBar:
//   <widget class="nopsa::TValikkoRivi" name="MainMenu">
// with, once in the form:
//   <customwidgets>
//    <customwidget>
//     <class>nopsa::TValikkoRivi</class>
//     <extends>QMenuBar</extends>
//     <header>platform/ValikkoRivi.h</header>
//    </customwidget>
//   </customwidgets>
#pragma once

#include <QMenuBar>

namespace nopsa {

class TValikkoRivi : public QMenuBar {
  Q_OBJECT

 public:
  explicit TValikkoRivi(QWidget* parent = nullptr);

  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
};

}  // namespace nopsa
