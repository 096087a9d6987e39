/*
 * Tests the basic arithmetic practice from the draw of a task to the words announced about it.
 * Tasks are drawn either from a generator seeded by the clock, to check rules that hold for any
 * draw, or from a scripted one that fixes the exact outcome and records the bounds asked. The same
 * tasks then go through the answer check, the block picture and its description in words. The
 * later tests compare that description with the colours really drawn, so a change to grouping,
 * colouring or wording has to keep them in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SkriptattuSatunnainen.h"
#include "practice/Alkeet.h"

namespace nopsa {
namespace {

using testi::TSkriptattuSatunnainen;

// Works the result out separately from the tested code and in real numbers, so a division that
// does not come out even shows as a fraction instead of being cut off. Addition is the default
// branch.
Reaali TarkkaTulos(const TAlkeetTehtava& t) {
  const Reaali a = t.AlkeetLuku1, b = t.AlkeetLuku2;
  switch (t.AlkeetLaji) {
    case llVahennys:
      return a - b;
    case llKerto:
      return a * b;
    case llJako:
      return a / b;
    default:
      return a + b;
  }
}

// Every operation over many draws: the draws asked in order and the invariants
// of a task (whole result 1..20, the operands in their ranges).
struct TLajinRajat {
  TLaskuLaji Laji;
  // A draw R(n) gives 0..n-1, and the task adds one to it: R(10) stands for an operand of 1..10.
  std::uint32_t N1, N2;  // R(n) of the two draws
  // The lowest and highest values that must really turn up during the run, not just limits to stay
  // within.
  int Luku1Min, Luku1Max, Luku2Min, Luku2Max, TulosMin, TulosMax;
};

// GoogleTest finds this through the type's namespace and prints it for a failing case instead of
// the raw bytes.
void PrintTo(const TLajinRajat& p, std::ostream* os) {
  *os << "operation " << int{p.Laji};
}

class AlkeetTehtavaRajat : public testing::TestWithParam<TLajinRajat> {};

TEST_P(AlkeetTehtavaRajat, DrawsInOrderAndKeepsTheResultWholeWithin1To20) {
  const TLajinRajat& p = GetParam();
  TKelloSatunnainen satunnainen;
  satunnainen.SiemennaKellosta();
  std::set<int> luvut1, luvut2, tulokset;
  // The operation alone is set; UusiTehtava fills in the operands and reads the operation to know
  // their ranges.
  TAlkeetTehtava t{p.Laji};
  for (int kerta = 0; kerta < 5000; ++kerta) {
    UusiTehtava(t, satunnainen);
    const Reaali tulos = TarkkaTulos(t);
    // The text of the task is added to the message because the draws differ from run to run and
    // could not be repeated from a seed.
    ASSERT_EQ(tulos, static_cast<int>(tulos)) << KysymysTeksti(t);
    luvut1.insert(t.AlkeetLuku1);
    luvut2.insert(t.AlkeetLuku2);
    tulokset.insert(static_cast<int>(tulos));
  }
  // The sets are sorted, so the first and last elements are the extremes met. The rarest, such as
  // the sum 2, needs one pair out of 100; missing it in 5000 tasks has a chance of about 1 in
  // 10^21 or less.
  EXPECT_EQ(*luvut1.begin(), p.Luku1Min);
  EXPECT_EQ(*luvut1.rbegin(), p.Luku1Max);
  EXPECT_EQ(*luvut2.begin(), p.Luku2Min);
  EXPECT_EQ(*luvut2.rbegin(), p.Luku2Max);
  EXPECT_EQ(*tulokset.begin(), p.TulosMin);
  EXPECT_EQ(*tulokset.rbegin(), p.TulosMax);

  // Two zeros suffice as a script, because the point here is which bounds are asked and in what
  // order.
  TSkriptattuSatunnainen skripti{0, 0};
  UusiTehtava(t, skripti);
  EXPECT_EQ(skripti.kysytyt, (std::vector<std::uint32_t>{p.N1, p.N2}));
}

INSTANTIATE_TEST_SUITE_P(Lajit, AlkeetTehtavaRajat,
                         testing::Values(TLajinRajat{llYhteen, 10, 10, 1, 10, 1, 10, 2, 20},
                                         TLajinRajat{llVahennys, 10, 10, 2, 20, 1, 10, 1, 10},
                                         TLajinRajat{llKerto, 5, 4, 1, 5, 1, 4, 1, 20},
                                         TLajinRajat{llJako, 5, 4, 1, 20, 1, 4, 1, 5}),
                         [](const auto& tieto) { return std::to_string(tieto.param.Laji); });

// Scripted draws give exact tasks and question texts: the second draw is added
// to the minuend and multiplies into the dividend.
TEST(AlkeetTehtava, ScriptedDrawsGiveTheQuestionText) {
  // For subtraction the draws 4 and 3 become 5 and 4, and the minuend is their sum: 9 - 4. For
  // division 2 and 3 become 3 and 4, and the dividend is their product: 12 / 4. Both results are
  // therefore whole and positive by construction.
  const std::tuple<TLaskuLaji, std::uint32_t, std::uint32_t, const char*> tapaukset[] = {
      {llYhteen, 6, 4, "Paljonko on 7 + 5 ?"},   {llVahennys, 4, 3, "Paljonko on 9 - 4 ?"},
      {llKerto, 2, 3, "Paljonko on 3 * 4 ?"},    {llJako, 2, 3, "Paljonko on 12 / 4 ?"},
      {llYhteen, 9, 9, "Paljonko on 10 + 10 ?"},
  };
  for (const auto& [laji, r1, r2, teksti] : tapaukset) {
    TSkriptattuSatunnainen satunnainen{r1, r2};
    TAlkeetTehtava t{laji};
    UusiTehtava(t, satunnainen);
    EXPECT_EQ(KysymysTeksti(t), teksti);
  }
}

// An answered task with the verdict, sentence and colour expected for it; Nimi also becomes part
// of the test's name, so it must be unique and hold no spaces.
struct TVastausTapaus {
  const char* Nimi;
  TAlkeetTehtava Tehtava;
  int Vastaus;
  bool Oikein;
  const char* Teksti;
};

void PrintTo(const TVastausTapaus& p, std::ostream* os) {
  *os << p.Nimi;
}

class AlkeetPalaute : public testing::TestWithParam<TVastausTapaus> {};

TEST_P(AlkeetPalaute, SentenceAndColour) {
  const TVastausTapaus& p = GetParam();
  const TPalaute palaute = TarkistaVastaus(p.Tehtava, p.Vastaus);
  EXPECT_EQ(palaute.Oikein, p.Oikein);
  EXPECT_EQ(palaute.Teksti, p.Teksti);
  // The colour follows from the verdict: green for right, red for wrong.
  EXPECT_EQ(palaute.Vari, p.Oikein ? (TVari{0, 128, 0}) : (TVari{255, 0, 0}));
}

// A right answer is confirmed with the result; a wrong one is told the correct result first and
// the given answer after it. Zero is treated as an ordinary wrong answer.
INSTANTIATE_TEST_SUITE_P(
    Vastaukset, AlkeetPalaute,
    testing::Values(
        TVastausTapaus{
            "SumRight", {llYhteen, 7, 5}, 12, true, "Edellinen oli oikein, 7 + 5 on 12."},
        TVastausTapaus{"DifferenceWrong",
                       {llVahennys, 9, 4},
                       6,
                       false,
                       "Edellinen oli väärin, 9 - 4 on 5, eikä 6."},
        TVastausTapaus{
            "QuotientRight", {llJako, 12, 4}, 3, true, "Edellinen oli oikein, 12 / 4 on 3."},
        TVastausTapaus{"ProductWrongByZero",
                       {llKerto, 5, 4},
                       0,
                       false,
                       "Edellinen oli väärin, 5 * 4 on 20, eikä 0."},
        TVastausTapaus{"QuotientWrong",
                       {llJako, 20, 4},
                       4,
                       false,
                       "Edellinen oli väärin, 20 / 4 on 5, eikä 4."}),
    [](const auto& tieto) { return tieto.param.Nimi; });

// The unit u is the width divided by 44 and r the height divided by 4. The small sizes fall
// exactly on halves: 22 / 44 = 0.5 gives 0, 66 / 44 = 1.5 gives 2, 110 / 44 = 2.5 gives 2 and 154
// / 44 = 3.5 gives 4. The last case goes past 255, so the units must not be held in a byte.
TEST(AlkeetKuva, UnitsRoundHalvesToEven) {
  // 548 / 44 = 12.45, 89 / 4 = 22.25 at the design size; 880 / 44 = 20.
  const std::tuple<int, int, int, int> tapaukset[] = {
      {548, 89, 12, 22}, {880, 89, 20, 22}, {22, 2, 0, 0},           {66, 6, 2, 2},
      {110, 10, 2, 2},   {154, 14, 4, 4},   {11264, 1024, 256, 256},
  };
  for (const auto& [w, h, u, r] : tapaukset) {
    const TKuvanYksikot y = KuvanYksikot(w, h);
    EXPECT_EQ(y.u, u) << w;
    EXPECT_EQ(y.r, r) << h;
  }
}

TEST(AlkeetKuva, NumbersAndBlocksAtTheDesignSize) {
  // Here u is 12 and r is 22. Block i starts at 2 * u * i, is u wide and reaches from 2 * r to 3 *
  // r; the number stands two pixels to the left of the block's edge, at height r.
  const TKuvanYksikot y = KuvanYksikot(548, 89);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(NumeronPaikka(y, i), (TPiste{24 * i - 2, 22})) << i;
    EXPECT_EQ(LohkonPaikka(y, i), (TSuorakulmio{{24 * i, 44}, {24 * i + 12, 66}})) << i;
  }
  // With u = 20 the last block starts at 2 * 20 * 20 = 800. The two pixels before the number do
  // not grow with the width.
  const TKuvanYksikot leveampi = KuvanYksikot(880, 89);
  EXPECT_EQ(NumeronPaikka(leveampi, 20), (TPiste{798, 22}));
  EXPECT_EQ(LohkonPaikka(leveampi, 20), (TSuorakulmio{{800, 44}, {820, 66}}));
}

TEST(AlkeetKuva, BlockGroupsByOperation) {
  // A group is its first block, its last block and the index of its colour. Sums and differences
  // use colours 0 and 1, the difference showing what remains and then the part taken away.
  // Products and quotients number their groups from 1, so their colour count is one more than the
  // number of groups: 20 / 4 has five groups and a count of 6.
  const std::tuple<TAlkeetTehtava, int, std::vector<TLohkoRyhma>> tapaukset[] = {
      {{llYhteen, 7, 5}, 2, {{1, 7, 0}, {8, 12, 1}}},
      {{llVahennys, 8, 3}, 2, {{1, 5, 0}, {6, 8, 1}}},
      {{llVahennys, 2, 1}, 2, {{1, 1, 0}, {2, 2, 1}}},
      {{llKerto, 3, 4}, 4, {{1, 4, 1}, {5, 8, 2}, {9, 12, 3}}},
      {{llKerto, 1, 1}, 2, {{1, 1, 1}}},
      {{llJako, 12, 4}, 4, {{1, 4, 1}, {5, 8, 2}, {9, 12, 3}}},
      {{llJako, 20, 4}, 6, {{1, 4, 1}, {5, 8, 2}, {9, 12, 3}, {13, 16, 4}, {17, 20, 5}}},
  };
  for (const auto& [tehtava, ryhmia, ryhmat] : tapaukset) {
    const TLohkoJako jako = LohkoJako(tehtava);
    EXPECT_EQ(jako.VariRyhmia, ryhmia) << KysymysTeksti(tehtava);
    EXPECT_EQ(jako.Ryhmat, ryhmat) << KysymysTeksti(tehtava);
  }
}

TEST(AlkeetKuva, ConsecutiveColoursAlwaysDifferAndComeFromTheTable) {
  TKelloSatunnainen satunnainen;
  satunnainen.SiemennaKellosta();
  TVarinValitsin valitsin(satunnainen);
  // The first colour has nothing before it to differ from, so it is taken outside the loop as the
  // starting point.
  TVari edellinen = valitsin.UusiVari();
  for (int kerta = 0; kerta < 2000; ++kerta) {
    const TVari vari = valitsin.UusiVari();
    ASSERT_NE(vari, edellinen);
    // The search starts from the second entry of the table, so a colour found solely in the first
    // entry would fail.
    ASSERT_NE(std::find(VariTaulu.begin() + 1, VariTaulu.end(), vari), VariTaulu.end());
    edellinen = vari;
  }
}

TEST(AlkeetKuva, RepeatedDrawOfThePreviousColourIsDrawnAgain) {
  // First pick taken as drawn even though nothing came before; then 2 and 2
  // again are refused after 2, and 0 is the next colour.
  TSkriptattuSatunnainen satunnainen{2, 2, 2, 0, 0, 10};
  // Draw by draw: 2 gives red; 2 and 2 are refused and 0 gives green; 0 is refused and 10 gives
  // the third colour. All six draws are used up, each asked with the bound 11.
  TVarinValitsin valitsin(satunnainen);
  EXPECT_EQ(valitsin.UusiVari(), (TVari{255, 0, 0}));
  EXPECT_EQ(valitsin.UusiVari(), (TVari{0, 128, 0}));
  EXPECT_EQ(valitsin.UusiVari(), (TVari{255, 0, 255}));
  EXPECT_EQ(satunnainen.Jaljella(), 0u);
  EXPECT_EQ(satunnainen.kysytyt, (std::vector<std::uint32_t>(6, 11)));
}

TEST(AlkeetKuva, PictureOfThreeTimesFourHasThreeGroupsInNeighbouringDifferentColours) {
  TKelloSatunnainen satunnainen;
  satunnainen.SiemennaKellosta();
  for (int kerta = 0; kerta < 200; ++kerta) {
    const TKuva kuva = PiirraKuva({llKerto, 3, 4}, 548, 89, satunnainen);
    // Stops the test if the size is wrong, since the checks below index straight into the vector.
    // The scale has all twenty numbers even though the task has twelve blocks.
    ASSERT_EQ(kuva.Numerot.size(), 20u);
    EXPECT_EQ(kuva.Numerot[6].Teksti, "7");
    // Number 7 at the design size: 24 * 7 - 2 = 166.
    EXPECT_EQ(kuva.Numerot[6].Paikka, (TPiste{166, 22}));
    ASSERT_EQ(kuva.Lohkot.size(), 12u);
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(kuva.Lohkot[static_cast<std::size_t>(i)].Numero, i + 1);
      EXPECT_EQ(kuva.Lohkot[static_cast<std::size_t>(i)].Paikka.Vasen.x, 24 * (i + 1));
      // Groups are four blocks long, so blocks 1, 5 and 9 begin one. The colour has to change
      // exactly there and nowhere else; the first and third groups may still share a colour.
      const bool ryhmanAlku = i % 4 == 0;
      if (i > 0) {
        const bool sama = kuva.Lohkot[static_cast<std::size_t>(i)].Vari ==
                          kuva.Lohkot[static_cast<std::size_t>(i - 1)].Vari;
        ASSERT_EQ(sama, !ryhmanAlku) << "block " << i + 1;
      }
    }
  }
}

TEST(AlkeetKuva, PictureOfEightMinusThreeUsesTheFirstColourThenTheNext) {
  // Colours: red for the difference, then the repeated red refused, navy for
  // the part taken away.
  TSkriptattuSatunnainen satunnainen{2, 2, 7};
  const TKuva kuva = PiirraKuva({llVahennys, 8, 3}, 548, 89, satunnainen);
  ASSERT_EQ(kuva.Lohkot.size(), 8u);
  for (const TKuvanLohko& lohko : kuva.Lohkot)
    EXPECT_EQ(lohko.Vari, lohko.Numero <= 5 ? (TVari{255, 0, 0}) : (TVari{0, 0, 128}))
        << lohko.Numero;
  // Nothing is left of the script, so the picture asked for no fewer draws than the three listed.
  EXPECT_EQ(satunnainen.Jaljella(), 0u);
}

// The picture in words: its groups and their sizes, in the order they stand.
struct TKuvausTapaus {
  const char* Nimi;
  TAlkeetTehtava Tehtava;
  const char* Kuvaus;
};

class AlkeetKuvaus : public testing::TestWithParam<TKuvausTapaus> {};

TEST_P(AlkeetKuvaus, GroupsAndTheirSizes) {
  EXPECT_EQ(KuvanKuvaus(GetParam().Tehtava), GetParam().Kuvaus);
}

// The cases cover the singular for one group, "ja" before the last size and commas between the
// earlier ones. A quotient is told as groups of the divisor's size, so 12 / 4 reads the same as 3
// * 4.
INSTANTIATE_TEST_SUITE_P(
    Kuvat, AlkeetKuvaus,
    testing::Values(
        TKuvausTapaus{"Sum", {llYhteen, 7, 5}, "Kuvassa on 2 ryhmää palikoita: 7 ja 5."},
        TKuvausTapaus{"SumOfOnes", {llYhteen, 1, 1}, "Kuvassa on 2 ryhmää palikoita: 1 ja 1."},
        TKuvausTapaus{"DifferenceThenThePartTakenAway",
                      {llVahennys, 8, 3},
                      "Kuvassa on 2 ryhmää palikoita: 5 ja 3."},
        TKuvausTapaus{"Product", {llKerto, 3, 4}, "Kuvassa on 3 ryhmää palikoita: 4, 4 ja 4."},
        TKuvausTapaus{"ProductOfOneGroup", {llKerto, 1, 4}, "Kuvassa on 1 ryhmä palikoita: 4."},
        TKuvausTapaus{
            "ProductOfOnes", {llKerto, 5, 1}, "Kuvassa on 5 ryhmää palikoita: 1, 1, 1, 1 ja 1."},
        TKuvausTapaus{"QuotientGroupsOfTheDivisor",
                      {llJako, 12, 4},
                      "Kuvassa on 3 ryhmää palikoita: 4, 4 ja 4."},
        TKuvausTapaus{"QuotientOfOne", {llJako, 4, 4}, "Kuvassa on 1 ryhmä palikoita: 4."}),
    [](const auto& tieto) { return tieto.param.Nimi; });

// The words tell what is drawn: for every task of every operation, the sizes
// told are the runs of one colour among the blocks of the picture.
std::vector<TAlkeetTehtava> KaikkiTehtavat() {
  // Built the way the tasks are drawn: 100 sums, 100 differences, 20 products and 20 quotients,
  // 240 in all. The minuend x + y and the dividend x * y keep the results within range. The casts
  // are needed because braces do not allow an int to be narrowed.
  std::vector<TAlkeetTehtava> tehtavat;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      tehtavat.push_back({llYhteen, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
      tehtavat.push_back(
          {llVahennys, static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(y)});
    }
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 4; ++y) {
      tehtavat.push_back({llKerto, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
      tehtavat.push_back({llJako, static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(y)});
    }
  return tehtavat;
}

TEST(AlkeetKuvaus, TellsTheColourRunsOfEveryTask) {
  TSkriptattuSatunnainen satunnainen;
  // The script is left empty and the generator told what to do past its end, since the number of
  // draws varies with the number of groups.
  satunnainen.tyhjana = TSkriptattuSatunnainen::Loppu::Kierto;
  for (const TAlkeetTehtava& t : KaikkiTehtavat()) {
    const TKuva kuva = PiirraKuva(t, 548, 89, satunnainen);
    std::vector<int> ajot;
    for (std::size_t i = 0; i < kuva.Lohkot.size(); ++i) {
      // The first block always opens a run, so back() has an element to count in. Runs match
      // groups because neighbouring groups differ in colour; if two shared one, they would merge
      // here and the count would be too small.
      if (i == 0 || kuva.Lohkot[i].Vari != kuva.Lohkot[i - 1].Vari) ajot.push_back(0);
      ++ajot.back();
    }
    std::string koot;
    // The first size is tested before the last, so a single run gets the colon and not "ja". Sizes
    // 4, 4 and 4 give ": 4, 4 ja 4".
    for (std::size_t i = 0; i < ajot.size(); ++i)
      koot += (i == 0 ? ": " : i + 1 == ajot.size() ? " ja " : ", ") + std::to_string(ajot[i]);
    const std::string ryhmia = ajot.size() == 1 ? " ryhmä" : " ryhmää";
    EXPECT_EQ(KuvanKuvaus(t),
              "Kuvassa on " + std::to_string(ajot.size()) + ryhmia + " palikoita" + koot + ".")
        << KysymysTeksti(t);
  }
}

TEST(AlkeetKuulutus, TheNextQuestionThenTheSentenceThenThePicture) {
  const TPalaute palaute = TarkistaVastaus({llVahennys, 9, 4}, 6);
  // The feedback is about the answered task 9 - 4, while the question and the picture belong to
  // the next one: 13 - 3 leaves 10 blocks and takes away 3.
  EXPECT_EQ(AlkeetKuulutus(palaute, {llVahennys, 13, 3}),
            "Paljonko on 13 - 3 ? Edellinen oli väärin, 9 - 4 on 5, eikä 6. "
            "Kuvassa on 2 ryhmää palikoita: 10 ja 3.");
}

}  // namespace
}  // namespace nopsa
