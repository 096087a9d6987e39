#include "fuzz/ListaKohde.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "DialogiTallentaja.h"
#include "TiedostoApu.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"

namespace nopsa::kohde {

namespace {

namespace fs = std::filesystem;
using TRikki = std::optional<std::string>;

struct TKoe {
  bool TV = false;
  bool Levylle = false;
  bool Kieltaa = false;
  bool Aloitettu = false;
  std::int32_t Pisteet = 0;
  TLaskuLaji LaskuLaji = llEiValittu;
  std::string Nimi;
};

TKoe KoeTavuista(std::string_view tavut) {
  const auto tavu = [tavut](std::size_t i) -> std::uint8_t {
    return i < tavut.size() ? static_cast<std::uint8_t>(tavut[i]) : 0;
  };
  const std::uint8_t liput = tavu(0);
  std::uint32_t pisteet = 0;
  for (std::size_t i = 4; i >= 1; --i) pisteet = pisteet << 8 | (tavu(i) ^ 0x20u);
  const std::size_t nimenAlku = std::min<std::size_t>(7, tavut.size());
  TKoe koe;
  koe.TV = (liput & 0x01) != 0;
  koe.Levylle = (liput & 0x02) != 0;
  koe.Kieltaa = (liput & 0x40) != 0;
  koe.Aloitettu = (liput & 0x80) == 0;
  koe.Pisteet = static_cast<std::int32_t>(pisteet);
  koe.LaskuLaji = static_cast<TLaskuLaji>(tavu(5));
  koe.Nimi = std::string(tavut.substr(nimenAlku, 2 * std::size_t{tavu(6)}));
  return koe;
}

// Where the expected and the actual part, for the message of a broken rule:
// the lengths and the first line that differs, cut to a readable length.
std::string Ero(const std::vector<std::string>& odotettu, const std::vector<std::string>& saatu) {
  const auto lainaus = [](const std::string& rivi) {
    return "'" + rivi.substr(0, 60) + (rivi.size() > 60 ? "...'" : "'");
  };
  std::string ero = ": expected " + std::to_string(odotettu.size()) + " lines, got " +
                    std::to_string(saatu.size());
  for (std::size_t i = 0; i < std::min(odotettu.size(), saatu.size()); ++i)
    if (odotettu[i] != saatu[i])
      return ero + "; line " + std::to_string(i) + " expected " + lainaus(odotettu[i]) + ", got " +
             lainaus(saatu[i]);
  return ero;
}

// The rank the scan must reach: the first of the first 100 entries whose
// score is below the points, 0 when none is, nothing when a score that is not
// a number comes first.
std::optional<int> OdotettuSija(const TLista& lista, std::int32_t pisteet) {
  for (int r = 1; r <= ListanMerkintoja; ++r) {
    try {
      if (TekstiKokonaisluvuksi(lista.at(2 * r - 1)) < pisteet) return r;
    } catch (const EMuunnosVirhe&) {
      return std::nullopt;
    }
  }
  return 0;
}

// The name field as it must be stored: a control byte would split the line in
// the file, so it stands as a space; then 30 spaces are added and the first 25
// characters kept.
std::string NimiKentaksi(std::string nimi) {
  for (char& merkki : nimi) {
    const auto tavu = static_cast<unsigned char>(merkki);
    if (tavu < 0x20 || tavu == 0x7F) merkki = ' ';
  }
  if (nimi.size() < 30) nimi += std::string(30, ' ');
  return nimi.substr(0, NimikentanPituus);
}

// The list that a file of these lines reads as: its first 200 lines, a line
// over its bound cut to it.
TLista Luettava(const TLista& rivit) {
  TLista luettava;
  for (const std::string& rivi : rivit) {
    if (luettava.size() == ListanRiveja) break;
    luettava.push_back(rivi.substr(0, RivinSuurinPituus));
  }
  return luettava;
}

class TAjo {
 public:
  TAjo(std::string_view tavut, const fs::path& kansio)
      : tavut_(tavut),
        kansio_(kansio),
        koe_(KoeTavuista(tavut)),
        tiedosto_(koe_.TV ? TVTiedosto : IMTiedosto),
        lista_(koe_.TV ? tila_.TVParhaat : tila_.IMParhaat),
        muuttunut_(koe_.TV ? tila_.TVParhaatMuuttunut : tila_.IMParhaatMuuttunut),
        rivit_(koe_.Levylle ? Luettava(JaaRiveiksi(tavut)) : JaaRiveiksi(tavut)) {}

  TRikki Aja() {
    if (TRikki rikki = Lataa()) return rikki;
    if (TRikki rikki = Kirjaa()) return rikki;
    if (JaaRiveiksi(ListanTavut(lista_)) != lista_)
      return "the list does not come back line for line from the bytes it is written as";
    return koe_.Levylle ? Tallenna() : std::nullopt;
  }

 private:
  // Through the files, the other list's file is missing and is rebuilt; only
  // the start of a long file is read.
  TRikki Lataa() {
    if (!koe_.Levylle) {
      lista_ = rivit_;
      return std::nullopt;
    }
    testi::KirjoitaTavut(kansio_ / tiedosto_, std::string(tavut_));
    LataaParhaat(tila_, kansio_, dialogit_);
    if (lista_ != rivit_)
      return "the list loaded is not the lines of the file's bytes" + Ero(rivit_, lista_);
    const std::string kadonnut = koe_.TV ? testi::KadonnutA : testi::KadonnutB;
    if (dialogit_.viestit != std::vector{kadonnut})
      return "loading showed other messages than the one for the missing file" +
             Ero({kadonnut}, dialogit_.viestit);
    if (tila_.IMParhaatMuuttunut || tila_.TVParhaatMuuttunut)
      return "a list counts as changed right after loading";
    dialogit_.viestit.clear();
    return std::nullopt;
  }

  TRikki Kirjaa() {
    tila_.SarjaAloitettu = koe_.Aloitettu;
    const std::string nimiEnnen = tila_.Nimi;
    dialogit_.vastaukset.push_back(koe_.Kieltaa ? std::nullopt : std::optional(koe_.Nimi));
    const TLista ennen = lista_;
    bool epaonnistui = false;
    try {
      KirjaaTulos(tila_, {koe_.TV ? srTV : srIM, koe_.LaskuLaji, koe_.Pisteet}, dialogit_);
    } catch (const EMuunnosVirhe&) {
      epaonnistui = true;  // a stored score that is not a number: the designed failure
    }

    if (!koe_.Aloitettu) {
      if (epaonnistui || lista_ != ennen || muuttunut_ || !dialogit_.viestit.empty() ||
          !dialogit_.kysytytOletukset.empty())
        return "a series that was not started touched the list";
      return std::nullopt;
    }

    TLista odotettu = ennen;
    std::vector<std::string> viestit;
    const bool korjattu = ennen.size() < ListanRiveja;
    if (korjattu) {
      for (int i = 0; i < ListanMerkintoja; ++i) {
        odotettu.push_back(testi::OletusNimi);
        odotettu.push_back("0");
      }
      viestit.push_back(koe_.TV ? testi::KirjattaessaB : testi::KirjattaessaA);
    }
    if (lista_.size() != odotettu.size())
      return "recording left " + std::to_string(lista_.size()) + " lines of " +
             std::to_string(ennen.size()) + ", not " + std::to_string(odotettu.size());

    const std::optional<int> sija = OdotettuSija(odotettu, koe_.Pisteet);
    if (epaonnistui != !sija.has_value())
      return epaonnistui ? "the recording failed though every score scanned is a number"
                         : "a score that is not a number did not fail the recording";
    const bool kysytaan = sija.value_or(0) > 0;
    if (dialogit_.kysytytOletukset !=
        (kysytaan ? std::vector{nimiEnnen} : std::vector<std::string>{}))
      return "the name query was not asked exactly when the points reach the list";

    const bool kirjattu = kysytaan && !koe_.Kieltaa;
    if (kirjattu) {
      const std::string kentta = NimiKentaksi(koe_.Nimi);
      if (tila_.Nimi != kentta)
        return "Nimi is not the 25-character name field: expected '" + kentta + "', got '" +
               tila_.Nimi + "'";
      const auto paikka = odotettu.begin() + 2 * (*sija - 1);
      odotettu.insert(paikka, {std::string(LajinMerkki(koe_.LaskuLaji)) + kentta,
                               std::to_string(koe_.Pisteet)});
      odotettu.resize(odotettu.size() - 2);
      viestit.push_back("Pistemäärällä " + std::to_string(koe_.Pisteet) + " pääsit sijaluvulle " +
                        std::to_string(*sija) + ".");
    } else if (tila_.Nimi != nimiEnnen) {
      return "Nimi changed without an accepted name";
    }
    if (lista_ != odotettu)
      return "the list after recording is not the one expected" + Ero(odotettu, lista_);
    if (muuttunut_ != (korjattu || kirjattu)) return "the changed flag is wrong after recording";
    if (dialogit_.viestit != viestit)
      return "recording showed other messages than expected" + Ero(viestit, dialogit_.viestit);
    return std::nullopt;
  }

  // The list is written only if it changed; either way the file must read
  // back as the list in memory, and no temporary file may stay behind.
  TRikki Tallenna() {
    const TLista muistissa = lista_;
    const bool kirjoitetaan = muuttunut_;
    const std::size_t viesteja = dialogit_.viestit.size();
    TallennaParhaat(tila_, kansio_, dialogit_);
    if (dialogit_.viestit.size() != viesteja) return "a write to a sound folder failed";
    const fs::path polku = kansio_ / tiedosto_;
    if (testi::LueTavut(polku) != (kirjoitetaan ? ListanTavut(muistissa) : std::string(tavut_)))
      return kirjoitetaan ? "the file written is not the bytes of the list" +
                                Ero(muistissa, JaaRiveiksi(testi::LueTavut(polku)))
                          : "a list that did not change was written";
    TLista luettu;
    if (LueLista(polku, luettu) != ltLuettu || luettu != Luettava(muistissa))
      return "the file read back is not the list in memory line for line" +
             Ero(Luettava(muistissa), luettu);
    if (testi::Nimet(kansio_) !=
        std::set<std::string>{std::string(IMTiedosto), std::string(TVTiedosto)})
      return "the write left another file in the folder";
    return std::nullopt;
  }

  std::string_view tavut_;
  fs::path kansio_;
  TKoe koe_;
  std::string_view tiedosto_;
  THarjoitusTila tila_;
  testi::TDialogiTallentaja dialogit_;
  TLista& lista_;
  bool& muuttunut_;
  TLista rivit_;
};

}  // namespace

std::optional<std::string> KokeileListaa(std::string_view tavut, const fs::path& kansio) {
  const TRikki rikki = TAjo(tavut, kansio).Aja();
  for (const auto& kohta : fs::directory_iterator(kansio)) fs::remove_all(kohta.path());
  return rikki;
}

}  // namespace nopsa::kohde
