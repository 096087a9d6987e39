// The application of the window tests: its error box records the failure's
// text instead of waiting for a click, unless a test asks for the real box.
#pragma once

#include <QStringList>

#include "platform/Sovellus.h"

namespace nopsa::testi {

class TKirjaavaSovellus final : public TSovellus {
 public:
  using TSovellus::TSovellus;

  // The running test program's application.
  static TKirjaavaSovellus& Nykyinen() {
    return *static_cast<TKirjaavaSovellus*>(QCoreApplication::instance());
  }

  QStringList virheet;
  bool oikeaLaatikko = false;

 protected:
  void NaytaVirhe(const QString& teksti) override {
    virheet << teksti;
    if (oikeaLaatikko) TSovellus::NaytaVirhe(teksti);
  }
};

}  // namespace nopsa::testi
