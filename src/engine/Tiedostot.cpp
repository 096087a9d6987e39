#include "engine/Tiedostot.h"

#include <charconv>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "engine/TiedostojenJarjestelma.h"

namespace nopsa {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ValiaikaisenLoppu = ".tmp";

std::string Nimi(const fs::path& polku) {
  const std::u8string nimi = polku.filename().u8string();
  return {nimi.begin(), nimi.end()};
}

std::string TamaKone() {
  std::string kone = jarjestelma::KoneenNimi();
  for (char& merkki : kone) {
    const bool kay = (merkki >= 'a' && merkki <= 'z') || (merkki >= 'A' && merkki <= 'Z') ||
                     (merkki >= '0' && merkki <= '9') || merkki == '-' || merkki == '.';
    if (!kay) merkki = '_';
  }
  return kone.empty() ? "_" : kone;
}

std::string SatunnainenOsa() {
  // One per thread: the tests take locks from threads on Windows.
  thread_local std::mt19937_64 arpa{
      (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  char teksti[16];
  const auto loppu = std::to_chars(teksti, teksti + sizeof teksti, arpa(), 16).ptr;
  return std::string(teksti, loppu);
}

// The copy named in "kone.prosessi.satunnainen", where the machine's name may
// hold dots of its own.
struct TKopio {
  std::string Kone;
  std::uint64_t Prosessi = 0;
};

std::optional<TKopio> KopioNimesta(std::string_view nimi) {
  const std::size_t satunnaisenAlku = nimi.rfind('.');
  if (satunnaisenAlku == std::string_view::npos) return std::nullopt;
  nimi = nimi.substr(0, satunnaisenAlku);
  const std::size_t prosessinAlku = nimi.rfind('.');
  if (prosessinAlku == std::string_view::npos || prosessinAlku == 0) return std::nullopt;
  TKopio kopio{std::string(nimi.substr(0, prosessinAlku))};
  const std::string_view prosessi = nimi.substr(prosessinAlku + 1);
  const auto [loppu, virhe] =
      std::from_chars(prosessi.data(), prosessi.data() + prosessi.size(), kopio.Prosessi);
  if (virhe != std::errc() || loppu != prosessi.data() + prosessi.size()) return std::nullopt;
  return kopio;
}

bool TamanKoneen(const TKopio& kopio) {
  return kopio.Kone == TamaKone();
}

// Older than JaanteenIka; a file whose time cannot be read is not.
bool OnVanha(const fs::path& polku) {
  std::error_code virhe;
  const auto muutettu = fs::last_write_time(polku, virhe);
  return !virhe && fs::file_time_type::clock::now() - muutettu > JaanteenIka;
}

// The lock file whole (it is a line), or nothing if it cannot be read.
TLukuTulos LueLukkotiedosto(const fs::path& polku, std::string& sisalto) {
  sisalto.clear();
  return LueTiedosto(polku, [&](std::string_view pala) {
    sisalto += pala;
    return sisalto.size() < 1024;
  });
}

std::optional<std::string> Sisalto(const fs::path& polku) {
  std::string sisalto;
  if (LueLukkotiedosto(polku, sisalto) != ltLuettu) return std::nullopt;
  return sisalto;
}

}  // namespace

std::string TamaKopio() {
  return TamaKone() + "." + std::to_string(jarjestelma::ProsessinNumero());
}

namespace jarjestelma {

fs::path ValiaikainenNimi(const fs::path& tiedosto) {
  fs::path nimi = tiedosto;
  nimi += "." + TamaKopio() + "." + SatunnainenOsa() + std::string(ValiaikaisenLoppu);
  return nimi;
}

void SiivoaJaanteet(const fs::path& tiedosto) {
  const std::string alku = Nimi(tiedosto) + ".";
  const fs::path kansio = tiedosto.has_parent_path() ? tiedosto.parent_path() : fs::path(".");
  std::error_code virhe;
  for (fs::directory_iterator kohta(kansio, virhe), loppu; !virhe && kohta != loppu;
       kohta.increment(virhe)) {
    const std::string nimi = Nimi(kohta->path());
    if (nimi.size() <= alku.size() + ValiaikaisenLoppu.size() || !nimi.starts_with(alku) ||
        !nimi.ends_with(ValiaikaisenLoppu))
      continue;
    const std::string_view keski = std::string_view(nimi).substr(
        alku.size(), nimi.size() - alku.size() - ValiaikaisenLoppu.size());
    // An earlier version named its file by the process alone: that may be a
    // process of this machine.
    TKopio aiempi;
    const bool aiemman =
        std::from_chars(keski.data(), keski.data() + keski.size(), aiempi.Prosessi).ptr ==
        keski.data() + keski.size();
    const std::optional<TKopio> kopio = aiemman ? aiempi : KopioNimesta(keski);
    // A write of this machine whose process still runs is left alone, however
    // old: the number may have been given to another process since, but it may
    // also be a copy stuck in its write.
    if (!kopio || !OnVanha(kohta->path()) ||
        ((aiemman || TamanKoneen(*kopio)) && ProsessiElossa(kopio->Prosessi)))
      continue;
    std::error_code ohita;
    fs::remove(kohta->path(), ohita);
  }
}

}  // namespace jarjestelma

std::chrono::steady_clock::time_point TKello::Nyt() const {
  return std::chrono::steady_clock::now();
}
void TKello::Odota(std::chrono::milliseconds kesto) const {
  std::this_thread::sleep_for(kesto);
}
const TKello& TKello::Jarjestelman() {
  static const TKello kello;
  return kello;
}

fs::path TLukko::Lukkotiedosto(const fs::path& tiedosto) {
  fs::path nimi = tiedosto;
  nimi += ".lukko";
  return nimi;
}

TLukko::TLukko(const fs::path& tiedosto, std::chrono::milliseconds odotus, const TKello& kello)
    : lukkotiedosto_(Lukkotiedosto(tiedosto)), tunnus_(TamaKopio() + "." + SatunnainenOsa()) {
  const auto raja = kello.Nyt() + odotus;
  bool odotettu = false;
  for (;;) {
    TYritys yritys = lyLukittu;
    // The lock file first, in the same order in every copy: a copy that holds
    // it meets no one at the advisory lock but an earlier version.
    if (!lukkotiedostoValmis_) {
      yritys = YritaLukkotiedostoa(kello);
      lukkotiedostoOtettu_ = yritys == lyLukittu;
      lukkotiedostoValmis_ = yritys == lyLukittu || yritys == lyEiLukita;
    }
    if (lukkotiedostoValmis_ && !kahvaValmis_) {
      yritys = Yrita(tiedosto);
      // A file missing from the start is not locked through a handle. One
      // that goes while its holder is waited for is being replaced by it:
      // where the system replaces a file in two steps, its name is empty for a
      // moment.
      kahvaValmis_ =
          yritys == lyLukittu || yritys == lyEiLukita || (yritys == lyPuuttuu && !odotettu);
    }
    if (Lukittu() || kello.Nyt() >= raja) return;
    odotettu = odotettu || yritys == lyVarattu;
    // A replaced file, or a lock file just gone or taken over, is tried again
    // at once; a holder is given a moment.
    if (yritys != lyVaihtui) kello.Odota(std::chrono::milliseconds(20));
  }
}

TLukko::TYritys TLukko::YritaLukkotiedostoa(const TKello& kello) {
  switch (jarjestelma::LuoUusi(lukkotiedosto_, tunnus_)) {
    case jarjestelma::lnLuotu:
      return lyLukittu;
    case jarjestelma::lnEiVoi:
      return lyEiLukita;
    case jarjestelma::lnOlemassa:
      break;
  }
  // Held by another copy, or left behind by one that was killed.
  std::string sisalto;
  switch (LueLukkotiedosto(lukkotiedosto_, sisalto)) {
    case ltLuettu:
      break;
    case ltEiAukea:
      return lyVarattu;  // gone meanwhile, or on Windows still going: made anew soon
    case ltLukuvirhe:
      return lyEiLukita;  // a folder or the like in its place: no lock file here
  }
  // A file that names no one is being written this moment, or its maker was
  // killed before it wrote its name: it is left once it stays so for a while
  // by this copy's own clock, which no other machine's clock can skew.
  const std::optional<TKopio> haltija = KopioNimesta(sisalto);
  if (haltija)
    nimetonAlkaen_.reset();
  else if (!nimetonAlkaen_)
    nimetonAlkaen_ = kello.Nyt();
  const bool jatetty =
      (haltija && TamanKoneen(*haltija) && !jarjestelma::ProsessiElossa(haltija->Prosessi)) ||
      (!haltija && kello.Nyt() - *nimetonAlkaen_ >= NimettomanLukonAika) || OnVanha(lukkotiedosto_);
  if (!jatetty) return lyVarattu;
  // Taken over by moving it to a name of this copy's own: of two copies that
  // judged the same file, only one moves it. If what was moved is not the file
  // judged (the other copy had taken that over and made its own meanwhile),
  // the other's file is put back.
  const fs::path siirretty = jarjestelma::ValiaikainenNimi(lukkotiedosto_);
  if (!jarjestelma::SiirraKorvaamatta(lukkotiedosto_, siirretty)) return lyVarattu;
  if (Sisalto(siirretty) != sisalto && jarjestelma::SiirraKorvaamatta(siirretty, lukkotiedosto_))
    return lyVarattu;
  std::error_code virhe;
  fs::remove(siirretty, virhe);
  return lyVaihtui;
}

TLukko::~TLukko() {
  VapautaKahva();
  // Only this holder's own file: one that a later holder made after taking
  // this one's over stays.
  std::error_code virhe;
  if (lukkotiedostoOtettu_ && Sisalto(lukkotiedosto_) == tunnus_) fs::remove(lukkotiedosto_, virhe);
}

}  // namespace nopsa
