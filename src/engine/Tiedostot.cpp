#include "engine/Tiedostot.h"

#include <thread>

namespace nopsa {

TLukko::TLukko(const std::filesystem::path& tiedosto, std::chrono::milliseconds odotus) {
  const auto raja = std::chrono::steady_clock::now() + odotus;
  bool odotettu = false;
  for (;;) {
    const TYritys yritys = Yrita(tiedosto);
    if (yritys == lyLukittu || yritys == lyEiLukita) return;
    // A file missing from the start is written without a lock. One that goes
    // while its holder is waited for is being replaced by it: where the system
    // replaces a file in two steps, its name is empty for a moment.
    if (yritys == lyPuuttuu && !odotettu) return;
    if (std::chrono::steady_clock::now() >= raja) return;
    odotettu = odotettu || yritys == lyVarattu;
    // A replaced file is tried again at once; a holder is given a moment.
    if (yritys != lyVaihtui) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace nopsa
