#include <gtest/gtest.h>

#include "SkriptattuSatunnainen.h"
#include "setup/Asetukset.h"

namespace nopsa {
namespace {

const std::string Vahennys =
    "Alle nollan vähennystuloksia ei ole valittu.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string KertoSumma =
    "Kertolaskuissa lukujen summa ei voi ylittää kahdeksaa.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string JakoSumma =
    "Jakolaskuissa lukujen summa ei voi ylittää kahdeksaa.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string JakoJarjestys =
    "Jakolaskuissa tuloksena voi olla vain kokonaislukuja.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string Lukumaara =
    "Laskuissa on käytettävä vähintään kahta lukua.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";

struct TTapaus {
  const char* nimi;
  TLaskuLaji laji;
  bool alleNollan;
  TNumeroRivi alussa;
  TNumeroRivi lopussa;
  std::vector<std::string> viestit;
};

class TarkistusTest : public ::testing::TestWithParam<TTapaus> {};

TEST_P(TarkistusTest, KorjaaRivinJaKertooKorjaukset) {
  const TTapaus& t = GetParam();
  const TAsetusTarkistus tulos = TarkistaAsetukset(t.laji, t.alleNollan, t.alussa);
  EXPECT_EQ(tulos.Rivi, t.lopussa);
  std::vector<std::string> viestit;
  for (const TAsetusKorjaus& korjaus : tulos.Korjaukset) viestit.push_back(korjaus.Viesti);
  EXPECT_EQ(viestit, t.viestit);
  if (!tulos.Korjaukset.empty()) {
    EXPECT_EQ(tulos.Korjaukset.back().Rivi, tulos.Rivi);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saannot, TarkistusTest,
    ::testing::Values(
        TTapaus{"KertoSumma9", llKerto, false, {3, 3, 3, 0, 0}, {3, 3, 2, 0, 0}, {KertoSumma}},
        TTapaus{"KertoSumma8", llKerto, false, {4, 4, 0, 0, 0}, {4, 4, 0, 0, 0}, {}},
        TTapaus{"Kerto555", llKerto, false, {5, 5, 5, 0, 0}, {5, 2, 1, 0, 0}, {KertoSumma}},
        // The sum rule never lowers a field below 1; the last ones give first.
        TTapaus{"Kerto55555", llKerto, false, {5, 5, 5, 5, 5}, {4, 1, 1, 1, 1}, {KertoSumma}},
        TTapaus{"KertoYksi", llKerto, false, {0, 3, 0, 0, 0}, {1, 1, 0, 0, 0}, {Lukumaara}},
        TTapaus{"Jako23", llJako, false, {2, 3, 0, 0, 0}, {2, 2, 0, 0, 0}, {JakoJarjestys}},
        // Both division messages, the sum first; the order rule then sees 5, 3.
        TTapaus{"Jako55", llJako, false, {5, 5, 0, 0, 0}, {5, 3, 0, 0, 0}, {JakoSumma}},
        TTapaus{"JakoSummaJaJarjestys",
                llJako,
                false,
                {3, 5, 1, 0, 0},
                {3, 3, 1, 0, 0},
                {JakoSumma, JakoJarjestys}},
        TTapaus{"Vahennys132", llVahennys, false, {1, 3, 2, 0, 0}, {1, 1, 2, 0, 0}, {Vahennys}},
        TTapaus{"Vahennys132AlleNollan", llVahennys, true, {1, 3, 2, 0, 0}, {1, 3, 2, 0, 0}, {}},
        // The value copied is the field's present one: 1, 2, 3 becomes 1, 1, 1.
        TTapaus{"Vahennys123", llVahennys, false, {1, 2, 3, 0, 0}, {1, 1, 1, 0, 0}, {Vahennys}},
        TTapaus{"Vahennys203",
                llVahennys,
                false,
                {2, 0, 3, 0, 0},
                {1, 1, 0, 0, 0},
                {Vahennys, Lukumaara}},
        TTapaus{"VahennysAlleNollanYksi",
                llVahennys,
                true,
                {0, 0, 0, 0, 2},
                {1, 1, 0, 0, 0},
                {Lukumaara}},
        TTapaus{"Yhteen004", llYhteen, false, {0, 0, 4, 0, 0}, {1, 1, 0, 0, 0}, {Lukumaara}},
        TTapaus{
            "YhteenKaikkiNollia", llYhteen, false, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {Lukumaara}},
        // Addition has neither the order nor the sum rule.
        TTapaus{"YhteenVapaa", llYhteen, false, {1, 5, 5, 5, 5}, {1, 5, 5, 5, 5}, {}}),
    [](const ::testing::TestParamInfo<TTapaus>& tapaus) { return std::string(tapaus.param.nimi); });

// Each correction carries the digits as its own rule left them.
TEST(TarkistusVaiheetTest, JokainenKorjausNayttaaOmanRivinsa) {
  const TAsetusTarkistus tulos = TarkistaAsetukset(llVahennys, false, {2, 0, 3, 0, 0});
  ASSERT_EQ(tulos.Korjaukset.size(), 2u);
  EXPECT_EQ(tulos.Korjaukset[0].Rivi, (TNumeroRivi{2, 0, 0, 0, 0}));
  EXPECT_EQ(tulos.Korjaukset[1].Rivi, (TNumeroRivi{1, 1, 0, 0, 0}));
}

TEST(DesimaalitTest, VainYhteenJaVahennyslaskussa) {
  EXPECT_TRUE(DesimaalitSallittu(llYhteen));
  EXPECT_TRUE(DesimaalitSallittu(llVahennys));
  EXPECT_FALSE(DesimaalitSallittu(llKerto));
  EXPECT_FALSE(DesimaalitSallittu(llJako));
}

// The sample is the expression text of the chosen operation, drawn by the
// rules of the current series kind; with every draw 0 the texts are known.
TEST(MalliTest, UusiMalliAntaaLaskulajinTekstinAsetuksiaMuuttamatta) {
  THarjoitusTila tila;
  OletusNumeroita(tila);
  tila.Sarja = srIM;
  tila.LaskuLaji = llJako;
  testi::TSkriptattuSatunnainen satunnainen;
  satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
  const std::pair<TLaskuLaji, std::string> mallit[] = {
      {llYhteen, "0 + 0 + 0"}, {llVahennys, "0 - 0 - 0"}, {llKerto, "1 * 1"}};
  for (const auto& [laji, odotettu] : mallit)
    EXPECT_EQ(UusiMalli(tila, satunnainen, {}, laji), odotettu);
  // Drawn on a record of its own: the settings stay as they were.
  EXPECT_EQ(tila.LaskuLaji, llJako);
}

}  // namespace
}  // namespace nopsa
