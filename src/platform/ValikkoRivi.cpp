#include "platform/ValikkoRivi.h"

#include <QKeyEvent>

#include "platform/Ruudunlukija.h"

namespace nopsa {

TValikkoRivi::TValikkoRivi(QWidget* parent) : QMenuBar(parent) {
  NimeaUiAutomaatiolle(*this, QStringLiteral("Valikot"));
}

// Qt asks whether a shortcut overrides Alt before every Alt press, and the
// menu bar takes the keyboard on that question. A key from the keyboard brings
// the keyboard's codes along; the question for a key that the program sends
// again (the screen reader's copy) has none.
bool TValikkoRivi::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  if (tapahtuma->type() == QEvent::ShortcutOverride) {
    const auto* nappain = static_cast<QKeyEvent*>(tapahtuma);
    if (nappain->key() == Qt::Key_Alt && nappain->nativeScanCode() == 0 &&
        nappain->nativeVirtualKey() == 0)
      return false;
  }
  return QMenuBar::eventFilter(kohde, tapahtuma);
}

}  // namespace nopsa
