/*
 * Turns the shown texts of a best-results row into spoken words; both public functions trim their
 * cell and test the name for a free place first.
 */
#include "setup/KuultavatTulokset.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nopsa {

namespace {

std::string_view Typistetty(std::string_view teksti) {
  const std::size_t alku = teksti.find_first_not_of(' ');
  // Spaces only: substr would throw on npos below.
  if (alku == std::string_view::npos) return {};
  return teksti.substr(alku, teksti.find_last_not_of(' ') - alku + 1);
}

bool Vapaa(std::string_view nimi) {
  nimi = Typistetty(nimi);
  // An empty name is free too, like "- - -"; "-Aino" is not.
  return nimi.empty() ||
         std::all_of(nimi.begin(), nimi.end(), [](char c) { return c == '-' || c == ' '; });
}

// The marks that the lists write before a name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Lajit{{
    {"(+)", "yhteenlasku"},
    {"(-)", "vähennyslasku"},
    {"(*)", "kertolasku"},
    {"(/)", "jakolasku"},
}};

}  // namespace

std::string KuultavaNimi(std::string_view nimi) {
  if (Vapaa(nimi)) return "tyhjä";
  nimi = Typistetty(nimi);
  for (const auto& [merkki, sana] : Lajit) {
    if (nimi.substr(0, merkki.size()) != merkki) continue;
    // "(+) Aino" gives "yhteenlasku, Aino"; a bare "(+)" gives the word without a comma.
    const std::string_view loput = Typistetty(nimi.substr(merkki.size()));
    return loput.empty() ? std::string(sana) : std::string(sana) + ", " + std::string(loput);
  }
  // "( )", an entry of no operation, or a name written by hand.
  if (nimi.substr(0, 3) == "( )") nimi = Typistetty(nimi.substr(3));
  return std::string(nimi);
}

std::string KuultavatPisteet(std::string_view nimi, std::string_view pisteet) {
  pisteet = Typistetty(pisteet);
  // The name decides: dashes with "0" give nothing, not "0 pistettä".
  if (Vapaa(nimi) || pisteet.empty()) return {};
  // Compared as text, so the trim above matters: " 1" must become "1" to get the singular.
  return std::string(pisteet) + (pisteet == "1" ? " piste" : " pistettä");
}

}  // namespace nopsa
