// What the tests that run the whole program share: its windows found by their
// names, and a list file read whole.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>

namespace nopsa::testi {

// The window with the given name among the program's windows; none when it
// is not open.
inline QWidget* Ikkuna(const char* nimi) {
  for (QWidget* ikkuna : QApplication::topLevelWidgets())
    if (ikkuna->windowRole() == QLatin1String(nimi)) return ikkuna;
  return nullptr;
}

// A file's bytes; none when it cannot be read.
inline QByteArray Tavut(const QString& polku) {
  QFile tiedosto(polku);
  if (!tiedosto.open(QIODevice::ReadOnly)) return {};
  return tiedosto.readAll();
}

}  // namespace nopsa::testi
