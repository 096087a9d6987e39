// Drives a real modal box from a test: the action runs once the box's own
// event loop is up, on whatever modal widget is then active. The action should
// record what it sees and always close the box; the test checks the record
// after the box has returned, so a failed check never leaves a box open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace nopsa::testi {

inline void KunModaalinenAukeaa(std::function<void(QWidget&)> toimi) {
  QTimer::singleShot(0, qApp, [toimi = std::move(toimi)] {
    if (QWidget* laatikko = QApplication::activeModalWidget()) toimi(*laatikko);
  });
}

// What a message box showed, read as it opened.
struct TNahtyLaatikko {
  bool viestiLaatikko = false;  // false: another modal window opened, and was closed unread
  QString otsikko;
  QString teksti;
  QMessageBox::Icon kuvake = QMessageBox::NoIcon;
  QStringList painikkeet;
};

// The message box that opens next is read into nahty and then answered by
// vastaa; any other modal window is closed.
inline void KunViestiLaatikkoAukeaa(TNahtyLaatikko& nahty,
                                    std::function<void(QMessageBox&)> vastaa) {
  KunModaalinenAukeaa([&nahty, vastaa = std::move(vastaa)](QWidget& ikkuna) {
    auto* laatikko = qobject_cast<QMessageBox*>(&ikkuna);
    nahty.viestiLaatikko = laatikko != nullptr;
    if (!laatikko) {
      ikkuna.close();
      return;
    }
    nahty.otsikko = laatikko->windowTitle();
    nahty.teksti = laatikko->text();
    nahty.kuvake = laatikko->icon();
    for (auto* painike : laatikko->buttons()) nahty.painikkeet << painike->text();
    vastaa(*laatikko);
  });
}

}  // namespace nopsa::testi
