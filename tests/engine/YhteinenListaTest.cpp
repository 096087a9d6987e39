// Two copies of the program that share one folder's lists: each records its
// results, and whichever ends last must keep the other's.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DialogiTallentaja.h"
#include "TiedostoApu.h"
#include "engine/Parhaat.h"

namespace nopsa {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Kentta(const std::string& nimi) {
  return "(+) " + nimi + std::string(25 - nimi.size(), ' ');
}

// The file's entries from the top: name and score, until the first default one.
std::vector<std::pair<std::string, std::string>> Merkinnat(const std::string& tavut) {
  const TLista rivit = JaaRiveiksi(tavut);
  std::vector<std::pair<std::string, std::string>> merkinnat;
  for (std::size_t i = 0; i + 1 < rivit.size() && rivit[i] != testi::OletusNimi; i += 2)
    merkinnat.emplace_back(rivit[i], rivit[i + 1]);
  return merkinnat;
}

// One running copy of the program: its own exercise state over the shared folder.
struct TKopio {
  explicit TKopio(const fs::path& yhteinen) : kansio(yhteinen) {
    LataaParhaat(tila, kansio, dialogit);
  }

  // A TV series that ended with these points, its name query answered.
  void Kirjaa(std::int32_t pisteet, const std::string& nimi) {
    tila.SarjaAloitettu = true;
    dialogit.vastaukset = {nimi};
    KirjaaTulos(tila, {srTV, llYhteen, pisteet}, dialogit);
  }

  void Lopeta(std::chrono::milliseconds odotus = ListanLukonOdotus) {
    TallennaParhaat(tila, kansio, dialogit, odotus);
  }

  fs::path kansio;
  THarjoitusTila tila;
  testi::TDialogiTallentaja dialogit;
};

class YhteinenLista : public ::testing::Test {
 protected:
  fs::path B() const { return kansio.Polku() / "LaskuB.dat"; }
  std::string Tiedostossa() const { return testi::LueTavut(B()); }

  testi::TTilapainenKansio kansio;
};

TEST_F(YhteinenLista, TheCopyThatEndsLastKeepsTheOtherCopysResults) {
  TKopio ensimmainen(kansio.Polku());  // rebuilds the missing lists
  TKopio toinen(kansio.Polku());
  ensimmainen.Kirjaa(5, "Aino");
  toinen.Kirjaa(7, "Eino");
  toinen.Kirjaa(5, "Iida");
  ensimmainen.Kirjaa(6, "Olli");
  ensimmainen.Lopeta();
  toinen.Lopeta();

  // The entries already in the file count as the older ones: an equal score
  // of the copy that ends last goes below them.
  using M = std::pair<std::string, std::string>;
  EXPECT_EQ(Merkinnat(Tiedostossa()), (std::vector<M>{{Kentta("Eino"), "7"},
                                                      {Kentta("Olli"), "6"},
                                                      {Kentta("Aino"), "5"},
                                                      {Kentta("Iida"), "5"}}));
  EXPECT_EQ(JaaRiveiksi(Tiedostossa()).size(), 200u);
  // The rank messages during the run were each copy's own.
  EXPECT_EQ(toinen.dialogit.viestit.back(), "Pistemäärällä 5 pääsit sijaluvulle 2.");
  EXPECT_TRUE(ensimmainen.dialogit.viestit.back().starts_with("Pistemäärällä 6"));
}

TEST_F(YhteinenLista, AResultBelowTheOtherCopysHundredEntriesDropsOut) {
  TKopio ensimmainen(kansio.Polku());
  TKopio toinen(kansio.Polku());
  for (int i = 0; i < 100; ++i) ensimmainen.Kirjaa(50, "Aino");
  toinen.Kirjaa(3, "Eino");
  ensimmainen.Lopeta();
  toinen.Lopeta();
  const TLista rivit = JaaRiveiksi(Tiedostossa());
  ASSERT_EQ(rivit.size(), 200u);
  for (std::size_t i = 1; i < rivit.size(); i += 2) EXPECT_EQ(rivit[i], "50");
}

TEST_F(YhteinenLista, AnUnchangedFileGetsExactlyThisCopysList) {
  testi::KirjoitaTavut(B(), "Vanha\r\n9\n");  // a short list, with a lone LF
  TKopio kopio(kansio.Polku());
  kopio.dialogit.viestit.clear();
  kopio.Kirjaa(4, "Aino");  // repairs the short list first
  const TLista muistissa = kopio.tila.TVParhaat;
  kopio.Lopeta();
  EXPECT_EQ(Tiedostossa(), ListanTavut(muistissa));
}

TEST_F(YhteinenLista, AListRebuiltAtStartIsMergedWithWhatAnotherCopyWroteLater) {
  TKopio kopio(kansio.Polku());  // the file was missing: the default list is written
  kopio.Kirjaa(4, "Aino");
  TKopio toinen(kansio.Polku());
  toinen.Kirjaa(8, "Eino");
  toinen.Lopeta();
  kopio.Lopeta();
  using M = std::pair<std::string, std::string>;
  EXPECT_EQ(Merkinnat(Tiedostossa()),
            (std::vector<M>{{Kentta("Eino"), "8"}, {Kentta("Aino"), "4"}}));
}

// What may stand in the list's place at the end, put there by anyone.
struct TMuutos {
  const char* nimi;
  std::function<void(const fs::path&)> muuta;
  bool yhdistetaan;  // a readable list of the other's: this copy's entry goes into it
};

void PrintTo(const TMuutos& muutos, std::ostream* virta) {
  *virta << muutos.nimi;
}

TLista ToisenLista() {
  TLista lista;
  for (int r = 1; r <= 100; ++r) {
    lista.push_back("(*) Toinen " + std::to_string(r));
    lista.push_back(std::to_string(110 - r));
  }
  return lista;
}

class ChangedBetweenLoadAndEnd : public YhteinenLista,
                                 public ::testing::WithParamInterface<TMuutos> {};

TEST_P(ChangedBetweenLoadAndEnd, NoRecordedResultIsLost) {
  TKopio kopio(kansio.Polku());
  kopio.Kirjaa(50, "Aino");
  const TLista oma = kopio.tila.TVParhaat;
  GetParam().muuta(B());
  kopio.Lopeta();

  if (GetParam().yhdistetaan) {
    TLista odotettu = ToisenLista();
    odotettu.insert(odotettu.begin() + 2 * 60, {Kentta("Aino"), "50"});
    odotettu.resize(odotettu.size() - 2);
    EXPECT_EQ(JaaRiveiksi(Tiedostossa()), odotettu);
  } else {
    EXPECT_EQ(Tiedostossa(), ListanTavut(oma));
  }
  EXPECT_EQ(kopio.dialogit.viestit.back(), "Pistemäärällä 50 pääsit sijaluvulle 1.");
}

INSTANTIATE_TEST_SUITE_P(
    YhteinenLista, ChangedBetweenLoadAndEnd,
    ::testing::Values(
        TMuutos{"ChangedByAnotherCopy",
                [](const fs::path& p) { testi::KirjoitaTavut(p, ListanTavut(ToisenLista())); },
                true},
        TMuutos{"ChangedWithLoneLineFeeds",
                [](const fs::path& p) {
                  std::string tavut;
                  for (const auto& rivi : ToisenLista()) tavut += rivi + "\n";
                  testi::KirjoitaTavut(p, tavut);
                },
                true},
        TMuutos{"Shortened",
                [](const fs::path& p) {
                  TLista lyhyt = ToisenLista();
                  lyhyt.resize(100);
                  testi::KirjoitaTavut(p, ListanTavut(lyhyt));
                },
                false},
        TMuutos{"CutInTheMiddleOfALine",
                [](const fs::path& p) {
                  testi::KirjoitaTavut(p, ListanTavut(ToisenLista()).substr(0, 1001));
                },
                false},
        TMuutos{"GrewBeyondAnyList",
                [](const fs::path& p) {
                  std::string tavut = ListanTavut(ToisenLista());
                  tavut.resize(static_cast<std::size_t>(ListanSuurinKoko) + 1, 'x');
                  testi::KirjoitaTavut(p, tavut);
                },
                false},
        TMuutos{"Removed", [](const fs::path& p) { fs::remove(p); }, false},
        TMuutos{"Emptied", [](const fs::path& p) { testi::KirjoitaTavut(p, ""); }, false},
        TMuutos{"Garbage",
                [](const fs::path& p) { testi::KirjoitaTavut(p, std::string(5000, '\x9f')); },
                false},
        TMuutos{"AScoreThatIsNoNumber",
                [](const fs::path& p) {
                  TLista lista = ToisenLista();
                  lista[151] = "12 ";
                  testi::KirjoitaTavut(p, ListanTavut(lista));
                },
                false}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// ---- the lock

// The other copy: it takes the lock through a handle of its own, holds it for
// a while and then does its work under it. Where the system has fork it is
// another process, as a second copy of the program is; on Windows a thread,
// since a lock held through one handle keeps out every other handle there,
// also in the same process.
class TLukonHaltija {
 public:
  TLukonHaltija(
      const fs::path& tiedosto, std::chrono::milliseconds pito,
      const std::function<void()>& tyo = [] {}) {
#ifdef _WIN32
    std::promise<bool> lupaus;
    std::future<bool> lukittu = lupaus.get_future();
    saie_ = std::thread([tiedosto, pito, tyo, lupaus = std::move(lupaus)]() mutable {
      const TLukko lukko(tiedosto, 0ms);
      lupaus.set_value(lukko.Lukittu());
      if (!lukko.Lukittu()) return;
      std::this_thread::sleep_for(pito);
      tyo();
    });
    if (!lukittu.get()) {
      saie_.join();
      throw std::runtime_error("the other copy did not take the lock");
    }
#else
    int putki[2];
    if (pipe(putki) != 0) throw std::runtime_error("pipe failed");
    lapsi_ = fork();
    if (lapsi_ < 0) throw std::runtime_error("fork failed");
    if (lapsi_ == 0) {
      close(putki[0]);
      const TLukko lukko(tiedosto, 0ms);
      if (!lukko.Lukittu()) _exit(2);
      if (write(putki[1], "k", 1) != 1) _exit(3);
      std::this_thread::sleep_for(pito);
      tyo();
      _exit(0);
    }
    close(putki[1]);
    char merkki = 0;
    const bool lukittu = read(putki[0], &merkki, 1) == 1;
    close(putki[0]);
    if (!lukittu) {
      Odota();
      throw std::runtime_error("the other copy did not take the lock");
    }
#endif
  }
  ~TLukonHaltija() {
    Odota();
  }
  TLukonHaltija(const TLukonHaltija&) = delete;
  TLukonHaltija& operator=(const TLukonHaltija&) = delete;

  void Odota() {
#ifdef _WIN32
    if (saie_.joinable()) saie_.join();
#else
    if (lapsi_ > 0) waitpid(std::exchange(lapsi_, -1), nullptr, 0);
#endif
  }

 private:
#ifdef _WIN32
  std::thread saie_;
#else
  pid_t lapsi_ = -1;
#endif
};

double Sekunteja(std::chrono::steady_clock::duration kesto) {
  return std::chrono::duration<double>(kesto).count();
}

TEST_F(YhteinenLista, AnEndThatWaitsForTheLockReadsWhatTheHolderWrote) {
  TKopio kopio(kansio.Polku());
  kopio.Kirjaa(50, "Aino");
  {
    // The other copy ends at the same moment and holds the lock: without it,
    // this end would read the file first and the other would write over it.
    TLukonHaltija haltija(B(), 300ms, [&] {
      TKopio toinen(kansio.Polku());
      toinen.Kirjaa(60, "Eino");
      toinen.Lopeta(0ms);
    });
    kopio.Lopeta(10s);
    haltija.Odota();
  }
  using M = std::pair<std::string, std::string>;
  EXPECT_EQ(Merkinnat(Tiedostossa()),
            (std::vector<M>{{Kentta("Eino"), "60"}, {Kentta("Aino"), "50"}}));
}

TEST_F(YhteinenLista, ALockHeldLongerThanTheWaitIsGivenUpAndTheListStillWritten) {
  TKopio kopio(kansio.Polku());
  kopio.Kirjaa(50, "Aino");
  TLukonHaltija haltija(B(), 3s);
  const auto alku = std::chrono::steady_clock::now();
  kopio.Lopeta(300ms);
  const double kesto = Sekunteja(std::chrono::steady_clock::now() - alku);
  EXPECT_GE(kesto, 0.3);
  EXPECT_LT(kesto, 2.5) << "the end waited for the holder instead of giving up";
  EXPECT_EQ(Merkinnat(Tiedostossa()).front().second, "50");
  EXPECT_EQ(kopio.dialogit.viestit.back(), "Pistemäärällä 50 pääsit sijaluvulle 1.");
}

}  // namespace
}  // namespace nopsa
