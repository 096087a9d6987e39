// A window's control by its object name; a test that names a control the
// window lacks stops at once, with the name.
#pragma once

#include <QString>
#include <QWidget>

namespace nopsa::testi {

template <typename T>
T* Ohjain(const QWidget& ikkuna, const char* nimi) {
  T* ohjain = ikkuna.findChild<T*>(QString::fromLatin1(nimi));
  if (!ohjain) qFatal("no control %s", nimi);
  return ohjain;
}

}  // namespace nopsa::testi
