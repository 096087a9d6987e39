// The hint a control shows when the mouse rests on it: the hint event is sent
// to it as the mouse would send it (so a control without a hint of its own
// passes it to the enclosing ones, as on screen), and the shown tip is read.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace nopsa::testi {

inline QString NakyvaVihje(QWidget& ohjain) {
  // A tip being hidden fades out slowly and would still read as shown.
  for (QWidget* ikkuna : QApplication::topLevelWidgets())
    if (ikkuna->inherits("QTipLabel")) ikkuna->hide();
  const QPoint kohta = ohjain.rect().center();
  QHelpEvent tapahtuma(QEvent::ToolTip, kohta, ohjain.mapToGlobal(kohta));
  QApplication::sendEvent(&ohjain, &tapahtuma);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace nopsa::testi
