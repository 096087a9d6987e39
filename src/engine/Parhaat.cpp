#include "engine/Parhaat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "engine/Numerot.h"

namespace nopsa {

namespace {

// The two lists are handled by the same steps; this says which one.
struct TListanKuvaus {
  TLista THarjoitusTila::*Lista;
  bool THarjoitusTila::*Muuttunut;
  std::string_view Tiedosto;
};

constexpr TListanKuvaus IMLista{&THarjoitusTila::IMParhaat, &THarjoitusTila::IMParhaatMuuttunut,
                                IMTiedosto};
constexpr TListanKuvaus TVLista{&THarjoitusTila::TVParhaat, &THarjoitusTila::TVParhaatMuuttunut,
                                TVTiedosto};

constexpr int Merkintoja = 100;
constexpr std::size_t ListanRiveja = 2 * Merkintoja;
constexpr std::size_t NimikentanPituus = 25;
constexpr std::string_view OletusNimi = "- - - - - - - - - - - - - - - - - - - -";
constexpr std::string_view OletusPisteet = "0";

std::string KadonnutAlussa(const TListanKuvaus& kuvaus) {
  return "Huippupistelista " + std::string(kuvaus.Tiedosto) +
         " on hävinnyt tai vioittunut.\n\r\n\rNöpsä tekee uuden listan.";
}

std::string KadonnutKirjattaessa(const TListanKuvaus& kuvaus) {
  return "Huippupistelista " + std::string(kuvaus.Tiedosto) +
         " on hävinnyt tai vioittunut.\n\rNöpsä tekee uuden listan.";
}

std::string TallennusEpaonnistui(const TListanKuvaus& kuvaus) {
  return "Huippupistelistan " + std::string(kuvaus.Tiedosto) + " tallentaminen ei onnistunut.";
}

std::string_view LajinMerkki(TLaskuLaji laji) {
  switch (laji) {
    case llYhteen:
      return "(+) ";
    case llVahennys:
      return "(-) ";
    case llKerto:
      return "(*) ";
    case llJako:
      return "(/) ";
    default:
      return "( ) ";
  }
}

// A pasted line break, tab or byte 0 in a name would split the entry over two
// lines of the file and shift every later entry; each becomes a space instead.
std::string IlmanOhjausmerkkeja(std::string nimi) {
  for (char& merkki : nimi) {
    const auto tavu = static_cast<unsigned char>(merkki);
    if (tavu < 0x20 || tavu == 0x7F) merkki = ' ';
  }
  return nimi;
}

void OletusParhaat(THarjoitusTila& tila, const TListanKuvaus& kuvaus) {
  TLista& lista = tila.*kuvaus.Lista;
  for (int i = 0; i < Merkintoja; ++i) {
    lista.emplace_back(OletusNimi);
    lista.emplace_back(OletusPisteet);
  }
  tila.*kuvaus.Muuttunut = true;
}

void LataaLista(THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                const std::filesystem::path& kansio, TDialogit& dialogit) {
  TLista& lista = tila.*kuvaus.Lista;
  const std::filesystem::path tiedosto = kansio / kuvaus.Tiedosto;
  switch (LueLista(tiedosto, lista)) {
    case ltLuettu:
      break;
    case ltEiAukea:
      dialogit.Viesti(KadonnutAlussa(kuvaus));
      OletusParhaat(tila, kuvaus);
      if (!KirjoitaLista(tiedosto, lista)) dialogit.Viesti(TallennusEpaonnistui(kuvaus));
      break;
    case ltLukuvirhe:
      // The file is there but unreadable now; writing the default list over it
      // could destroy results that a later start could still read.
      dialogit.Viesti(KadonnutAlussa(kuvaus));
      OletusParhaat(tila, kuvaus);
      break;
  }
  tila.*kuvaus.Muuttunut = false;
}

void TallennaLista(THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                   const std::filesystem::path& kansio, TDialogit& dialogit) {
  if (tila.*kuvaus.Muuttunut && !KirjoitaLista(kansio / kuvaus.Tiedosto, tila.*kuvaus.Lista))
    dialogit.Viesti(TallennusEpaonnistui(kuvaus));
  TLista().swap(tila.*kuvaus.Lista);
  // The released list is empty: a second save must not write it over the file.
  tila.*kuvaus.Muuttunut = false;
}

void KirjaaTulos(THarjoitusTila& tila, const TListanKuvaus& kuvaus, TDialogit& dialogit) {
  if (!tila.SarjaAloitettu) return;
  TLista& lista = tila.*kuvaus.Lista;
  if (lista.size() < ListanRiveja) {
    dialogit.Viesti(KadonnutKirjattaessa(kuvaus));
    OletusParhaat(tila, kuvaus);
  }

  // Only the first 100 entries count, however long the list is; an equal
  // score keeps the older entry above the new one.
  int sija = 0;
  for (int r = 1; r <= Merkintoja && sija == 0; ++r)
    if (TekstiKokonaisluvuksi(lista[2 * r - 1]) < tila.Pisteet) sija = r;
  if (sija == 0) return;

  const std::optional<std::string> nimi = dialogit.KysyNimi(tila.Nimi);
  if (!nimi) return;
  tila.*kuvaus.Muuttunut = true;
  // The name field is exactly 25 characters: cut, or filled up with spaces.
  // Nimi keeps this form, so the next query offers it with its spaces.
  tila.Nimi = IlmanOhjausmerkkeja(*nimi);
  tila.Nimi.resize(NimikentanPituus, ' ');

  const auto paikka = lista.begin() + 2 * (sija - 1);
  lista.insert(
      paikka, {std::string(LajinMerkki(tila.LaskuLaji)) + tila.Nimi, std::to_string(tila.Pisteet)});
  // The list keeps its length: the last two lines drop out, for a list of 200
  // lines the former entry 100.
  lista.pop_back();
  lista.pop_back();

  dialogit.Viesti("Pistemäärällä " + std::to_string(tila.Pisteet) + " pääsit sijaluvulle " +
                  std::to_string(sija) + ".");
}

bool KirjoitaKaikki(int kahva, std::string_view tavut) {
  while (!tavut.empty()) {
    const ssize_t kirjoitettu = write(kahva, tavut.data(), tavut.size());
    if (kirjoitettu < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    tavut.remove_prefix(static_cast<std::size_t>(kirjoitettu));
  }
  return true;
}

// Writes, flushes to disk and closes; false if any of these fails.
bool KirjoitaJaSulje(int kahva, std::string_view tavut) {
  const bool kirjoitettu = KirjoitaKaikki(kahva, tavut) && fsync(kahva) == 0;
  return close(kahva) == 0 && kirjoitettu;
}

// Claims room for the whole list in the file. Only a clear "no room" counts:
// a file system that cannot reserve space is written as before.
bool LevyllaTilaa(int kahva, off_t koko) {
  if (koko == 0) return true;
  const int virhe = posix_fallocate(kahva, 0, koko);
  return virhe != ENOSPC && virhe != EFBIG && virhe != EDQUOT;
}

// The old way, for a folder that takes no new file (a shared classroom folder
// where only the list files themselves are writable). The room for the new
// list is claimed before the old one is cut, so a full disk refuses the write
// and leaves the old list whole instead of the start of the new one. Opened
// for reading too: where the reservation is emulated, it reads the file.
bool KirjoitaPaikalleen(const std::filesystem::path& tiedosto, std::string_view tavut) {
  const int kahva = open(tiedosto.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (kahva < 0) return false;
  const auto koko = static_cast<off_t>(tavut.size());
  if (!LevyllaTilaa(kahva, koko) || ftruncate(kahva, koko) != 0) {
    close(kahva);
    return false;
  }
  return KirjoitaJaSulje(kahva, tavut);
}

}  // namespace

TLista JaaRiveiksi(std::string_view tavut) {
  tavut = tavut.substr(0, tavut.find('\0'));
  TLista rivit;
  std::size_t alku = 0;
  for (std::size_t i = 0; i < tavut.size(); ++i) {
    if (tavut[i] != '\r' && tavut[i] != '\n') continue;
    rivit.emplace_back(tavut.substr(alku, i - alku));
    if (tavut[i] == '\r' && i + 1 < tavut.size() && tavut[i + 1] == '\n') ++i;
    alku = i + 1;
  }
  if (alku < tavut.size()) rivit.emplace_back(tavut.substr(alku));
  return rivit;
}

std::string ListanTavut(const TLista& lista) {
  std::string tavut;
  for (const std::string& rivi : lista) tavut += rivi + "\r\n";
  return tavut;
}

TLukuTulos LueLista(const std::filesystem::path& tiedosto, TLista& lista) {
  lista.clear();
  // Not blocking, and only an ordinary file is read: a named pipe in the list's
  // place would stop the start at the open, a device would never end.
  const int kahva = open(tiedosto.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (kahva < 0) return ltEiAukea;
  struct stat tiedot {};
  if (fstat(kahva, &tiedot) != 0 || !S_ISREG(tiedot.st_mode)) {
    close(kahva);
    return ltLukuvirhe;
  }
  std::string tavut;
  char puskuri[65536];
  for (;;) {
    const ssize_t luettu = read(kahva, puskuri, sizeof puskuri);
    if (luettu == 0) break;
    if (luettu < 0) {
      if (errno == EINTR) continue;
      close(kahva);
      return ltLukuvirhe;
    }
    tavut.append(puskuri, static_cast<std::size_t>(luettu));
  }
  close(kahva);
  lista = JaaRiveiksi(tavut);
  return ltLuettu;
}

bool KirjoitaLista(const std::filesystem::path& tiedosto, const TLista& lista) {
  const std::string tavut = ListanTavut(lista);
  struct stat vanha {};
  const bool onOlemassa = stat(tiedosto.c_str(), &vanha) == 0;
  // Renaming over a file needs only a writable folder, so a file the user made
  // read-only would be replaced anyway; it is refused here as a direct write is.
  if (onOlemassa && access(tiedosto.c_str(), W_OK) != 0) return false;

  // The process id keeps two programs sharing the folder off each other's file.
  std::filesystem::path valiaikainen = tiedosto;
  valiaikainen += "." + std::to_string(getpid()) + ".tmp";
  int kahva = open(valiaikainen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (kahva < 0 && errno == EEXIST) {
    // Left over from an earlier run that stopped mid-write with the same id.
    unlink(valiaikainen.c_str());
    kahva = open(valiaikainen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (kahva < 0) {
    // Only a folder that refuses new files falls back; after any other failure
    // (a full disk) truncating the file in place would lose it.
    if (errno == EACCES || errno == EPERM) return KirjoitaPaikalleen(tiedosto, tavut);
    return false;
  }
  // The replacement keeps the old file's permissions, as a write in place
  // would: a list shared by a class stays writable for the others. A file
  // system without permissions may refuse; the list is still worth writing.
  if (onOlemassa) static_cast<void>(fchmod(kahva, vanha.st_mode & 07777));
  if (!KirjoitaJaSulje(kahva, tavut) || rename(valiaikainen.c_str(), tiedosto.c_str()) != 0) {
    unlink(valiaikainen.c_str());
    return false;
  }
  return true;
}

void LataaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit) {
  LataaLista(tila, IMLista, kansio, dialogit);
  LataaLista(tila, TVLista, kansio, dialogit);
}

void TallennaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio,
                     TDialogit& dialogit) {
  TallennaLista(tila, IMLista, kansio, dialogit);
  TallennaLista(tila, TVLista, kansio, dialogit);
}

void OletusIMParhaat(THarjoitusTila& tila) {
  OletusParhaat(tila, IMLista);
}
void OletusTVParhaat(THarjoitusTila& tila) {
  OletusParhaat(tila, TVLista);
}

void KirjaaTVTulos(THarjoitusTila& tila, TDialogit& dialogit) {
  KirjaaTulos(tila, TVLista, dialogit);
}
void KirjaaIMTulos(THarjoitusTila& tila, TDialogit& dialogit) {
  KirjaaTulos(tila, IMLista, dialogit);
}

}  // namespace nopsa
