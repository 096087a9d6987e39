// The decimal separator of the number texts, set for a test and given back
// when the test ends, however it ends.
#pragma once

#include "engine/Numerot.h"

namespace nopsa::testi {

class TErotin {
 public:
  explicit TErotin(char erotin) : vanha_(Desimaalierotin()) { AsetaDesimaalierotin(erotin); }
  ~TErotin() { AsetaDesimaalierotin(vanha_); }
  TErotin(const TErotin&) = delete;
  TErotin& operator=(const TErotin&) = delete;

 private:
  char vanha_;
};

}  // namespace nopsa::testi
