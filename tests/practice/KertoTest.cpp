/*
 * Checks how AsetaKertoSarja fills a practice state from three settings: table, largest
 * multiplicand and number of tasks. Each setting is passed as a callable, so a test can let it
 * return a number or throw. The scripted random source supplies the draws that replace failed
 * readings and records the bounds it was asked for.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SkriptattuSatunnainen.h"
#include "practice/Kerto.h"

namespace nopsa {
namespace {

using testi::TSkriptattuSatunnainen;

int Epaonnistuu() {
  throw std::runtime_error("out of resources");
}

TEST(KertoSarja, WritesTheDrillAndItsSettingsAndSwitchesTheClockOff) {
  THarjoitusTila tila;
  // Starts from values opposite to the expected ones, so the checks below prove that the call
  // writes them.
  tila.KelloKaytossa = true;
  tila.Sarja = srTV;
  tila.LaskuLaji = llYhteen;
  TSkriptattuSatunnainen satunnainen;
  const auto taulu = [] { return 7; };
  const auto maksimi = [] { return 12; };
  const auto maara = [] { return 20; };
  AsetaKertoSarja(tila, satunnainen, taulu, maksimi, maara);
  EXPECT_TRUE(tila.SarjaAloitettu);
  EXPECT_EQ(tila.HarjoiteltavaTaulu, 7);
  EXPECT_EQ(tila.KerrottavanMaksimi, 12);
  EXPECT_EQ(tila.TehtavienMaara, 20);
  EXPECT_FALSE(tila.KelloKaytossa);
  // A drill, whatever another window chose since the main window opened the
  // drill's set-up window.
  EXPECT_EQ(tila.Sarja, srKerto);
  EXPECT_EQ(tila.LaskuLaji, llKerto);
  EXPECT_TRUE(satunnainen.kysytyt.empty());
}

TEST(KertoSarja, AFailedReadingIsReplacedPerSetting) {
  constexpr std::uint32_t Taulut = KertoTaulujaEnintaan;
  constexpr std::uint32_t Kerrottavat = KerrottavaEnintaan;
  struct TTapaus {
    bool Taulu, Maksimi, Maara;  // which readings fail
    std::initializer_list<std::uint32_t> Arvonnat;
    int OdotettuTaulu, OdotettuMaksimi, OdotettuMaara;
    std::vector<std::uint32_t> Kysytyt;
  };
  // A replacement is the draw plus one: draw 0 gives 1, and draw Taulut - 1 gives Taulut. The
  // number of tasks is never drawn but falls back to TehtaviaVahintaan. The last row also fixes
  // the order, table before multiplicand.
  const TTapaus tapaukset[] = {
      {true, false, false, {Taulut - 1}, Taulut, 12, 20, {Taulut}},
      {false, true, false, {Kerrottavat - 1}, 7, Kerrottavat, 20, {Kerrottavat}},
      {false, false, true, {}, 7, 12, TehtaviaVahintaan, {}},
      {true, true, true, {0, 0}, 1, 1, TehtaviaVahintaan, {Taulut, Kerrottavat}},
  };
  for (const TTapaus& t : tapaukset) {
    THarjoitusTila tila;
    TSkriptattuSatunnainen satunnainen(t.Arvonnat);
    // Naming TAsetuksenLuku in one branch gives the conditional a type to which the lambda can
    // convert.
    const TAsetuksenLuku taulu = t.Taulu ? TAsetuksenLuku(Epaonnistuu) : [] { return 7; };
    const TAsetuksenLuku maksimi = t.Maksimi ? TAsetuksenLuku(Epaonnistuu) : [] { return 12; };
    const TAsetuksenLuku maara = t.Maara ? TAsetuksenLuku(Epaonnistuu) : [] { return 20; };
    AsetaKertoSarja(tila, satunnainen, taulu, maksimi, maara);
    EXPECT_TRUE(tila.SarjaAloitettu);
    EXPECT_EQ(tila.HarjoiteltavaTaulu, t.OdotettuTaulu);
    EXPECT_EQ(tila.KerrottavanMaksimi, t.OdotettuMaksimi);
    EXPECT_EQ(tila.TehtavienMaara, t.OdotettuMaara);
    EXPECT_EQ(satunnainen.kysytyt, t.Kysytyt);
  }
}

}  // namespace
}  // namespace nopsa
