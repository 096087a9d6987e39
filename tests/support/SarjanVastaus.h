// The correct answer of the question a running series shows, for the tests
// that answer it as a pupil would.
#pragma once

#include "engine/Global.h"
#include "engine/Kysymys.h"

namespace nopsa::testi {

// Asked of a copy: the generator may write into the record it is asked of.
inline Reaali OikeaVastausSarjassa(const TKysymysTila& sarja) {
  TKysymysTila kopio = sarja;
  return OikeaVastaus(kopio);
}

}  // namespace nopsa::testi
