// What the tests that run the whole program share: the names of its windows
// and a window found by its name, a list file read whole, and the list messages.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>

#include "ListaViestit.h"

namespace nopsa::testi {

// The program's windows, in the order it makes them.
inline const char* const IkkunoidenNimet[] = {
    "MainForm",      "LaskuForm", "KysymysForm",    "LukuForm",   "TuloksetForm",
    "LaskuLajiForm", "AboutBox",  "KertoTauluForm", "AlkeetForm", "KertoTaulu"};

// The window with the given name among the program's windows; none when it
// is not open.
inline QWidget* Ikkuna(const char* nimi) {
  for (QWidget* ikkuna : QApplication::topLevelWidgets())
    if (ikkuna->objectName() == QLatin1String(nimi)) return ikkuna;
  return nullptr;
}

// A file's bytes; none when it cannot be read.
inline QByteArray Tavut(const QString& polku) {
  QFile tiedosto(polku);
  if (!tiedosto.open(QIODevice::ReadOnly)) return {};
  return tiedosto.readAll();
}

}  // namespace nopsa::testi
