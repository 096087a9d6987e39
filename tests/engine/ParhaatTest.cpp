#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogiTallentaja.h"
#include "TiedostoApu.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"

namespace nopsa {
namespace {

namespace fs = std::filesystem;
using namespace testi;

// 100 entries, each with its own name, so a test sees which one moved or left;
// the given scores first, then 0.
TLista ListaPisteista(const std::vector<std::string>& pisteet) {
  TLista lista;
  for (int r = 1; r <= ListanMerkintoja; ++r) {
    lista.push_back("Pelaaja " + std::to_string(r));
    lista.push_back(r <= static_cast<int>(pisteet.size()) ? pisteet[r - 1] : "0");
  }
  return lista;
}

std::string Kentaksi(const std::string& nimi) {
  return nimi + std::string(NimikentanPituus - nimi.size(), ' ');
}

// GoogleTest builds a new fixture for each test, so every test begins with its own folder, an
// unused state and an empty dialog record. The suites derived from it also reach the helpers here.
class Parhaat : public ::testing::Test {
 protected:
  // A finished IM addition series with the given points, ready to be recorded.
  void Lopeta(std::int32_t pisteet) {
    // Without this flag KirjaaTulos returns without doing anything, so a test that expects a
    // recording has to set it.
    tila.SarjaAloitettu = true;
    // Overwrites the whole result, so a test that wants another operation must change tulos after
    // this call, not before it.
    tulos = {srIM, llYhteen, pisteet};
  }

  // Both lists changed (3 points on IM, 4 on TV) and saved by an ordinary
  // user; what the program said.
  std::vector<std::string> TallennaMolemmatTavallisena() {
    // The different top scores tell the two files apart: a list written under the wrong name would
    // show in the bytes.
    tila.IMParhaat = ListaPisteista({"3"});
    tila.IMParhaatMuuttunut = true;
    tila.TVParhaat = ListaPisteista({"4"});
    tila.TVParhaatMuuttunut = true;
    // The messages travel back as the return value of the step, and callers judge the outcome by
    // that value and the files on disk.
    return IlmanPaakayttajaa([&] {
      TallennaParhaat(tila, kansio.Polku(), dialogit);
      return dialogit.viestit;
    });
  }

  // LaskuA.dat belongs to the IM list and LaskuB.dat to the TV list, the pairing that the tests
  // below rely on.
  fs::path A() const { return kansio.Polku() / "LaskuA.dat"; }
  fs::path B() const { return kansio.Polku() / "LaskuB.dat"; }

  testi::TTilapainenKansio kansio;
  THarjoitusTila tila;
  TSarjanTulos tulos;  // of the series that ended
  testi::TDialogiTallentaja dialogit;
};

// Loading with no files gives one message for each list, fills both with defaults and writes them
// immediately. That is why the change flags are already false and the later save has nothing to
// write.
TEST_F(Parhaat, MissingFilesAreRebuiltAndWrittenAtOnceButNotAgainUnchanged) {
  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(dialogit.viestit, (std::vector<std::string>{KadonnutA, KadonnutB}));
  EXPECT_EQ(tila.IMParhaat, OletusLista());
  EXPECT_EQ(tila.TVParhaat, OletusLista());
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
  EXPECT_FALSE(tila.TVParhaatMuuttunut);
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(OletusLista()));
  EXPECT_EQ(LueTavut(B()), TiedostonTavut(OletusLista()));

  // Changed on disk meanwhile: a write at the end would show as the default bytes again.
  KirjoitaTavut(A(), "koskematon A");
  KirjoitaTavut(B(), "koskematon B");
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  // Still the two messages from loading: a save with nothing to write says nothing.
  EXPECT_EQ(dialogit.viestit.size(), 2u);
  EXPECT_EQ(LueTavut(A()), "koskematon A");
  EXPECT_EQ(LueTavut(B()), "koskematon B");
  // The final save releases the lists even when it wrote neither of them.
  EXPECT_TRUE(tila.IMParhaat.empty());
  EXPECT_TRUE(tila.TVParhaat.empty());
  // The whole folder is listed, so a temporary file left behind by a write would fail the test
  // too.
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
}

TEST_F(Parhaat, OnlyTheListThatChangedIsWrittenAtTheEnd) {
  LataaParhaat(tila, kansio.Polku(), dialogit);
  // Replaced after loading, so that any write of the unchanged TV list would destroy this marker
  // text.
  KirjoitaTavut(B(), "koskematon B");
  Lopeta(3);
  dialogit.vastaukset = {"Liisa"};
  KirjaaTulos(tila, tulos, dialogit);
  TallennaParhaat(tila, kansio.Polku(), dialogit);

  // The expected list is built by the same rule as a recording: two lines go in at the front,
  // which gives 202, and the resize drops the last entry to return to 200.
  TLista odotettu = OletusLista();
  odotettu.insert(odotettu.begin(), {"(+) " + Kentaksi("Liisa"), "3"});
  odotettu.resize(200);
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(odotettu));
  EXPECT_EQ(LueTavut(B()), "koskematon B");
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
}

// A list written and released at the end takes nothing more: recorded or
// shown, it would be filled with the default entries and marked changed, and
// a second write would put them over the file.
TEST_F(Parhaat, AReleasedListRefusesRecordingShowingAndASecondWrite) {
  LataaParhaat(tila, kansio.Polku(), dialogit);
  dialogit.viestit.clear();
  Lopeta(3);
  dialogit.vastaukset = {"Liisa"};
  KirjaaTulos(tila, tulos, dialogit);
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  dialogit.viestit.clear();
  const std::string kirjoitettu = LueTavut(A());
  EXPECT_TRUE(tila.IMParhaat.empty());
  EXPECT_TRUE(tila.TVParhaat.empty());

  EXPECT_THROW(KirjaaTulos(tila, tulos, dialogit), std::logic_error);
  EXPECT_THROW(KirjaaTulos(tila, {srTV, llYhteen, 3}, dialogit), std::logic_error);
  for (TSarja sarja : {srIM, srTV, srKerto})
    EXPECT_THROW(NaytettavatParhaat(tila, sarja), std::logic_error) << int{sarja};
  EXPECT_TRUE(tila.IMParhaat.empty());
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(LueTavut(A()), kirjoitettu);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_TRUE(dialogit.vastaukset.empty() && dialogit.kysytytOletukset.size() == 1);
}

// The desktop's save of its session writes the changed lists and keeps them:
// the run goes on, records more, and its end writes what changed since,
// another copy's entries in the file kept.
TEST_F(Parhaat, ASessionSaveWritesAndKeepsTheLists) {
  LataaParhaat(tila, kansio.Polku(), dialogit);
  dialogit.viestit.clear();
  Lopeta(3);
  // Two answers for two recordings: the first is used before the session save and the second after
  // it.
  dialogit.vastaukset = {"Liisa", "Pekka"};
  KirjaaTulos(tila, tulos, dialogit);
  const std::string tvEnnen = LueTavut(B());
  TallennaMuuttuneet(tila, kansio.Polku(), dialogit);
  TLista odotettu = OletusLista();
  odotettu.insert(odotettu.begin(), {"(+) " + Kentaksi("Liisa"), "3"});
  odotettu.resize(200);
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(odotettu));
  EXPECT_EQ(LueTavut(B()), tvEnnen);
  // Unlike the final save, this one leaves the list in memory and only clears its flag, so later
  // recordings can build on it.
  EXPECT_EQ(tila.IMParhaat, odotettu);
  EXPECT_FALSE(tila.IMParhaatMuuttunut);

  // Another copy writes its entry, this run records one more and ends.
  TLista toisen = odotettu;
  // The other copy's 9 points go above Liisa's 3. This run's list in memory does not know of the
  // entry.
  toisen.insert(toisen.begin(), {"(+) " + Kentaksi("Toinen"), "9"});
  toisen.resize(200);
  KirjoitaTavut(A(), TiedostonTavut(toisen));
  Lopeta(5);
  KirjaaTulos(tila, tulos, dialogit);
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  TLista lopuksi = toisen;
  // The save combines the file with what this run added since its last save: Toinen 9, Pekka 5,
  // Liisa 3. Pekka has place 2, which is index 2, and Liisa appears once although both the file
  // and the memory hold her.
  lopuksi.insert(lopuksi.begin() + 2, {"(+) " + Kentaksi("Pekka"), "5"});
  lopuksi.resize(200);
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(lopuksi));
  // Pekka is told place 1 although the file gives him place 2. The rank is worked out when the
  // result is recorded, against the list in memory, where Liisa's 3 was the best.
  EXPECT_EQ(dialogit.viestit, (std::vector<std::string>{"Pistemäärällä 3 pääsit sijaluvulle 1.",
                                                        "Pistemäärällä 5 pääsit sijaluvulle 1."}));
}

// Opening a pipe for reading normally waits until someone opens it for writing, so a plain open
// would hang here. The load must instead treat the list as lost and go on.
TEST_F(Parhaat, ANamedPipeInTheListsPlaceDoesNotStopTheStart) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder holds no named pipe";
#else
  ASSERT_EQ(mkfifo(A().c_str(), 0666), 0);
  // A whole file for the other list keeps its messages out, so the one expected below can only
  // concern LaskuA.dat.
  KirjoitaTavut(B(), TiedostonTavut(OletusLista()));

  LataaParhaat(tila, kansio.Polku(), dialogit);
  // No message about a failed save follows, unlike in the case of a folder that refuses new files.
  // The defaults stay in memory, unmarked, and the pipe is left in place.
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{KadonnutA});
  EXPECT_EQ(tila.IMParhaat, OletusLista());
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
  EXPECT_TRUE(fs::is_fifo(A()));
#endif
}

TEST_F(Parhaat, AFileThatOpensButCannotBeReadIsKept) {
  // A folder in the file's place opens but gives a read error.
  fs::create_directory(A());
  // The file inside makes the folder non-empty, and its contents later show whether the folder was
  // touched.
  KirjoitaTavut(A() / "sisalla", "x");
  KirjoitaTavut(B(), TiedostonTavut(OletusLista()));

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{KadonnutA});
  EXPECT_EQ(tila.IMParhaat, OletusLista());
  // With the flag false, a run without new results would end without trying to write over
  // something it could not read.
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
  EXPECT_TRUE(fs::is_directory(A()));

  // A result makes the list changed; its write then fails and harms nothing.
  Lopeta(1);
  dialogit.vastaukset = {"Aino"};
  KirjaaTulos(tila, tulos, dialogit);
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  // Only the last message is compared, because the recording before it added its own rank message.
  EXPECT_EQ(dialogit.viestit.back(), TallennusA);
  EXPECT_EQ(LueTavut(A() / "sisalla"), "x");
  // The failed write must leave no temporary file next to the two names.
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
}

// A file that is there but does not open (here a link to itself; on a network
// folder an I/O error) is not taken for a missing one: rebuilding it would
// write the default list over it.
TEST_F(Parhaat, AFileThatIsThereButDoesNotOpenIsNotRebuilt) {
#ifdef _WIN32
  GTEST_SKIP() << "a link to itself needs a right that a Windows user seldom has";
#else
  fs::create_symlink(A().filename(), A());
  KirjoitaTavut(B(), TiedostonTavut(OletusLista()));

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{KadonnutA});
  EXPECT_EQ(tila.IMParhaat, OletusLista());
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
  EXPECT_TRUE(fs::is_symlink(A()));
#endif
}

// Loading judges neither length nor content: a list of four lines, or of three, is taken without a
// message. Completing a short list waits until a result is recorded or the list is shown, so a run
// that does neither leaves the file's bytes as they were.
TEST_F(Parhaat, OddFilesAreTakenUnchangedAndKeepTheirBytes) {
  // The length 30 is given because the text contains a zero byte, at which a plain literal would
  // end. The lines after that byte are in the file but must not reach the list.
  const std::string a("eka\rtoka\n\nkolmas\r\n\0ei luettu\r\n", 30);
  const std::string b = "1\r\n2\r\nviimeinen ilman rivinvaihtoa";
  KirjoitaTavut(A(), a);
  KirjoitaTavut(B(), b);

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(tila.IMParhaat, (TLista{"eka", "toka", "", "kolmas"}));
  EXPECT_EQ(tila.TVParhaat, (TLista{"1", "2", "viimeinen ilman rivinvaihtoa"}));

  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(LueTavut(A()), a);
  EXPECT_EQ(LueTavut(B()), b);
}

// Five entries are a short list, but loading accepts them silently. The first recording reports
// the damage, appends 100 default entries after the existing lines and only then ranks the result.
TEST_F(Parhaat, ATenLineFileIsRepairedAtTheFirstResultAndWrittenWhole) {
  const TLista viisi = {"(+) Eka", "50",         "(+) Toka", "40",         "(+) Kolmas",
                        "30",      "(+) Neljas", "20",       "(+) Viides", "10"};
  KirjoitaTavut(A(), TiedostonTavut(OletusLista()));
  KirjoitaTavut(B(), TiedostonTavut(viisi));
  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(tila.TVParhaat, viisi);
  EXPECT_FALSE(tila.TVParhaatMuuttunut);

  tila.SarjaAloitettu = true;
  dialogit.vastaukset = {"Pekka"};
  // The five old scores run from 50 to 10 and all beat 5, while the first default entry has 0, so
  // the place is 6.
  KirjaaTulos(tila, {srTV, llVahennys, 5}, dialogit);
  EXPECT_EQ(
      dialogit.viestit,
      (std::vector<std::string>{
          "Huippupistelista LaskuB.dat on hävinnyt tai vioittunut.\n\rNöpsä tekee uuden listan.",
          "Pistemäärällä 5 pääsit sijaluvulle 6."}));

  TLista odotettu = viisi;
  odotettu.push_back("(-) " + Kentaksi("Pekka"));
  odotettu.push_back("5");
  // 100 default entries were appended; the last of them dropped out.
  for (int i = 0; i < 99; ++i) {
    odotettu.push_back(OletusNimi);
    odotettu.push_back("0");
  }
  // 10 old lines, 2 new ones and 99 default entries of 2 lines make 210. Insertion keeps the
  // repaired length of 210 and does not cut the list to 200.
  ASSERT_EQ(odotettu.size(), 210u);
  EXPECT_EQ(tila.TVParhaat, odotettu);

  // The IM list did not change, so this marker must survive the save.
  KirjoitaTavut(A(), "koskematon A");
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(LueTavut(B()), TiedostonTavut(odotettu));
  EXPECT_EQ(LueTavut(A()), "koskematon A");
}

// Where a result goes: the rank, or 0 when it does not reach the list.
struct TSijaTapaus {
  const char* nimi;
  std::vector<std::string> pisteet;  // of the first entries; the rest score 0
  std::int32_t uudet;
  int sija;
  const char* viesti;
};

// GoogleTest finds this overload by the type's namespace and uses it in failure messages. Without
// it the struct would be printed as raw bytes.
void PrintTo(const TSijaTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class ResultPlace : public Parhaat, public ::testing::WithParamInterface<TSijaTapaus> {};

// A result takes the place of the first entry whose score is lower than its own, so an equal score
// keeps the older entry above. When no entry scores lower, nothing is asked, said or changed.
TEST_P(ResultPlace, GoesBelowEveryEqualOrBetterScore) {
  const TSijaTapaus& tapaus = GetParam();
  const TLista alku = ListaPisteista(tapaus.pisteet);
  tila.IMParhaat = alku;
  Lopeta(tapaus.uudet);
  // Queued for every row, though a row with place 0 must leave it unused.
  dialogit.vastaukset = {"Uusi"};
  KirjaaTulos(tila, tulos, dialogit);

  if (tapaus.sija == 0) {
    EXPECT_TRUE(dialogit.kysytytOletukset.empty());
    EXPECT_TRUE(dialogit.viestit.empty());
    EXPECT_EQ(tila.IMParhaat, alku);
    EXPECT_FALSE(tila.IMParhaatMuuttunut);
    return;
  }
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{tapaus.viesti});
  EXPECT_TRUE(tila.IMParhaatMuuttunut);
  const TLista& lista = tila.IMParhaat;
  ASSERT_EQ(lista.size(), 200u);
  // Place to line index: place 1 is index 0, place 5 is index 8 and place 100 is index 198.
  const auto uusi = static_cast<std::size_t>(2 * (tapaus.sija - 1));
  for (std::size_t i = 0; i < uusi; ++i) EXPECT_EQ(lista[i], alku[i]) << i;
  EXPECT_EQ(lista[uusi], "(+) " + Kentaksi("Uusi"));
  EXPECT_EQ(lista[uusi + 1], std::to_string(tapaus.uudet));
  // The entries below move down one place; the former entry 100 leaves.
  for (std::size_t i = uusi + 2; i < 200; ++i) EXPECT_EQ(lista[i], alku[i - 2]) << i;
}

// Scores 9, 7, 5, 5, 3 with a new 5: the first lower score is the 3, so the place is 5. "$10" is
// read as hexadecimal 16 and " +7" as 7, which puts 8 between them. In the row with "abc" the scan
// stops at the 1 in entry 2 and never converts the bad text. The last argument turns each row's
// name into a test name, so names must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, ResultPlace,
    ::testing::Values(
        TSijaTapaus{"ZeroOnDefaultList", {}, 0, 0, ""},
        TSijaTapaus{"OneOnDefaultList", {}, 1, 1, "Pistemäärällä 1 pääsit sijaluvulle 1."},
        TSijaTapaus{"NegativeOnDefaultList", {}, -1, 0, ""},
        TSijaTapaus{"EqualScoresStayAbove",
                    {"9", "7", "5", "5", "3"},
                    5,
                    5,
                    "Pistemäärällä 5 pääsit sijaluvulle 5."},
        TSijaTapaus{
            "Best", {"9", "7", "5", "5", "3"}, 10, 1, "Pistemäärällä 10 pääsit sijaluvulle 1."},
        TSijaTapaus{"LastPlace", std::vector<std::string>(99, "5"), 1, 100,
                    "Pistemäärällä 1 pääsit sijaluvulle 100."},
        TSijaTapaus{"FullOfEqualScores", std::vector<std::string>(100, "5"), 5, 0, ""},
        TSijaTapaus{
            "SignSpacesAndHex", {"$10", " +7"}, 8, 2, "Pistemäärällä 8 pääsit sijaluvulle 2."},
        TSijaTapaus{"BadScoreBelowThePlaceIsNotReached",
                    {"9", "1", "abc"},
                    5,
                    2,
                    "Pistemäärällä 5 pääsit sijaluvulle 2."},
        TSijaTapaus{
            "NegativeScores", {"-3", "-7"}, -5, 2, "Pistemäärällä -5 pääsit sijaluvulle 2."}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

TEST_F(Parhaat, NothingHappensForASeriesNotStarted) {
  // A list this short would normally be reported and completed. That it stays as it is shows that
  // the check for a started series comes before the repair.
  const TLista lyhyt = {"a", "1", "b"};
  tila.IMParhaat = lyhyt;
  tila.SarjaAloitettu = false;
  KirjaaTulos(tila, {srIM, llYhteen, 50}, dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_TRUE(dialogit.kysytytOletukset.empty());
  EXPECT_EQ(tila.IMParhaat, lyhyt);
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
}

// Cancelling the name question must leave everything as it was, including a flag already set by an
// earlier change. The test therefore runs with the flag both false and true.
TEST_F(Parhaat, ARefusedNameChangesNothing) {
  for (bool muuttunut : {false, true}) {
    SCOPED_TRACE(muuttunut);
    tila.IMParhaat = ListaPisteista({"9"});
    tila.IMParhaatMuuttunut = muuttunut;
    tila.Nimi = "Aiempi";
    Lopeta(5);
    // An empty optional stands for a cancelled dialog. An empty string is different: it is
    // accepted and stored as 25 spaces.
    dialogit.vastaukset = {std::nullopt};
    // Both rounds use the same recorder, so the question from the first round has to go before the
    // second is checked.
    dialogit.kysytytOletukset.clear();
    KirjaaTulos(tila, tulos, dialogit);
    EXPECT_EQ(dialogit.kysytytOletukset, std::vector<std::string>{"Aiempi"});
    EXPECT_TRUE(dialogit.viestit.empty());
    EXPECT_EQ(tila.IMParhaat, ListaPisteista({"9"}));
    EXPECT_EQ(tila.IMParhaatMuuttunut, muuttunut);
    EXPECT_EQ(tila.Nimi, "Aiempi");
  }
}

struct TNimiTapaus {
  const char* nimi;
  std::string annettu;
  std::string kentta;  // the NimikentanPituus characters stored
};

void PrintTo(const TNimiTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class NameField : public Parhaat, public ::testing::WithParamInterface<TNimiTapaus> {};

TEST_P(NameField, IsExactlyItsFieldAndOfferedAgain) {
  const TNimiTapaus& tapaus = GetParam();
  ASSERT_EQ(tapaus.kentta.size(), NimikentanPituus);
  tila.IMParhaat = OletusLista();
  Lopeta(1);
  dialogit.vastaukset = {tapaus.annettu, "Toinen"};
  KirjaaTulos(tila, tulos, dialogit);
  EXPECT_EQ(tila.Nimi, tapaus.kentta);
  EXPECT_EQ(tila.IMParhaat[0], "(+) " + tapaus.kentta);

  Lopeta(2);
  KirjaaTulos(tila, tulos, dialogit);
  EXPECT_EQ(dialogit.kysytytOletukset, (std::vector<std::string>{"", tapaus.kentta}));

  // The file still holds one line per line of the list.
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  const TLista luettu = JaaRiveiksi(LueTavut(A()));
  ASSERT_EQ(luettu.size(), ListanRiveja);
  EXPECT_EQ(luettu[2], "(+) " + tapaus.kentta);
}

const std::string Aakkoset = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 characters
const std::string Kentta = Aakkoset.substr(0, NimikentanPituus);

INSTANTIATE_TEST_SUITE_P(
    Parhaat, NameField,
    ::testing::Values(
        TNimiTapaus{"Forty", Aakkoset, Kentta},
        TNimiTapaus{"Empty", "", std::string(NimikentanPituus, ' ')},
        TNimiTapaus{"Short", "Liisa", Kentaksi("Liisa")}, TNimiTapaus{"TheField", Kentta, Kentta},
        TNimiTapaus{"OneOver", Aakkoset.substr(0, NimikentanPituus + 1), Kentta},
        TNimiTapaus{"TwoOver", Aakkoset.substr(0, NimikentanPituus + 2), Kentta},
        TNimiTapaus{"ThreeOver", Aakkoset.substr(0, NimikentanPituus + 3), Kentta},
        TNimiTapaus{"FourOver", Aakkoset.substr(0, NimikentanPituus + 4), Kentta},
        TNimiTapaus{"TrailingSpacesKept", "Ville   ", Kentaksi("Ville")},
        TNimiTapaus{"Windows1252Kept", "J\xE4rvinen \xC5sa", Kentaksi("J\xE4rvinen \xC5sa")},
        TNimiTapaus{"ControlCharactersBecomeSpaces", std::string("Matti\tM\r\n\0x\x7F\x1F", 13),
                    Kentaksi("Matti M   x  ")}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

class OperationTag : public Parhaat,
                     public ::testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(OperationTag, BeginsTheNameLine) {
  tila.IMParhaat = OletusLista();
  Lopeta(1);
  // Must follow Lopeta, which sets addition. The cast also lets through numbers outside the four
  // operations, such as 9.
  tulos.LaskuLaji = static_cast<TLaskuLaji>(GetParam().first);
  dialogit.vastaukset = {"Aino"};
  KirjaaTulos(tila, tulos, dialogit);
  EXPECT_EQ(tila.IMParhaat[0], GetParam().second + Kentaksi("Aino"));
}

// An unknown operation gets a blank between the brackets. The tag is four characters in each row,
// so the name always begins at the same column.
INSTANTIATE_TEST_SUITE_P(Parhaat, OperationTag,
                         ::testing::Values(std::pair{1, "(+) "}, std::pair{2, "(-) "},
                                           std::pair{3, "(*) "}, std::pair{4, "(/) "},
                                           std::pair{0, "( ) "}, std::pair{9, "( ) "}));

struct TVirheTapaus {
  const char* nimi;
  TLista lista;
  bool korjattu;  // the list was short and got the default entries first
};

void PrintTo(const TVirheTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class BadScore : public Parhaat, public ::testing::WithParamInterface<TVirheTapaus> {};

// Scores are converted one by one as the scan reaches them, and one that is not a number ends the
// recording with an exception. This happens before the name is asked and before anything is
// inserted, so apart from an earlier repair the list is unchanged.
TEST_P(BadScore, ReachedInTheScanFailsTheRecording) {
  const TVirheTapaus& tapaus = GetParam();
  tila.IMParhaat = tapaus.lista;
  // 10 is below the leading 20 in the rows that have one, so the scan passes that entry and
  // reaches the bad score.
  Lopeta(10);
  EXPECT_THROW(KirjaaTulos(tila, tulos, dialogit), EMuunnosVirhe);
  EXPECT_TRUE(dialogit.kysytytOletukset.empty());
  TLista odotettu = tapaus.lista;
  if (tapaus.korjattu) {
    const TLista oletus = OletusLista();
    // The repair adds 100 default entries behind the short list's own lines and does not replace
    // them, so the bad score is still reached.
    odotettu.insert(odotettu.end(), oletus.begin(), oletus.end());
    EXPECT_EQ(dialogit.viestit,
              std::vector<std::string>{"Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\r"
                                       "Nöpsä tekee uuden listan."});
  } else {
    EXPECT_TRUE(dialogit.viestit.empty());
  }
  EXPECT_EQ(tila.IMParhaat, odotettu);
  // A repair done before the failure is not undone, and its flag stays set so that the completed
  // list will be saved.
  EXPECT_EQ(tila.IMParhaatMuuttunut, tapaus.korjattu);
}

TLista YlimaarainenRiviAlussa() {
  TLista lista = OletusLista();
  // One extra line shifts the alternation: the list has 201 lines and index 1, where the first
  // score belongs, now holds a name.
  lista.insert(lista.begin(), OletusNimi);
  return lista;
}

// 2147483648 is one more than the largest 32-bit signed value, so it fails though it is all
// digits. In "12 " the trailing space is enough to fail, whereas leading spaces are accepted in
// the ranking table. The last row has 4 lines and becomes 204 before "abc" is met.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, BadScore,
    ::testing::Values(TVirheTapaus{"TrailingSpace", ListaPisteista({"20", "12 "}), false},
                      TVirheTapaus{"Letters", ListaPisteista({"20", "abc"}), false},
                      TVirheTapaus{"EmptyLine", ListaPisteista({""}), false},
                      TVirheTapaus{"TooBigForInt32", ListaPisteista({"2147483648"}), false},
                      TVirheTapaus{"NameWhereAScoreBelongs", YlimaarainenRiviAlussa(), false},
                      TVirheTapaus{"ShortListRepairStays", {"A", "20", "B", "abc"}, true}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

TEST_F(Parhaat, OnlyTheFirst100EntriesOfALongListCount) {
  // 100 entries scoring 0 and 25 more make 250 lines, a length given to the state directly.
  // Loading would have stopped at 200.
  TLista alku = ListaPisteista({});
  for (int i = 0; i < 25; ++i) {
    alku.push_back("Ylimaarainen " + std::to_string(i));
    alku.push_back(i == 0 ? "-5" : "abc");
  }
  tila.IMParhaat = alku;
  // 0 only equals the first 100 scores, so it finds no place. The lower -5 in entry 101 would give
  // it one if the scan went that far.
  Lopeta(0);
  // Entry 101 scores below 0 and 102 is no number: neither is looked at.
  KirjaaTulos(tila, tulos, dialogit);
  EXPECT_EQ(tila.IMParhaat, alku);

  Lopeta(1);
  dialogit.vastaukset = {"Aino"};
  KirjaaTulos(tila, tulos, dialogit);
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{"Pistemäärällä 1 pääsit sijaluvulle 1."});
  ASSERT_EQ(tila.IMParhaat.size(), 250u);
  EXPECT_EQ(tila.IMParhaat[0], "(+) " + Kentaksi("Aino"));
  // Every line moves down two places; the last two lines of the list drop out.
  EXPECT_EQ(TLista(tila.IMParhaat.begin() + 2, tila.IMParhaat.end()),
            TLista(alku.begin(), alku.end() - 2));
}

// The two members of each pair work on their own list, flag and file name.
struct TPari {
  const char* nimi;
  TSarja sarja;
  void (*Oletus)(THarjoitusTila&);
  TTilanJasen<TLista> Oma;
  TTilanJasen<bool> OmaMuuttunut;
  TTilanJasen<TLista> Toinen;
  TTilanJasen<bool> ToinenMuuttunut;
  const char* tiedosto;
};

void PrintTo(const TPari& pari, std::ostream* virta) {
  *virta << pari.nimi;
}

class ListPair : public Parhaat, public ::testing::WithParamInterface<TPari> {};

// Starts from an empty list, which counts as damaged: it is reported under its own file name,
// filled with 100 default entries and then ranked, so 1 point takes place 1.
TEST_P(ListPair, RecordingRepairsAndFillsOnlyItsOwnList) {
  const TPari& pari = GetParam();
  Lopeta(1);
  dialogit.vastaukset = {"Aino"};
  KirjaaTulos(tila, {pari.sarja, llYhteen, 1}, dialogit);
  EXPECT_EQ(dialogit.viestit, (std::vector<std::string>{
                                  "Huippupistelista " + std::string(pari.tiedosto) +
                                      " on hävinnyt tai vioittunut.\n\rNöpsä tekee uuden listan.",
                                  "Pistemäärällä 1 pääsit sijaluvulle 1."}));
  ASSERT_EQ((tila.*pari.Oma).size(), 200u);
  EXPECT_EQ((tila.*pari.Oma)[0], "(+) " + Kentaksi("Aino"));
  EXPECT_TRUE(tila.*pari.OmaMuuttunut);
  EXPECT_TRUE((tila.*pari.Toinen).empty());
  EXPECT_FALSE(tila.*pari.ToinenMuuttunut);
}

// Filling in defaults appends and does not clear: 2 lines become 202. It sets the list's own flag
// and, having no dialog to speak through, gives no message.
TEST_P(ListPair, DefaultEntriesFollowTheLinesThere) {
  const TPari& pari = GetParam();
  tila.*pari.Oma = {"vanha", "7"};
  pari.Oletus(tila);
  TLista odotettu = {"vanha", "7"};
  const TLista oletus = OletusLista();
  odotettu.insert(odotettu.end(), oletus.begin(), oletus.end());
  EXPECT_EQ(tila.*pari.Oma, odotettu);
  EXPECT_TRUE(tila.*pari.OmaMuuttunut);
  EXPECT_TRUE((tila.*pari.Toinen).empty());
  EXPECT_FALSE(tila.*pari.ToinenMuuttunut);
}

// The TV row has the two lists and flags swapped, so each list is once the one changed and once
// the one left alone.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, ListPair,
    ::testing::Values(TPari{"IM", srIM, OletusIMParhaat, &THarjoitusTila::IMParhaat,
                            &THarjoitusTila::IMParhaatMuuttunut, &THarjoitusTila::TVParhaat,
                            &THarjoitusTila::TVParhaatMuuttunut, "LaskuA.dat"},
                      TPari{"TV", srTV, OletusTVParhaat, &THarjoitusTila::TVParhaat,
                            &THarjoitusTila::TVParhaatMuuttunut, &THarjoitusTila::IMParhaat,
                            &THarjoitusTila::IMParhaatMuuttunut, "LaskuB.dat"}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

struct TJakoTapaus {
  const char* nimi;
  std::string tavut;
  TLista rivit;
};

void PrintTo(const TJakoTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

// Splitting works on bytes in memory, so this suite does without the fixture and its folder.
class SplitLines : public ::testing::TestWithParam<TJakoTapaus> {};

TEST_P(SplitLines, AtEveryKindOfLineEnd) {
  EXPECT_EQ(JaaRiveiksi(GetParam().tavut), GetParam().rivit);
}

// A carriage return directly followed by a line feed is one line end; either of them alone is one
// too. So "\n\r" counts twice and gives an empty line, and in "a\r\r\nb" the first return ends "a"
// and the pair ends an empty line. A line end at the very end adds no further line, and a zero
// byte ends the text, keeping what was read of the line before it.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, SplitLines,
    ::testing::Values(TJakoTapaus{"Empty", "", {}}, TJakoTapaus{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      TJakoTapaus{"LoneCr", "a\rb\r", {"a", "b"}},
                      TJakoTapaus{"LoneLf", "a\nb\n", {"a", "b"}},
                      TJakoTapaus{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                      TJakoTapaus{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
                      TJakoTapaus{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
                      TJakoTapaus{"OnlyLineEnds", "\r\n\n\r", {"", "", ""}},
                      TJakoTapaus{
                          "ZeroByteEndsTheText", std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},
                      TJakoTapaus{"ZeroByteFirst", std::string("\0a\r\n", 4), {}},
                      TJakoTapaus{"Windows1252Bytes", "J\xE4rvi \x80\r\n", {"J\xE4rvi \x80"}}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// ---- files of any size, made by the test: nothing big is kept

// A list's 100 entries with these scores first and a name of each score's own,
// then as many more entries as asked, each of 35 bytes as the program writes
// them.
std::string PitkaTiedosto(std::size_t lisaa) {
  // Each extra entry is 4 tag bytes, 25 of name, 2 of line end, 2 of score and 2 of line end, 35
  // in all. Their score of 70 is higher than most of the list, so counting them by mistake would
  // be noticed.
  std::string tavut = TiedostonTavut(ListaPisteista({"90", "80"}));
  for (std::size_t i = 0; i < lisaa; ++i)
    tavut += "(+) " + Kentaksi("Ylimaarainen " + std::to_string(i)) + "\r\n70\r\n";
  return tavut;
}

// The first 100 entries of a file longer than any list are its list: they keep
// their places when a result is recorded, and the file holds them after the end.
TEST_F(Parhaat, AListFollowedByFortyThousandEntriesKeepsItsEntries) {
  const std::string tavut = PitkaTiedosto(40'000);
  // 40,000 entries of 35 bytes are exactly 1,400,000, and the list in front of them takes it over
  // that.
  ASSERT_GT(tavut.size(), 1'400'000u);
  KirjoitaTavut(A(), TiedostonTavut(OletusLista()));
  KirjoitaTavut(B(), tavut);

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(tila.TVParhaat, ListaPisteista({"90", "80"}));

  tila.SarjaAloitettu = true;
  dialogit.vastaukset = {"Aino"};
  // 1 point comes after 90 and 80 and before the first 0, so the place is 3. The extra entries
  // with 70 play no part.
  KirjaaTulos(tila, {srTV, llYhteen, 1}, dialogit);
  EXPECT_EQ(dialogit.viestit.back(), "Pistemäärällä 1 pääsit sijaluvulle 3.");
  TallennaParhaat(tila, kansio.Polku(), dialogit);

  // The lines past the first 200 were no part of the list; the list is
  // written as it is, and its former entry 100 drops out as ever.
  TLista odotettu = ListaPisteista({"90", "80"});
  // Place 3 begins at index 4, after two entries of two lines.
  odotettu.insert(odotettu.begin() + 4, {"(+) " + Kentaksi("Aino"), "1"});
  odotettu.resize(200);
  EXPECT_EQ(LueTavut(B()), TiedostonTavut(odotettu));
}

struct TKokoTapaus {
  const char* nimi;
  // Makes the file when the test runs, so the table holds only small functions and not the large
  // contents.
  std::function<void(const fs::path&)> tee;
  TLista lista;  // what the file reads as
};

void PrintTo(const TKokoTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class FileSize : public Parhaat, public ::testing::WithParamInterface<TKokoTapaus> {};

// Only the start of a file is read, however large it is; a file whose list
// does not change is left as it is.
TEST_P(FileSize, OnlyItsStartIsReadAndItIsLeftAsItIs) {
  GetParam().tee(A());
  KirjoitaTavut(B(), TiedostonTavut(OletusLista()));
  // Size and identity are taken before loading. The size would show a rewrite of another length,
  // and the identity a new file put in the old one's place.
  const auto koko = fs::file_size(A());
  const auto tunniste = Tunniste(A());

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(tila.IMParhaat, GetParam().lista);
  EXPECT_FALSE(tila.IMParhaatMuuttunut);

  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(fs::file_size(A()), koko);
  EXPECT_EQ(Tunniste(A()), tunniste);
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
}

TLista PitkaRiviJaLoput() {
  return {"Pelaaja 1", "5", std::string(RivinSuurinPituus, 'x'), "Pelaaja 3", "0"};
}

std::string Tavuja(std::size_t maara, char tavu = 'a') {
  return std::string(maara, tavu);
}

INSTANTIATE_TEST_SUITE_P(
    Parhaat, FileSize,
    ::testing::Values(
        TKokoTapaus{"FortyThousandEntriesMore",
                    [](const fs::path& p) { KirjoitaTavut(p, PitkaTiedosto(40'000)); },
                    ListaPisteista({"90", "80"})},
        TKokoTapaus{"LinesAtTheirBound",
                    [](const fs::path& p) {
                      std::string tavut;
                      for (int i = 0; i < 300; ++i)
                        tavut += std::string(RivinSuurinPituus, 'x') + "\n";
                      KirjoitaTavut(p, tavut);
                    },
                    TLista(ListanRiveja, std::string(RivinSuurinPituus, 'x'))},
        // A line over its bound keeps its beginning; the rest of it is
        // skipped, and the list goes on.
        TKokoTapaus{"ALineOfTenMegabytes",
                    [](const fs::path& p) {
                      KirjoitaTavut(p, "Pelaaja 1\r\n5\r\n" + std::string(10'000'000, 'x') +
                                           "\r\nPelaaja 3\r\n0\r\n");
                    },
                    PitkaRiviJaLoput()},
        TKokoTapaus{"OneByteOverItsBound",
                    [](const fs::path& p) {
                      KirjoitaTavut(p, Tavuja(RivinSuurinPituus + 1) + "\r\nb\r\n");
                    },
                    TLista{Tavuja(RivinSuurinPituus), "b"}},
        // Its CR LF is one line end, as after any line.
        TKokoTapaus{"ALongLineEndsAtItsCrLf",
                    [](const fs::path& p) { KirjoitaTavut(p, Tavuja(5000) + "\r\n\nb"); },
                    TLista{Tavuja(RivinSuurinPituus), "", "b"}},
        TKokoTapaus{
            "AZeroByteInTheSkippedRestEndsTheText",
            [](const fs::path& p) { KirjoitaTavut(p, Tavuja(5000) + std::string("x\0y\r\nb", 6)); },
            TLista{Tavuja(RivinSuurinPituus)}},
        TKokoTapaus{"ALongLastLineWithoutALineEnd",
                    [](const fs::path& p) { KirjoitaTavut(p, "x\n" + Tavuja(5000)); },
                    TLista{"x", Tavuja(RivinSuurinPituus)}},
        // Each long line is one of the 200 that a list reads.
        TKokoTapaus{"MoreLongLinesThanAListHas",
                    [](const fs::path& p) {
                      std::string tavut;
                      for (int i = 0; i < 250; ++i) tavut += Tavuja(5000, 'p') + "\n";
                      KirjoitaTavut(p, tavut);
                    },
                    TLista(ListanRiveja, Tavuja(RivinSuurinPituus, 'p'))},
        // A sparse file of that length costs no disk; its zeros end the text.
        TKokoTapaus{"FiveGigabytes",
                    [](const fs::path& p) {
                      KirjoitaTavut(p, "Pelaaja 1\r\n5\r\n");
                      fs::resize_file(p, std::uintmax_t{5} << 30);
                    },
                    TLista{"Pelaaja 1", "5"}}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// A TV list of 100 entries whose entry 40 has a name line of 5 000 bytes, as
// an edited file may, with entries after it down to (+) Myohempi with 7 points
// at 60; the name line as long as the given bytes.
TLista ListaPitkinNimin(std::size_t pituus) {
  std::vector<std::string> pisteet(60, "8");
  std::fill(pisteet.begin(), pisteet.begin() + 39, "10");
  pisteet[39] = "9";
  pisteet[59] = "7";
  TLista lista = ListaPisteista(pisteet);
  lista[2 * 39] = ("(+) " + Tavuja(5000, 'P')).substr(0, pituus);
  lista[2 * 59] = "(+) Myohempi";
  return lista;
}

// No entry after a long line is lost: the list is whole at the start, the best
// results window finds nothing to complete, and a file whose list does not
// change is not written. A result then takes its rank below all of them, and
// the list is written with the long line cut at its bound.
TEST_F(Parhaat, ALongNameLineLosesNoEntryAfterIt) {
  KirjoitaTavut(A(), TiedostonTavut(OletusLista()));
  const std::string tiedostossa = TiedostonTavut(ListaPitkinNimin(5000));
  KirjoitaTavut(B(), tiedostossa);

  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_EQ(tila.TVParhaat, ListaPitkinNimin(RivinSuurinPituus));
  EXPECT_EQ(&NaytettavatParhaat(tila, srTV).Lista, &tila.TVParhaat);
  EXPECT_EQ(tila.TVParhaat.size(), ListanRiveja);
  EXPECT_FALSE(tila.TVParhaatMuuttunut);
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_EQ(LueTavut(B()), tiedostossa);

  THarjoitusTila toinen;
  LataaParhaat(toinen, kansio.Polku(), dialogit);
  toinen.SarjaAloitettu = true;
  dialogit.vastaukset = {"Aino"};
  KirjaaTulos(toinen, {srTV, llYhteen, 1}, dialogit);
  EXPECT_EQ(dialogit.viestit, std::vector<std::string>{"Pistemäärällä 1 pääsit sijaluvulle 61."});
  TallennaParhaat(toinen, kansio.Polku(), dialogit);
  TLista odotettu = ListaPitkinNimin(RivinSuurinPituus);
  odotettu.insert(odotettu.begin() + 120, {"(+) " + Kentaksi("Aino"), "1"});
  odotettu.resize(ListanRiveja);
  EXPECT_EQ(LueTavut(B()), TiedostonTavut(odotettu));
}

struct TSoluTapaus {
  const char* nimi;
  std::string rivi;
  std::string solussa;
};

void PrintTo(const TSoluTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class CellText : public ::testing::TestWithParam<TSoluTapaus> {};

TEST_P(CellText, IsTheBeginningOfTheLine) {
  EXPECT_EQ(SolunOsa(GetParam().rivi), GetParam().solussa);
}

// The limit counts bytes, and a shorter line comes back unchanged with its trailing spaces. In the
// row one over the limit the differing last byte shows that the cut is made at the end.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, CellText,
    ::testing::Values(
        TSoluTapaus{"Empty", "", ""},
        TSoluTapaus{"NameField", "(+) Aino                     ", "(+) Aino                     "},
        TSoluTapaus{"AtTheLimit", std::string(SolunMerkkeja, 'a'), std::string(SolunMerkkeja, 'a')},
        TSoluTapaus{"OneOver", std::string(SolunMerkkeja, 'a') + "b",
                    std::string(SolunMerkkeja, 'a')},
        TSoluTapaus{"Windows1252BytesKept", std::string(SolunMerkkeja + 9, '\xE4'),
                    std::string(SolunMerkkeja, '\xE4')},
        TSoluTapaus{"TenMegabytes", std::string(10'000'000, '7'), std::string(SolunMerkkeja, '7')}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// ---- the same bytes on every system

// A fixed run: both lists rebuilt at start, then results of every operation,
// equal scores, Windows-1252 letters, a name too long and one with a tab, a
// refused name and results that reach no list. The files it writes are checked
// in, and the Linux and the Windows build must both write exactly them.
TEST_F(Parhaat, AFixedRunWritesTheSameBytesOnEverySystem) {
  LataaParhaat(tila, kansio.Polku(), dialogit);
  struct TTulos {
    bool tv;
    TLaskuLaji laji;
    std::int32_t pisteet;
    std::optional<std::string> nimi;
  };
  // The order matters. On the IM list 120 takes place 1, 95 place 2, the second 120 place 2 below
  // its equal, and 3 place 4; the cancelled 500 and the 0 leave no trace. On the TV list the
  // second 7 goes below the first, then 2147483647, the largest 32-bit value, goes above both. The
  // long name is cut to its first 25 bytes, "Nimi joka on aivan liian ".
  const TTulos tulokset[] = {
      {false, llYhteen, 120, "Aino"},
      {false, llVahennys, 95, "P\xE4ivi"},
      {false, llKerto, 120, "Nimi joka on aivan liian pitk\xE4 kentt\xE4\xE4n"},
      {false, llJako, 3, "Sarkain\tv\xE4liss\xE4"},
      {false, llYhteen, 500, std::nullopt},
      {false, llYhteen, 0, "Ei listalle"},
      {true, llKerto, 7, "Eino"},
      {true, llJako, 7, "\xC5ke"},
      {true, llVahennys, 2147483647, "Suurin"},
      {true, llYhteen, -5, "Ei listalle"},
  };
  for (const TTulos& kirjaus : tulokset) {
    tila.SarjaAloitettu = true;
    // Assigned anew each round, so an answer left unused by a result that reached no list cannot
    // go to the next one.
    dialogit.vastaukset = {kirjaus.nimi};
    KirjaaTulos(tila, {kirjaus.tv ? srTV : srIM, kirjaus.laji, kirjaus.pisteet}, dialogit);
  }
  TallennaParhaat(tila, kansio.Polku(), dialogit);
  // Compared as bytes, not as lists, so line ends, padding and letter encoding have to match too.
  EXPECT_EQ(LueTavut(A()), LueTavut(fs::path(NOPSA_ODOTETUT) / "LaskuA.dat"));
  EXPECT_EQ(LueTavut(B()), LueTavut(fs::path(NOPSA_ODOTETUT) / "LaskuB.dat"));
}

// ---- permissions: these steps run as an ordinary user (see IlmanPaakayttajaa)

#ifdef _WIN32
// Only an access list keeps new files out of a Windows folder, and Wine, which
// runs these tests, does not enforce access lists.
constexpr const char* NoNewFileSkip = "no folder refuses new files under Wine";
#endif

TEST_F(Parhaat, AReadOnlyFileKeepsItsBytesAndTheOtherListIsStillWritten) {
  KirjoitaTavut(A(), "vanha\r\n");
  // Takes away write permission for everyone. The save then has to run as an ordinary user, since
  // an administrator on Linux may write regardless of these bits.
  fs::permissions(A(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const auto viestit = TallennaMolemmatTavallisena();
  // On POSIX systems a rename over a read-only file needs only a writable folder, so the folder
  // alone would not stop a replacement. The file's own permission has to be respected, and the
  // failure must not keep the other list from being saved.
  EXPECT_EQ(viestit, std::vector<std::string>{TallennusA});
  EXPECT_EQ(LueTavut(A()), "vanha\r\n");
  EXPECT_EQ(LueTavut(B()), TiedostonTavut(ListaPisteista({"4"})));
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
}

TEST_F(Parhaat, AFolderThatTakesNoNewFileIsWrittenInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << NoNewFileSkip;
#else
  KirjoitaTavut(A(), "vanha\r\n");
  // The ordinary user must be able to write the file itself, because no new file can be put in its
  // place.
  fs::permissions(A(), KaikilleLukuJaKirjoitus);
  // Comes after LaskuA.dat is made, since the folder takes no new files from here on.
  KieltaUudetTiedostot(kansio.Polku());

  const auto viestit = TallennaMolemmatTavallisena();
  EXPECT_EQ(viestit, std::vector<std::string>{TallennusB});  // LaskuB.dat would be a new file
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(ListaPisteista({"3"})));
  EXPECT_EQ(Nimet(kansio.Polku()), std::set<std::string>{"LaskuA.dat"});
#endif
}

TEST_F(Parhaat, AFailedWriteAtStartLeavesTheDefaultListsInMemory) {
#ifdef _WIN32
  GTEST_SKIP() << NoNewFileSkip;
#else
  KieltaUudetTiedostot(kansio.Polku());
  const auto havainnot = IlmanPaakayttajaa([&] {
    LataaParhaat(tila, kansio.Polku(), dialogit);
    auto rivit = dialogit.viestit;
    // The state is turned into text inside the step, so that one returned list carries both the
    // messages and what the lists and flags looked like there.
    rivit.push_back(tila.IMParhaat == OletusLista() && tila.TVParhaat == OletusLista()
                        ? "default lists"
                        : "other lists");
    rivit.push_back(tila.IMParhaatMuuttunut || tila.TVParhaatMuuttunut ? "changed" : "unchanged");
    return rivit;
  });
  // The lists are handled one after the other, LaskuA.dat first, each with its loss message and
  // then its failed save. The flags stay false even though nothing reached the disk.
  EXPECT_EQ(havainnot, (std::vector<std::string>{KadonnutA, TallennusA, KadonnutB, TallennusB,
                                                 "default lists", "unchanged"}));
  EXPECT_TRUE(Nimet(kansio.Polku()).empty());
#endif
}

TEST_F(Parhaat, AReplacedFileKeepsItsPermissions) {
  KirjoitaTavut(A(), "vanha\r\n");
  // The permissions as set are kept for comparison, because a newly created file would otherwise
  // get default ones.
  const auto oikeudet = AsetaOmatOikeudet(A());
  const auto ennen = Tunniste(A());
  tila.IMParhaat = ListaPisteista({"3"});
  tila.IMParhaatMuuttunut = true;

  TallennaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  // The old line "vanha" is gone and the file holds just the list.
  EXPECT_EQ(LueTavut(A()), TiedostonTavut(ListaPisteista({"3"})));
  EXPECT_EQ(Oikeudet(A()), oikeudet);
  // A new file took the old one's place whole: it was never written over in part.
  EXPECT_NE(Tunniste(A()), ennen);
  // The TV list was not changed, so no LaskuB.dat appears.
  EXPECT_EQ(Nimet(kansio.Polku()), std::set<std::string>{"LaskuA.dat"});
}

}  // namespace
}  // namespace nopsa

namespace nopsa {
namespace {

struct TNakyma {
  const char* nimi;
  TSarja sarja;
  const char* otsikko;
  bool tv;  // the TV list is shown
};

void PrintTo(const TNakyma& nakyma, std::ostream* virta) {
  *virta << nakyma.nimi;
}

class ShownList : public ::testing::TestWithParam<TNakyma> {};

// The best results window's rule: the list and the caption by the series kind
// that asks, whatever kind the program's record holds; a short list completed
// silently (its flag set), a whole one left as it is.
TEST_P(ShownList, ChosenBySeriesKindAndCompletedWhenShort) {
  THarjoitusTila tila;
  tila.Sarja = GetParam().sarja == srTV ? srIM : srTV;
  tila.TVParhaat = {"(+) Lyhyt", "3"};
  tila.IMParhaat = testi::OletusLista();
  const TNaytettavatParhaat parhaat = NaytettavatParhaat(tila, GetParam().sarja);
  EXPECT_EQ(parhaat.Otsikko, GetParam().otsikko);
  const TLista& odotettu = GetParam().tv ? tila.TVParhaat : tila.IMParhaat;
  EXPECT_EQ(&parhaat.Lista, &odotettu);
  EXPECT_EQ(tila.TVParhaat.size(), GetParam().tv ? 202u : 2u);
  EXPECT_EQ(tila.TVParhaatMuuttunut, GetParam().tv);
  EXPECT_EQ(tila.IMParhaat, testi::OletusLista());
  EXPECT_FALSE(tila.IMParhaatMuuttunut);
}

// Only srTV selects the TV list. The other kinds here show the IM list, with its own caption for
// srIM and a general one for a drill or when nothing is chosen.
INSTANTIATE_TEST_SUITE_P(
    Parhaat, ShownList,
    ::testing::Values(TNakyma{"TV", srTV, "Tasaisesti vaikeutuvien tehtävien parhaat tulokset",
                              true},
                      TNakyma{"IM", srIM, "Itse määriteltävien tehtävien parhaat tulokset", false},
                      TNakyma{"Drill", srKerto, "Parhaat tulokset", false},
                      TNakyma{"NoneChosen", srEiValittu, "Parhaat tulokset", false}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

}  // namespace
}  // namespace nopsa
