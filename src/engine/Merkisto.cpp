#include "engine/Merkisto.h"

#include <array>
#include <cstdint>
#include <optional>

namespace nopsa {

namespace {

// Bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1, byte = code point.
constexpr std::array<char32_t, 32> Merkit80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char Korvaava = '?';

char32_t Merkki(unsigned char tavu) {
  return tavu >= 0x80 && tavu <= 0x9F ? Merkit80_9F[tavu - 0x80] : char32_t{tavu};
}

void LisaaUtf8(std::string& kohde, char32_t merkki) {
  const auto tavu = [](char32_t bitit) { return static_cast<char>(bitit); };
  if (merkki < 0x80) {
    kohde += tavu(merkki);
  } else if (merkki < 0x800) {
    kohde += tavu(0xC0 | (merkki >> 6));
    kohde += tavu(0x80 | (merkki & 0x3F));
  } else {
    // Every character of the table lies in the basic plane.
    kohde += tavu(0xE0 | (merkki >> 12));
    kohde += tavu(0x80 | ((merkki >> 6) & 0x3F));
    kohde += tavu(0x80 | (merkki & 0x3F));
  }
}

char Cp1252Tavu(char32_t merkki) {
  if (merkki < 0x80 || (merkki >= 0xA0 && merkki <= 0xFF)) return static_cast<char>(merkki);
  for (std::size_t i = 0; i < Merkit80_9F.size(); ++i)
    if (Merkit80_9F[i] == merkki) return static_cast<char>(0x80 + i);
  return Korvaava;
}

// Reads one character from the front of a non-empty teksti and removes what it
// used. A broken sequence gives no character and removes its longest valid
// beginning (at least one byte), so what follows it is read afresh and a
// broken character costs one "?". Overlong forms, surrogates and values above
// U+10FFFF are broken sequences.
std::optional<char32_t> LueUtf8(std::string_view& teksti) {
  const auto tavu = [&teksti](std::size_t i) { return static_cast<unsigned char>(teksti[i]); };
  const unsigned char ensimmainen = tavu(0);
  if (ensimmainen < 0x80) {
    teksti.remove_prefix(1);
    return ensimmainen;
  }
  int jatkotavuja = 0;
  char32_t merkki = 0;
  // The second byte's range excludes the overlong forms, surrogates and too large values.
  unsigned char alin = 0x80;
  unsigned char ylin = 0xBF;
  if (ensimmainen >= 0xC2 && ensimmainen <= 0xDF) {
    jatkotavuja = 1;
    merkki = ensimmainen & 0x1F;
  } else if (ensimmainen >= 0xE0 && ensimmainen <= 0xEF) {
    jatkotavuja = 2;
    merkki = ensimmainen & 0x0F;
    if (ensimmainen == 0xE0) alin = 0xA0;
    if (ensimmainen == 0xED) ylin = 0x9F;
  } else if (ensimmainen >= 0xF0 && ensimmainen <= 0xF4) {
    jatkotavuja = 3;
    merkki = ensimmainen & 0x07;
    if (ensimmainen == 0xF0) alin = 0x90;
    if (ensimmainen == 0xF4) ylin = 0x8F;
  } else {
    teksti.remove_prefix(1);
    return std::nullopt;
  }
  std::size_t kaytetty = 1;
  for (int i = 0; i < jatkotavuja; ++i) {
    if (kaytetty >= teksti.size() || tavu(kaytetty) < alin || tavu(kaytetty) > ylin) {
      teksti.remove_prefix(kaytetty);
      return std::nullopt;
    }
    merkki = (merkki << 6) | (tavu(kaytetty) & 0x3F);
    ++kaytetty;
    alin = 0x80;
    ylin = 0xBF;
  }
  teksti.remove_prefix(kaytetty);
  return merkki;
}

}  // namespace

std::string Cp1252Utf8ksi(std::string_view cp1252) {
  std::string utf8;
  utf8.reserve(cp1252.size());
  for (char tavu : cp1252) LisaaUtf8(utf8, Merkki(static_cast<unsigned char>(tavu)));
  return utf8;
}

std::string Utf8Cp1252ksi(std::string_view utf8) {
  std::string cp1252;
  cp1252.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<char32_t> merkki = LueUtf8(utf8);
    cp1252 += merkki ? Cp1252Tavu(*merkki) : Korvaava;
  }
  return cp1252;
}

}  // namespace nopsa
