// Accessible names for the controls of a window, so a screen reader (and the
// whole-program checks) can name every control by what the user sees on it.
#pragma once

#include <QString>
#include <QWidget>

namespace nopsa {

// A caption as read aloud: the "&" that marks an access key is dropped, "&&"
// is one "&", and the blanks of a group box's " Laskulaji " are trimmed.
QString Luettava(const QString& kuvateksti);

// Gives every control in the window that has no accessible name yet the one of
// its caption, as a screen reader should speak it (Puhuttava): a button's or
// check box's text, a group box's title, a menu's title; a control named by a
// label (the label's buddy) takes the label's text, and so does the label.
void NimeaOhjaimet(QWidget& ikkuna);

}  // namespace nopsa
