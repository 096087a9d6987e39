// The best results' cells as a screen reader reads them.
#include <gtest/gtest.h>

#include "setup/KuultavatTulokset.h"

namespace nopsa {
namespace {

struct TRiviTapaus {
  const char* nimi;
  std::string nimiSolu;
  std::string pisteSolu;
  std::string nimiKuultuna;
  std::string pisteetKuultuina;
};

class KuultavatTuloksetTest : public testing::TestWithParam<TRiviTapaus> {};

TEST_P(KuultavatTuloksetTest, ReadsTheRowInWords) {
  const TRiviTapaus& t = GetParam();
  EXPECT_EQ(KuultavaNimi(t.nimiSolu), t.nimiKuultuna);
  EXPECT_EQ(KuultavatPisteet(t.nimiSolu, t.pisteSolu), t.pisteetKuultuina);
}

// The cells as the window shows them: a blank before the text, and a name
// padded to its width in the file.
const TRiviTapaus Tapaukset[] = {
    {"Addition", " (+) Aino                     ", " 3", "yhteenlasku, Aino", "3 pistettä"},
    {"Subtraction", " (-) Äijä", " 12", "vähennyslasku, Äijä", "12 pistettä"},
    {"Multiplication", " (*) Ville", " 1", "kertolasku, Ville", "1 piste"},
    {"Division", " (/) Eino Leino", " 0", "jakolasku, Eino Leino", "0 pistettä"},
    {"NoOperation", " ( ) Aino", " 5", "Aino", "5 pistettä"},
    {"MarkWithoutName", " (+) ", " 2", "yhteenlasku", "2 pistettä"},
    {"NameWrittenByHand", " Matti", " 7", "Matti", "7 pistettä"},
    {"FreePlaceReadsAsEmpty", " - - - - - - - - - - - - - - - - - - - -", " 0", "tyhjä", ""},
    {"EmptyCells", "", "", "tyhjä", ""},
};

INSTANTIATE_TEST_SUITE_P(, KuultavatTuloksetTest, testing::ValuesIn(Tapaukset),
                         [](const auto& tapaus) { return std::string(tapaus.param.nimi); });

}  // namespace
}  // namespace nopsa
