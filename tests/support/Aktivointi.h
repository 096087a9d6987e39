// Another window in front for a moment and then the window again, as Alt+Tab
// away and back does; true when each came up active in turn.
#pragma once

#include <QTest>
#include <QWidget>

namespace nopsa::testi {

inline bool ToinenIkkunaValissa(QWidget& ikkuna) {
  QWidget toinen;
  toinen.show();
  toinen.activateWindow();
  if (!QTest::qWaitForWindowActive(&toinen)) return false;
  ikkuna.activateWindow();
  return QTest::qWaitForWindowActive(&ikkuna);
}

}  // namespace nopsa::testi
