/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. One table of
 * pairs is run through each direction, and a separate test sends every byte value there and back.
 * A second table goes only from UTF-8 to bytes, because what it holds has no byte form and ends as
 * question marks, which can't be turned back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Merkisto.h"

namespace nopsa {
namespace {

struct TMerkkiTapaus {
  const char* Nimi;
  std::string Cp1252;
  std::string Utf8;
};

class MerkistoTesti : public ::testing::TestWithParam<TMerkkiTapaus> {};

const TMerkkiTapaus MerkkiTapaukset[] = {
    {"Ascii", "Pekka 12", "Pekka 12"},
    {"Aakkoset", "\xE4\xF6\xE5\xC4\xD6\xC5", "äöåÄÖÅ"},
    {"Latin1", "\xE9\xA0\xFF", "é\u00A0ÿ"},
    {"Euro", "\x80", "€"},
    {"Zeta", "\x8E\x9E", "Žž"},
    {"Lainausmerkit", "\x84\x93\x94\x96", "„“”–"},
    {"ViimeinenTaulussa", "\x9F", "Ÿ"},
    // The bytes Windows-1252 leaves undefined stay as control characters.
    {"Maarittelemattomat", "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    {"Tyhja", "", ""},
};

TEST_P(MerkistoTesti, Cp1252Utf8ksi) {
  EXPECT_EQ(Cp1252Utf8ksi(GetParam().Cp1252), GetParam().Utf8);
}
TEST_P(MerkistoTesti, Utf8Cp1252ksi) {
  EXPECT_EQ(Utf8Cp1252ksi(GetParam().Utf8), GetParam().Cp1252);
}

INSTANTIATE_TEST_SUITE_P(Tapaukset, MerkistoTesti, ::testing::ValuesIn(MerkkiTapaukset),
                         [](const ::testing::TestParamInfo<TMerkkiTapaus>& rivi) {
                           return std::string(rivi.param.Nimi);
                         });

// A list file read and written again keeps every byte, whatever it holds.
TEST(Merkisto, JokainenTavuSailyy) {
  std::string kaikki;
  // The counter is an int because an unsigned char would wrap to 0 before 256 and the loop would
  // never end. Byte 0 is appended like the others, as std::string keeps its own length.
  for (int tavu = 0; tavu < 256; ++tavu) kaikki += static_cast<char>(tavu);
  EXPECT_EQ(Utf8Cp1252ksi(Cp1252Utf8ksi(kaikki)), kaikki);
}

// The source text comes first here and the expected bytes second, the reverse of TMerkkiTapaus.
// Both are strings, so a swapped row would still compile.
struct TKorvausTapaus {
  const char* Nimi;
  std::string Utf8;
  std::string Cp1252;
};

class KorvausTesti : public ::testing::TestWithParam<TKorvausTapaus> {};

// A sequence cut short after a valid start gives one question mark: E2 82 becomes one. Bytes that
// can't belong together give one each, so ED A0 80 becomes three and F4 90 80 80 four.
const TKorvausTapaus KorvausTapaukset[] = {
    {"PuolanL", "ł", "?"},
    {"Kiina", "Ä中Ö", "\xC4?\xD6"},
    {"Hymio", "a😀b", "a?b"},
    // C1 controls other than the five undefined bytes have no byte of their own.
    {"MuuOhjausmerkki", "\u0080\u0085", "??"},
    {"IrrallinenJatkotavu", "a\x80z", "a?z"},
    {"KatkennutMerkki", "a\xE2\x82z", "a?z"},
    {"KatkennutLopussa", "a\xE2\x82", "a?"},
    {"Ylipitka", "\xC0\xAF", "??"},
    {"Sijaismerkki", "\xED\xA0\x80", "???"},
    {"YliUnicoden", "\xF4\x90\x80\x80", "????"},
    {"KelvotonTavu", "\xFF", "?"},
};

TEST_P(KorvausTesti, Utf8Cp1252ksi) {
  EXPECT_EQ(Utf8Cp1252ksi(GetParam().Utf8), GetParam().Cp1252);
}

INSTANTIATE_TEST_SUITE_P(Tapaukset, KorvausTesti, ::testing::ValuesIn(KorvausTapaukset),
                         [](const ::testing::TestParamInfo<TKorvausTapaus>& rivi) {
                           return std::string(rivi.param.Nimi);
                         });

}  // namespace
}  // namespace nopsa
