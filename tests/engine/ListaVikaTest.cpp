// The list files when the disk or the folder fails the program: a full disk,
// a file that turns into a folder or goes away while the program runs, a
// process killed in the middle of a write. Whatever happens, a list file is
// either the old list or the new one, whole; and every committed fuzz input
// still keeps the rules of the list code.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DialogiTallentaja.h"
#include "TiedostoApu.h"
#include "engine/Parhaat.h"
#include "fuzz/ListaKohde.h"

namespace nopsa {
namespace {

namespace fs = std::filesystem;
using namespace testi;

// merkintoja entries named after the list, so old and new lists differ in
// every line and in length.
TLista Lista(const std::string& kuka, int merkintoja) {
  TLista lista;
  for (int r = 1; r <= merkintoja; ++r) {
    lista.push_back("(+) " + kuka + " " + std::to_string(r));
    lista.push_back(std::to_string(1000 - r));
  }
  return lista;
}

const TLista VanhaA = Lista("Vanha A", 100);
const TLista UusiA = Lista("Uusi A", 125);
const TLista UusiB = Lista("B", 2);  // small enough to pass any size limit below

#ifdef _WIN32
// Windows has no limit on the size of the files a process writes, which here
// stands for a full disk.
constexpr const char* FullDiskSkip = "no file size limit of a process on Windows";
#else
// A limit on the size of any file this process writes, as a nearly full disk
// sets one: a write past it fails with EFBIG instead of the process being
// stopped by SIGXFSZ. Both are put back when the object goes, also when a
// test fails early.
class TTiedostonKokoraja {
 public:
  explicit TTiedostonKokoraja(rlim_t tavuja) {
    getrlimit(RLIMIT_FSIZE, &vanha_);
    vanhaKasittelija_ = signal(SIGXFSZ, SIG_IGN);
    rlimit raja = vanha_;
    raja.rlim_cur = tavuja;
    if (setrlimit(RLIMIT_FSIZE, &raja) != 0) throw std::runtime_error("setrlimit failed");
  }
  ~TTiedostonKokoraja() {
    setrlimit(RLIMIT_FSIZE, &vanha_);
    signal(SIGXFSZ, vanhaKasittelija_);
  }
  TTiedostonKokoraja(const TTiedostonKokoraja&) = delete;
  TTiedostonKokoraja& operator=(const TTiedostonKokoraja&) = delete;

 private:
  rlimit vanha_{};
  void (*vanhaKasittelija_)(int);
};

constexpr rlim_t TaysiLevy = 1024;  // bytes: a list of 100 entries needs several times more
#endif

class ListaVika : public ::testing::Test {
 protected:
  fs::path A() const { return kansio.Polku() / "LaskuA.dat"; }
  fs::path B() const { return kansio.Polku() / "LaskuB.dat"; }

  // Both lists changed in memory, as after a result in each series.
  void MuutaMolemmat() {
    tila.IMParhaat = UusiA;
    tila.IMParhaatMuuttunut = true;
    tila.TVParhaat = UusiB;
    tila.TVParhaatMuuttunut = true;
  }

#ifndef _WIN32
  // The end on a full disk; run as the user nobody when the folder's rights
  // must count (see IlmanPaakayttajaa), else in this process.
  std::vector<std::string> TallennaTaydelleLevylle(bool oikeudetRatkaisevat) {
    const auto askel = [&] {
      const TTiedostonKokoraja raja(TaysiLevy);
      TallennaParhaat(tila, kansio.Polku(), dialogit);
      return dialogit.viestit;
    };
    return oikeudetRatkaisevat ? IlmanPaakayttajaa(askel) : askel();
  }
#endif

  testi::TTilapainenKansio kansio;
  THarjoitusTila tila;
  testi::TDialogiTallentaja dialogit;
};

// ---- a full disk

TEST_F(ListaVika, AFullDiskAtTheEndKeepsTheOldFileAndTheOtherListIsStillWritten) {
#ifdef _WIN32
  GTEST_SKIP() << FullDiskSkip;
#else
  KirjoitaTavut(A(), ListanTavut(VanhaA));
  MuutaMolemmat();
  EXPECT_EQ(TallennaTaydelleLevylle(false), std::vector<std::string>{TallennusA});
  EXPECT_EQ(LueTavut(A()), ListanTavut(VanhaA));
  EXPECT_EQ(LueTavut(B()), ListanTavut(UusiB));
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
#endif
}

TEST_F(ListaVika, AFullDiskKeepsTheOldFileAlsoWhenItIsWrittenInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << FullDiskSkip;
#else
  // A folder that takes no new file: the list can only be written in place.
  KirjoitaTavut(A(), ListanTavut(VanhaA));
  KirjoitaTavut(B(), "vanha B\r\n");
  fs::permissions(A(), KaikilleLukuJaKirjoitus);
  fs::permissions(B(), fs::status(A()).permissions());
  KieltaUudetTiedostot(kansio.Polku());
  MuutaMolemmat();
  EXPECT_EQ(TallennaTaydelleLevylle(true), std::vector<std::string>{TallennusA});
  EXPECT_EQ(LueTavut(A()), ListanTavut(VanhaA));
  EXPECT_EQ(LueTavut(B()), ListanTavut(UusiB));
  EXPECT_EQ(Nimet(kansio.Polku()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
#endif
}

TEST_F(ListaVika, AFullDiskAtStartLeavesNoHalfFileAndTheProgramGoesOn) {
#ifdef _WIN32
  GTEST_SKIP() << FullDiskSkip;
#else
  {
    const TTiedostonKokoraja raja(TaysiLevy);
    LataaParhaat(tila, kansio.Polku(), dialogit);
  }
  EXPECT_EQ(dialogit.viestit,
            (std::vector<std::string>{KadonnutA, TallennusA, KadonnutB, TallennusB}));
  EXPECT_EQ(tila.IMParhaat.size(), 200u);
  EXPECT_EQ(tila.TVParhaat.size(), 200u);
  EXPECT_TRUE(Nimet(kansio.Polku()).empty());
#endif
}

// ---- the file's place changes while the program runs

enum TJalkeen { jkUusiLista, jkEiTiedostoa, jkKansio };

struct TPaikkaTapaus {
  const char* nimi;
  std::function<void(const fs::path&)> muuta;  // done to LaskuA.dat between start and end
  bool muuttunut;                              // an IM result was recorded
  TJalkeen jalkeen;                            // what stands at LaskuA.dat after the end
};

void PrintTo(const TPaikkaTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

void Poista(const fs::path& tiedosto) {
  fs::remove(tiedosto);
}

void KansioksiSisaltoineen(const fs::path& tiedosto) {
  fs::remove(tiedosto);
  fs::create_directory(tiedosto);
  KirjoitaTavut(tiedosto / "sisalla", "x");
}

void TyhjaksiKansioksi(const fs::path& tiedosto) {
  fs::remove(tiedosto);
  fs::create_directory(tiedosto);
}

class FilePlace : public ListaVika, public ::testing::WithParamInterface<TPaikkaTapaus> {};

TEST_P(FilePlace, ChangedWhileRunningIsMetWithoutHarm) {
  const TPaikkaTapaus& tapaus = GetParam();
  KirjoitaTavut(A(), ListanTavut(VanhaA));
  KirjoitaTavut(B(), ListanTavut(VanhaA));
  LataaParhaat(tila, kansio.Polku(), dialogit);
  ASSERT_TRUE(dialogit.viestit.empty());
  if (tapaus.muuttunut) {
    tila.SarjaAloitettu = true;
    dialogit.vastaukset = {"Aino"};
    KirjaaTulos(tila, {srIM, llKerto, 2000}, dialogit);
    dialogit.viestit.clear();
  }
  const TLista muistissa = tila.IMParhaat;
  // The TV list changed too: its write must not depend on the IM file.
  tila.TVParhaat = UusiB;
  tila.TVParhaatMuuttunut = true;

  tapaus.muuta(A());
  TallennaParhaat(tila, kansio.Polku(), dialogit);

  EXPECT_EQ(LueTavut(B()), ListanTavut(UusiB));
  switch (tapaus.jalkeen) {
    case jkUusiLista:
      EXPECT_TRUE(dialogit.viestit.empty());
      EXPECT_EQ(LueTavut(A()), ListanTavut(muistissa));
      break;
    case jkEiTiedostoa:
      EXPECT_TRUE(dialogit.viestit.empty());
      EXPECT_FALSE(fs::exists(A()));
      break;
    case jkKansio:
      EXPECT_EQ(dialogit.viestit, tapaus.muuttunut ? std::vector<std::string>{TallennusA}
                                                   : std::vector<std::string>{});
      EXPECT_TRUE(fs::is_directory(A()));
      if (fs::exists(A() / "sisalla")) {
        EXPECT_EQ(LueTavut(A() / "sisalla"), "x");
      }
      break;
  }
  std::set<std::string> nimet = Nimet(kansio.Polku());
  nimet.erase("LaskuA.dat");
  EXPECT_EQ(nimet, std::set<std::string>{"LaskuB.dat"});  // no temporary file stayed
}

INSTANTIATE_TEST_SUITE_P(
    ListaVika, FilePlace,
    ::testing::Values(TPaikkaTapaus{"RemovedThenChanged", Poista, true, jkUusiLista},
                      TPaikkaTapaus{"RemovedUnchanged", Poista, false, jkEiTiedostoa},
                      TPaikkaTapaus{"FolderThenChanged", KansioksiSisaltoineen, true, jkKansio},
                      TPaikkaTapaus{"FolderUnchanged", KansioksiSisaltoineen, false, jkKansio},
                      TPaikkaTapaus{"EmptyFolderThenChanged", TyhjaksiKansioksi, true, jkKansio}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// ---- a process killed in the middle of a write

#ifdef _WIN32
constexpr const char* KillSkip = "the writer to kill is a forked child, and Windows has no fork";
#else

// Writes the new and the old IM list by turns until it is killed, telling the
// parent through the pipe as each write begins.
[[noreturn]] void KirjoitaKunnesTapetaan(const fs::path& kansio, int ilmoitus) {
  THarjoitusTila tila;
  testi::TDialogiTallentaja dialogit;
  for (bool uusi = true;; uusi = !uusi) {
    if (write(ilmoitus, "k", 1) != 1) _exit(2);
    tila.IMParhaat = uusi ? UusiA : VanhaA;
    tila.IMParhaatMuuttunut = true;
    TallennaParhaat(tila, kansio, dialogit);
    if (!dialogit.viestit.empty()) _exit(3);
  }
}
#endif

TEST_F(ListaVika, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewListWhole) {
#ifdef _WIN32
  GTEST_SKIP() << KillSkip;
#else
  const std::string vanhat = ListanTavut(VanhaA);
  const std::string uudet = ListanTavut(UusiA);
  KirjoitaTavut(A(), vanhat);
  const unsigned siemen = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(siemen));
  std::mt19937 arpa(siemen);
  // The kill comes once 1 to 4 writes of the child have begun, at a random
  // moment within about three writes' time, however long a write takes here.
  const auto alku = std::chrono::steady_clock::now();
  ASSERT_TRUE(KirjoitaLista(kansio.Polku() / "ajastus.dat", UusiA));
  const auto kesto =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - alku);
  fs::remove(kansio.Polku() / "ajastus.dat");
  std::uniform_int_distribution<long> viive(0, std::min<long>(3 * kesto.count(), 999'999'999));
  std::uniform_int_distribution<int> kirjoituksia(0, 3);
  std::set<std::string> nahdyt;

  for (int kierros = 0; kierros < 50; ++kierros) {
    int putki[2];
    ASSERT_EQ(pipe(putki), 0);
    const pid_t lapsi = fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
      close(putki[0]);
      KirjoitaKunnesTapetaan(kansio.Polku(), putki[1]);
    }
    close(putki[1]);
    char merkki = 0;
    for (int alkanut = kirjoituksia(arpa) + 1; alkanut > 0; --alkanut)
      ASSERT_EQ(read(putki[0], &merkki, 1), 1);
    // The moment of the kill is what is tested, so it is drawn at random.
    const timespec odotus{0, viive(arpa)};
    nanosleep(&odotus, nullptr);
    kill(lapsi, SIGKILL);
    int loppu = 0;
    ASSERT_EQ(waitpid(lapsi, &loppu, 0), lapsi);
    close(putki[0]);
    ASSERT_TRUE(WIFSIGNALED(loppu)) << "the writer stopped by itself, status " << loppu;

    const std::string tiedostossa = LueTavut(A());
    ASSERT_TRUE(tiedostossa == vanhat || tiedostossa == uudet)
        << "round " << kierros << ": " << tiedostossa.size() << " bytes, neither list";
    nahdyt.insert(tiedostossa);
    // A temporary file or the lock folder of the killed writer may stay, or a
    // lock it was taking over, moved aside; they are never the list. A
    // temporary name names the writer.
    const std::string kopio = Kone() + "." + std::to_string(lapsi) + ".";
    for (const std::string& nimi : Nimet(kansio.Polku())) {
      if (nimi == "LaskuA.dat" || nimi == "LaskuA.dat.lukko") continue;
      EXPECT_TRUE((nimi.starts_with("LaskuA.dat." + kopio) ||
                   nimi.starts_with("LaskuA.dat.lukko." + kopio)) &&
                  nimi.ends_with(".tmp"))
          << nimi;
      fs::remove_all(kansio.Polku() / nimi);
    }
  }

  // The next start reads the list, without a message (of the longer one its
  // first 200 lines).
  KirjoitaTavut(B(), vanhat);
  LataaParhaat(tila, kansio.Polku(), dialogit);
  EXPECT_TRUE(dialogit.viestit.empty());
  EXPECT_TRUE(tila.IMParhaat == VanhaA ||
              tila.IMParhaat == TLista(UusiA.begin(), UusiA.begin() + ListanRiveja));
  EXPECT_EQ(nahdyt.size(), 2u) << "the kills never fell between two writes";
#endif
}

// ---- temporary files left beside the list

struct TJaanneTapaus {
  const char* nimi;
  std::string tiedosto;  // beside LaskuA.dat
  bool vanha;            // older than JaanteenIka
  bool poistetaan;
};

void PrintTo(const TJaanneTapaus& tapaus, std::ostream* virta) {
  *virta << tapaus.nimi;
}

class LeftBehind : public ListaVika, public ::testing::WithParamInterface<TJaanneTapaus> {};

// A write removes only what is surely no one's: another copy's file, on this
// machine or another one that shares the folder, is never touched while it may
// still be written.
TEST_P(LeftBehind, IsRemovedOnlyWhenSurelyNoOnes) {
  const fs::path jaanne = kansio.Polku() / GetParam().tiedosto;
  KirjoitaTavut(jaanne, "kesken");
  if (GetParam().vanha) Vanhenna(jaanne);
  ASSERT_TRUE(KirjoitaLista(A(), UusiA));
  EXPECT_EQ(fs::exists(jaanne), !GetParam().poistetaan);
  if (!GetParam().poistetaan) {
    EXPECT_EQ(LueTavut(jaanne), "kesken");
  }
  EXPECT_EQ(LueTavut(A()), ListanTavut(UusiA));
}

const std::string Paattynyt = std::to_string(PaattynytProsessi);
const std::string Oma = TamaKopio();

INSTANTIATE_TEST_SUITE_P(
    ListaVika, LeftBehind,
    ::testing::Values(
        TJaanneTapaus{"OldOfAnEndedProcessHere",
                      "LaskuA.dat." + Kone() + "." + Paattynyt + ".7f3a.tmp", true, true},
        TJaanneTapaus{"NewOfAnEndedProcessHere",
                      "LaskuA.dat." + Kone() + "." + Paattynyt + ".7f3a.tmp", false, false},
        TJaanneTapaus{"OldOfAProcessHereThatRuns", "LaskuA.dat." + Oma + ".7f3a.tmp", true, false},
        TJaanneTapaus{"OldOfAnotherMachine", "LaskuA.dat.luokka-12.local.4242.7f3a.tmp", true,
                      true},
        TJaanneTapaus{"NewOfAnotherMachine", "LaskuA.dat.luokka-12.local.4242.7f3a.tmp", false,
                      false},
        // Named by the process alone, as an earlier version named its file.
        TJaanneTapaus{"OldOfAnEarlierVersion", "LaskuA.dat." + Paattynyt + ".tmp", true, true},
        TJaanneTapaus{"OldOfAnEarlierVersionThatRunsHere",
                      "LaskuA.dat." + Oma.substr(Oma.rfind('.') + 1) + ".tmp", true, false},
        TJaanneTapaus{"OfTheOtherList", "LaskuB.dat.luokka-12.4242.7f3a.tmp", true, false},
        TJaanneTapaus{"NotATemporaryFile", "LaskuA.dat.luokka-12.4242.7f3a.bak", true, false}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// Another copy's file of the name that this copy's own file had in an
// earlier version: the process numbers of two machines can be the same.
TEST_F(ListaVika, AFileOfTheNameOfThisProcessIsNotWrittenOver) {
  const std::string kopio = TamaKopio();
  const fs::path toisen =
      kansio.Polku() / ("LaskuA.dat." + kopio.substr(kopio.rfind('.') + 1) + ".tmp");
  KirjoitaTavut(toisen, "toisen kopion lista kesken");
  ASSERT_TRUE(KirjoitaLista(A(), UusiA));
  EXPECT_EQ(LueTavut(toisen), "toisen kopion lista kesken");
  EXPECT_EQ(LueTavut(A()), ListanTavut(UusiA));
}

// ---- the fuzz corpus: every input that once mattered stays a test

TEST(ListaKorpus, EveryInputKeepsTheRulesOfTheListCode) {
  std::vector<fs::path> syotteet;
  for (const auto& kohta : fs::directory_iterator(NOPSA_LISTAKORPUS)) syotteet.push_back(kohta);
  std::sort(syotteet.begin(), syotteet.end());
  ASSERT_GE(syotteet.size(), 20u) << "the corpus is missing from " << NOPSA_LISTAKORPUS;
  for (const fs::path& syote : syotteet) {
    const testi::TTilapainenKansio kansio;
    const auto rikki = kohde::KokeileListaa(LueTavut(syote), kansio.Polku());
    EXPECT_FALSE(rikki.has_value()) << syote.filename() << ": " << rikki.value_or("");
  }
}

}  // namespace
}  // namespace nopsa
