// libFuzzer target: arbitrary bytes as a best-results list file, loaded, a
// result recorded and the list written back (see ListaKohde.h for how the
// first bytes choose the run). A broken rule aborts with its description.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "TiedostoApu.h"
#include "fuzz/ListaKohde.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole run; TMPDIR=/dev/shm keeps the writes off the disk.
  static const nopsa::testi::TTilapainenKansio kansio;
  const std::string_view tavut(reinterpret_cast<const char*>(data), size);
  if (const auto rikki = nopsa::kohde::KokeileListaa(tavut, kansio.Polku())) {
    std::fprintf(stderr, "list rule broken: %s\n", rikki->c_str());
    std::abort();
  }
  return 0;
}
