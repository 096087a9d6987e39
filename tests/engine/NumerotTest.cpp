/*
 * Checks how extended reals become text, how typed text becomes reals or whole numbers, and how
 * reals are rounded to whole ones. The tables that depend on the decimal separator are written
 * once with a point and combined with both separators, so each of their rows runs twice. Some
 * tests change the locale or the rounding mode, which outlive a test, so their fixtures save the
 * old setting in SetUp and put it back in TearDown.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Numerot.h"

namespace nopsa {
namespace {

constexpr Reaali Inf = std::numeric_limits<Reaali>::infinity();
// Used only as an input. NaN is unequal even to itself, so EXPECT_EQ could not check it as a
// result.
constexpr Reaali NaN = std::numeric_limits<Reaali>::quiet_NaN();

// Cases are written with '.'; each runs with both separators.
std::string Erottimella(std::string teksti, char erotin) {
  // Every point is replaced, not just the first, so the faulty "1.2.3" becomes "1,2,3" and still
  // tests two separators. The text is a copy, and with '.' it comes back unchanged.
  for (char& merkki : teksti)
    if (merkki == '.') merkki = erotin;
  return teksti;
}

// The suffix keeps the two runs of a row apart, as googletest wants each name once in a suite. It
// is a word because a test name can't hold a point or a comma.
std::string RivinNimi(const char* nimi, char erotin) {
  return std::string(nimi) + (erotin == ',' ? "_pilkku" : "_piste");
}

struct TTekstiTapaus {
  const char* Nimi;
  Reaali Arvo;
  const char* Odotettu;  // with '.' for the separator
};

using TTekstiParametri = std::tuple<TTekstiTapaus, char>;

class TekstiTesti : public ::testing::TestWithParam<TTekstiParametri> {
 protected:
  TLukumuoto Muoto() const { return {std::get<1>(GetParam())}; }
  Reaali Arvo() const { return std::get<0>(GetParam()).Arvo; }
  std::string Odotettu() const {
    return Erottimella(std::get<0>(GetParam()).Odotettu, std::get<1>(GetParam()));
  }
};

std::string TekstiRivinNimi(const ::testing::TestParamInfo<TTekstiParametri>& rivi) {
  return RivinNimi(std::get<0>(rivi.param).Nimi, std::get<1>(rivi.param));
}

// Sarja must be a fixture taking TTekstiParametri, and Taulu an array of TTekstiTapaus. The 21
// rows of YleisetTapaukset, for example, give 42 tests.
#define NOPSA_TEKSTITAULU(Sarja, Taulu)                                            \
  INSTANTIATE_TEST_SUITE_P(                                                        \
      Tapaukset, Sarja,                                                            \
      ::testing::Combine(::testing::ValuesIn(Taulu), ::testing::Values('.', ',')), \
      TekstiRivinNimi)

// General text: the questions show their operands in it.
class YleinenTekstiTesti : public TekstiTesti {};

// The text has at most 15 significant digits, and zeros at the end of the decimals are dropped, so
// 0.1 + 0.2 shows as 0.3. Rounding comes before the choice of form: 999999999999999.5 rounds up to
// 16 digits and so is written 1E15. On the small side 0.00001 is still written out, and 1E-6 is
// not. A negative zero loses its sign.
const TTekstiTapaus YleisetTapaukset[] = {
    {"Kokonaisluku", 57, "57"},
    {"Negatiivinen", -7, "-7"},
    {"Nolla", 0, "0"},
    {"NegatiivinenNolla", -0.0L, "0"},
    {"Sata", 100, "100"},
    {"Kymmenys", 0.1L, "0.1"},
    {"Puolitoista", -1.5L, "-1.5"},
    {"Summa", 0.1L + 0.2L, "0.3"},
    {"Kolmasosa", 1.0L / 3, "0.333333333333333"},
    {"KaksiKolmasosaa", 2.0L / 3, "0.666666666666667"},
    {"ViisitoistaNumeroa", 123456789012345.0L, "123456789012345"},
    {"PyoristyyEksponenttiin", 999999999999999.5L, "1E15"},
    {"Suuri", 1e15L, "1E15"},
    {"SuuriDesimaaleilla", -1.5e15L, "-1.5E15"},
    {"PieninIlmanEksponenttia", 1e-5L, "0.00001"},
    {"Pieni", 1e-6L, "1E-6"},
    {"PieniNegatiivinen", -2.5e-7L, "-2.5E-7"},
    {"Valtava", LDBL_MAX, "1.18973149535723E4932"},
    {"Aareton", Inf, "INF"},
    {"NegatiivinenAareton", -Inf, "-INF"},
    {"EiLuku", NaN, "NAN"},
};

TEST_P(YleinenTekstiTesti, Teksti) {
  EXPECT_EQ(YleinenTeksti(Arvo(), Muoto()), Odotettu());
}
NOPSA_TEKSTITAULU(YleinenTekstiTesti, YleisetTapaukset);

// Format 0: the answer box and the previous answers of a whole-number series.
class Muoto0Testi : public TekstiTesti {};

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A value below zero keeps its minus
// even when nothing else is left (-0.1 gives -0), but a negative zero does not. Eighteen whole
// digits are still written in full, while 1e30 falls back to the general text.
const TTekstiTapaus Muoto0Tapaukset[] = {
    {"Kokonaisluku", 57, "57"},
    {"Nolla", 0, "0"},
    {"NegatiivinenNolla", -0.0L, "0"},
    {"PuoliYlos", 2.5L, "3"},
    {"PuoliPoispainNollasta", -2.5L, "-3"},
    {"PuoliNollasta", 0.5L, "1"},
    {"AlleNollanPysyyMiinuksena", -0.1L, "-0"},
    {"AllePuolen", 0.4L, "0"},
    {"YhdeksanYlos", 9.5L, "10"},
    // 19 nines read to 18 digits are the half, 17 nines are not.
    {"KahdeksantoistaNumeroaOnPuoli", 0.4999999999999999999L, "1"},
    {"SeitsemantoistaYhdeksikkoa", 0.49999999999999999L, "0"},
    {"EiTuhaterottimia", 1234567.5L, "1234568"},
    {"KahdeksantoistaKokonaista", 999999999999999999.0L, "999999999999999999"},
    {"YliKahdeksantoistaKokonaista", 1e30L, "1E30"},
    {"Valtava", -LDBL_MAX, "-1.18973149535723E4932"},
    {"Aareton", Inf, "INF"},
    {"EiLuku", NaN, "NAN"},
};

TEST_P(Muoto0Testi, Teksti) {
  EXPECT_EQ(Muoto0(Arvo(), Muoto()), Odotettu());
}
NOPSA_TEKSTITAULU(Muoto0Testi, Muoto0Tapaukset);

// Format 0.0: the same to one decimal.
class Muoto00Testi : public TekstiTesti {};

// 2.25 and -7.25 are exact in binary, so they are true halves: rounding to even would give 2.2 and
// -7.2 instead of the expected 2.3 and -7.3. The one decimal is written even when it is zero,
// except where 1e30 and infinity take the general text.
const TTekstiTapaus Muoto00Tapaukset[] = {
    {"Nolla", 0, "0.0"},
    {"Kokonaisluku", 57, "57.0"},
    {"Kymmenys", 0.1L, "0.1"},
    {"PuoliYlos", 2.25L, "2.3"},
    {"PuoliPoispainNollasta", -7.25L, "-7.3"},
    // Stored a hair below the half; the 18-digit form is the half.
    {"TallennettuAllePuolen", 0.15L, "0.2"},
    {"TallennettuAllePuolenToinen", 1.45L, "1.5"},
    {"Sadasosa", 0.05L, "0.1"},
    {"AlleNollanPysyyMiinuksena", -0.04L, "-0.0"},
    {"NegatiivinenSadasosa", -0.05L, "-0.1"},
    {"YhdeksanYlos", 9.95L, "10.0"},
    {"EiTuhaterottimia", -1234567.89L, "-1234567.9"},
    {"YliKahdeksantoistaKokonaista", 1e30L, "1E30"},
    {"Aareton", -Inf, "-INF"},
};

TEST_P(Muoto00Testi, Teksti) {
  EXPECT_EQ(Muoto00(Arvo(), Muoto()), Odotettu());
}
NOPSA_TEKSTITAULU(Muoto00Testi, Muoto00Tapaukset);

// The answer conversion.
struct TLukuTapaus {
  const char* Nimi;
  const char* Teksti;  // with '.' for the separator
  // Empty when the text must be refused, which keeps a refusal apart from a typed 0.
  std::optional<Reaali> Odotettu;
};

using TLukuParametri = std::tuple<TLukuTapaus, char>;

class TekstiLuvuksiTesti : public ::testing::TestWithParam<TLukuParametri> {
 protected:
  char Erotin() const { return std::get<1>(GetParam()); }
  const TLukuTapaus& Tapaus() const { return std::get<0>(GetParam()); }
};

// Spaces and tabs are allowed around the number but not inside it. One digit on either side of the
// separator is enough, and an exponent needs a digit of its own. Hexadecimal, inf and nan are
// refused although strtold reads them. So are values outside the extended range: 1e5000 must not
// become infinity, nor 1e-5000 zero.
const TLukuTapaus LukuTapaukset[] = {
    {"Kokonaisluku", "57", 57},
    {"TyhjatYmparilla", "  57  ", 57},
    {"Sarkaimet", "\t-2.5\t", -2.5L},
    {"Plus", "+3", 3},
    {"MiinusNolla", "-0", 0},
    {"VainDesimaalit", ".5", 0.5L},
    {"ErotinLopussa", "5.", 5},
    {"Eksponentti", "1e3", 1000},
    {"IsoEksponenttiEtumerkilla", "1E+3", 1000},
    {"NegatiivinenEksponentti", "2.5e-1", 0.25L},
    {"DesimaalitJaEksponentti", "-1.5E2 ", -150},
    {"Tyhja", "", std::nullopt},
    {"PelkatTyhjat", "   ", std::nullopt},
    {"PelkkaErotin", ".", std::nullopt},
    {"PelkkaPlus", "+", std::nullopt},
    {"PelkkaMiinus", "-", std::nullopt},
    {"EksponenttiIlmanNumeroita", "1e", std::nullopt},
    {"EksponentinEtumerkkiIlmanNumeroita", "1e+", std::nullopt},
    {"EksponenttiIlmanMantissaa", "e5", std::nullopt},
    {"KaksiErotinta", "1.2.3", std::nullopt},
    {"TyhjaKeskella", "1 2", std::nullopt},
    {"TyhjaEnnenEksponenttia", "1 e3", std::nullopt},
    {"KaksiEtumerkkia", "+-1", std::nullopt},
    {"KirjainPerassa", "12a", std::nullopt},
    {"Kirjaimet", "abc", std::nullopt},
    {"Heksa", "0x10", std::nullopt},
    {"Aareton", "inf", std::nullopt},
    {"EiLuku", "nan", std::nullopt},
    {"YliAlueen", "1e5000", std::nullopt},
    {"AlleAlueen", "1e-5000", std::nullopt},
};

TEST_P(TekstiLuvuksiTesti, Muunnos) {
  const std::optional<Reaali> tulos =
      TekstiLuvuksi(Erottimella(Tapaus().Teksti, Erotin()), {Erotin()});
  // ASSERT ends the test on a mismatch, so below this line both values are present or both are
  // missing, and the expected one can be read whenever tulos holds something.
  ASSERT_EQ(tulos.has_value(), Tapaus().Odotettu.has_value());
  if (tulos) {
    EXPECT_EQ(*tulos, *Tapaus().Odotettu);
  }
}

INSTANTIATE_TEST_SUITE_P(Tapaukset, TekstiLuvuksiTesti,
                         ::testing::Combine(::testing::ValuesIn(LukuTapaukset),
                                            ::testing::Values('.', ',')),
                         [](const ::testing::TestParamInfo<TLukuParametri>& rivi) {
                           return RivinNimi(std::get<0>(rivi.param).Nimi, std::get<1>(rivi.param));
                         });

// "2.5" is not a number in a comma locale, nor "2,5" in a point locale.
TEST(ErotinTesti, ToinenErotinEiKelpaa) {
  for (const auto& [erotin, toinen] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
    const TLukumuoto muoto{erotin};
    for (const char* teksti : {"2.5", ".5", "5.", "-1.5E2"}) {
      // Shows that the text is good with its own separator, so the refusal on the next line can
      // only come from the other one.
      EXPECT_TRUE(TekstiLuvuksi(Erottimella(teksti, erotin), muoto).has_value()) << teksti;
      EXPECT_FALSE(TekstiLuvuksi(Erottimella(teksti, toinen), muoto).has_value()) << teksti;
    }
  }
}

// The answer must be the same extended value as the C library reads, to the
// last bit, or an answer typed with all its digits could be marked wrong.
TEST(ErotinTesti, TekstiLuvuksiOnTasmalleenCKirjastonArvo) {
  // The last two lie far outside the range of double: a detour through it would turn 1e-4000 into
  // 0 and 7e4931 into infinity. For 0.1 it would lose the last bits.
  for (const char* teksti : {"0.1", "3.14159265358979323846264", "123456.7", "1e-4000", "7e4931"}) {
    const std::optional<Reaali> tulos = TekstiLuvuksi(Erottimella(teksti, ','), {','});
    ASSERT_TRUE(tulos.has_value()) << teksti;
    // strtold follows the locale of the process, so it reads the point form rightly only while
    // LC_NUMERIC uses a point. EXPECT_EQ compares without any tolerance.
    EXPECT_EQ(*tulos, std::strtold(teksti, nullptr)) << teksti;
  }
}

// The windowing library sets the C locale from the user's environment; the
// number texts must not follow it.
class ProsessinLokaaliTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null name only asks for the current locale. The answer is copied because a later setlocale
    // may overwrite the text it points to.
    alkuperainen_ = std::setlocale(LC_NUMERIC, nullptr);
    // The name of glibc (the tests make that locale themselves), then the
    // ones Windows knows its built-in Finnish locale by.
    for (const char* nimi : {"fi_FI.UTF-8", "fi-FI", "Finnish_Finland.1252"})
      if (std::setlocale(LC_NUMERIC, nimi) != nullptr) return;
    // Reached only when every name was refused, and a refused name leaves the locale as it was.
    // The skip keeps the test body from running under a point locale, where it would prove
    // nothing.
    GTEST_SKIP() << "no Finnish locale installed";
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, alkuperainen_.c_str()); }

 private:
  std::string alkuperainen_;
};

TEST_F(ProsessinLokaaliTesti, PisteErotinPysyyPisteena) {
  const TLukumuoto piste{'.'};
  EXPECT_EQ(YleinenTeksti(2.5L, piste), "2.5");
  EXPECT_EQ(Muoto00(2.25L, piste), "2.3");
  EXPECT_EQ(TekstiLuvuksi("2.5", piste), std::optional<Reaali>(2.5L));
  // The locale in force writes its decimals with a comma, yet the comma is refused, because the
  // TLukumuoto given asks for a point.
  EXPECT_FALSE(TekstiLuvuksi("2,5", piste).has_value());
}

// Nearest integer and truncation.
class PyoristysTesti : public ::testing::Test {
 protected:
  void SetUp() override { alkuperainen_ = std::fegetround(); }
  void TearDown() override { std::fesetround(alkuperainen_); }

 private:
  int alkuperainen_ = FE_TONEAREST;
};

TEST_F(PyoristysTesti, LahinVieParillisenPuoleen) {
  // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, unlike Muoto0, which writes
  // 2.5 as 3. The row -0.4 doesn't test the sign of the zero, since -0 and 0 compare equal.
  const std::pair<Reaali, Reaali> tapaukset[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {2.4L, 2},
      {2.6L, 3},
      {-0.4L, 0},
      {-3.5L, -4},
      // Only the extended real holds this half.
      {4503599627370496.5L, 4503599627370496.0L},
  };
  // The result must not depend on the mode in force: a rounding that followed FE_UPWARD would take
  // 2.4 to 3.
  for (const int tila : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(tila);
    for (const auto& [arvo, odotettu] : tapaukset)
      EXPECT_EQ(Lahin(arvo), odotettu) << arvo << " rounding mode " << tila;
  }
}

TEST_F(PyoristysTesti, KatkaiseLeikkaaNollaaKohti) {
  EXPECT_EQ(Katkaise(2.7L), 2);
  // Tells truncation from rounding down, which would give -3.
  EXPECT_EQ(Katkaise(-2.7L), -2);
  EXPECT_EQ(Katkaise(-0.5L), 0);
  EXPECT_EQ(Katkaise(7), 7);
}

// The stored-score conversion.
struct TKokonaislukuTapaus {
  const char* Nimi;
  const char* Teksti;
  // Empty when EMuunnosVirhe must be thrown: this conversion returns a plain number, so unlike
  // TekstiLuvuksi it has no empty result to refuse with.
  std::optional<std::int32_t> Odotettu;
};

class TekstiKokonaisluvuksiTesti : public ::testing::TestWithParam<TKokonaislukuTapaus> {};

// Stricter about blanks than TekstiLuvuksi: only spaces in front are allowed, no tab there and
// nothing after the number. A hexadecimal number takes no sign and has the same upper limit, so
// $80000000 is refused instead of wrapping to the smallest negative number. The long row of nines
// doesn't fit in 64 bits either, so a check made only after reading into a wider integer would not
// be enough.
const TKokonaislukuTapaus KokonaislukuTapaukset[] = {
    {"Nolla", "0", 0},
    {"Luku", "123", 123},
    {"EtunollatKelpaavat", "007", 7},
    {"TyhjatEdessa", "  42", 42},
    {"Plus", "+7", 7},
    {"Miinus", "-7", -7},
    {"Suurin", "2147483647", 2147483647},
    {"Pienin", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"Heksa", "$FF", 255},
    {"HeksaPienilla", " $7fffffff", 2147483647},
    {"Tyhja", "", std::nullopt},
    {"PelkatTyhjat", "  ", std::nullopt},
    {"TyhjaPerassa", "12 ", std::nullopt},
    {"SarkainEdessa", "\t5", std::nullopt},
    {"TyhjaEtumerkinJalkeen", "+ 5", std::nullopt},
    {"Kirjaimet", "abc", std::nullopt},
    {"Desimaaliluku", "1.5", std::nullopt},
    {"Eksponentti", "1e3", std::nullopt},
    {"PelkkaEtumerkki", "-", std::nullopt},
    {"PelkkaDollari", "$", std::nullopt},
    {"NegatiivinenHeksa", "-$1", std::nullopt},
    {"HeksaEtumerkilla", "$-1", std::nullopt},
    {"YliSuurimman", "2147483648", std::nullopt},
    {"AllePienimman", "-2147483649", std::nullopt},
    {"HeksaYliSuurimman", "$80000000", std::nullopt},
    {"Pitka", "99999999999999999999999999", std::nullopt},
};

TEST_P(TekstiKokonaisluvuksiTesti, Muunnos) {
  const TKokonaislukuTapaus& tapaus = GetParam();
  if (tapaus.Odotettu) {
    EXPECT_EQ(TekstiKokonaisluvuksi(tapaus.Teksti), *tapaus.Odotettu);
  } else {
    EXPECT_THROW(TekstiKokonaisluvuksi(tapaus.Teksti), EMuunnosVirhe);
  }
}

INSTANTIATE_TEST_SUITE_P(Tapaukset, TekstiKokonaisluvuksiTesti,
                         ::testing::ValuesIn(KokonaislukuTapaukset),
                         [](const ::testing::TestParamInfo<TKokonaislukuTapaus>& rivi) {
                           return std::string(rivi.param.Nimi);
                         });

TEST(TekstiKokonaisluvuksiViesti, NimeaaHylatynTekstin) {
  try {
    TekstiKokonaisluvuksi("abc");
    // Without this line the test would pass when nothing is thrown, as the check of the message is
    // only in the handler.
    FAIL() << "no failure raised";
  } catch (const EMuunnosVirhe& virhe) {
    // STREQ compares the characters, where EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(virhe.what(), "'abc' ei ole kelvollinen kokonaisluku");
  }
}

}  // namespace
}  // namespace nopsa
