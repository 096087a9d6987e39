// What a screen reader is told beyond the controls themselves.
//
// On Linux, Qt 6.4's accessibility bridge sends a changed name or description
// with the object in place of the new text, and Orca (43, Debian 12) has then
// nothing to say. What it does speak unasked is the control that gets the
// focus, with its description, and a notification as it is shown. So a window
// tells what changes through a notification of its own that exists only for
// the screen reader: nothing is drawn and nothing takes the focus.
//
// On Windows, where Qt 6.4's UI Automation bridge passes on neither a name
// change nor a notification shown, the notification is also a text value
// change, which the bridge raises as a UI Automation notification.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QWidget>

namespace nopsa {

// Makes Qt's accessibility present the program as screen readers expect: a
// plain QFrame (the panels of the windows) as a panel, not as the frame that
// Orca takes for a window of its own, whose controls it would then never read;
// a group box of radio buttons as no panel, since its title is read with the
// buttons; each window as the frame or dialog EsitaIkkunana gives it; the time
// gauge as a text that is read when asked, not spoken at every step of its
// bar; and the notifications below. Call before the windows are made; it is done once
// however often it is called.
void AsennaRuudunlukijalle();

// A text as a screen reader should speak it, where the screen shows symbols
// that a speech synthesiser reads by their names: "*" is "kertaa", "/" is
// "jaettuna", "-" between numbers "miinus", "%" "prosenttia"; a colon, which
// is read aloud as "kaksoispiste", is dropped, and so is the blank before a
// question mark. A full stop between digits, as in the version "1.7", is
// "piste", which speech-dispatcher would read as a pause.
QString Puhuttava(const QString& teksti);

// How a screen reader presents a window: a frame is read by its name and then
// the control with the focus; a dialog also reads the texts that label no
// control, as a sighted child reads a small box as it opens.
enum TIkkunanLaji { ilKehys, ilDialogi };

// Gives the window its role and a name, as Puhuttava speaks it, that tells it
// from the program's other windows (they all have the same caption).
void EsitaIkkunana(QWidget& ikkuna, const QString& nimi, TIkkunanLaji laji);

// Selects the box's whole text without telling a screen reader, which would
// read the selected text out ("8 valittu") after whatever it was saying: for
// a selection that the program makes, not the pupil, so that typing replaces
// the text.
void ValitseHiljaa(QLineEdit& kentta);

// Names a control for UI Automation only: Windows screen readers, and
// Microsoft's accessibility checks with them, want a name on a menu bar and on
// a picture, which AT-SPI does without. On Linux the control stays unnamed, so
// that Orca says no more than it does.
void NimeaUiAutomaatiolle(QWidget& ohjain, const QString& nimi);

// The control is read without a description. Qt reads a control's hint in
// the place of a description it lacks, and the hints tell how to use the
// mouse; the blank that stands in for the description is heard as nothing.
void IlmanKuvausta(QWidget& ohjain);

// The description of a field where Enter does nothing, in a window that Jatka
// takes on: a pupil who hears it is not left pressing Enter.
inline const QString JatkaOhje = QStringLiteral("Alt+J jatkaa");

// The notifications of one window.
class TKuuluttaja : public QObject {
  Q_OBJECT

 public:
  explicit TKuuluttaja(QWidget& ikkuna);

  // Tells the text to a screen reader, as Puhuttava speaks it, when the
  // window is the active one: a window not in use has nothing to tell, and one
  // that is just opening is read by the control that gets its focus. An empty
  // text tells nothing.
  void Kuuluta(const QString& teksti);

  // What the notification says.
  const QString& Teksti() const { return teksti_; }

 private:
  QWidget& ikkuna_;
  QString teksti_;
};

}  // namespace nopsa
