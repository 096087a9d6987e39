// Drives a real modal box from a test: the action runs once the box's own
// event loop is up, on whatever modal widget is then active. The action should
// record what it sees and always close the box; the test checks the record
// after the box has returned, so a failed check never leaves a box open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace nopsa::testi {

inline void KunModaalinenAukeaa(std::function<void(QWidget&)> toimi) {
  QTimer::singleShot(0, qApp, [toimi = std::move(toimi)] {
    if (QWidget* laatikko = QApplication::activeModalWidget()) toimi(*laatikko);
  });
}

}  // namespace nopsa::testi
