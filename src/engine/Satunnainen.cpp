/*
 * Draws uniform integers from a generator that repeats one fixed sequence until clock-seeded.
 */
#include "engine/Satunnainen.h"

#include <chrono>

namespace nopsa {

std::uint32_t TKelloSatunnainen::R(std::uint32_t n) {
  // Zero would wrap n - 1 to 4294967295.
  if (n == 0) return 0;
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(generaattori_);
}

void TKelloSatunnainen::SiemennaKellosta() {
  const auto nyt = std::chrono::steady_clock::now().time_since_epoch().count() ^
                   std::chrono::system_clock::now().time_since_epoch().count();
  // Folds in the high half, which the cast drops.
  generaattori_.seed(static_cast<std::uint32_t>(nyt ^ (nyt >> 32)));
}

}  // namespace nopsa
