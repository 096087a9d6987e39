// The application of the tests that run the whole program in one process: its
// error box records the failures' texts instead of blocking.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/Sovellus.h"

namespace nopsa::testi {

class TTestiSovellus : public TSovellus {
 public:
  using TSovellus::TSovellus;
  QStringList virheet;

 protected:
  void NaytaVirhe(const QString& teksti) override { virheet << teksti; }
};

}  // namespace nopsa::testi
