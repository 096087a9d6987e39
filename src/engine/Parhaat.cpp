#include "engine/Parhaat.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Numerot.h"

namespace nopsa {

namespace {

// The two lists are handled by the same steps; this says which one.
struct TListanKuvaus {
  TTilanJasen<TLista> Lista;
  TTilanJasen<bool> Muuttunut;
  TTilanJasen<TListanTiedosto> Levylla;
  std::string_view Tiedosto;
};

constexpr TListanKuvaus IMLista{&THarjoitusTila::IMParhaat, &THarjoitusTila::IMParhaatMuuttunut,
                                &THarjoitusTila::IMLevylla, IMTiedosto};
constexpr TListanKuvaus TVLista{&THarjoitusTila::TVParhaat, &THarjoitusTila::TVParhaatMuuttunut,
                                &THarjoitusTila::TVLevylla, TVTiedosto};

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

// A pasted line break, tab or byte 0 in a name would split the entry over two
// lines of the file and shift every later entry; each becomes a space instead.
std::string IlmanOhjausmerkkeja(std::string nimi) {
  for (char& merkki : nimi) {
    const auto tavu = static_cast<unsigned char>(merkki);
    if (tavu < 0x20 || tavu == 0x7F) merkki = ' ';
  }
  return nimi;
}

// What this run knows of a list's file, in the form that the end's read of the
// file is compared in: the bytes of the list that a read of it gives. A list
// longer than a read takes (a short file completed with the default entries)
// is known by the lines that a read of it will find.
std::string Luettuna(const TLista& lista);

void OletusParhaat(THarjoitusTila& tila, const TListanKuvaus& kuvaus) {
  TLista& lista = tila.*kuvaus.Lista;
  for (int i = 0; i < ListanMerkintoja; ++i) {
    lista.emplace_back(OletusNimi);
    lista.emplace_back(OletusPisteet);
  }
  tila.*kuvaus.Muuttunut = true;
}

void LataaLista(THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                const std::filesystem::path& kansio, TDialogit& dialogit) {
  TLista& lista = tila.*kuvaus.Lista;
  TListanTiedosto& levylla = tila.*kuvaus.Levylla;
  levylla = {};
  const std::filesystem::path tiedosto = kansio / kuvaus.Tiedosto;
  TLukuTulos tulos = LueLista(tiedosto, lista);
  bool kirjoitettu = false;
  if (tulos == ltEiAukea) {
    // Another copy may be putting its new list in place this moment: on some
    // mounts (FUSE) and on Windows the name is empty while it does. Under the
    // list's lock that copy has finished, and the list is read again; one
    // still missing is rebuilt under the lock, so that no other copy's list
    // is written over. The messages wait until the lock is let go.
    TLukko lukko(tiedosto, ListanLukonOdotus);
    tulos = LueLista(tiedosto, lista);
    if (tulos == ltEiAukea) {
      lista.clear();
      OletusParhaat(tila, kuvaus);
      lukko.PaastaTiedosto();
      kirjoitettu = KirjoitaLista(tiedosto, lista);
      if (kirjoitettu) levylla.Tavut = Luettuna(lista);
    }
  }
  switch (tulos) {
    case ltLuettu:
      levylla.Tavut = Luettuna(lista);
      break;
    case ltEiAukea:
      dialogit.Viesti(KadonnutAlussa(kuvaus));
      if (!kirjoitettu) dialogit.Viesti(TallennusEpaonnistui(kuvaus));
      break;
    case ltLukuvirhe:
      // The file is there but unreadable now; writing the default list over it could destroy
      // results that a later start could still read.
      lista.clear();
      dialogit.Viesti(KadonnutAlussa(kuvaus));
      OletusParhaat(tila, kuvaus);
      break;
  }
  tila.*kuvaus.Muuttunut = false;
}

// The first of the 100 entries whose score is below the points, 0 for none:
// an equal score keeps the older entry above the new one. Only the first 100
// entries count, however long the list is. A score line that is no number
// raises EMuunnosVirhe.
int Sija(const TLista& lista, std::int32_t pisteet) {
  for (int r = 1; r <= ListanMerkintoja; ++r)
    if (TekstiKokonaisluvuksi(lista[2 * r - 1]) < pisteet) return r;
  return 0;
}

// The list keeps its length: the last two lines drop out, for a list of 200
// lines the former entry 100.
void LisaaSijalle(TLista& lista, int sija, const std::string& nimirivi,
                  const std::string& pisterivi) {
  lista.insert(lista.begin() + 2 * (sija - 1), {nimirivi, pisterivi});
  lista.pop_back();
  lista.pop_back();
}

// A list another copy of the program could have written: its 100 entries with
// a number in every score line.
bool OnKelvollinenLista(const TLista& lista) {
  if (lista.size() < ListanRiveja) return false;
  try {
    Sija(lista, 0);
    return true;
  } catch (const EMuunnosVirhe&) {
    return false;
  }
}

// The list to write at the end: this run's own, unless the file holds another
// readable list than the one this run knew; then that list with this run's
// entries put in, each as recording would have put it there. The file is read
// as at the start, and what this run knew of it is in the same form, the bytes
// of the lines read, so that only a change to the list counts.
TLista Kirjoitettava(const THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                     const std::filesystem::path& tiedosto) {
  const TLista& oma = tila.*kuvaus.Lista;
  const TListanTiedosto& tunnettu = tila.*kuvaus.Levylla;
  TLista levylla;
  if (!tunnettu.Tavut || LueLista(tiedosto, levylla) != ltLuettu ||
      ListanTavut(levylla) == *tunnettu.Tavut || !OnKelvollinenLista(levylla))
    return oma;
  for (std::size_t i = 0; i + 1 < tunnettu.Kirjatut.size(); i += 2) {
    const std::string& pisterivi = tunnettu.Kirjatut[i + 1];
    if (const int sija = Sija(levylla, TekstiKokonaisluvuksi(pisterivi)))
      LisaaSijalle(levylla, sija, tunnettu.Kirjatut[i], pisterivi);
  }
  return levylla;
}

// A released list is empty: filled again with the default entries and marked
// changed, it would be written over the file.
void VaadiKaytossa(const THarjoitusTila& tila, const TListanKuvaus& kuvaus) {
  if ((tila.*kuvaus.Levylla).Vapautettu)
    throw std::logic_error("Huippupistelista " + std::string(kuvaus.Tiedosto) +
                           " on jo tallennettu ja suljettu.");
}

// A changed list is written and kept; false if the write failed.
bool KirjoitaMuuttunut(THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                       const std::filesystem::path& kansio, std::chrono::milliseconds lukonOdotus,
                       const TKello& kello) {
  if (!(tila.*kuvaus.Muuttunut)) return true;
  const std::filesystem::path tiedosto = kansio / kuvaus.Tiedosto;
  // Held from the read to the rename: another copy ending at the same moment
  // reads the file only after this one has written it.
  TLukko lukko(tiedosto, lukonOdotus, kello);
  const TLista lista = Kirjoitettava(tila, kuvaus, tiedosto);
  lukko.PaastaTiedosto();
  if (!KirjoitaLista(tiedosto, lista)) return false;
  // What the file holds now is this run's list, its entries in it.
  tila.*kuvaus.Lista = lista;
  tila.*kuvaus.Levylla = {Luettuna(lista), {}};
  tila.*kuvaus.Muuttunut = false;
  return true;
}

void TallennaLista(THarjoitusTila& tila, const TListanKuvaus& kuvaus,
                   const std::filesystem::path& kansio, TDialogit& dialogit,
                   std::chrono::milliseconds lukonOdotus, const TKello& kello, bool vapautetaan) {
  if (!KirjoitaMuuttunut(tila, kuvaus, kansio, lukonOdotus, kello))
    dialogit.Viesti(TallennusEpaonnistui(kuvaus));
  if (!vapautetaan) return;
  TLista().swap(tila.*kuvaus.Lista);
  tila.*kuvaus.Muuttunut = false;
  (tila.*kuvaus.Levylla).Vapautettu = true;
}

void KirjaaListaan(THarjoitusTila& tila, const TListanKuvaus& kuvaus, const TSarjanTulos& tulos,
                   TDialogit& dialogit) {
  if (!tila.SarjaAloitettu) return;
  VaadiKaytossa(tila, kuvaus);
  TLista& lista = tila.*kuvaus.Lista;
  if (lista.size() < ListanRiveja) {
    dialogit.Viesti(KadonnutKirjattaessa(kuvaus));
    OletusParhaat(tila, kuvaus);
  }
  const int sija = Sija(lista, tulos.Pisteet);
  if (sija == 0) return;

  const std::optional<std::string> nimi = dialogit.KysyNimi(tila.Nimi);
  if (!nimi) return;
  tila.*kuvaus.Muuttunut = true;
  // The name field is exactly 25 characters: cut, or filled up with spaces.
  // Nimi keeps this form, so the next query offers it with its spaces.
  tila.Nimi = IlmanOhjausmerkkeja(*nimi);
  tila.Nimi.resize(NimikentanPituus, ' ');

  const std::string nimirivi = std::string(LajinMerkki(tulos.LaskuLaji)) + tila.Nimi;
  const std::string pisterivi = std::to_string(tulos.Pisteet);
  LisaaSijalle(lista, sija, nimirivi, pisterivi);
  TLista& kirjatut = (tila.*kuvaus.Levylla).Kirjatut;
  kirjatut.push_back(nimirivi);
  kirjatut.push_back(pisterivi);

  dialogit.Viesti("Pistemäärällä " + pisterivi + " pääsit sijaluvulle " + std::to_string(sija) +
                  ".");
}

// Splits bytes into lines as they come, a piece at a time, and takes no more
// once it has as many lines as it may. A line longer than it may be keeps its
// beginning; the rest of it is skipped, so no line holds more memory than its
// bound, and the next line is taken as ever.
class TRivinJakaja {
 public:
  TRivinJakaja(std::size_t riveja, std::size_t pituus) : riveja_(riveja), pituus_(pituus) {}

  // Takes the next piece; false once no more bytes are wanted.
  bool Lisaa(std::string_view pala);
  // The lines; a last line without a line end is a line too.
  TLista Rivit() && {
    if (kesken_) PaataRivi();
    return std::move(rivit_);
  }

 private:
  void PaataRivi() {
    rivit_.push_back(std::exchange(rivi_, {}));
    kesken_ = false;
    valmis_ = valmis_ || rivit_.size() >= riveja_;
  }

  std::size_t riveja_;
  std::size_t pituus_;
  TLista rivit_;
  std::string rivi_;
  bool kesken_ = false;     // rivi_ has bytes of a line not yet ended
  bool crJalkeen_ = false;  // the last line ended in CR: an LF next belongs to it
  bool valmis_ = false;
};

bool TRivinJakaja::Lisaa(std::string_view pala) {
  static constexpr std::string_view Erottimet("\r\n\0", 3);
  std::size_t i = 0;
  while (i < pala.size() && !valmis_) {
    if (std::exchange(crJalkeen_, false) && pala[i] == '\n') {
      ++i;
      continue;
    }
    const std::size_t loppu = std::min(pala.find_first_of(Erottimet, i), pala.size());
    rivi_.append(pala.substr(i, std::min(loppu - i, pituus_ - rivi_.size())));
    kesken_ = kesken_ || loppu > i;
    i = loppu;
    if (i == pala.size()) break;
    // A byte 0 ends the text.
    if (pala[i] == '\0') {
      valmis_ = true;
      break;
    }
    crJalkeen_ = pala[i] == '\r';
    PaataRivi();
    ++i;
  }
  return !valmis_;
}

std::string Luettuna(const TLista& lista) {
  if (lista.size() <= ListanRiveja &&
      std::all_of(lista.begin(), lista.end(),
                  [](const std::string& rivi) { return rivi.size() <= RivinSuurinPituus; }))
    return ListanTavut(lista);
  TRivinJakaja jakaja(ListanRiveja, RivinSuurinPituus);
  jakaja.Lisaa(ListanTavut(lista));
  return ListanTavut(std::move(jakaja).Rivit());
}

}  // namespace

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

TLista JaaRiveiksi(std::string_view tavut) {
  constexpr std::size_t Rajaton = std::numeric_limits<std::size_t>::max();
  TRivinJakaja jakaja(Rajaton, Rajaton);
  jakaja.Lisaa(tavut);
  return std::move(jakaja).Rivit();
}

TLukuTulos LueLista(const std::filesystem::path& tiedosto, TLista& lista) {
  TRivinJakaja jakaja(ListanRiveja, RivinSuurinPituus);
  const TLukuTulos tulos =
      LueTiedosto(tiedosto, [&](std::string_view pala) { return jakaja.Lisaa(pala); });
  lista = tulos == ltLuettu ? std::move(jakaja).Rivit() : TLista{};
  return tulos;
}

std::string ListanTavut(const TLista& lista) {
  std::string tavut;
  for (const std::string& rivi : lista) tavut += rivi + "\r\n";
  return tavut;
}

std::string_view SolunOsa(std::string_view rivi) {
  return rivi.substr(0, SolunMerkkeja);
}

bool KirjoitaLista(const std::filesystem::path& tiedosto, const TLista& lista) {
  return KorvaaTiedosto(tiedosto, ListanTavut(lista));
}

void LataaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit) {
  LataaLista(tila, IMLista, kansio, dialogit);
  LataaLista(tila, TVLista, kansio, dialogit);
}

void TallennaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit,
                     std::chrono::milliseconds lukonOdotus, const TKello& kello) {
  TallennaLista(tila, IMLista, kansio, dialogit, lukonOdotus, kello, true);
  TallennaLista(tila, TVLista, kansio, dialogit, lukonOdotus, kello, true);
}

void TallennaMuuttuneet(THarjoitusTila& tila, const std::filesystem::path& kansio,
                        TDialogit& dialogit, std::chrono::milliseconds lukonOdotus,
                        const TKello& kello) {
  TallennaLista(tila, IMLista, kansio, dialogit, lukonOdotus, kello, false);
  TallennaLista(tila, TVLista, kansio, dialogit, lukonOdotus, kello, false);
}

void OletusIMParhaat(THarjoitusTila& tila) {
  OletusParhaat(tila, IMLista);
}
void OletusTVParhaat(THarjoitusTila& tila) {
  OletusParhaat(tila, TVLista);
}

TNaytettavatParhaat NaytettavatParhaat(THarjoitusTila& tila, TSarja sarja) {
  const TListanKuvaus& kuvaus = sarja == srTV ? TVLista : IMLista;
  VaadiKaytossa(tila, kuvaus);
  if ((tila.*kuvaus.Lista).size() < ListanRiveja) OletusParhaat(tila, kuvaus);
  switch (sarja) {
    case srTV:
      return {"Tasaisesti vaikeutuvien tehtävien parhaat tulokset", tila.TVParhaat};
    case srIM:
      return {"Itse määriteltävien tehtävien parhaat tulokset", tila.IMParhaat};
    default:
      return {"Parhaat tulokset", tila.IMParhaat};
  }
}

void KirjaaTulos(THarjoitusTila& tila, const TSarjanTulos& tulos, TDialogit& dialogit) {
  if (tulos.Sarja == srTV) KirjaaListaan(tila, TVLista, tulos, dialogit);
  if (tulos.Sarja == srIM) KirjaaListaan(tila, IMLista, tulos, dialogit);
}

}  // namespace nopsa
