#include "engine/Tiedostot.h"

#include <thread>

namespace nopsa {

TLukko::TLukko(const std::filesystem::path& tiedosto, std::chrono::milliseconds odotus) {
  const auto raja = std::chrono::steady_clock::now() + odotus;
  for (;;) {
    const TYritys yritys = Yrita(tiedosto);
    if (yritys == lyLukittu || yritys == lyEiLukita) return;
    if (std::chrono::steady_clock::now() >= raja) return;
    // A replaced file is tried again at once; a holder is given a moment.
    if (yritys == lyVarattu) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace nopsa
