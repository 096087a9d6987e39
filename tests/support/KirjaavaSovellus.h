// The application of the window tests: its error box records the failure's
// text instead of waiting for a click, unless a test asks for the real box.
#pragma once

#include <QStringList>
#include <utility>

#include "platform/Sovellus.h"

namespace nopsa::testi {

class TKirjaavaSovellus final : public TSovellus {
 public:
  using TSovellus::TSovellus;

  // The running test program's application.
  static TKirjaavaSovellus& Nykyinen() {
    return *static_cast<TKirjaavaSovellus*>(QCoreApplication::instance());
  }

  // The failures shown since the last look, taken.
  QStringList OtaVirheet() { return std::exchange(virheet, {}); }

  QStringList virheet;
  bool oikeaLaatikko = false;

 protected:
  void NaytaVirhe(const QString& teksti) override {
    virheet << teksti;
    if (oikeaLaatikko) TSovellus::NaytaVirhe(teksti);
  }
};

}  // namespace nopsa::testi

// The main() of a window test whose application is TKirjaavaSovellus: as
// QTEST_MAIN, with the program's application and its guard.
#define NOPSA_KIRJAAVA_TESTI_MAIN(TestiLuokka)            \
  int main(int argc, char** argv) {                       \
    nopsa::testi::TKirjaavaSovellus sovellus(argc, argv); \
    TestiLuokka testi;                                    \
    return QTest::qExec(&testi, argc, argv);              \
  }
