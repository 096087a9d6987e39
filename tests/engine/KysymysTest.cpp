/*
 * Tests the question generator from two sides. Tables of scripted draws pin the exact text, the
 * answer and the range of each draw, while random runs push many settings through rules that a
 * question has to obey. Both sides share a fixture base that holds the question state: a test
 * picks series, operation and settings there, UusiKysymys writes operands and texts into it, and
 * OikeaVastaus works out the answer from the same state, so it is called after the question is
 * made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SkriptattuSatunnainen.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"

namespace nopsa {
namespace {

using testi::TSkriptattuSatunnainen;

// Marks a field the generator must not touch.
constexpr const char* Ennallaan = "ennallaan";

// Has no gtest parent of its own, so the plain and the parameterised fixtures can each inherit it
// beside their gtest class without ending up with two test bases.
class KysymysPohja {
 protected:
  void Alusta() {
    OletusNumeroita(tila);
    // With the marker in all five texts, a field that was written as empty can be told from one
    // that was never written.
    tila.YhteenTeksti = tila.VahennysTeksti = tila.KertoTeksti = tila.JakoTeksti = Ennallaan;
    tila.KysymysTeksti = Ennallaan;
  }

  static TSkriptattuSatunnainen Skripti(const std::vector<std::uint32_t>& arvonnat) {
    TSkriptattuSatunnainen r;
    for (std::uint32_t arvo : arvonnat) r.Lisaa({arvo});
    return r;
  }

  std::string& Lausekekentta(TLaskuLaji laji) {
    switch (laji) {
      case llYhteen:
        return tila.YhteenTeksti;
      case llVahennys:
        return tila.VahennysTeksti;
      case llKerto:
        return tila.KertoTeksti;
      // llJako and any value outside the four operations both end up here, so callers have to pass
      // a real operation.
      default:
        return tila.JakoTeksti;
    }
  }

  TKysymysTila tila;
};

class KysymysTesti : public KysymysPohja, public ::testing::Test {
 protected:
  void SetUp() override { Alusta(); }
};

// Exact questions from scripted draws.

using TAsetus = void (*)(TKysymysTila&);

// One scripted question: the settings, the values handed out, and the expected ranges, text and
// answer. arvonnat and kysytyt run in parallel, entry i of the first being the reply to R(n) with
// entry i of the second as n, so a change in the order of draws means changing both lists.
struct TTapaus {
  const char* nimi;
  TSarja sarja;
  TLaskuLaji laji;
  std::int32_t tehtava;
  TAsetus asetus;  // settings beyond the defaults, or nullptr
  std::vector<std::uint32_t> arvonnat;
  std::vector<std::uint32_t> kysytyt;  // the n of each R(n), in order
  std::string lauseke;
  Reaali vastaus;
  // Decimal separator passed to UusiKysymys; rows that leave it out use a point.
  char erotin = '.';
};

// gtest finds this overload by argument lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const TTapaus& tapaus, std::ostream* os) {
  *os << tapaus.nimi;
}

class TarkkaKysymys : public KysymysPohja, public ::testing::TestWithParam<TTapaus> {
 protected:
  void SetUp() override { Alusta(); }
};

// Runs one table row from settings to answer. The sentinel operands are written after the row's
// own settings and just before the question, so any change in them comes from the generator.
TEST_P(TarkkaKysymys, LausekeVastausJaArvonnat) {
  const TTapaus& t = GetParam();
  tila.Sarja = t.sarja;
  tila.LaskuLaji = t.laji;
  tila.TehtavanNumero = t.tehtava;
  if (t.asetus != nullptr) t.asetus(tila);
  // A TV or drill question leaves the IM operands alone, and the other way round.
  tila.Luvut = {0, 91, 92, 93, 94, 95};
  const auto luvutEnnen = tila.Luvut;
  tila.Luku1 = 81;
  tila.Luku2 = 82;
  TSkriptattuSatunnainen r = Skripti(t.arvonnat);

  UusiKysymys(tila, r, {t.erotin});

  // The ranges are compared as well as the text, because a wrong range could still give the right
  // text when the scripted value happens to fit it. Jaljella then shows that no scripted value was
  // left over.
  EXPECT_EQ(r.kysytyt, t.kysytyt);
  EXPECT_EQ(r.Jaljella(), 0u);
  EXPECT_EQ(Lausekekentta(t.laji), t.lauseke);
  for (TLaskuLaji muu : {llYhteen, llVahennys, llKerto, llJako}) {
    if (muu != t.laji) {
      EXPECT_EQ(Lausekekentta(muu), Ennallaan) << int{muu};
    }
  }
  EXPECT_EQ(tila.KysymysTeksti, std::to_string(t.tehtava) + ". Paljonko on " + t.lauseke + " ?");
  // The pairs named here have to leave Luvut as it was. Any other pairing, such as the drill
  // series with addition, is drawn as an IM question and has to leave Luku1 and Luku2 at 81 and
  // 82.
  if (t.sarja == srTV || (t.sarja == srKerto && t.laji == llKerto)) {
    EXPECT_EQ(tila.Luvut, luvutEnnen);
  } else {
    EXPECT_EQ(tila.Luku1, 81);
    EXPECT_EQ(tila.Luku2, 82);
  }
  // Called after the operand checks, since OikeaVastaus may itself turn zero operands into ones.
  // The tolerance is there for decimals such as 7.3, which have no exact binary form.
  EXPECT_NEAR(static_cast<double>(OikeaVastaus(tila)), static_cast<double>(t.vastaus), 1e-9);
}

// gtest builds test names from this, so the names within one table have to be unique and made of
// ASCII letters and digits.
std::string TapauksenNimi(const ::testing::TestParamInfo<TTapaus>& tieto) {
  return tieto.param.nimi;
}

std::vector<std::uint32_t> Toistettu(std::uint32_t arvo, std::size_t kertaa) {
  // The parentheses matter: braces would select the initializer-list constructor instead of a
  // count and a value.
  return std::vector<std::uint32_t>(kertaa, arvo);
}

// Digit counts of one operation's five operands.
template <TLaskuLaji Laji, int N1, int N2, int N3 = 0, int N4 = 0, int N5 = 0>
void Numerot(TKysymysTila& tila) {
  // Slot 0 is filler, so that N1 lands at index 1. Each instance is an ordinary function, so its
  // address fits TAsetus and can stand directly in a table row.
  tila.Numeroita[Laji] = {0, N1, N2, N3, N4, N5};
}

// Addition and subtraction rows sum five draws per operand, with the task number as the range: 1,
// 2, 3, 4, 5 gives 15. Subtraction adds both sums for its left side, so sums 3 and 4 ask 7 - 4 and
// the result cannot be negative. Multiplication and division use half the task number as the
// range, ties going to even (3 and 5 give 2, 7 gives 4), and add 1 to each draw. Division
// multiplies the two for its dividend: 3 * 4 = 12, asked as 12 / 4.
const TTapaus TVTapaukset[] = {
    {"YhteenEnsimmainen", srTV, llYhteen, 1, nullptr, Toistettu(0, 10), Toistettu(1, 10), "0 + 0",
     0},
    {"VahennysEnsimmainen", srTV, llVahennys, 1, nullptr, Toistettu(0, 10), Toistettu(1, 10),
     "0 - 0", 0},
    // The integer nearest to 0.5 is the even 0, and R(0) is 0.
    {"KertoEnsimmainen", srTV, llKerto, 1, nullptr, {0, 0}, {0, 0}, "1 * 1", 1},
    {"JakoEnsimmainen", srTV, llJako, 1, nullptr, {0, 0}, {0, 0}, "1 / 1", 1},
    {"KertoT3", srTV, llKerto, 3, nullptr, {1, 0}, {2, 2}, "2 * 1", 2},
    {"KertoT5", srTV, llKerto, 5, nullptr, {1, 1}, {2, 2}, "2 * 2", 4},
    {"KertoT7", srTV, llKerto, 7, nullptr, {3, 0}, {4, 4}, "4 * 1", 4},
    {"Yhteen",
     srTV,
     llYhteen,
     10,
     nullptr,
     {1, 2, 3, 4, 5, 9, 0, 0, 0, 1},
     Toistettu(10, 10),
     "15 + 10",
     25},
    {"Vahennys7Miinus4",
     srTV,
     llVahennys,
     2,
     nullptr,
     {1, 1, 1, 0, 0, 1, 1, 1, 1, 0},
     Toistettu(2, 10),
     "7 - 4",
     3},
    {"Jako12Per4", srTV, llJako, 7, nullptr, {2, 3}, {4, 4}, "12 / 4", 3},
};
INSTANTIATE_TEST_SUITE_P(TV, TarkkaKysymys, ::testing::ValuesIn(TVTapaukset), TapauksenNimi);

// Gives a single draw R(10) to which 1 is added, so a draw of 0 asks 7 * 1 and a draw of 9 asks 7
// * 10.
void Taulu7Enintaan10(TKysymysTila& tila) {
  tila.HarjoiteltavaTaulu = 7;
  tila.KerrottavanMaksimi = 10;
}

const TTapaus HarjoitusTapaukset[] = {
    {"Pienin", srKerto, llKerto, 4, Taulu7Enintaan10, {0}, {10}, "7 * 1", 7},
    {"Suurin", srKerto, llKerto, 4, Taulu7Enintaan10, {9}, {10}, "7 * 10", 70},
};
INSTANTIATE_TEST_SUITE_P(Kertoharjoitus, TarkkaKysymys, ::testing::ValuesIn(HarjoitusTapaukset),
                         TapauksenNimi);

// Operands are drawn from first to last, and one with digit count 0 takes no draw. One to four
// digits use R(10) to R(10000); five digits use R(1000) and R(100) joined, so 123 and 45 give
// 12345. A decimal adds a draw R(9) for tenths 1 to 9: 7 and then 2 give 7.3. An allowed minus
// adds a draw R(2), where 0 negates and 1 leaves the operand positive.
const TTapaus YhteenTapaukset[] = {
    {"Oletus", srIM, llYhteen, 1, nullptr, {3, 7, 1}, {10, 10, 10}, "3 + 7 + 1", 11},
    {"DesimaaliPilkulla",
     srIM,
     llYhteen,
     1,
     [](TKysymysTila& t) {
       Numerot<llYhteen, 1, 1>(t);
       t.Desimaali[llYhteen][1] = true;
     },
     {7, 2, 2},
     {10, 9, 10},
     "7,3 + 2",
     9.3L,
     ','},
    {"DesimaaliJaNegatoituPilkulla",
     srIM,
     llYhteen,
     1,
     [](TKysymysTila& t) {
       Numerot<llYhteen, 1, 1>(t);
       t.Desimaali[llYhteen][1] = true;
       t.Miinus[llYhteen][2] = true;
     },
     {7, 2, 2, 0},
     {10, 9, 10, 2},
     "7,3 + -2",
     5.3L,
     ','},
    {"MiinusEiOsu",
     srIM,
     llYhteen,
     1,
     [](TKysymysTila& t) {
       Numerot<llYhteen, 1, 1>(t);
       t.Miinus[llYhteen][2] = true;
     },
     {7, 2, 1},
     {10, 10, 2},
     "7 + 2",
     9},
    {"NegatoituNollaOnNolla",
     srIM,
     llYhteen,
     1,
     [](TKysymysTila& t) {
       // The sign draw is made even for a drawn 0 and here asks for a minus, yet the text has to
       // read 0 and not -0.
       Numerot<llYhteen, 1, 1>(t);
       t.Miinus[llYhteen][2] = true;
     },
     {4, 0, 0},
     {10, 10, 2},
     "4 + 0",
     4},
    {"ViisinumeroinenArvonaan",
     srIM,
     llYhteen,
     1,
     Numerot<llYhteen, 5, 1>,
     {0, 57, 3},
     {1000, 100, 10},
     "57 + 3",
     60},
    {"KaikkiKoot",
     srIM,
     llYhteen,
     1,
     Numerot<llYhteen, 2, 3, 4, 5, 1>,
     {12, 345, 6789, 123, 45, 9},
     {100, 1000, 10000, 1000, 100, 10},
     "12 + 345 + 6789 + 12345 + 9",
     19500},
    {"KayttamatonValissa",
     srIM,
     llYhteen,
     1,
     Numerot<llYhteen, 1, 0, 1>,
     {3, 4},
     {10, 10},
     "3 + 4",
     7},
    // The drill series and no series draw the other operations as IM questions.
    {"KertoharjoituksessaIM",
     srKerto,
     llYhteen,
     1,
     nullptr,
     {3, 7, 1},
     {10, 10, 10},
     "3 + 7 + 1",
     11},
};
INSTANTIATE_TEST_SUITE_P(IMYhteen, TarkkaKysymys, ::testing::ValuesIn(YhteenTapaukset),
                         TapauksenNimi);

void AlleNollan(TKysymysTila& tila) {
  tila.AlleNollan = true;
}

// A pass draws all its operands before the result is tested, and a negative result throws the
// whole pass away, not just the last operand. With AlleNollan set the first pass stands. In
// EnsimmainenPoisRajaan 3 - 4 is dropped and 6 - 2 is kept.
const TTapaus VahennysTapaukset[] = {
    // 2 - 5 - 0 falls below 0 and is drawn again; 5 - 5 - 0 reaches 0 exactly.
    {"HylkaaJaHyvaksyyNollan",
     srIM,
     llVahennys,
     1,
     nullptr,
     {2, 5, 0, 5, 5, 0},
     Toistettu(10, 6),
     "5 - 5 - 0",
     0},
    {"AlleNollanKelpaa", srIM, llVahennys, 1, AlleNollan, {3, 4, 5}, {10, 10, 10}, "3 - 4 - 5", -6},
    {"Desimaali",
     srIM,
     llVahennys,
     1,
     [](TKysymysTila& t) {
       Numerot<llVahennys, 1, 1>(t);
       t.Desimaali[llVahennys][2] = true;
     },
     {5, 3, 2},
     {10, 10, 9},
     "5 - 3.3",
     1.7L},
    // Without operand 1 the question starts from operand 2, and so does its answer.
    {"EnsimmainenPoisAlleNollan",
     srIM,
     llVahennys,
     1,
     [](TKysymysTila& t) {
       Numerot<llVahennys, 0, 1, 1>(t);
       t.AlleNollan = true;
     },
     {3, 4},
     {10, 10},
     "3 - 4",
     -1},
    {"EnsimmainenPoisRajaan",
     srIM,
     llVahennys,
     1,
     Numerot<llVahennys, 0, 1, 1>,
     {3, 4, 6, 2},
     Toistettu(10, 4),
     "6 - 2",
     4},
    // Under the old rule (0 - 5 - 3.2) no pass could ever be accepted here.
    {"EnsimmainenPoisDesimaalilla",
     srIM,
     llVahennys,
     1,
     [](TKysymysTila& t) {
       Numerot<llVahennys, 0, 1, 1>(t);
       t.Desimaali[llVahennys][3] = true;
     },
     {5, 3, 1},
     {10, 10, 9},
     "5 - 3.2",
     1.8L},
    {"IlmanSarjaaIM",
     srEiValittu,
     llVahennys,
     1,
     AlleNollan,
     {3, 4, 5},
     {10, 10, 10},
     "3 - 4 - 5",
     -6},
};
INSTANTIATE_TEST_SUITE_P(IMVahennys, TarkkaKysymys, ::testing::ValuesIn(VahennysTapaukset),
                         TapauksenNimi);

// A factor drawn as 0 becomes 1, so the product cannot collapse to 0. The two parts of a
// five-digit factor are written one after the other: 0 and 57 read 057 while the value is 57, so
// 057 * 3 is 171. Addition shows the same two draws as 57.
const TTapaus KertoTapaukset[] = {
    {"ArvottuNollaOnYksi", srIM, llKerto, 1, nullptr, {0, 6}, {10, 10}, "1 * 6", 6},
    {"KayttamatonValissa",
     srIM,
     llKerto,
     1,
     Numerot<llKerto, 1, 0, 1>,
     {4, 5},
     {10, 10},
     "4 * 5",
     20},
    {"Negatoitu",
     srIM,
     llKerto,
     1,
     [](TKysymysTila& t) {
       Numerot<llKerto, 2, 1>(t);
       t.Miinus[llKerto][2] = true;
     },
     {12, 3, 0},
     {100, 10, 2},
     "12 * -3",
     -36},
    {"Viisinumeroinen057",
     srIM,
     llKerto,
     1,
     Numerot<llKerto, 5, 1>,
     {0, 57, 3},
     {1000, 100, 10},
     "057 * 3",
     171},
    {"ViisinumeroinenNollat",
     srIM,
     llKerto,
     1,
     Numerot<llKerto, 5, 1>,
     {0, 0, 3},
     {1000, 100, 10},
     "1 * 3",
     3},
    {"ViisinumeroinenNegatoitu",
     srIM,
     llKerto,
     1,
     [](TKysymysTila& t) {
       // The sign is drawn after both parts of the five-digit factor and before the next operand:
       // 0 and 57, then 0 for minus, then 3.
       Numerot<llKerto, 5, 1>(t);
       t.Miinus[llKerto][1] = true;
     },
     {0, 57, 0, 3},
     {1000, 100, 2, 10},
     "-057 * 3",
     -171},
};
INSTANTIATE_TEST_SUITE_P(IMKerto, TarkkaKysymys, ::testing::ValuesIn(KertoTapaukset),
                         TapauksenNimi);

// Division is drawn from the last operand back to the dividend. In KolmeOperandia the 2 is operand
// 3, the next 2 makes operand 2 into 2 * 2 = 4, and 11 makes the dividend 4 * 2 * 11 = 88. The
// dividend is thus a multiple of all the divisors, and in these rows the last multiplier is the
// answer. Ranges are 8, 98, 998 and 9998 for one to four digits. The parts of a five-digit
// dividend are joined without padding, so 1 and 2 make 12, not 102.
const TTapaus JakoTapaukset[] = {
    {"Oletus", srIM, llJako, 1, nullptr, {3, 2}, {8, 8}, "6 / 3", 2},
    // Attempts with a product of 0 or of 8 and more are drawn again.
    {"HylatytYritykset", srIM, llJako, 1, nullptr, {0, 3, 3, 0, 2}, Toistettu(8, 5), "6 / 3", 2},
    // A divisor of 6 leaves no multiple below 8: it is stepped down to 1.
    {"SuuriJakajaPienenee", srIM, llJako, 1, nullptr, {6, 3}, {8, 8}, "3 / 1", 3},
    {"KolmeOperandia",
     srIM,
     llJako,
     1,
     Numerot<llJako, 2, 1, 1>,
     {2, 2, 11},
     {8, 8, 98},
     "88 / 4 / 2",
     11},
    // Every later operand is stepped down in turn; the question shows the final values.
    {"ViisiOperandiaPienenevat",
     srIM,
     llJako,
     1,
     Numerot<llJako, 1, 1, 1, 1, 1>,
     {6, 1, 1, 1, 1, 1, 5},
     {8, 8, 4, 4, 8, 8, 8},
     "5 / 1",
     5},
    // Long step-downs: L5 stops at 7 (7 * 7 = 49); L5 goes to 1 and L4 stops at 7;
    // L5 goes to 1 and L4 from 9000 to 2; operands 2 and 3 become the products.
    {"ViimeinenPieneneeKeskelle",
     srIM,
     llJako,
     1,
     Numerot<llJako, 4, 2, 0, 0, 3>,
     {900, 1, 2},
     {998, 98, 9998},
     "4802 / 49 / 7 / 7",
     2},
    {"NeljasPieneneeKeskelle",
     srIM,
     llJako,
     1,
     Numerot<llJako, 4, 2, 0, 3, 3>,
     {900, 1, 2, 1, 3},
     {998, 998, 98, 98, 9998},
     "7203 / 49 / 7 / 7",
     3},
    {"NeljasPieneneeKahteen",
     srIM,
     llJako,
     1,
     Numerot<llJako, 4, 1, 0, 4, 4>,
     {3000, 3, 1, 10},
     {9998, 9998, 8, 9998},
     "160 / 4 / 2 / 2",
     10},
    {"JaettavanVuoroPienentaa",
     srIM,
     llJako,
     1,
     Numerot<llJako, 2, 0, 0, 0, 3>,
     {900, 3},
     {998, 98},
     "81 / 3 / 3 / 3",
     3},
    {"YkkosetPoisPaitsiToinen",
     srIM,
     llJako,
     1,
     Numerot<llJako, 1, 1, 1>,
     {1, 0, 1, 7},
     Toistettu(8, 4),
     "7 / 1",
     7},
    {"MiinusYksiNakyy",
     srIM,
     llJako,
     1,
     [](TKysymysTila& t) {
       // Operand 3 is drawn as 1 and negated by the sign draw 0. Operand 2 is then 3 * -1 = -3,
       // and the dividend is 2 times their product 3, which is 6. A plain 1 in operand 3 would be
       // left out of the text, but -1 is shown.
       Numerot<llJako, 1, 1, 1>(t);
       t.Miinus[llJako][3] = true;
     },
     {1, 0, 3, 2},
     {8, 2, 8, 8},
     "6 / -3 / -1",
     2},
    // A drawn 0 of the last operand becomes 1, and -1 by a further sign draw.
    {"ViimeisenNollaMiinusYkkoseksi",
     srIM,
     llJako,
     1,
     [](TKysymysTila& t) {
       Numerot<llJako, 1, 0, 0, 0, 1>(t);
       t.Miinus[llJako][5] = true;
     },
     {0, 1, 0, 5},
     {8, 2, 2, 8},
     "-5 / 1 / -1",
     5},
    {"MyohempiViisinumeroinenOnYksi", srIM, llJako, 1, Numerot<llJako, 1, 5>, {4}, {8}, "4 / 1", 4},
    {"MyohempiViisinumeroinenMiinusYksi",
     srIM,
     llJako,
     1,
     [](TKysymysTila& t) {
       // A divisor set to five digits takes no digit draw: it is 1, or -1 when its sign draw is 0.
       // The remaining draw 4 then gives -4 / -1.
       Numerot<llJako, 1, 5>(t);
       t.Miinus[llJako][2] = true;
     },
     {0, 4},
     {2, 8},
     "-4 / -1",
     4},
    {"ViisinumeroinenJaettavaYliRajan",
     srIM,
     llJako,
     1,
     Numerot<llJako, 5, 1>,
     {3, 999, 99, 1, 2},
     {8, 1000, 100, 1000, 100},
     "36 / 3",
     12},
    // A drawn 0 is drawn again: as the dividend 1 it would give 1 / 3.
    {"ViisinumeroinenJaettavaNolla",
     srIM,
     llJako,
     1,
     Numerot<llJako, 5, 1>,
     {3, 0, 0, 1, 2},
     {8, 1000, 100, 1000, 100},
     "36 / 3",
     12},
    // The bound holds for the size of a negative dividend too.
    {"ViisinumeroinenJaettavaNegatiivinen",
     srIM,
     llJako,
     1,
     [](TKysymysTila& t) {
       // 500 is negated by the sign draw 0. The parts 999 and 99 join to 99999, which times 500 is
       // far over the bound of 100000, so the dividend is drawn again; 1 and 0 join to 10 and give
       // -5000.
       Numerot<llJako, 5, 3>(t);
       t.Miinus[llJako][2] = true;
     },
     {500, 0, 999, 99, 1, 0},
     {998, 2, 1000, 100, 1000, 100},
     "-5000 / -500",
     10},
    {"KertoharjoituksessaIM", srKerto, llJako, 1, nullptr, {3, 2}, {8, 8}, "6 / 3", 2},
};
INSTANTIATE_TEST_SUITE_P(IMJako, TarkkaKysymys, ::testing::ValuesIn(JakoTapaukset), TapauksenNimi);

// Dispatch, texts and state.

TEST_F(KysymysTesti, KysymysriviNumeroineen) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llYhteen;
  tila.TehtavanNumero = 3;
  Numerot<llYhteen, 1, 1>(tila);
  TSkriptattuSatunnainen r{4, 7};
  UusiKysymys(tila, r, {});
  EXPECT_EQ(tila.KysymysTeksti, "3. Paljonko on 4 + 7 ?");
}

// An unselected operation and a number past the last one have to behave alike: no draw, no text,
// no changed operand, and 0 as the answer. The state is not reset between the two passes, so the
// second would also notice anything left by the first.
TEST_F(KysymysTesti, LaskulajiKelvotonEiMuutaMitaan) {
  tila.Sarja = srIM;
  tila.Luvut = {0, 1, 2, 3, 4, 5};
  tila.Luku1 = 6;
  tila.Luku2 = 7;
  for (auto laji : {llEiValittu, static_cast<TLaskuLaji>(5)}) {
    tila.LaskuLaji = laji;
    TSkriptattuSatunnainen r;
    UusiKysymys(tila, r, {});
    EXPECT_TRUE(r.kysytyt.empty());
    EXPECT_EQ(tila.KysymysTeksti, Ennallaan);
    for (TLaskuLaji muu : {llYhteen, llVahennys, llKerto, llJako})
      EXPECT_EQ(Lausekekentta(muu), Ennallaan);
    EXPECT_EQ(tila.Luvut, (std::array<Reaali, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tila.Luku1, 6);
    EXPECT_EQ(tila.Luku2, 7);
    EXPECT_EQ(OikeaVastaus(tila), 0);
  }
}

// Multiplication without a series is not drawn as an IM question, unlike subtraction without one.
// The empty expression still replaces the marker and goes into the question line, which leaves two
// spaces before the question mark.
TEST_F(KysymysTesti, KertolaskuIlmanSarjaaOnTyhja) {
  tila.LaskuLaji = llKerto;
  tila.TehtavanNumero = 0;
  tila.Luvut = {0, 1, 2, 3, 4, 5};
  TSkriptattuSatunnainen r;
  UusiKysymys(tila, r, {});
  EXPECT_TRUE(r.kysytyt.empty());
  EXPECT_EQ(tila.KertoTeksti, "");
  EXPECT_EQ(tila.KysymysTeksti, "0. Paljonko on  ?");
  EXPECT_EQ(tila.Luvut, (std::array<Reaali, 6>{0, 1, 2, 3, 4, 5}));
}

// Each operation keeps its own expression, while the question line is shared and shows the latest
// one. One script feeds both questions: the three default addends take 3, 7 and 1, and the two
// default factors take 4 and 5.
TEST_F(KysymysTesti, EriLaskujenLausekkeetSailyvat) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llYhteen;
  TSkriptattuSatunnainen r{3, 7, 1, 4, 5};
  UusiKysymys(tila, r, {});
  tila.LaskuLaji = llKerto;
  UusiKysymys(tila, r, {});
  EXPECT_EQ(tila.YhteenTeksti, "3 + 7 + 1");
  EXPECT_EQ(tila.KertoTeksti, "4 * 5");
  EXPECT_EQ(tila.KysymysTeksti, "0. Paljonko on 4 * 5 ?");
}

// Goes through each possible reply to R(10), so both ends of the range are covered and a
// multiplicand of 0 would be noticed.
TEST_F(KysymysTesti, KertoharjoitusKaikkiKerrottavat) {
  tila.Sarja = srKerto;
  tila.LaskuLaji = llKerto;
  Taulu7Enintaan10(tila);
  for (std::uint32_t n = 0; n < 10; ++n) {
    TSkriptattuSatunnainen r{n};
    UusiKysymys(tila, r, {});
    EXPECT_EQ(tila.KertoTeksti, "7 * " + std::to_string(n + 1));
    EXPECT_EQ(OikeaVastaus(tila), 7 * (n + 1));
  }
}

// OikeaVastaus changes the state: in division and multiplication, zero operands become 1 before
// the calculation. So 6, 0, 2, 0, 0 turns into 6, 1, 2, 1, 1 and gives 3. Code that reads Luvut
// after the call sees the new values.
TEST_F(KysymysTesti, OikeaVastausNollatYkkosiksi) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llJako;
  tila.Luvut = {0, 6, 0, 2, 0, 0};
  EXPECT_EQ(OikeaVastaus(tila), 3);
  EXPECT_EQ(tila.Luvut, (std::array<Reaali, 6>{0, 6, 1, 2, 1, 1}));
  tila.LaskuLaji = llKerto;
  tila.Luvut = {0, 0, 4, 0, 0, 0};
  EXPECT_EQ(OikeaVastaus(tila), 4);
}

// The TV answer is an integer quotient: 7 / 2 gives 3, and -7 / 2 gives -3 where rounding down
// would give -4.
TEST_F(KysymysTesti, TVJakoKatkaiseeNollaaKohti) {
  tila.Sarja = srTV;
  tila.LaskuLaji = llJako;
  tila.Luku1 = 7;
  tila.Luku2 = 2;
  EXPECT_EQ(OikeaVastaus(tila), 3);
  tila.Luku1 = -7;
  EXPECT_EQ(OikeaVastaus(tila), -3);
}

// One flag on any operand is enough, even on the fourth addend, which has digit count 0 by
// default. The same flags count for nothing outside the IM series or without an operation.
TEST_F(KysymysTesti, OnkoDesimaalejaVainIMSarjassa) {
  tila.Desimaali[llYhteen][4] = true;
  tila.Desimaali[llKerto][1] = true;
  EXPECT_TRUE(OnkoDesimaaleja(tila, srIM, llYhteen));
  EXPECT_TRUE(OnkoDesimaaleja(tila, srIM, llKerto));
  EXPECT_FALSE(OnkoDesimaaleja(tila, srIM, llVahennys));
  for (TSarja sarja : {srTV, srKerto, srEiValittu})
    for (TLaskuLaji laji : {llYhteen, llKerto}) EXPECT_FALSE(OnkoDesimaaleja(tila, sarja, laji));
  EXPECT_FALSE(OnkoDesimaaleja(tila, srIM, llEiValittu));
}

// A tenth is the draw plus 1, divided by 10, so the results run from 0.1 to 0.9 and a decimal
// operand cannot end in .0. The comparison is exact, so adding up or multiplying rounded tenths
// could fail it.
TEST_F(KysymysTesti, SatunnainenKymmenys) {
  for (std::uint32_t n = 0; n < 9; ++n) {
    TSkriptattuSatunnainen r{n};
    const Reaali kymmenys = SatunnainenKymmenys(r);
    EXPECT_EQ(r.kysytyt, std::vector<std::uint32_t>{9});
    EXPECT_EQ(kymmenys, static_cast<Reaali>(n + 1) / 10);
    EXPECT_EQ(Muoto00(kymmenys, {}), "0." + std::to_string(n + 1));
  }
}

// Settings under which the ordinary draws never, or hardly ever, succeed.

TEST_F(KysymysTesti, VahennysJokaEiOnnistuArvotaanVarmasti) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llVahennys;
  Numerot<llVahennys, 1, 3, 3>(tila);
  // Every pass draws 9 - 999 - 999; the sure way then keeps 9 - 9 - 0.
  TSkriptattuSatunnainen r;
  // Once the script is empty, each R(n) is answered with n - 1, so the ordinary passes repeat the
  // same failing numbers.
  r.tyhjana = TSkriptattuSatunnainen::Loppu::Suurin;
  UusiKysymys(tila, r, {});
  EXPECT_EQ(tila.VahennysTeksti, "9 - 9 - 0");
  EXPECT_EQ(OikeaVastaus(tila), 0);
  // Only the last three ranges are compared, so the number of failed passes is free to change.
  // They show the sure way: R(10) gives 9, R(9 + 1) gives 9, and with nothing left R(0 + 1) gives
  // 0. The size check comes first because end() - 3 needs at least three elements.
  ASSERT_GE(r.kysytyt.size(), 3u);
  EXPECT_EQ(std::vector<std::uint32_t>(r.kysytyt.end() - 3, r.kysytyt.end()),
            (std::vector<std::uint32_t>{10, 10, 1}));
}

TEST_F(KysymysTesti, JakoNegatiivisellaJakajallaArvotaanVarmasti) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llJako;
  Numerot<llJako, 1, 1, 1>(tila);
  tila.Miinus[llJako][2] = true;
  // 3, then -3: the dividend would have to be a multiple of 9 below 8 in size.
  TSkriptattuSatunnainen r{3, 1, 0};
  r.tyhjana = TSkriptattuSatunnainen::Loppu::Suurin;
  UusiKysymys(tila, r, {});
  EXPECT_EQ(tila.JakoTeksti, "7 / 1");
  EXPECT_EQ(OikeaVastaus(tila), 7);
  // No attempt can succeed, so none is drawn; then 1..7, a multiple of 7 up to 7,
  // and, the product 49 leaving no room, the divisors 1 and the dividend 1..7.
  EXPECT_EQ(r.kysytyt, (std::vector<std::uint32_t>{8, 8, 2, 7, 1, 7}));
}

// Properties over many draws.

std::vector<Reaali> LausekkeenLuvut(const std::string& lauseke, const std::string& erotin) {
  // Splits at the operator together with its spaces, so the sign of a number stays with it: 12 *
  // -3 gives 12 and -3. An empty text gives an empty list instead of one unreadable number.
  std::vector<Reaali> luvut;
  if (lauseke.empty()) return luvut;
  for (std::size_t alku = 0;;) {
    const std::size_t loppu = lauseke.find(erotin, alku);
    // For the last piece loppu is npos, and the oversized length makes substr take everything up
    // to the end.
    const std::string osa = lauseke.substr(alku, loppu - alku);
    const auto luku = TekstiLuvuksi(osa, {});
    // The failure is recorded without leaving the function, and a 0 takes the place of the number
    // so that the list keeps its length.
    if (!luku) ADD_FAILURE() << "'" << osa << "' in '" << lauseke << "' is not a number";
    luvut.push_back(luku.value_or(0));
    if (loppu == std::string::npos) return luvut;
    alku = loppu + erotin.size();
  }
}

Reaali Laske(TLaskuLaji laji, const std::vector<Reaali>& luvut) {
  // The empty product is 1, matching OikeaVastaus, which turns unused factors into ones; an empty
  // sum or difference is 0.
  if (luvut.empty()) return laji == llKerto ? 1 : 0;
  // Works from left to right as the text is read, so 88 / 4 / 2 is 22 / 2 = 11.
  Reaali tulos = luvut[0];
  for (std::size_t i = 1; i < luvut.size(); ++i) {
    switch (laji) {
      case llYhteen:
        tulos += luvut[i];
        break;
      case llVahennys:
        tulos -= luvut[i];
        break;
      case llKerto:
        tulos *= luvut[i];
        break;
      default:
        tulos /= luvut[i];
        break;
    }
  }
  return tulos;
}

const char* Erotin(TLaskuLaji laji) {
  switch (laji) {
    case llYhteen:
      return " + ";
    case llVahennys:
      return " - ";
    case llKerto:
      return " * ";
    default:
      return " / ";
  }
}

const char* LajinNimi(TLaskuLaji laji) {
  switch (laji) {
    case llYhteen:
      return "Yhteen";
    case llVahennys:
      return "Vahennys";
    case llKerto:
      return "Kerto";
    default:
      return "Jako";
  }
}

// The parameter is the operation as a plain number, so that it prints as one.
class IMOminaisuudet : public KysymysPohja, public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Alusta();
    tila.Sarja = srIM;
    tila.LaskuLaji = static_cast<TLaskuLaji>(GetParam());
  }

  // One question under the current settings, checked against its rule. The text
  // read back gives the operands and the answer that the user is shown.
  void TarkistaKysymys() {
    const TLaskuLaji laji = tila.LaskuLaji;
    const auto& numerot = tila.Numeroita[laji];
    UusiKysymys(tila, r_, {});
    const std::string lauseke = Lausekekentta(laji);
    // Adds the settings and the text to any failure below. An operand shows as its digit count,
    // then d for a decimal and m for an allowed minus, as in 1d or 2m.
    SCOPED_TRACE(Asetukset() + " -> " + lauseke);
    const std::vector<Reaali> luvut = LausekkeenLuvut(lauseke, Erotin(laji));

    if (laji == llJako) {
      // Operands 1 and 2 are shown even when they are 1, later ones only when they differ from 1.
      // The digit counts cannot decide this, because an operand with count 0 may still receive a
      // value while the divisors are fitted together.
      std::vector<Reaali> nakyvat = {tila.Luvut[1], tila.Luvut[2]};
      for (int k = 3; k <= Operandeja; ++k)
        if (tila.Luvut[k] != 1) nakyvat.push_back(tila.Luvut[k]);
      EXPECT_EQ(luvut, nakyvat);
      for (int k = 2; k <= Operandeja; ++k) EXPECT_NE(tila.Luvut[k], 0) << k;
      if (numerot[1] == 5) {
        EXPECT_LE(std::fabs(tila.Luvut[1]), 100000);
      }
      if (numerot[1] >= 1 && numerot[1] <= 4) {
        // Twice these values gives the bounds 8, 98, 998 and 9998 for one to four digits. The
        // bound itself is excluded, while a five-digit dividend may equal 100000.
        const Reaali raja[] = {0, 4, 49, 499, 4999};
        EXPECT_LT(std::fabs(tila.Luvut[1]), 2 * raja[numerot[1]]);
      }
    } else {
      std::vector<Reaali> kaytossa;
      for (int k = 1; k <= Operandeja; ++k)
        if (numerot[k] > 0) kaytossa.push_back(tila.Luvut[k]);
      ASSERT_EQ(luvut.size(), kaytossa.size());
      for (std::size_t i = 0; i < luvut.size(); ++i)
        EXPECT_NEAR(static_cast<double>(luvut[i]), static_cast<double>(kaytossa[i]), 1e-9) << i;
    }

    const Reaali vastaus = OikeaVastaus(tila);
    // The tolerance grows with the answer: five factors of five digits can come near 10 to the
    // power 25, where neighbouring doubles lie much further apart than 1e-9.
    EXPECT_NEAR(static_cast<double>(vastaus), static_cast<double>(Laske(laji, luvut)),
                1e-9 * std::max<double>(1, std::fabs(static_cast<double>(vastaus))));
    if (laji == llVahennys) {
      // Five operands, each below 100000 in size even with a decimal, cannot take the result down
      // to -500000.
      EXPECT_GE(vastaus, tila.AlleNollan ? -500000 : 0);
    }
    // With operand 1 not in use the dividend is 1 and cannot be a multiple.
    if (laji == llJako && numerot[1] > 0) {
      EXPECT_EQ(vastaus, std::trunc(vastaus));
    }
  }

  std::string Asetukset() const {
    const TLaskuLaji laji = tila.LaskuLaji;
    std::string teksti;
    for (int k = 1; k <= Operandeja; ++k) {
      teksti += std::to_string(tila.Numeroita[laji][k]);
      if (tila.Desimaali[laji][k]) teksti += 'd';
      if (tila.Miinus[laji][k]) teksti += 'm';
      teksti += ' ';
    }
    return teksti + (tila.AlleNollan ? "alle nollan" : "");
  }

  void Aseta(std::vector<int> numerot, std::vector<bool> desimaali = {},
             std::vector<bool> miinus = {}) {
    // Operands missing from the lists are set to 0 or false, so nothing from an earlier call
    // lingers in this operation. AlleNollan is left as it was.
    const TLaskuLaji laji = tila.LaskuLaji;
    for (int k = 1; k <= Operandeja; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      tila.Numeroita[laji][k] = static_cast<std::uint8_t>(i < numerot.size() ? numerot[i] : 0);
      tila.Desimaali[laji][k] = i < desimaali.size() && desimaali[i];
      tila.Miinus[laji][k] = i < miinus.size() && miinus[i];
    }
  }

  TKelloSatunnainen r_;  // unseeded: the same draws on every run
};

TEST_P(IMOminaisuudet, SatunnaisetAsetukset) {
  // Settings come from their own seeded generator, so their sequence does not shift when questions
  // use more or fewer draws from r_.
  std::mt19937 asetusArpa(20240601);
  const TLaskuLaji laji = tila.LaskuLaji;
  // Stops after the first failing question instead of filling the log with thousands of similar
  // messages.
  for (int kerta = 0; kerta < 4000 && !HasFailure(); ++kerta) {
    for (int k = 1; k <= Operandeja; ++k) {
      tila.Numeroita[laji][k] = static_cast<std::uint8_t>(asetusArpa() % 6);
      tila.Desimaali[laji][k] = asetusArpa() % 3 == 0;
      tila.Miinus[laji][k] = asetusArpa() % 3 == 0;
    }
    tila.AlleNollan = asetusArpa() % 2 == 0;
    TarkistaKysymys();
  }
}

// Goes through all 216 combinations of three digit counts, with and without minus, five questions
// each: 2160 for an operation. Failures are looked at only in the outer loop, so the block of the
// current n1 still runs to its end.
TEST_P(IMOminaisuudet, KaikkiNumeromaaratYksinJaYhdessa) {
  for (int n1 = 0; n1 <= 5 && !HasFailure(); ++n1)
    for (int n2 = 0; n2 <= 5; ++n2)
      for (int n3 = 0; n3 <= 5; ++n3)
        for (bool miinus : {false, true}) {
          Aseta({n1, n2, n3}, {true, false, true}, {miinus, miinus, miinus});
          for (int kerta = 0; kerta < 5; ++kerta) TarkistaKysymys();
        }
}

// The settings that never, or hardly ever, succeed by the ordinary draws.
TEST_P(IMOminaisuudet, VaikeatAsetukset) {
  // The same eleven count rows go to all four operations, though each is hard for only some. With
  // 1, 3, 3 a one-digit number has to cover two three-digit subtrahends, or be a multiple of two
  // three-digit divisors. With five sign patterns, decimals on and off and 20 repeats, that makes
  // 2200 questions for an operation.
  const std::vector<std::vector<int>> numerot = {
      {0, 1, 1},       {0, 1, 3, 3}, {1, 3, 3},       {1, 5, 5, 5, 5}, {1, 1, 1},      {4, 4},
      {4, 4, 4, 4, 4}, {5, 4, 4},    {5, 2, 2, 2, 2}, {1, 0, 0, 0, 4}, {2, 2, 2, 2, 2}};
  const std::vector<std::vector<bool>> miinukset = {{},
                                                    {false, true},
                                                    {false, false, true},
                                                    {false, false, false, false, true},
                                                    {true, true, true, true, true}};
  for (const auto& n : numerot)
    for (const auto& m : miinukset)
      for (bool desimaalit : {false, true}) {
        Aseta(n, std::vector<bool>(5, desimaalit), m);
        for (int kerta = 0; kerta < 20; ++kerta) TarkistaKysymys();
      }
}

INSTANTIATE_TEST_SUITE_P(Laskut, IMOminaisuudet,
                         ::testing::Values(int{llYhteen}, int{llVahennys}, int{llKerto},
                                           int{llJako}),
                         [](const auto& tieto) {
                           return std::string(LajinNimi(static_cast<TLaskuLaji>(tieto.param)));
                         });

// Checks how often each default division comes up, not just that it is valid. Over 14000 questions
// the standard deviation of a 1/7 share is about 0.003, so the tolerance of 0.02 leaves a wide
// margin for chance but not for a divisor that is clearly favoured.
TEST_F(KysymysTesti, JakoOletusasetuksillaJakauma) {
  tila.Sarja = srIM;
  tila.LaskuLaji = llJako;
  TKelloSatunnainen r;
  std::map<std::pair<int, int>, int> kysymykset;
  std::map<int, int> jakajat;
  constexpr int Kertoja = 14000;
  for (int kerta = 0; kerta < Kertoja; ++kerta) {
    UusiKysymys(tila, r, {});
    const int jaettava = static_cast<int>(tila.Luvut[1]);
    const int jakaja = static_cast<int>(tila.Luvut[2]);
    // ASSERT ends the test at the first bad question, so the counts below are built from valid
    // ones only.
    ASSERT_EQ(jaettava % jakaja, 0) << tila.JakoTeksti;
    ASSERT_GE(jaettava, jakaja);
    ASSERT_LE(jaettava, 7);
    ++kysymykset[{jaettava, jakaja}];
    ++jakajat[jakaja];
  }
  // Divisors 1..7 are drawn evenly; 5, 6 and 7 leave no multiple below 8 and become 1.
  EXPECT_NEAR(jakajat[1] / static_cast<double>(Kertoja), 4.0 / 7, 0.02);
  for (int jakaja : {2, 3, 4})
    EXPECT_NEAR(jakajat[jakaja] / static_cast<double>(Kertoja), 1.0 / 7, 0.02);
  EXPECT_EQ(jakajat.size(), 4u);
  // 1 / 1 .. 7 / 1, 2 / 2, 4 / 2, 6 / 2, 3 / 3, 6 / 3, 4 / 4.
  EXPECT_EQ(kysymykset.size(), 13u);
}

}  // namespace
}  // namespace nopsa
