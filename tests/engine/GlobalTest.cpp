/*
 * Checks the start values of the exercise state, the reloading of the default digits and the
 * clearing of a question's operands. The table below is the one source of expected digits for both
 * the fresh record and the reloaded settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "engine/Global.h"

namespace nopsa {
namespace {

// Indexed from 1 as [laji][k]; row 0 and column 0 only pad. For example, [2][3] is 1 but [3][3] is
// 0.
const std::uint8_t OletusNumerot[5][6] = {
    {}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}};

void OdotaOletusNumerot(const TSarjanAsetukset& asetukset) {
  for (int laji = 1; laji <= 4; ++laji)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(asetukset.Numeroita[laji][k], OletusNumerot[laji][k]) << laji << "," << k;
}

// The program's record starts from the start values itself, before any
// window is made: no window's creation needs to set them.
TEST(ExerciseState, TheProgramsRecordStartsFromTheStartValues) {
  // With no initializer here, the values checked can come only from the type itself.
  const THarjoitusTila tila;
  OdotaOletusNumerot(tila);
  EXPECT_EQ(tila.LaskuLaji, llYhteen);
  EXPECT_EQ(tila.Sarja, srEiValittu);
  for (int laji = 1; laji <= 4; ++laji) {
    for (int k = 1; k <= 5; ++k) {
      EXPECT_FALSE(tila.Desimaali[laji][k]);
      EXPECT_FALSE(tila.Miinus[laji][k]);
    }
  }
  EXPECT_FALSE(tila.AlleNollan);
  EXPECT_FALSE(tila.KelloKaytossa);
  EXPECT_EQ(tila.VastausAika, 0);
  EXPECT_EQ(tila.TehtavienMaara, 0);
  EXPECT_FALSE(tila.SarjaAloitettu);
  EXPECT_TRUE(tila.IMParhaat.empty() && tila.TVParhaat.empty());
  EXPECT_FALSE(tila.IMParhaatMuuttunut || tila.TVParhaatMuuttunut);
  EXPECT_TRUE(tila.Nimi.empty());
}

TEST(ExerciseState, DefaultDigitsLoad) {
  TSarjanAsetukset asetukset;
  // The table holds only 0 and 1, so a 5 left standing would fail the check.
  asetukset.Numeroita[llKerto][3] = 5;
  OletusNumeroita(asetukset);
  OdotaOletusNumerot(asetukset);
}

TEST(ExerciseState, ClearingTheOperandsLeavesTheTwoOfTVAndDrill) {
  TKysymysTila tila;
  // Nonzero everywhere, so an element left uncleared shows; element 0 is not checked afterwards.
  tila.Luvut = {9, 1, 2, 3, 4, 5};
  tila.Luku1 = 6;
  tila.Luku2 = 7;
  NollaaLuvut(tila);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(tila.Luvut[k], 0);
  EXPECT_EQ(tila.Luku1, 6);
  EXPECT_EQ(tila.Luku2, 7);
}

// The TV series relies on its count being one byte, 255 + 1 giving 0.
static_assert(std::is_same_v<decltype(THarjoitusTila::TehtavienMaara), std::uint8_t>,
              "the task count is one byte");
// An 8-byte double as Reaali would stop the build here.
static_assert(sizeof(Reaali) >= 10, "extended reals are needed");

}  // namespace
}  // namespace nopsa
