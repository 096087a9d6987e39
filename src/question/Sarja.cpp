#include "question/Sarja.h"

#include <algorithm>
#include <cmath>

#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"

namespace nopsa {

std::uint8_t NumeroitaYhteensa(const THarjoitusTila& tila, TLaskuLaji laji) {
  std::uint8_t summa = 0;
  for (int i = 1; i <= Operandeja; ++i)
    summa = static_cast<std::uint8_t>(summa + tila.Numeroita[laji][i]);
  return summa;
}

std::int32_t PisteidenPohja(const THarjoitusTila& tila) {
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

std::int32_t TehtavanPisteet(THarjoitusTila& tila) {
  const int laji = tila.LaskuLaji;
  std::int32_t pisteet = PisteidenPohja(tila);
  for (int i = 1; i <= Operandeja; ++i) {
    // An operand that is not in use brings no bonus, whatever its flags say.
    if (tila.Numeroita[laji][i] == 0) continue;
    if (tila.Desimaali[laji][i]) pisteet += 5;
    if (tila.Miinus[laji][i]) pisteet += 5;
  }
  if (tila.KelloKaytossa) {
    if (tila.VastausAika == 0) tila.VastausAika = 1;
    pisteet *= 301 - tila.VastausAika;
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

TSarjanKulku::TSarjanKulku(THarjoitusTila& tila, TSatunnainen& satunnainen, TDialogit& dialogit)
    : tila_(tila), satunnainen_(satunnainen), dialogit_(dialogit) {}

// What a series runs on: its kind and settings as the set-up windows left them.
// Whether its result may be recorded stays the program's, as the set-up
// windows may withdraw it while the series runs; so do the lists.
THarjoitusTila TSarjanKulku::Asetuksista(const THarjoitusTila& tila) {
  THarjoitusTila sarja;
  sarja.Sarja = tila.Sarja;
  sarja.TehtavienMaara = tila.TehtavienMaara;
  sarja.HarjoiteltavaTaulu = tila.HarjoiteltavaTaulu;
  sarja.KerrottavanMaksimi = tila.KerrottavanMaksimi;
  sarja.Numeroita = tila.Numeroita;
  sarja.Desimaali = tila.Desimaali;
  sarja.Miinus = tila.Miinus;
  sarja.LaskuLaji = tila.LaskuLaji;
  sarja.KelloKaytossa = tila.KelloKaytossa;
  sarja.VastausAika = tila.VastausAika;
  sarja.AlleNollan = tila.AlleNollan;
  return sarja;
}

// The program's record shows how the series goes and the question on screen,
// as the question window writes them there; nothing the series reads comes
// back from it.
void TSarjanKulku::Kerro() {
  tila_.TehtavanNumero = sarja_.TehtavanNumero;
  tila_.Vastaus = sarja_.Vastaus;
  tila_.Pisteet = sarja_.Pisteet;
  tila_.KuluneetSekunnit = sarja_.KuluneetSekunnit;
  tila_.KysymysTeksti = sarja_.KysymysTeksti;
  tila_.Luvut = sarja_.Luvut;
  tila_.Luku1 = sarja_.Luku1;
  tila_.Luku2 = sarja_.Luku2;
}

std::string TSarjanKulku::Muotoile(Reaali arvo) const {
  return OnkoDesimaaleja(sarja_, sarja_.Sarja, sarja_.LaskuLaji) ? Muoto00(arvo) : Muoto0(arvo);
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

TNaytettava TSarjanKulku::AloitaSarja() {
  sarja_ = Asetuksista(tila_);
  return Aloita();
}

TNaytettava TSarjanKulku::Aloita() {
  sarja_.Vastaus = 0;
  TNaytettava n = VastausNakyviin();
  n.SeuraavaPainike = std::string(SeuraavaTeksti);
  sarja_.TehtavanNumero = 1;
  if (sarja_.Sarja == srTV) {
    sarja_.KelloKaytossa = true;
    sarja_.VastausAika = sarja_.LaskuLaji == llKerto || sarja_.LaskuLaji == llJako ? 20 : 10;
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
  kirjausOdottaa_ = false;
  // The clock and the task count the start chose are the program's too.
  tila_.KelloKaytossa = sarja_.KelloKaytossa;
  tila_.VastausAika = sarja_.VastausAika;
  tila_.TehtavienMaara = sarja_.TehtavienMaara;
  Kerro();
  return n;
}

TNaytettava TSarjanKulku::SeuraavaKysymys() {
  UusiKysymys(sarja_, satunnainen_);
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
  const TNaytettava n = Tarkista(teksti);
  Kerro();
  return n;
}

TNaytettava TSarjanKulku::Tarkista(std::string_view teksti) {
  TNaytettava n;
  if (const auto luku = TekstiLuvuksi(teksti)) {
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
    kirjausOdottaa_ = sarja_.Sarja == srTV || sarja_.Sarja == srIM;
  }
  return n;
}

TNaytettava TSarjanKulku::LopetaTarkistus() {
  if (kirjausOdottaa_) {
    kirjausOdottaa_ = false;  // once per ended series, even if the list fails
    if (sarja_.Sarja == srTV) KirjaaTVTulos(tila_, sarja_, dialogit_);
    if (sarja_.Sarja == srIM) KirjaaIMTulos(tila_, sarja_, dialogit_);
  }
  TNaytettava n;
  sarja_.KuluneetSekunnit = sarjaValmis_ ? sarja_.VastausAika : 0;
  if (sarja_.KelloKaytossa) n.MittarinEdistys = MittarinKohta(sarja_.KuluneetSekunnit);
  Kerro();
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
  Kerro();
  return n;
}

TNaytettava TSarjanKulku::VastausNakyviin() {
  Kerro();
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
