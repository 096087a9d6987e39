// Saves a window's picture for a person to look at; the tests check no pixels of it.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace nopsa::testi {

// The pictures' folder: the build's screenshots/, or under a look-alike font set
// the one CMake names in NOPSA_KUVAKANSIO, so that its pictures stand apart.
inline QString Kuvakansio() {
  return qEnvironmentVariable("NOPSA_KUVAKANSIO", QStringLiteral(NOPSA_KUVAKANSIO));
}

inline bool TallennaKuvakaappaus(QWidget& ikkuna, const QString& nimi) {
  const QString kansio = Kuvakansio();
  QDir().mkpath(kansio);
  return ikkuna.grab().save(kansio + "/" + nimi + ".png");
}

}  // namespace nopsa::testi
