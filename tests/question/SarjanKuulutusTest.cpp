// The message a screen reader is told of the question window: its parts, their
// order and which changes tell nothing.
#include <gtest/gtest.h>

#include <string>

#include "question/SarjanKuulutus.h"

namespace nopsa {
namespace {

// Builds what a check returns: mark, previous question, points and next question. The button
// caption, the gauge and the box stay without a value. The user's answer is fixed at 4, a number
// that no expected message contains as an answer.
TNaytettava Vastattu(TMerkinta merkinta, std::string oikea, std::string pisteet,
                     std::string kysymys) {
  TNaytettava n;
  n.Merkinta = std::move(merkinta);
  n.Edellinen = TEdellinen{"1. Paljonko on 2 + 3 ?", std::move(oikea), "4"};
  n.Pisteet = std::move(pisteet);
  n.Kysymys = std::move(kysymys);
  return n;
}

TNaytettava Alku(std::string pisteet, std::string kysymys) {
  TNaytettava n = Vastattu({"", mvAlku}, "0", std::move(pisteet), std::move(kysymys));
  // Replaces the previous question that Vastattu filled in, so the panel matches what a real start
  // shows.
  n.Edellinen = TEdellinen{"Paljonko on...", "0", "0"};
  n.SeuraavaPainike = "&Seuraava";
  return n;
}

// Starts from an empty result and lets the caller set the few fields the case is about. A lambda
// passed here must capture nothing, or it would not convert to the function pointer.
TNaytettava Vain(void (*aseta)(TNaytettava&)) {
  TNaytettava n;
  aseta(n);
  return n;
}

struct TKuulutusTapaus {
  const char* nimi;
  TNaytettava naytettava;
  TSarja sarja;
  std::string odotettu;
};

class SarjanKuulutusTest : public testing::TestWithParam<TKuulutusTapaus> {};

TEST_P(SarjanKuulutusTest, TellsTheChangeInReadingOrder) {
  EXPECT_EQ(SarjanKuulutus(GetParam().naytettava, GetParam().sarja), GetParam().odotettu);
}

// The number and "Paljonko on" are left out of a spoken question; one without those words in full
// is read whole and closed with a full stop. While the series goes on the question comes first,
// but at its end the mark does. These end cases carry no button caption, so the closing text in
// Kysymys has to be enough to tell them apart. A start leaves out the mark and the points, even
// when the points are "0".
const TKuulutusTapaus Tapaukset[] = {
    {"StartTellsTheQuestionAlone", Alku("0", "1. Paljonko on 0 + 0 ?"), srTV, "0 + 0 ?"},
    {"RightAnswerQuestionFirstThenMarkAndPoints",
     Vastattu({"Oikein", mvOikein}, "5", "1", "2. Paljonko on 2 + 3 ?"), srTV,
     "2 + 3 ? Oikein. Pisteet 1."},
    {"WrongAnswerAlsoTellsTheCorrectOne",
     Vastattu({"Väärin", mvVaarin}, "5", "7", "3. Paljonko on 1 + 1 ?"), srIM,
     "1 + 1 ? Väärin, oikea vastaus 5. Pisteet 7."},
    {"EndOfTheSeriesMarkFirstAndWhatEnterDoes",
     Vastattu({"Väärin", mvVaarin}, "5", "3", "Vastasit jo kaikkiin kysymyksiin."), srTV,
     "Väärin, oikea vastaus 5. Vastasit jo kaikkiin kysymyksiin. Pisteet 3. "
     "Enter aloittaa sarjan uudelleen."},
    {"CorrectAnswerInTenthsKeepsItsSeparator",
     Vastattu({"Väärin", mvVaarin}, "2,3", "0", "2. Paljonko on 1,5 * 1,5 ?"), srIM,
     "1,5 * 1,5 ? Väärin, oikea vastaus 2,3. Pisteet 0."},
    {"DrillCountsNoPoints",
     Vastattu({"Oikein", mvOikein}, "14", "Ei lasketa.", "3. Paljonko on 7 * 3 ?"), srKerto,
     "7 * 3 ? Oikein."},
    {"DrillWrongAnswer",
     Vastattu({"Väärin", mvVaarin}, "14", "Ei lasketa.", "Vastasit jo kaikkiin kysymyksiin."),
     srKerto,
     "Väärin, oikea vastaus 14. Vastasit jo kaikkiin kysymyksiin. Enter aloittaa sarjan "
     "uudelleen."},
    {"DrillStart", Alku("Ei lasketa", "1. Paljonko on 7 * 2 ?"), srKerto, "7 * 2 ?"},
    {"QuestionCutShortIsHeardAsItStands", Vastattu({"Oikein", mvOikein}, "5", "1", "12. Paljonko"),
     srTV, "12. Paljonko. Oikein. Pisteet 1."},
    {"ClockTickTellsNothing", Vain([](TNaytettava& n) { n.MittarinEdistys = 3; }), srTV, ""},
    {"ArrowTellsNothing", Vain([](TNaytettava& n) { n.Vastaus = "1"; }), srTV, ""},
    {"TimeUpWithoutTheCheckTellsNothing", Vain([](TNaytettava& n) {
       n.MittarinEdistys = 10;
       // A request for a check is not news in itself; the check that follows returns the mark and
       // the next question, and those are told.
       n.Tarkista = true;
     }),
     srTV, ""},
};

// googletest builds the test names from nimi, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Muutokset, SarjanKuulutusTest, testing::ValuesIn(Tapaukset),
                         [](const auto& tapaus) { return std::string(tapaus.param.nimi); });

}  // namespace
}  // namespace nopsa
