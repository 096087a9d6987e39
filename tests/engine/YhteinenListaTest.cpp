// Two copies of the program that share one folder's lists: each records its
// results, and whichever ends last must keep the other's.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <stdexcept>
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

  void Lopeta(std::chrono::milliseconds odotus = ListanLukonOdotus,
              const TKello& kello = TKello::Jarjestelman()) {
    TallennaParhaat(tila, kansio, dialogit, odotus, kello);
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
        // Only the first 200 lines are the list: its entries are merged and
        // the lines past them go.
        TMuutos{"GrewBeyondAnyList",
                [](const fs::path& p) {
                  std::string tavut = ListanTavut(ToisenLista());
                  while (tavut.size() < 2'000'000) tavut += "(+) Ylimaarainen\r\n1\r\n";
                  testi::KirjoitaTavut(p, tavut);
                },
                true},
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

// The other copy: it takes the lock through a handle of its own, holds it
// until it is let go or for the given time, and then does its work under it.
// Where the system has fork it is another process, as a second copy of the
// program is; on Windows a thread, since a lock held through one handle keeps
// out every other handle there, also in the same process.
class TLukonHaltija {
 public:
  ~TLukonHaltija() { Odota(); }
  TLukonHaltija(
      const fs::path& tiedosto, std::chrono::milliseconds pito,
      const std::function<void()>& tyo = [] {}) {
#ifdef _WIN32
    std::promise<bool> lupaus;
    std::future<bool> lukittu = lupaus.get_future();
    saie_ = std::thread([tiedosto, pito, tyo, lupaus = std::move(lupaus),
                         vapaa = vapautus_.get_future()]() mutable {
      const TLukko lukko(tiedosto, 0ms);
      lupaus.set_value(lukko.Lukittu());
      if (!lukko.Lukittu()) return;
      vapaa.wait_for(pito);
      tyo();
    });
    if (!lukittu.get()) {
      saie_.join();
      throw std::runtime_error("the other copy did not take the lock");
    }
#else
    int putki[2];
    int vapautus[2];
    if (pipe(putki) != 0 || pipe(vapautus) != 0) throw std::runtime_error("pipe failed");
    lapsi_ = fork();
    if (lapsi_ < 0) throw std::runtime_error("fork failed");
    if (lapsi_ == 0) {
      close(putki[0]);
      close(vapautus[1]);
      {
        const TLukko lukko(tiedosto, 0ms);
        if (!lukko.Lukittu()) _exit(2);
        if (write(putki[1], "k", 1) != 1) _exit(3);
        pollfd odotus{vapautus[0], POLLIN, 0};
        poll(&odotus, 1, static_cast<int>(pito.count()));
        tyo();
      }
      _exit(0);
    }
    close(putki[1]);
    close(vapautus[0]);
    vapautus_ = vapautus[1];
    char merkki = 0;
    const bool lukittu = read(putki[0], &merkki, 1) == 1;
    close(putki[0]);
    if (!lukittu) {
      Odota();
      throw std::runtime_error("the other copy did not take the lock");
    }
#endif
  }
  TLukonHaltija(const TLukonHaltija&) = delete;
  TLukonHaltija& operator=(const TLukonHaltija&) = delete;

  // Lets the lock go now and waits until the holder has done its work.
  void Odota() {
#ifdef _WIN32
    if (!vapautettu_) vapautus_.set_value();
    vapautettu_ = true;
    if (saie_.joinable()) saie_.join();
#else
    if (vapautus_ >= 0) close(std::exchange(vapautus_, -1));
    if (lapsi_ > 0) waitpid(std::exchange(lapsi_, -1), nullptr, 0);
#endif
  }

 private:
#ifdef _WIN32
  std::promise<void> vapautus_;
  bool vapautettu_ = false;
  std::thread saie_;
#else
  int vapautus_ = -1;
  pid_t lapsi_ = -1;
#endif
};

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

// A copy that starts while another one puts its new list in place may find
// no file at the name for a moment (on FUSE mounts, on Windows): it waits for
// the other's lock and reads the list, instead of writing the default list
// over it.
TEST_F(YhteinenLista, AStartThatFindsNoListWaitsForTheCopyThatIsPuttingItInPlace) {
  fs::remove(B());
  TLukonHaltija haltija(B(), 300ms, [&] { testi::KirjoitaTavut(B(), ListanTavut(ToisenLista())); });
  TKopio kopio(kansio.Polku());
  haltija.Odota();
  EXPECT_EQ(kopio.tila.TVParhaat, ToisenLista());
  EXPECT_EQ(kopio.dialogit.viestit, std::vector<std::string>{testi::KadonnutA});
  EXPECT_EQ(Tiedostossa(), ListanTavut(ToisenLista()));
}

TEST_F(YhteinenLista, ALockHeldLongerThanTheWaitIsGivenUpAndTheListStillWritten) {
  TKopio kopio(kansio.Polku());
  kopio.Kirjaa(50, "Aino");
  TLukonHaltija haltija(B(), 60s);
  testi::TTestiKello kello;
  kopio.Lopeta(ListanLukonOdotus, kello);
  EXPECT_GE(kello.Kulunut(), ListanLukonOdotus);
  EXPECT_LT(kello.Kulunut(), ListanLukonOdotus + 100ms) << "the end waited on after the bound";
  EXPECT_EQ(Merkinnat(Tiedostossa()).front().second, "50");
  EXPECT_EQ(kopio.dialogit.viestit.back(), "Pistemäärällä 50 pääsit sijaluvulle 1.");
}

// ---- the lock folder, which works also where the advisory lock does not
// reach the other machines

class LockFile : public YhteinenLista {
 protected:
  fs::path Lukko() const { return TLukko::Lukkokansio(B()); }

  // A lock as another copy leaves it, its folder naming the holder
  // "kone.prosessi.satunnainen"; or, as an earlier build left it, a file
  // naming the holder.
  void Jata(const std::string& kopio, bool vanha, bool tiedostona = false) {
    if (!tiedostona) fs::create_directory(Lukko());
    testi::KirjoitaTavut(Haltija(tiedostona), kopio + ".5eed");
    if (vanha) testi::Vanhenna(Haltija(tiedostona));
  }
  fs::path Haltija(bool tiedostona = false) const {
    return tiedostona ? Lukko() : Lukko() / "haltija";
  }

  // Takes the lock with a clock that does not sleep; how long it waited.
  std::chrono::milliseconds Ota(bool lukitaan) {
    testi::TTestiKello kello;
    {
      const TLukko lukko(B(), ListanLukonOdotus, kello);
      EXPECT_EQ(lukko.Lukittu(), lukitaan);
      if (lukitaan) {
        EXPECT_EQ(testi::LueTavut(Haltija()).rfind(TamaKopio() + ".", 0), 0u)
            << "the lock does not name this copy";
      }
    }
    if (lukitaan) {
      EXPECT_FALSE(fs::exists(Lukko())) << "the lock folder stayed after the lock";
    }
    return kello.Kulunut();
  }

  void SetUp() override { testi::KirjoitaTavut(B(), ListanTavut(ToisenLista())); }
};

TEST_F(LockFile, IsMadeAndRemovedWithTheLock) {
  EXPECT_EQ(Ota(true), 0ms);
}

TEST_F(LockFile, AlsoAMissingListIsLockedByIt) {
  fs::remove(B());
  EXPECT_EQ(Ota(true), 0ms);
}

// The advisory lock is free here, as it is for a copy on another machine
// when the mount does not pass locks on: the lock folder alone keeps it out.
TEST_F(LockFile, OfACopyThatRunsIsWaitedForAndLeftAlone) {
  Jata(TamaKopio(), false);
  const std::string sisalto = testi::LueTavut(Haltija());
  EXPECT_GE(Ota(false), ListanLukonOdotus);
  EXPECT_EQ(testi::LueTavut(Haltija()), sisalto);
}

TEST_F(LockFile, OfAnotherMachineIsWaitedForWhileItIsNew) {
  Jata("luokka-12.local.4242", false);
  EXPECT_GE(Ota(false), ListanLukonOdotus);
  EXPECT_TRUE(fs::exists(Lukko()));
}

TEST_F(LockFile, OfAnotherMachineIsTakenOverWhenOld) {
  Jata("luokka-12.local.4242", true);
  EXPECT_EQ(Ota(true), 0ms);
}

TEST_F(LockFile, OfAnEndedProcessHereIsTakenOverAtOnce) {
  Jata(testi::Kone() + "." + std::to_string(testi::PaattynytProsessi), false);
  EXPECT_EQ(Ota(true), 0ms);
}

// A lock file of an earlier build is judged by the name in it, as a folder is.
TEST_F(LockFile, ThatIsAFileIsJudgedByItsName) {
  Jata(TamaKopio(), false, true);
  EXPECT_GE(Ota(false), ListanLukonOdotus);
  EXPECT_TRUE(fs::is_regular_file(Lukko()));
  Jata(testi::Kone() + "." + std::to_string(testi::PaattynytProsessi), false, true);
  EXPECT_EQ(Ota(true), 0ms);
}

// Cut short as its maker was killed between making it and writing it: it
// names no one, and is taken over once it has stayed so for a second. So is
// a folder whose maker was killed before it wrote the holder's file.
TEST_F(LockFile, ThatNamesNoOneIsTakenOverWhenItStaysSo) {
  for (const bool tiedostona : {false, true}) {
    SCOPED_TRACE(tiedostona ? "a file" : "a folder");
    if (tiedostona)
      testi::KirjoitaTavut(Lukko(), "");
    else
      fs::create_directory(Lukko());
    const auto odotettu = Ota(true);
    EXPECT_GE(odotettu, NimettomanLukonAika);
    EXPECT_LT(odotettu, ListanLukonOdotus);
  }
}

// A failed write is told once the lock is let go: another copy that ends
// meanwhile does not wait while the box is up.
TEST_F(LockFile, IsGoneBeforeAFailedWriteIsTold) {
  struct TLukonKatsoja : testi::TDialogiTallentaja {
    fs::path lukko;
    bool lukittuna = false;
    void Viesti(const std::string& teksti) override {
      lukittuna = lukittuna || fs::exists(lukko);
      TDialogiTallentaja::Viesti(teksti);
    }
  } katsoja;
  katsoja.lukko = Lukko();
  // A folder in the list's place: the list cannot be put there.
  fs::remove(B());
  fs::create_directory(B());
  TKopio kopio(kansio.Polku());
  kopio.tila.TVParhaat = ToisenLista();
  kopio.tila.TVParhaatMuuttunut = true;
  TallennaParhaat(kopio.tila, kansio.Polku(), katsoja);
  EXPECT_EQ(katsoja.viestit, std::vector<std::string>{testi::TallennusB});
  EXPECT_FALSE(katsoja.lukittuna) << "the message was shown while the lock was held";
}

// A holder that another copy took the lock over from (it held longer than
// any copy can) leaves the new holder's file.
TEST_F(LockFile, OnlyItsOwnIsRemoved) {
  {
    const TLukko lukko(B(), 0ms);
    ASSERT_TRUE(lukko.Lukittu());
    Jata("luokka-12.local.4242", false);
  }
  EXPECT_EQ(testi::LueTavut(Haltija()), "luokka-12.local.4242.5eed");
}

#ifndef _WIN32
// ---- a shared folder, reached through mounts of its own

// Where the shared folder lives, and how each copy of the program reaches it:
// - bindfs without lock forwarding (a FUSE view of a local folder): as on
//   sshfs, SMB mounted with nobrl or NFS without its lock service, a lock taken
//   through one mount is not seen through another;
// - a file server: Samba on 127.0.0.1, each mount an SMB client of its own
//   (smbnetfs), as each pupil's machine is. Locks do not pass between the
//   mounts either, and the server refuses to rename over a file or remove one
//   that any client holds open.
enum class TLiitos { Bindfs, Samba };

std::string Lainattu(const fs::path& polku) {
  return "'" + polku.string() + "'";
}

// What a command printed, its last line break cut; nothing if it failed.
std::optional<std::string> Tuloste(const std::string& komento) {
  FILE* putki = popen(komento.c_str(), "r");
  if (!putki) return std::nullopt;
  std::string tuloste;
  char pala[512];
  while (const std::size_t luettu = fread(pala, 1, sizeof pala, putki))
    tuloste.append(pala, luettu);
  if (pclose(putki) != 0) return std::nullopt;
  if (!tuloste.empty() && tuloste.back() == '\n') tuloste.pop_back();
  return tuloste;
}

// The mounts of one folder, made in paikka. Polut() has fewer than asked where
// a mount could not be made; Puuttuu() then tells why.
class TLiitokset {
 public:
  TLiitokset(TLiitos laji, const fs::path& kansio, const fs::path& paikka, int maara)
      : laji_(laji), palvelin_(paikka / "palvelin") {
    if (laji == TLiitos::Samba) {
      if (std::system("command -v smbnetfs >/dev/null && test -x /usr/sbin/smbd") != 0) {
        puuttuu_ = "smbd or smbnetfs is missing";
        return;
      }
      if (std::system(("bash " NOPSA_SAMBA " start " + Lainattu(palvelin_) + " " +
                       Lainattu(kansio) + " >&2")
                          .c_str()) != 0)
        throw std::runtime_error("the Samba server did not start");
    } else if (std::system("command -v bindfs >/dev/null") != 0) {
      puuttuu_ = "bindfs is missing";
      return;
    }
    for (int i = 0; i < maara; ++i) {
      const fs::path liitos = paikka / ("liitos" + std::to_string(i));
      if (laji == TLiitos::Samba) {
        const std::optional<std::string> jako =
            Tuloste("bash " NOPSA_SAMBA " mount " + Lainattu(palvelin_) + " " + Lainattu(liitos));
        if (!jako) break;
        polut_.emplace_back(*jako);
        continue;
      }
      fs::create_directory(liitos);
      const std::string komento =
          "bindfs --no-allow-other " + Lainattu(kansio) + " " + Lainattu(liitos) + " 2>/dev/null";
      if (std::system(komento.c_str()) != 0) break;
      polut_.push_back(liitos);
      irrotettavat_.push_back(liitos);
    }
    if (polut_.size() != static_cast<std::size_t>(maara)) puuttuu_ = "FUSE cannot be mounted here";
  }
  ~TLiitokset() {
    for (const fs::path& liitos : irrotettavat_) {
      const std::string komento =
          "fusermount -u " + Lainattu(liitos) + " 2>/dev/null || umount " + Lainattu(liitos);
      static_cast<void>(std::system(komento.c_str()));
    }
    if (laji_ == TLiitos::Samba)
      static_cast<void>(std::system(("bash " NOPSA_SAMBA " stop " + Lainattu(palvelin_)).c_str()));
  }
  TLiitokset(const TLiitokset&) = delete;
  TLiitokset& operator=(const TLiitokset&) = delete;

  // Each mount's view of the shared folder.
  const std::vector<fs::path>& Polut() const { return polut_; }
  const std::string& Puuttuu() const { return puuttuu_; }

 private:
  TLiitos laji_;
  fs::path palvelin_;
  std::vector<fs::path> polut_;
  std::vector<fs::path> irrotettavat_;
  std::string puuttuu_;
};

// An open-file-description lock through the path, held by the descriptor.
int LukitseSuoraan(const fs::path& tiedosto) {
  const int kahva = open(tiedosto.c_str(), O_RDWR | O_CLOEXEC);
  struct flock lukitus = {};
  lukitus.l_type = F_WRLCK;
  lukitus.l_whence = SEEK_SET;
  if (kahva >= 0 && fcntl(kahva, F_OFD_SETLK, &lukitus) == 0) return kahva;
  if (kahva >= 0) close(kahva);
  return -1;
}

bool PoistaJosVoi(const fs::path& tiedosto) {
  std::error_code virhe;
  fs::remove(tiedosto, virhe);
  return !virhe;
}

class JaettuKansio : public YhteinenLista, public ::testing::WithParamInterface<TLiitos> {
 protected:
  // The shared folder with maara mounts of it; the test is skipped where they
  // cannot be made.
  void Liita(int maara) {
    fs::create_directory(Yhteinen());
    liitokset_.emplace(GetParam(), Yhteinen(), kansio.Polku(), maara);
    if (!liitokset_->Puuttuu().empty()) GTEST_SKIP() << liitokset_->Puuttuu();
  }
  fs::path Yhteinen() const { return kansio.Polku() / "yhteinen"; }
  const fs::path& Liitos(int i) const { return liitokset_->Polut()[static_cast<std::size_t>(i)]; }

 private:
  std::optional<TLiitokset> liitokset_;
};

TEST_P(JaettuKansio, SixCopiesOnMountsThatDoNotPassLocksOnKeepEveryResult) {
  constexpr int Kopioita = 6;
  Liita(Kopioita);
  if (IsSkipped()) return;
  const fs::path yhteinen = Yhteinen();
  // Through a mount, as a copy of the program makes it: the server's files are
  // its guest's.
  const fs::path lista = Liitos(0) / "LaskuB.dat";

  // The mounts are what the test says: a lock through one does not keep out
  // a lock through the other.
  testi::KirjoitaTavut(lista, ListanTavut(ToisenLista()));
  const int eka = LukitseSuoraan(Liitos(0) / "LaskuB.dat");
  const int toka = LukitseSuoraan(Liitos(1) / "LaskuB.dat");
  EXPECT_GE(eka, 0);
  EXPECT_GE(toka, 0) << "the mounts pass locks on: nothing is tested";
  close(eka);
  close(toka);

  for (int kierros = 0; kierros < 3; ++kierros) {
    SCOPED_TRACE("round " + std::to_string(kierros));
    // A file server lets the file go only when the client has closed it, which
    // FUSE tells it a moment after the last copy's handle is closed.
    for (int yritys = 0; !PoistaJosVoi(lista) && yritys < 100; ++yritys)
      std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(fs::exists(lista));
    // Each copy starts (the first of them rebuilds the missing list), records
    // a result of its own and waits; then all end at once.
    int lahto[2];
    ASSERT_EQ(pipe(lahto), 0);
    std::vector<pid_t> lapset;
    for (int i = 0; i < Kopioita; ++i) {
      const pid_t lapsi = fork();
      ASSERT_GE(lapsi, 0);
      if (lapsi == 0) {
        close(lahto[1]);
        TKopio kopio(Liitos(i));
        kopio.Kirjaa(10 + i, "Kopio " + std::to_string(i));
        char merkki = 0;
        if (read(lahto[0], &merkki, 1) != 0) _exit(2);
        kopio.Lopeta();
        _exit(kopio.dialogit.viestit.back().starts_with("Pistemäärällä") ? 0 : 3);
      }
      lapset.push_back(lapsi);
    }
    // Every copy has loaded and recorded before any ends: the file has been
    // rebuilt by then, and each copy knows it.
    std::this_thread::sleep_for(300ms);
    close(lahto[0]);
    close(lahto[1]);
    for (const pid_t lapsi : lapset) {
      int tila = 0;
      ASSERT_EQ(waitpid(lapsi, &tila, 0), lapsi);
      EXPECT_TRUE(WIFEXITED(tila) && WEXITSTATUS(tila) == 0) << "a copy failed, status " << tila;
    }
    std::vector<std::pair<std::string, std::string>> odotetut;
    for (int i = Kopioita - 1; i >= 0; --i)
      odotetut.emplace_back(Kentta("Kopio " + std::to_string(i)), std::to_string(10 + i));
    EXPECT_EQ(Merkinnat(testi::LueTavut(lista)), odotetut);
    EXPECT_EQ(testi::Nimet(yhteinen), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}));
  }
}

// A teacher's editor, or any other program, has the list open on the file
// server while a copy ends: the server refuses every rename over it, and the
// list is written in place, with a line on standard error. Without such a
// handle the same end replaces the file as on a local disk, and says nothing.
TEST_P(JaettuKansio, AListThatAnotherProgramHoldsOpenIsWrittenInPlace) {
  Liita(2);
  if (IsSkipped()) return;
  const fs::path lista = Liitos(0) / "LaskuB.dat";
  for (const bool auki : {false, true}) {
    SCOPED_TRACE(auki ? "held open" : "not held open");
    testi::KirjoitaTavut(lista, ListanTavut(ToisenLista()));
    TKopio kopio(Liitos(0));
    kopio.Kirjaa(50, "Aino");
    const int editori = auki ? open((Liitos(1) / "LaskuB.dat").c_str(), O_RDONLY | O_CLOEXEC) : -1;
    ASSERT_EQ(editori >= 0, auki);
    testing::internal::CaptureStderr();
    const auto alku = std::chrono::steady_clock::now();
    kopio.Lopeta();
    const auto kesto = std::chrono::steady_clock::now() - alku;
    const std::string virhetuloste = testing::internal::GetCapturedStderr();
    if (editori >= 0) close(editori);

    EXPECT_EQ(kopio.dialogit.viestit.back(), "Pistemäärällä 50 pääsit sijaluvulle 61.");
    TLista odotettu = ToisenLista();
    odotettu.insert(odotettu.begin() + 2 * 60, {Kentta("Aino"), "50"});
    odotettu.resize(ListanRiveja);
    EXPECT_EQ(JaaRiveiksi(testi::LueTavut(lista)), odotettu);
    EXPECT_EQ(testi::Nimet(Yhteinen()), (std::set<std::string>{"LaskuA.dat", "LaskuB.dat"}))
        << "a temporary file, a lock file or the old list's copy was left";
    // Only Samba refuses the rename; bindfs renames over an open file as a
    // local disk does.
    const bool paikalleen = auki && GetParam() == TLiitos::Samba;
    EXPECT_EQ(virhetuloste.find("LaskuB.dat: tiedostopalvelin ei antanut korvata tiedostoa") !=
                  std::string::npos,
              paikalleen)
        << virhetuloste;
    if (paikalleen) {
      EXPECT_NE(virhetuloste.find("vanha lista on tallessa tiedostossa LaskuB.dat."),
                std::string::npos)
          << virhetuloste;
      EXPECT_GE(kesto, EstetynKorvauksenOdotus) << "the refused rename was not tried again";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, JaettuKansio, ::testing::Values(TLiitos::Bindfs, TLiitos::Samba),
                         [](const auto& liitos) {
                           return liitos.param == TLiitos::Samba ? "Samba" : "Bindfs";
                         });
#endif

}  // namespace
}  // namespace nopsa
