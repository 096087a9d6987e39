#include "engine/Tiedostot.h"

#include <charconv>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "engine/Global.h"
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

// The file in a lock folder that names its holder.
constexpr std::string_view HaltijanNimi = "haltija";

// Makes the lock folder, with the holder's name in it. Making a folder is one
// step at the file server on every system and client; making a file only if
// none has its name is not: an SMB client through FUSE (smbnetfs) makes the
// file over one that another client has just made.
jarjestelma::TLuonti LuoLukko(const fs::path& lukko, std::string_view tunnus) {
  std::error_code virhe;
  if (!fs::create_directory(lukko, virhe)) {
    // Already there, as a folder or as a file (no error, or "exists"); on
    // Windows a folder that is being removed refuses access.
    if (!virhe || virhe == std::errc::file_exists || fs::exists(lukko, virhe))
      return jarjestelma::lnOlemassa;
    return jarjestelma::lnEiVoi;
  }
  if (jarjestelma::LuoUusi(lukko / HaltijanNimi, tunnus) == jarjestelma::lnLuotu)
    return jarjestelma::lnLuotu;
  fs::remove_all(lukko, virhe);
  return jarjestelma::lnEiVoi;
}

// The file that names the lock's holder: a lock folder's own file, or the lock
// itself where it is a file, as an earlier build of the program made it.
fs::path Haltijatiedosto(const fs::path& lukko) {
  std::error_code virhe;
  return fs::is_directory(lukko, virhe) ? lukko / HaltijanNimi : lukko;
}

// Who holds the lock, a line, or nothing if it cannot be read. A folder without
// its file yet names no one.
TLukuTulos LueLukonHaltija(const fs::path& lukko, std::string& sisalto) {
  sisalto.clear();
  const fs::path haltija = Haltijatiedosto(lukko);
  const TLukuTulos tulos = LueTiedosto(haltija, [&](std::string_view pala) {
    sisalto += pala;
    return sisalto.size() < 1024;
  });
  return haltija != lukko && tulos == ltEiAukea ? ltLuettu : tulos;
}

// A lock is as old as the name of its holder, written when it was made.
bool LukkoOnVanha(const fs::path& lukko) {
  return OnVanha(Haltijatiedosto(lukko));
}

std::optional<std::string> Sisalto(const fs::path& polku) {
  std::string sisalto;
  if (LueLukonHaltija(polku, sisalto) != ltLuettu) return std::nullopt;
  return sisalto;
}

// How long a file server is given between two tries of what it refused because
// another handle had the file open for a moment.
constexpr std::chrono::milliseconds UusinnanVali{20};

// Tries tehtava until it succeeds or the time runs out; true if it succeeded.
bool Uusien(std::chrono::milliseconds aika, const std::function<bool()>& tehtava) {
  const auto raja = std::chrono::steady_clock::now() + aika;
  while (!tehtava()) {
    if (std::chrono::steady_clock::now() >= raja) return false;
    std::this_thread::sleep_for(UusinnanVali);
  }
  return true;
}

// Removes a file or folder, trying again while a file server refuses it: some
// handle has it open for a moment (a copy reading it, or the client itself, a
// moment after its last handle was closed).
void Poista(const fs::path& polku) {
  Uusien(EstetynKorvauksenOdotus, [&] {
    std::error_code virhe;
    fs::remove_all(polku, virhe);
    return !virhe;
  });
}

// A copy of the file beside it, flushed, under a name of this copy's own that
// no clean-up of temporary files takes: "LaskuB.dat.kone.123.5eed.vanha".
std::optional<fs::path> VanhanKopio(const fs::path& tiedosto) {
  fs::path kopio = tiedosto;
  kopio += "." + TamaKopio() + "." + SatunnainenOsa() + ".vanha";
  std::error_code virhe;
  if (fs::copy_file(tiedosto, kopio, fs::copy_options::none, virhe) && jarjestelma::Tyhjenna(kopio))
    return kopio;
  fs::remove(kopio, virhe);
  return std::nullopt;
}

void KerroPaikalleenKirjoittamisesta(const fs::path& tiedosto,
                                     const std::optional<fs::path>& vanha) {
  std::string rivi = Nimi(tiedosto) +
                     ": tiedostopalvelin ei antanut korvata tiedostoa, joten uusi lista "
                     "kirjoitetaan sen paikalle";
  if (vanha)
    rivi += "; vanha lista on tallessa tiedostossa " + Nimi(*vanha) + ", kunnes uusi on kokonainen";
  KerroVirhetulosteessaUtf8(rivi + ".");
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
    fs::remove_all(kohta->path(), ohita);  // a lock moved aside is a folder
  }
}

bool VieSijalle(const fs::path& valiaikainen, const fs::path& tiedosto, std::string_view tavut,
                bool onOlemassa) {
  TVaihto vaihto = vhEiVoi;
  Uusien(EstetynKorvauksenOdotus, [&] {
    vaihto = Vaihda(valiaikainen, tiedosto, onOlemassa);
    return vaihto != vhEstetty;
  });
  if (vaihto != vhEstetty) return vaihto == vhVaihdettu;
  // The server keeps refusing: the file is written in place, and the old list
  // stays whole in its copy until the new one is. Without that copy the old
  // list is not put at risk.
  std::optional<fs::path> vanha;
  if (onOlemassa && !(vanha = VanhanKopio(tiedosto))) return false;
  KerroPaikalleenKirjoittamisesta(tiedosto, vanha);
  if (!KirjoitaPaikalleen(tiedosto, tavut)) return false;
  if (vanha) Poista(*vanha);
  Poista(valiaikainen);
  return true;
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

fs::path TLukko::Lukkokansio(const fs::path& tiedosto) {
  fs::path nimi = tiedosto;
  nimi += ".lukko";
  return nimi;
}

TLukko::TLukko(const fs::path& tiedosto, std::chrono::milliseconds odotus, const TKello& kello)
    : lukkokansio_(Lukkokansio(tiedosto)), tunnus_(TamaKopio() + "." + SatunnainenOsa()) {
  const auto raja = kello.Nyt() + odotus;
  bool odotettu = false;
  for (;;) {
    TYritys yritys = lyLukittu;
    // The lock folder first, in the same order in every copy: a copy that holds
    // it meets no one at the advisory lock but an earlier version.
    if (!lukkokansioValmis_) {
      yritys = YritaLukkokansiota(kello);
      lukkokansioOtettu_ = yritys == lyLukittu;
      lukkokansioValmis_ = yritys == lyLukittu || yritys == lyEiLukita;
    }
    if (lukkokansioValmis_ && !kahvaValmis_) {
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
    // A replaced file, or a lock just gone or taken over, is tried again
    // at once; a holder is given a moment.
    if (yritys != lyVaihtui) kello.Odota(std::chrono::milliseconds(20));
  }
}

TLukko::TYritys TLukko::YritaLukkokansiota(const TKello& kello) {
  switch (LuoLukko(lukkokansio_, tunnus_)) {
    case jarjestelma::lnLuotu:
      return lyLukittu;
    case jarjestelma::lnEiVoi:
      return lyEiLukita;
    case jarjestelma::lnOlemassa:
      break;
  }
  // Held by another copy, or left behind by one that was killed.
  std::string sisalto;
  switch (LueLukonHaltija(lukkokansio_, sisalto)) {
    case ltLuettu:
      break;
    case ltEiAukea:
      return lyVarattu;  // gone meanwhile, or on Windows still going: made anew soon
    case ltLukuvirhe:
      return lyEiLukita;  // something else in its place (a pipe, a folder for a name): no lock here
  }
  // A lock that names no one is being written this moment, or its maker was
  // killed before it wrote its name: it is left once it stays so for a while
  // by this copy's own clock, which no other machine's clock can skew.
  const std::optional<TKopio> haltija = KopioNimesta(sisalto);
  if (haltija)
    nimetonAlkaen_.reset();
  else if (!nimetonAlkaen_)
    nimetonAlkaen_ = kello.Nyt();
  const bool jatetty =
      (haltija && TamanKoneen(*haltija) && !jarjestelma::ProsessiElossa(haltija->Prosessi)) ||
      (!haltija && kello.Nyt() - *nimetonAlkaen_ >= NimettomanLukonAika) ||
      LukkoOnVanha(lukkokansio_);
  if (!jatetty) return lyVarattu;
  // Taken over by moving it to a name of this copy's own: of two copies that
  // judged the same file, only one moves it. If what was moved is not the file
  // judged (the other copy had taken that over and made its own meanwhile),
  // the other's file is put back.
  const fs::path siirretty = jarjestelma::ValiaikainenNimi(lukkokansio_);
  if (!jarjestelma::SiirraKorvaamatta(lukkokansio_, siirretty)) return lyVarattu;
  if (Sisalto(siirretty) != sisalto && jarjestelma::SiirraKorvaamatta(siirretty, lukkokansio_))
    return lyVarattu;
  std::error_code virhe;
  fs::remove_all(siirretty, virhe);
  return lyVaihtui;
}

void TLukko::PaastaTiedosto() {
  VapautaKahva();
  kahva_ = EiKahvaa;
}

TLukko::~TLukko() {
  VapautaKahva();
  // Only this holder's own lock: one that a later holder made after taking
  // this one's over stays. It is moved aside under a name of this copy's own
  // and removed there: on a file server a name that is being removed cannot
  // be looked at for that moment, and an SMB client (smbnetfs) that the other
  // copies wait through loses its connection when it tries. A file server
  // refuses both while another copy has the lock open to read who holds it:
  // they are tried again.
  if (!lukkokansioOtettu_ || Sisalto(lukkokansio_) != tunnus_) return;
  const fs::path poistettava = jarjestelma::ValiaikainenNimi(lukkokansio_);
  const bool siirretty = Uusien(EstetynKorvauksenOdotus, [&] {
    return jarjestelma::SiirraKorvaamatta(lukkokansio_, poistettava);
  });
  Poista(siirretty ? poistettava : lukkokansio_);
}

}  // namespace nopsa
