/*
 * Checks the exercise settings object: its initial selections, its default digit counts, and that
 * two reset helpers clear their own fields while the neighbouring ones keep their values. Two
 * compile-time checks fix the width of the task counter and the size of the real type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "engine/Global.h"

namespace nopsa {
namespace {

TEST(ExerciseState, StartsEmptyAndDefaultDigitsLoad) {
  THarjoitusTila tila;
  EXPECT_EQ(tila.Sarja, srEiValittu);
  EXPECT_EQ(tila.LaskuLaji, llEiValittu);
  OletusNumeroita(tila);
  // Row 0 and column 0 are padding, since operations and operands are both counted from 1.
  const std::uint8_t odotettu[5][6] = {
      {}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}};
  for (int laji = 1; laji <= 4; ++laji)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(tila.Numeroita[laji][k], odotettu[laji][k]) << laji << "," << k;
}

TEST(ExerciseState, ResetsTouchOnlyTheirFields) {
  THarjoitusTila ohjelma;
  ohjelma.KelloKaytossa = true;
  ohjelma.VastausAika = 300;
  NollaaKello(ohjelma);
  EXPECT_FALSE(ohjelma.KelloKaytossa);
  EXPECT_EQ(ohjelma.VastausAika, 300);

  TKysymysTila tila;
  tila.Luvut = {9, 1, 2, 3, 4, 5};
  tila.Luku1 = 6;
  tila.Luku2 = 7;
  NollaaLuvut(tila);
  // Slot 0 is left out because operands start at 1.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(tila.Luvut[k], 0);
  EXPECT_EQ(tila.Luku1, 6);
  EXPECT_EQ(tila.Luku2, 7);
}

// The TV series relies on its count being one byte, 255 + 1 giving 0.
static_assert(std::is_same_v<decltype(THarjoitusTila::TehtavienMaara), std::uint8_t>,
              "the task count is one byte");
static_assert(sizeof(Reaali) >= 10, "extended reals are needed");

}  // namespace
}  // namespace nopsa
