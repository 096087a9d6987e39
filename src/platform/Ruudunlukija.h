// What a screen reader is told beyond the controls themselves.
//
// On Linux, Qt 6.4's accessibility bridge sends a changed name or description
// with the object in place of the new text, and Orca (43, Debian 12) has then
// nothing to say. What it does speak unasked is the control that gets the
// focus, with its description, and a notification as it is shown. So a window
// tells what changes through a notification of its own that exists only for
// the screen reader: nothing is drawn and nothing takes the focus.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace nopsa {

// Makes Qt's accessibility present the program as screen readers expect: a
// plain QFrame (the panels of the windows) as a panel, not as the frame that
// Orca takes for a window of its own, whose controls it would then never read;
// and the notifications below. Call before the windows are made; it is done
// once however often it is called.
void AsennaRuudunlukijalle();

// The notifications of one window.
class TKuuluttaja : public QObject {
  Q_OBJECT

 public:
  explicit TKuuluttaja(QWidget& ikkuna);

  // Tells the text to a screen reader, when the window is the active one: a
  // window not in use has nothing to tell, and one that is just opening is
  // read by the control that gets its focus. An empty text tells nothing.
  void Kuuluta(const QString& teksti);

  // What the notification says.
  const QString& Teksti() const { return teksti_; }

 private:
  QWidget& ikkuna_;
  QString teksti_;
};

}  // namespace nopsa
