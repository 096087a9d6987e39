// Whole files as bytes, for the tests that write a list file or read one back.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace nopsa::testi {

inline std::string LueTavut(const std::filesystem::path& tiedosto) {
  std::ifstream virta(tiedosto, std::ios::binary);
  if (!virta) throw std::runtime_error("cannot read " + tiedosto.string());
  return {std::istreambuf_iterator<char>(virta), std::istreambuf_iterator<char>()};
}

inline void KirjoitaTavut(const std::filesystem::path& tiedosto, const std::string& tavut) {
  std::ofstream virta(tiedosto, std::ios::binary | std::ios::trunc);
  virta << tavut;
  if (!virta) throw std::runtime_error("cannot write " + tiedosto.string());
}

// The bytes of a list file written from these lines: CR LF after each.
inline std::string TiedostonTavut(const std::vector<std::string>& rivit) {
  std::string tavut;
  for (const std::string& rivi : rivit) tavut += rivi + "\r\n";
  return tavut;
}

}  // namespace nopsa::testi
