#include <gtest/gtest.h>

#include "app/Paaikkuna.h"

namespace nopsa {
namespace {

struct TLeveys {
  int ulko;
  int vasen;
};

class VasenPaneeli : public testing::TestWithParam<TLeveys> {};

TEST_P(VasenPaneeli, PuoletUlkoleveydestaKatkaistunaMiinusYksi) {
  EXPECT_EQ(VasemmanPaneelinLeveys(GetParam().ulko), GetParam().vasen);
}

// 383 is the window's design width with a 3-pixel frame on each side; 377 is
// the client width alone, as on a window system that reports no frame.
INSTANTIATE_TEST_SUITE_P(Leveydet, VasenPaneeli,
                         testing::Values(TLeveys{383, 190}, TLeveys{384, 191}, TLeveys{377, 187},
                                         TLeveys{381, 189}));

}  // namespace
}  // namespace nopsa
