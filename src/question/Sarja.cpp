#include "question/Sarja.h"

#include <algorithm>
#include <cmath>

#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"

namespace nopsa {

std::uint8_t NumeroitaYhteensa(const TSarjanAsetukset& tila, TLaskuLaji laji) {
  std::uint8_t summa = 0;
  for (int i = 1; i <= Operandeja; ++i)
    summa = static_cast<std::uint8_t>(summa + tila.Numeroita[laji][i]);
  return summa;
}

std::int32_t PisteidenPohja(const TSarjanAsetukset& tila) {
  const std::int32_t numeroita = NumeroitaYhteensa(tila, tila.LaskuLaji);
  switch (tila.LaskuLaji) {
    case llYhteen:
      return numeroita;
    case llVahennys:
      return numeroita + (tila.AlleNollan ? 1 : 0);
    case llKerto:
    case llJako:
      return numeroita * numeroita;
    default:
      return 0;
  }
}

std::int32_t TehtavanPisteet(TSarjanAsetukset& tila) {
  const int laji = tila.LaskuLaji;
  std::int32_t pisteet = PisteidenPohja(tila);
  for (int i = 1; i <= Operandeja; ++i) {
    // An operand that is not in use brings no bonus, whatever its flags say.
    if (tila.Numeroita[laji][i] == 0) continue;
    if (tila.Desimaali[laji][i]) pisteet += MerkinLisapisteet;
    if (tila.Miinus[laji][i]) pisteet += MerkinLisapisteet;
  }
  if (tila.KelloKaytossa) {
    if (tila.VastausAika == 0) tila.VastausAika = 1;
    pisteet *= IMAikaEnintaan + 1 - tila.VastausAika;
  }
  return pisteet + tila.TehtavienMaara;
}

// Both products are formed in extended precision and compared as the nearest
// integers of tenths. Comparing the extended integers, not 32-bit ones, gives the
// same answer wherever the tenths fit in 32 bits and stays in tenths beyond, where
// a large answer or the product of two five-digit operands lies.
bool OnkoOikein(Reaali vastaus, Reaali oikea) {
  return Lahin(vastaus * 10) == Lahin(oikea * 10);
}

Reaali AskelKohdasta(int kohta) {
  static constexpr std::array<Reaali, AskelKohtia> Askeleet{0.1L, 1, 10, 100, 1000, 10000, 100000};
  if (kohta < 0 || kohta >= AskelKohtia) return 1;
  return Askeleet[static_cast<std::size_t>(kohta)];
}

int SuurempiAskelKohta(int kohta) {
  return kohta >= AskelKohtia - 1 ? 0 : std::max(kohta, -1) + 1;
}

int PienempiAskelKohta(int kohta) {
  return kohta <= 0 || kohta >= AskelKohtia ? AskelKohtia - 1 : kohta - 1;
}

TSarjanKulku::TSarjanKulku(TSatunnainen& satunnainen, TLukumuoto muoto)
    : satunnainen_(satunnainen), muoto_(muoto) {}

std::string TSarjanKulku::Muotoile(Reaali arvo) const {
  return OnkoDesimaaleja(sarja_, sarja_.Sarja, sarja_.LaskuLaji) ? Muoto00(arvo, muoto_)
                                                                 : Muoto0(arvo, muoto_);
}

std::string TSarjanKulku::NaytaVastaus() const {
  return Muotoile(sarja_.Vastaus);
}

// The drill counts no points; its label differs by a full stop once answered.
std::string TSarjanKulku::PisteTeksti(bool vastattu) const {
  if (sarja_.Sarja == srKerto) return vastattu ? "Ei lasketa." : "Ei lasketa";
  return std::to_string(sarja_.Pisteet);
}

// The gauge holds its progress within its range, as the control itself would.
int TSarjanKulku::MittarinKohta(int edistys) const {
  return std::clamp(edistys, 0, mittarinMaksimi_);
}

TNaytettava TSarjanKulku::AloitaSarja(const TSarjanAsetukset& asetukset) {
  sarja_ = TSarjanTila(asetukset);
  return Aloita();
}

TNaytettava TSarjanKulku::Aloita() {
  sarja_.Vastaus = 0;
  TNaytettava n = VastausNakyviin();
  n.SeuraavaPainike = std::string(SeuraavaTeksti);
  sarja_.TehtavanNumero = 1;
  if (sarja_.Sarja == srTV) {
    sarja_.KelloKaytossa = true;
    sarja_.VastausAika = TVVastausAika(sarja_.LaskuLaji);
    sarja_.TehtavienMaara = 1;
  }
  n.KelloPaalle = sarja_.KelloKaytossa;
  mittarinMaksimi_ = sarja_.VastausAika;
  n.MittarinMaksimi = mittarinMaksimi_;
  n.MittarinEdistys = 0;
  sarja_.KuluneetSekunnit = 0;
  pisteSumma_ = 0;
  sarja_.Pisteet = 0;
  vastausAskel_ = 1;
  n.Merkinta = TMerkinta{"", mvAlku};
  n.Pisteet = PisteTeksti(false);
  n.Edellinen = TEdellinen{"Paljonko on...", "0", "0"};
  n.Kysymys = SeuraavaKysymys().Kysymys;
  sarjaValmis_ = false;
  return n;
}

TNaytettava TSarjanKulku::SeuraavaKysymys() {
  UusiKysymys(sarja_, satunnainen_, muoto_);
  TNaytettava n;
  n.Kysymys = sarja_.KysymysTeksti;
  return n;
}

void TSarjanKulku::LaskePisteet(std::int32_t tehtavanPisteet) {
  // Pisteet is the mean of the task points answered so far, halves to even.
  if (sarja_.TehtavanNumero == 2) {
    pisteSumma_ = tehtavanPisteet;
    sarja_.Pisteet = tehtavanPisteet;
  } else if (sarja_.TehtavanNumero > 2) {
    pisteSumma_ += tehtavanPisteet;
    sarja_.Pisteet = static_cast<std::int32_t>(
        Lahin(static_cast<Reaali>(pisteSumma_) / static_cast<Reaali>(sarja_.TehtavanNumero - 1)));
  }
}

TNaytettava TSarjanKulku::TarkistaVastaus(std::string_view teksti) {
  TNaytettava n;
  if (const auto luku = TekstiLuvuksi(teksti, muoto_)) {
    sarja_.Vastaus = *luku;
  } else {
    // A text that is no number counts as the answer 0, without a message.
    n = NollaaVastaus();
  }
  // An ended series starts again as it was set up, whatever the set-up
  // windows hold by now: only their own start brings their changes.
  if (sarja_.TehtavanNumero >= sarja_.TehtavienMaara + 1) return Aloita();

  const Reaali oikea = OikeaVastaus(sarja_);
  std::int32_t tehtavanPisteet = 0;
  if (OnkoOikein(sarja_.Vastaus, oikea)) {
    n.Merkinta = TMerkinta{"Oikein", mvOikein};
    if (sarja_.Sarja == srIM) tehtavanPisteet = TehtavanPisteet(sarja_);
    if (sarja_.Sarja == srTV) {
      ++sarja_
            .TehtavienMaara;  // one byte: after 255 right answers it wraps to 0 and the series ends
      sarja_.Pisteet = sarja_.TehtavanNumero;
    }
    ++sarja_.TehtavanNumero;
  } else {
    n.Merkinta = TMerkinta{"Väärin", mvVaarin};
    if (sarja_.Sarja == srTV) {
      // The first wrong answer ends a TV series; the points stay.
      sarja_.TehtavanNumero = 1;
      sarja_.TehtavienMaara = 0;
    } else {
      ++sarja_.TehtavanNumero;
    }
  }
  n.Edellinen = TEdellinen{sarja_.KysymysTeksti, Muotoile(oikea), Muotoile(sarja_.Vastaus)};
  if (sarja_.Sarja == srIM) LaskePisteet(tehtavanPisteet);
  n.Pisteet = PisteTeksti(true);

  if (sarja_.TehtavanNumero < sarja_.TehtavienMaara + 1) {
    n.Kysymys = SeuraavaKysymys().Kysymys;
  } else {
    n.SeuraavaPainike = std::string(UudelleenTeksti);
    n.Kysymys = std::string(KaikkiVastattuTeksti);
    sarjaValmis_ = true;
    if (sarja_.Sarja == srTV || sarja_.Sarja == srIM)
      n.Kirjattava = TSarjanTulos{sarja_.Sarja, sarja_.LaskuLaji, sarja_.Pisteet};
  }
  // The clock of the next task; an ended series keeps the gauge full.
  sarja_.KuluneetSekunnit = sarjaValmis_ ? sarja_.VastausAika : 0;
  if (sarja_.KelloKaytossa) n.MittarinEdistys = MittarinKohta(sarja_.KuluneetSekunnit);
  return n;
}

TNaytettava TSarjanKulku::KelloTimer() {
  TNaytettava n;
  if (sarjaValmis_) {
    // An ended series only keeps the gauge full; it never starts a check.
    n.MittarinEdistys = MittarinKohta(sarja_.VastausAika);
  } else if (sarja_.KelloKaytossa) {
    ++sarja_.KuluneetSekunnit;
    n.MittarinEdistys = MittarinKohta(sarja_.KuluneetSekunnit);
    n.Tarkista = sarja_.KuluneetSekunnit >= sarja_.VastausAika;
  }
  return n;
}

TNaytettava TSarjanKulku::VastausNakyviin() {
  TNaytettava n;
  n.Vastaus = NaytaVastaus();
  return n;
}

TNaytettava TSarjanKulku::NostaVastausta() {
  sarja_.Vastaus += vastausAskel_;
  return VastausNakyviin();
}

TNaytettava TSarjanKulku::LaskeVastausta() {
  sarja_.Vastaus -= vastausAskel_;
  return VastausNakyviin();
}

void TSarjanKulku::ValitseAskel(int kohta) {
  vastausAskel_ = AskelKohdasta(kohta);
}

TNaytettava TSarjanKulku::NollaaVastaus() {
  sarja_.Vastaus = 0;
  return VastausNakyviin();
}

}  // namespace nopsa
