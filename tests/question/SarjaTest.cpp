// The rules of the question window without a window: the answer check, the
// points of each series kind, the end of a series, the clock and the steps.
#include <gtest/gtest.h>

#include "DialogiTallentaja.h"
#include "ListaViestit.h"
#include "SkriptattuSatunnainen.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "question/Sarja.h"

namespace nopsa {
namespace {

// Fixture for the series runner. Tests set up tila, start a series from it and then read the
// runner in two ways: the TNaytettava each call returns says what the window should show, and
// Sarja() gives the inner state. An unset field in TNaytettava means that part of the window is
// left as it is.
class SarjaTest : public ::testing::Test {
 protected:
  // The number format is the series runner's from its making, as the
  // program's is for its whole run.
  explicit SarjaTest(TLukumuoto muoto = {}) : kulku{satunnainen, muoto} {}

  void SetUp() override {
    // Every draw the test does not script is 0, so TV additions are 0 + 0.
    satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
  }

  void AloitaTV(TLaskuLaji laji = llYhteen) {
    tila.Sarja = srTV;
    tila.LaskuLaji = laji;
    tila.SarjaAloitettu = true;
    kulku.AloitaSarja(tila);
  }

  // An IM addition of the given digit counts; without scripted draws every
  // operand is 0, so "0" is right and "1" wrong.
  void AloitaIM(std::array<std::uint8_t, 5> numeroita, std::uint8_t tehtavia = 10) {
    tila.Sarja = srIM;
    tila.LaskuLaji = llYhteen;
    tila.SarjaAloitettu = true;
    tila.TehtavienMaara = tehtavia;
    // Numeroita counts operands from 1 and the test's array from 0, hence the i - 1. An operand
    // with 0 digits is left out of the question, so {2, 2, 0, 0, 0} gives two operands.
    for (int i = 1; i <= Operandeja; ++i) tila.Numeroita[llYhteen][i] = numeroita[i - 1];
    kulku.AloitaSarja(tila);
  }

  // The whole check, as the window runs it: an ended series' result is
  // recorded into the program's record.
  TNaytettava Vastaa(std::string_view teksti) {
    // The runner does not touch the best lists itself. It hands the result over in Kirjattava when
    // a series with points ends, and the caller records it. If KirjaaTulos throws, n is lost with
    // it, so the test of a broken list calls the two steps separately.
    TNaytettava n = kulku.TarkistaVastaus(teksti);
    if (n.Kirjattava) KirjaaTulos(tila, *n.Kirjattava, dialogit);
    return n;
  }

  const TSarjanTila& Sarja() const { return kulku.SarjanTila(); }

  THarjoitusTila tila;  // the program's
  testi::TSkriptattuSatunnainen satunnainen;
  testi::TDialogiTallentaja dialogit;
  // Declared after satunnainen because it is constructed from it; members are initialized in the
  // order of declaration. Draws scripted later through satunnainen still reach the questions.
  TSarjanKulku kulku;
};

// A run in a locale that writes the decimal comma.
class PilkkuSarjaTest : public SarjaTest {
 protected:
  PilkkuSarjaTest() : SarjaTest({','}) {}
};

// One comparison case. PrintTo makes a failure show the case's name instead of the raw bytes of
// the struct.
struct TVertailu {
  friend void PrintTo(const TVertailu& t, std::ostream* os) { *os << t.nimi; }
  const char* nimi;
  Reaali vastaus;
  Reaali oikea;
  bool oikein;
};

class OnkoOikeinTest : public ::testing::TestWithParam<TVertailu> {};

// Both numbers are taken to whole tenths before they are compared, with a half going to the even
// neighbour. For 2.25 that is 22.5, then 22, so 2.2 is right and 2.3, which is 23, is wrong.
TEST_P(OnkoOikeinTest, ComparesInWholeTenthsHalvesToEven) {
  EXPECT_EQ(OnkoOikein(GetParam().vastaus, GetParam().oikea), GetParam().oikein);
}

// The last case guards against a 32-bit count of tenths: 429496729.6 is 4294967296 tenths, exactly
// 2 to the power 32, which would wrap to 0 and pass as equal to 0.
INSTANTIATE_TEST_SUITE_P(Vertailut, OnkoOikeinTest,
                         ::testing::Values(
                             // 22.5 goes to the even 22, 17.5 to the even 18.
                             TVertailu{"TwoPointTwoFor2_25", 2.2L, 2.25L, true},
                             TVertailu{"TwoPointThreeFor2_25", 2.3L, 2.25L, false},
                             TVertailu{"OnePointEightFor1_75", 1.8L, 1.75L, true},
                             TVertailu{"OnePointSevenFor1_75", 1.7L, 1.75L, false},
                             TVertailu{"ZeroForSmallPositive", 0, 0.04L, true},
                             TVertailu{"ZeroForSmallNegative", 0, -0.04L, true},
                             TVertailu{"ZeroForOneTenth", 0, 0.1L, false},
                             TVertailu{"NegativeTenths", -3.1L, -3.1L, true},
                             // Beyond the 32-bit range of tenths the comparison is still in tenths.
                             TVertailu{"LargeEqual", 3000000000.0L, 3000000000.0L, true},
                             TVertailu{"LargeWithinATenth", 3000000000.04L, 3000000000.0L, true},
                             TVertailu{"LargeOneTenthApart", 3000000000.1L, 3000000000.0L, false},
                             TVertailu{"LargeNotWrappedToSmall", 429496729.6L, 0, false}),
                         [](const auto& tapaus) { return std::string(tapaus.param.nimi); });

TEST_F(SarjaTest, StartShowsAFreshSeries) {
  OletusNumeroita(tila);
  tila.Sarja = srIM;
  tila.LaskuLaji = llYhteen;
  tila.TehtavienMaara = 5;
  tila.VastausAika = 30;
  tila.KelloKaytossa = true;
  // What a series before left: a point, a larger step and an answer stepped up.
  kulku.AloitaSarja(tila);
  kulku.TarkistaVastaus("0");
  // Makes sure there is something to reset; without a point here the later check for 0 points
  // would prove nothing.
  ASSERT_GT(Sarja().Pisteet, 0);
  // Position 3 is the step of 100, so both the step and the stepped-up answer differ from what a
  // fresh series must show.
  kulku.ValitseAskel(3);
  kulku.NostaVastausta();
  const TNaytettava n = kulku.AloitaSarja(tila);
  EXPECT_EQ(n.SeuraavaPainike, "&Seuraava");
  EXPECT_EQ(n.Vastaus, "0");
  EXPECT_EQ(n.Pisteet, "0");
  EXPECT_EQ(n.Merkinta, (TMerkinta{"", mvAlku}));
  EXPECT_EQ(n.Edellinen, (TEdellinen{"Paljonko on...", "0", "0"}));
  EXPECT_EQ(n.Kysymys, "1. Paljonko on 0 + 0 + 0 ?");
  EXPECT_EQ(n.MittarinMaksimi, 30);
  EXPECT_EQ(n.MittarinEdistys, 0);
  EXPECT_TRUE(n.KelloPaalle);
  EXPECT_EQ(Sarja().TehtavanNumero, 1);
  EXPECT_EQ(Sarja().Vastaus, 0);
  EXPECT_EQ(Sarja().Pisteet, 0);
  EXPECT_EQ(kulku.VastausAskel(), 1);
  EXPECT_FALSE(kulku.SarjaValmis());
}

struct TTVAika {
  friend void PrintTo(const TTVAika& t, std::ostream* os) { *os << "operation " << int{t.laji}; }
  TLaskuLaji laji;
  int aika;
};

// The four operations share two time limits: one for addition and subtraction, one for
// multiplication and division.
class TVAikaTest : public SarjaTest, public ::testing::WithParamInterface<TTVAika> {};

// The series' own: the program's record keeps the settings it had, for the
// next series to start from.
TEST_P(TVAikaTest, TVSeriesSetsItsOwnClock) {
  // Values unlike those of a TV series, so that a mix-up shows in either direction: settings
  // leaking into the series, or the series writing its own back into tila.
  tila.VastausAika = 99;
  tila.KelloKaytossa = false;
  tila.TehtavienMaara = 12;
  AloitaTV(GetParam().laji);
  EXPECT_TRUE(Sarja().KelloKaytossa);
  EXPECT_EQ(Sarja().VastausAika, GetParam().aika);
  EXPECT_EQ(Sarja().TehtavienMaara, 1);
  EXPECT_FALSE(tila.KelloKaytossa);
  EXPECT_EQ(tila.VastausAika, 99);
  EXPECT_EQ(tila.TehtavienMaara, 12);
}

INSTANTIATE_TEST_SUITE_P(Lajit, TVAikaTest,
                         ::testing::Values(TTVAika{llYhteen, TVAikaYhteenJaVahennys},
                                           TTVAika{llVahennys, TVAikaYhteenJaVahennys},
                                           TTVAika{llKerto, TVAikaKertoJaJako},
                                           TTVAika{llJako, TVAikaKertoJaJako}));

struct TKelvoton {
  friend void PrintTo(const TKelvoton& t, std::ostream* os) { *os << t.nimi; }
  const char* nimi;
  char erotin;
  const char* teksti;
};

class KelvotonTest : public SarjaTest, public ::testing::WithParamInterface<TKelvoton> {
 protected:
  // GetParam is static, so it can be read here although the WithParamInterface base is constructed
  // only after SarjaTest.
  KelvotonTest() : SarjaTest({GetParam().erotin}) {}
};

TEST_P(KelvotonTest, TextThatIsNoNumberCountsAsZero) {
  AloitaTV();  // 0 + 0: the answer 0 is right
  // Moves the current answer to 1 first, so the 0 found below must come from the check of the text
  // and not from the start of the series.
  kulku.NostaVastausta();
  const TNaytettava n = Vastaa(GetParam().teksti);
  EXPECT_EQ(n.Vastaus, "0");
  EXPECT_EQ(Sarja().Vastaus, 0);
  EXPECT_EQ(n.Merkinta->Teksti, "Oikein");
  // Unreadable text raises no message; it is simply taken as the answer 0.
  EXPECT_TRUE(dialogit.viestit.empty());
}

INSTANTIATE_TEST_SUITE_P(Tekstit, KelvotonTest,
                         ::testing::Values(TKelvoton{"Empty", '.', ""},
                                           TKelvoton{"Blank", '.', "  "},
                                           TKelvoton{"Letters", '.', "abc"},
                                           TKelvoton{"FullStopInCommaLocale", ',', "2.5"}),
                         [](const auto& tapaus) { return std::string(tapaus.param.nimi); });

TEST_F(SarjaTest, ZeroIsWrongWhenTheAnswerIsNotNearZero) {
  // The draws are used in the order of the operands: 3 for the first, 0 for the second. The
  // unreadable text counts as 0, which is too far from 3 to be right.
  satunnainen.Lisaa({3, 0});
  AloitaIM({2, 2, 0, 0, 0});  // 3 + 0
  const TNaytettava n = Vastaa("abc");
  EXPECT_EQ(n.Merkinta, (TMerkinta{"Väärin", mvVaarin}));
  EXPECT_EQ(n.Edellinen->OikeaVastaus, "3");
  EXPECT_EQ(n.Edellinen->Vastaus, "0");
}

TEST_F(PilkkuSarjaTest, CommaLocaleTakesCommaAndKeepsTypedTextOnScreen) {
  // An IM addition whose first operand has a tenth: 2 and 5 tenths, plus 0.
  tila.Desimaali[llYhteen][1] = true;
  // A decimal operand takes two draws, first the whole part and then the tenths. The tenths come
  // out one above their draw, so 2 and 4 make 2,5, and the last 0 is the second operand.
  satunnainen.Lisaa({2, 4, 0});
  AloitaIM({1, 1, 0, 0, 0});
  const TNaytettava n = Vastaa("2,5");
  EXPECT_EQ(n.Merkinta->Teksti, "Oikein");
  EXPECT_FALSE(n.Vastaus.has_value());  // the box keeps what the user typed
}

TEST_F(PilkkuSarjaTest, PreviousQuestionPanelUsesTheFormatOfTheSeries) {
  // A TV series shows whole numbers: 0 + 0 is 0, and 12,4 is shown as 12.
  AloitaTV();
  // Taken before the check, because the panel must show the question as it stood when it was
  // answered, and the check moves the series on.
  const std::string rivi = Sarja().KysymysTeksti;
  TNaytettava n = Vastaa("12,4");
  EXPECT_EQ(n.Edellinen, (TEdellinen{rivi, "0", "12"}));

  // An IM addition with a decimal operand shows tenths: 3 and 5 tenths, plus 0.
  tila.Desimaali[llYhteen][1] = true;
  satunnainen.Lisaa({3, 4, 0});
  AloitaIM({1, 1, 0, 0, 0});
  n = Vastaa("12,4");
  EXPECT_EQ(n.Edellinen->OikeaVastaus, "3,5");
  EXPECT_EQ(n.Edellinen->Vastaus, "12,4");
}

TEST_F(SarjaTest, TVSeriesEndsAtItsFirstWrongAnswer) {
  AloitaTV();
  const TNaytettava n = Vastaa("1");
  EXPECT_EQ(n.Merkinta, (TMerkinta{"Väärin", mvVaarin}));
  EXPECT_EQ(n.Pisteet, "0");
  EXPECT_EQ(n.SeuraavaPainike, "&Uudelleen");
  EXPECT_EQ(n.Kysymys, "Vastasit jo kaikkiin kysymyksiin.");
  EXPECT_TRUE(kulku.SarjaValmis());
  // A series that ends with 0 points still hands over a result; it is the recording step that
  // decides what becomes of it.
  EXPECT_EQ(n.Kirjattava, (TSarjanTulos{srTV, llYhteen, 0}));
  // The recording step ran: it found the empty list short and rebuilt it.
  ASSERT_EQ(dialogit.viestit.size(), 1u);
  // A list holds 100 entries of two strings each, the name and then the score.
  EXPECT_EQ(tila.TVParhaat.size(), 200u);
}

// The result is the series' own: the set-up windows have moved on to another
// kind and operation meanwhile, and the entry still goes to the TV list as
// an addition.
TEST_F(SarjaTest, TVSeriesThreeRightThenWrongReachesTheList) {
  OletusTVParhaat(tila);
  OletusIMParhaat(tila);
  AloitaTV();
  // Changed after the start on purpose: the series works from the settings it took when it began,
  // so these must not affect its questions or its result.
  tila.Sarja = srIM;
  tila.LaskuLaji = llJako;
  for (int i = 1; i <= 3; ++i) {
    const TNaytettava n = Vastaa("0");
    EXPECT_EQ(n.Merkinta, (TMerkinta{"Oikein", mvOikein}));
    EXPECT_EQ(n.Pisteet, std::to_string(i));
    EXPECT_EQ(n.Kysymys, std::to_string(i + 1) + ". Paljonko on 0 + 0 ?");
    EXPECT_FALSE(n.Kirjattava.has_value());
  }
  // The reply is queued before the wrong answer, since the name is asked for inside Vastaa as soon
  // as the series ends.
  dialogit.vastaukset.push_back("Ville");
  const TNaytettava n = Vastaa("5");
  EXPECT_EQ(n.Edellinen->Kysymys, "4. Paljonko on 0 + 0 ?");
  EXPECT_EQ(n.Kirjattava, (TSarjanTulos{srTV, llYhteen, 3}));
  ASSERT_EQ(dialogit.viestit.size(), 1u);
  EXPECT_EQ(dialogit.viestit[0], "Pistemäärällä 3 pääsit sijaluvulle 1.");
  // The mark takes 4 characters and the name is filled with spaces to 25: 5 letters and 20 spaces
  // for Ville.
  EXPECT_EQ(tila.TVParhaat[0], "(+) Ville" + std::string(20, ' '));
  EXPECT_EQ(tila.IMParhaat, testi::OletusLista());
}

TEST_F(SarjaTest, TVSeriesEndsAfter255RightAnswers) {
  OletusTVParhaat(tila);
  AloitaTV();
  // Stops at 254 right answers, so that the 255th can be checked on its own as the one that ends
  // the series.
  for (int i = 1; i < 255; ++i) {
    Vastaa("0");
    ASSERT_FALSE(kulku.SarjaValmis()) << "after " << i << " right answers";
  }
  dialogit.vastaukset.push_back("Ville");
  const TNaytettava n = Vastaa("0");
  EXPECT_TRUE(kulku.SarjaValmis());
  EXPECT_EQ(n.Merkinta->Teksti, "Oikein");
  EXPECT_EQ(n.Pisteet, "255");
  // A TV series starts with a task count of 1. After 255 right answers that would be 256, which is
  // 0 in one byte, so the series has to end here even though the last answer was right.
  EXPECT_EQ(kulku.SarjanTila().TehtavienMaara, 0);
  EXPECT_EQ(n.SeuraavaPainike, "&Uudelleen");
}

TEST_F(SarjaTest, IMPointsAreTheMeanOfTaskPoints) {
  AloitaIM({2, 2, 0, 0, 0});
  EXPECT_EQ(Vastaa("0").Pisteet, "14");  // 2 + 2 digits and 10 tasks
  // The mean is over the tasks answered so far, not over the 10 of the series: 14 / 2 is 7.
  EXPECT_EQ(Vastaa("1").Pisteet, "7");
  EXPECT_EQ(Vastaa("0").Pisteet, "9");  // 28 / 3
  EXPECT_EQ(kulku.PisteSumma(), 28);
}

// Two halves that must go opposite ways: 13 / 2 is 6.5 and becomes 6, 15 / 2 is 7.5 and becomes 8.
// Rounding halves always up or always down would fail one of them.
TEST_F(SarjaTest, IMMeanHalfwayGoesToEven) {
  AloitaIM({2, 1, 0, 0, 0});  // task points 13
  Vastaa("0");
  EXPECT_EQ(Vastaa("1").Pisteet, "6");
  AloitaIM({3, 2, 0, 0, 0});  // task points 15
  Vastaa("0");
  EXPECT_EQ(Vastaa("1").Pisteet, "8");
}

TEST_F(SarjaTest, IMSeriesEndsAfterItsTasksAndIsRecorded) {
  OletusIMParhaat(tila);
  AloitaIM({1, 0, 0, 0, 0}, 5);
  // Odd tasks are answered right and even ones wrong, so with the last answer below three of the
  // five are right. The button caption stays unset until the series ends.
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(Vastaa(i % 2 ? "0" : "1").SeuraavaPainike.has_value());
  dialogit.vastaukset.push_back("Ville");
  const TNaytettava n = Vastaa("0");
  EXPECT_EQ(n.Kysymys, "Vastasit jo kaikkiin kysymyksiin.");
  EXPECT_TRUE(kulku.SarjaValmis());
  // 3 right answers of 1 + 5 points over 5 tasks: 18 / 5
  EXPECT_EQ(n.Kirjattava, (TSarjanTulos{srIM, llYhteen, 4}));
  ASSERT_EQ(dialogit.viestit.size(), 1u);
  EXPECT_EQ(dialogit.viestit[0], "Pistemäärällä 4 pääsit sijaluvulle 1.");
}

// One scoring case: the settings, then the expected base and the expected points of one task.
struct TPisteTapaus {
  friend void PrintTo(const TPisteTapaus& t, std::ostream* os) { *os << t.nimi; }
  const char* nimi;
  TLaskuLaji laji;
  std::array<std::uint8_t, 5> numeroita;
  bool alleNollan;
  bool kello;
  std::uint16_t aika;
  std::uint8_t tehtavia;
  int pohja;
  int pisteet;
};

class TehtavanPisteetTest : public ::testing::TestWithParam<TPisteTapaus> {};

TEST_P(TehtavanPisteetTest, BaseBonusesClockAndTaskCount) {
  const TPisteTapaus& t = GetParam();
  THarjoitusTila tila;
  tila.LaskuLaji = t.laji;
  for (int i = 1; i <= Operandeja; ++i) tila.Numeroita[t.laji][i] = t.numeroita[i - 1];
  tila.AlleNollan = t.alleNollan;
  tila.KelloKaytossa = t.kello;
  tila.VastausAika = t.aika;
  tila.TehtavienMaara = t.tehtavia;
  EXPECT_EQ(PisteidenPohja(tila), t.pohja);
  EXPECT_EQ(TehtavanPisteet(tila), t.pisteet);
}

// Without the clock the points are the base plus the task count. The base is the digit sum in
// addition and subtraction, with 1 more when results below zero are allowed; the multiplication
// and division rows fit its square, 3 * 3 = 9 and 25 * 25 = 625. The clock rows fit a further base
// * (300 - seconds): 4 * 270 = 1080 on top of 14 gives 1094, and 1 * 290 on top of 6 gives 296.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, TehtavanPisteetTest,
    ::testing::Values(
        TPisteTapaus{"Addition", llYhteen, {2, 2, 0, 0, 0}, false, false, 30, 10, 4, 14},
        TPisteTapaus{"AdditionClock30", llYhteen, {2, 2, 0, 0, 0}, false, true, 30, 10, 4, 1094},
        TPisteTapaus{"AdditionClock10", llYhteen, {1, 0, 0, 0, 0}, false, true, 10, 5, 1, 296},
        TPisteTapaus{"SubtractionBelowZero", llVahennys, {3, 2, 0, 0, 0}, true, false, 0, 0, 6, 6},
        TPisteTapaus{
            "SubtractionNotBelowZero", llVahennys, {3, 2, 0, 0, 0}, false, false, 0, 0, 5, 5},
        TPisteTapaus{"Multiplication", llKerto, {2, 1, 0, 0, 0}, false, false, 0, 0, 9, 9},
        TPisteTapaus{"DivisionAllFive", llJako, {5, 5, 5, 5, 5}, false, false, 0, 100, 625, 725}),
    [](const auto& tapaus) { return std::string(tapaus.param.nimi); });

TEST(TehtavanPisteet, FlagsCountOnlyOnOperandsInUse) {
  THarjoitusTila tila;
  tila.LaskuLaji = llKerto;
  tila.Numeroita[llKerto][1] = 2;
  tila.Numeroita[llKerto][2] = 1;
  tila.Desimaali[llKerto][1] = true;
  // The digits alone give 9, as in the multiplication case above, and the decimal flag adds 5. The
  // minus flag on operand 2 later adds another 5.
  EXPECT_EQ(TehtavanPisteet(tila), 14);
  tila.Miinus[llKerto][5] = true;  // operand 5 has no digits
  EXPECT_EQ(TehtavanPisteet(tila), 14);
  tila.Miinus[llKerto][2] = true;
  EXPECT_EQ(TehtavanPisteet(tila), 19);
}

TEST(TehtavanPisteet, ClockWithNoTimeAllowedCountsOneSecond) {
  TSarjanAsetukset tila;
  tila.LaskuLaji = llYhteen;
  tila.Numeroita[llYhteen][1] = 1;
  tila.KelloKaytossa = true;
  tila.VastausAika = 0;
  EXPECT_EQ(TehtavanPisteet(tila), IMAikaEnintaan);
  // The call also writes the raised time back into the settings it was given, so a caller must
  // expect VastausAika to change from 0 to 1.
  EXPECT_EQ(tila.VastausAika, 1);
}

TEST_F(SarjaTest, DrillCountsNoPointsAndReachesNoList) {
  tila.Sarja = srKerto;
  tila.LaskuLaji = llKerto;
  tila.HarjoiteltavaTaulu = 7;
  tila.KerrottavanMaksimi = 10;
  tila.TehtavienMaara = 2;
  tila.SarjaAloitettu = true;
  EXPECT_EQ(kulku.AloitaSarja(tila).Pisteet, "Ei lasketa");
  EXPECT_EQ(Vastaa("7").Pisteet, "Ei lasketa.");
  const TNaytettava n = Vastaa("1");
  EXPECT_EQ(n.Pisteet, "Ei lasketa.");
  EXPECT_TRUE(kulku.SarjaValmis());
  // A drill ends like other series but hands over no result, so Vastaa never reaches the recording
  // step.
  EXPECT_FALSE(n.Kirjattava.has_value());
  EXPECT_TRUE(dialogit.viestit.empty());
  // Recording would have rebuilt a list it found empty, so lists that are still empty show that no
  // recording took place.
  EXPECT_TRUE(tila.IMParhaat.empty());
  EXPECT_TRUE(tila.TVParhaat.empty());
}

TEST_F(SarjaTest, CheckOnAnEndedSeriesStartsItAgain) {
  OletusTVParhaat(tila);
  AloitaTV();
  Vastaa("0");
  dialogit.vastaukset.push_back(std::nullopt);  // the name query for 1 point is refused
  Vastaa("1");
  ASSERT_TRUE(kulku.SarjaValmis());
  const std::size_t viesteja = dialogit.viestit.size();
  // The text is not checked as an answer here. On an ended series the call only starts a new one,
  // so the 3 neither counts as wrong nor ends it again.
  const TNaytettava n = Vastaa("3");
  EXPECT_FALSE(kulku.SarjaValmis());
  EXPECT_EQ(n.SeuraavaPainike, "&Seuraava");
  EXPECT_EQ(n.Kysymys, "1. Paljonko on 0 + 0 ?");
  EXPECT_EQ(n.Pisteet, "0");
  EXPECT_EQ(n.Edellinen, (TEdellinen{"Paljonko on...", "0", "0"}));
  EXPECT_EQ(n.MittarinEdistys, 0);
  EXPECT_EQ(Sarja().TehtavanNumero, 1);
  EXPECT_FALSE(n.Kirjattava.has_value());
  EXPECT_EQ(dialogit.viestit.size(), viesteja);  // no second recording
}

TEST_F(SarjaTest, BrokenListFailsAfterTheSeriesHasEnded) {
  OletusTVParhaat(tila);
  // Index 1 is the score of the first entry, which the recording has to read as a number.
  tila.TVParhaat[1] = "abc";
  AloitaTV();
  Vastaa("0");
  // Calls the runner directly instead of Vastaa, so that the finished screen can be examined
  // before the recording is tried and throws.
  const TNaytettava n = kulku.TarkistaVastaus("1");
  EXPECT_EQ(n.SeuraavaPainike, "&Uudelleen");
  // The end is all on screen before the recording.
  EXPECT_EQ(n.MittarinEdistys, TVAikaYhteenJaVahennys);
  ASSERT_TRUE(n.Kirjattava.has_value());
  EXPECT_THROW(KirjaaTulos(tila, *n.Kirjattava, dialogit), EMuunnosVirhe);
  EXPECT_TRUE(kulku.SarjaValmis());
  // Nothing of the failed recording is left over; the next check starts anew.
  const TNaytettava uusi = kulku.TarkistaVastaus("0");
  EXPECT_EQ(uusi.Kysymys, "1. Paljonko on 0 + 0 ?");
  EXPECT_FALSE(uusi.Kirjattava.has_value());
}

TEST_F(SarjaTest, ClockRunsOutAndChecksTheTask) {
  AloitaTV();
  for (int s = 1; s < TVAikaYhteenJaVahennys; ++s) {
    const TNaytettava n = kulku.KelloTimer();
    EXPECT_EQ(n.MittarinEdistys, s);
    // The runner only asks for the check through Tarkista when the time is up; it does not check
    // by itself, because the text is in the window's box.
    EXPECT_FALSE(n.Tarkista);
  }
  const TNaytettava n = kulku.KelloTimer();
  EXPECT_EQ(n.MittarinEdistys, TVAikaYhteenJaVahennys);
  EXPECT_TRUE(n.Tarkista);
  // The window then checks what the box holds; the next task starts from 0.
  EXPECT_EQ(Vastaa("0").MittarinEdistys, 0);
  EXPECT_EQ(Sarja().KuluneetSekunnit, 0);
}

TEST_F(SarjaTest, TicksAfterTheEndOnlyFillTheGauge) {
  OletusTVParhaat(tila);
  AloitaTV(llKerto);
  // No tick has run yet: the wrong answer alone ends the series and takes both the gauge and the
  // elapsed seconds to the limit.
  EXPECT_EQ(Vastaa("5").MittarinEdistys, TVAikaKertoJaJako);  // ended: the gauge is full
  EXPECT_EQ(Sarja().KuluneetSekunnit, TVAikaKertoJaJako);
  for (int i = 0; i < 3; ++i) {
    const TNaytettava n = kulku.KelloTimer();
    EXPECT_EQ(n.MittarinEdistys, TVAikaKertoJaJako);
    // The time is at its limit, yet no check is asked for. A check on an ended series would start
    // it again, so a late tick would restart the series without the user.
    EXPECT_FALSE(n.Tarkista);
  }
  EXPECT_EQ(Sarja().KuluneetSekunnit, TVAikaKertoJaJako);
}

TEST_F(SarjaTest, ClockOffTicksChangeNothing) {
  AloitaIM({1, 1, 0, 0, 0});
  const TNaytettava n = kulku.KelloTimer();
  // Unset rather than 0: with the clock off the runner leaves the gauge alone, both on a tick and
  // after a check.
  EXPECT_FALSE(n.MittarinEdistys.has_value());
  EXPECT_FALSE(n.Tarkista);
  EXPECT_EQ(Sarja().KuluneetSekunnit, 0);
  EXPECT_FALSE(Vastaa("0").MittarinEdistys.has_value());
}

TEST_F(SarjaTest, GaugeWithNoTimeAllowedStaysEmpty) {
  tila.KelloKaytossa = true;
  tila.VastausAika = 0;
  AloitaIM({1, 1, 0, 0, 0});
  const TNaytettava n = kulku.KelloTimer();  // 1 second of 0: the time is up, the gauge stays at 0
  EXPECT_EQ(n.MittarinEdistys, 0);
  EXPECT_TRUE(n.Tarkista);
}

TEST(Askeleet, TableAndCyclingRoundTheEnds) {
  // Must have AskelKohtia entries, as the loop below uses that constant as its bound.
  const Reaali odotetut[] = {0.1L, 1, 10, 100, 1000, 10000, 100000};
  for (int k = 0; k < AskelKohtia; ++k) EXPECT_EQ(AskelKohdasta(k), odotetut[k]) << k;
  // A position outside the table gives the ordinary step of 1.
  EXPECT_EQ(AskelKohdasta(-1), 1);
  EXPECT_EQ(SuurempiAskelKohta(6), 0);
  EXPECT_EQ(PienempiAskelKohta(0), 6);
  EXPECT_EQ(SuurempiAskelKohta(2), 3);
  EXPECT_EQ(PienempiAskelKohta(2), 1);
  // Going up and then down returns to the same position from each place, the wrap from 6 to 0
  // included.
  for (int k = 0; k < AskelKohtia; ++k) EXPECT_EQ(PienempiAskelKohta(SuurempiAskelKohta(k)), k);
}

TEST_F(SarjaTest, TenthStepsInWholeNumberFormat) {
  AloitaTV();
  kulku.ValitseAskel(0);
  std::vector<std::string> naytetyt;
  for (int i = 0; i < 5; ++i) naytetyt.push_back(*kulku.NostaVastausta().Vastaus);
  // The tenths are kept in the answer although the format hides them: 0.1 to 0.4 show as 0, and
  // the fifth step reaches 0.5 and shows as 1.
  EXPECT_EQ(naytetyt, (std::vector<std::string>{"0", "0", "0", "0", "1"}));
  kulku.NollaaVastaus();
  // The answer is -0.1, which rounds to 0 on screen but keeps its sign.
  EXPECT_EQ(kulku.LaskeVastausta().Vastaus, "-0");
}

TEST_F(PilkkuSarjaTest, TenthStepInDecimalIMSeriesShowsComma) {
  // A decimal flag on the second operand is enough to put the whole series in the format with
  // tenths.
  tila.Desimaali[llYhteen][2] = true;
  AloitaIM({1, 1, 0, 0, 0});
  EXPECT_EQ(kulku.NaytaVastaus(), "0,0");
  kulku.ValitseAskel(0);
  EXPECT_EQ(kulku.NostaVastausta().Vastaus, "0,1");
}

TEST_F(SarjaTest, StartResetsTheStepButNotTheChoice) {
  kulku.ValitseAskel(2);
  EXPECT_EQ(kulku.VastausAskel(), 10);
  AloitaTV();
  // The step of 10 chosen before the start is gone, so the first step up goes from 0 to 1.
  EXPECT_EQ(kulku.VastausAskel(), 1);
  EXPECT_EQ(kulku.NostaVastausta().Vastaus, "1");
}

}  // namespace
}  // namespace nopsa
