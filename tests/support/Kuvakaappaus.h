// Saves a window's picture for a person to look at; the tests check no pixels of it.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace nopsa::testi {

inline bool TallennaKuvakaappaus(QWidget& ikkuna, const QString& nimi) {
  const QString kansio = QStringLiteral(NOPSA_KUVAKANSIO);
  QDir().mkpath(kansio);
  return ikkuna.grab().save(kansio + "/" + nimi + ".png");
}

}  // namespace nopsa::testi
