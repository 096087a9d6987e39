/*
 * Sets the start values of the exercise settings, switches them between the kinds of series, and
 * writes messages on standard error. The Valitse functions change only the fields their kind
 * depends on, so the rest carries over from earlier choices.
 */
#include "engine/Global.h"

#include <cstddef>
#include <cstdio>

namespace nopsa {

void OletusNumeroita(TSarjanAsetukset& asetukset) {
  static constexpr std::uint8_t Oletus[LaskuLajeja + 1][Operandeja + 1] = {
      {},
      {0, 1, 1, 1, 0, 0},  // addition
      {0, 1, 1, 1, 0, 0},  // subtraction
      {0, 1, 1, 0, 0, 0},  // multiplication
      {0, 1, 1, 0, 0, 0},  // division
  };
  for (int laji = 1; laji <= LaskuLajeja; ++laji)
    for (int k = 1; k <= Operandeja; ++k) asetukset.Numeroita[laji][k] = Oletus[laji][k];
}

THarjoitusTila::THarjoitusTila() {
  OletusNumeroita(*this);
  LaskuLaji = llYhteen;
}

void NollaaLuvut(TKysymysTila& tila) {
  for (int k = 1; k <= Operandeja; ++k) tila.Luvut[k] = 0;
}

std::uint16_t TVVastausAika(TLaskuLaji laji) {
  // Every value other than llKerto and llJako, llEiValittu included, gets the shorter time.
  return laji == llKerto || laji == llJako ? TVAikaKertoJaJako : TVAikaYhteenJaVahennys;
}

void ValitseTVSarja(TSarjanAsetukset& asetukset) {
  asetukset.Sarja = srTV;
  asetukset.KelloKaytossa = true;
  asetukset.VastausAika = TVAikaYhteenJaVahennys;
}

// VastausAika keeps its old value, for instance 10 after ValitseTVSarja, with the clock off.
void ValitseIMSarja(TSarjanAsetukset& asetukset) {
  asetukset.KelloKaytossa = false;
  asetukset.Sarja = srIM;
}

void ValitseKertoTauluHarjoitus(TSarjanAsetukset& asetukset) {
  asetukset.Sarja = srKerto;
  asetukset.LaskuLaji = llKerto;
}

void KerroVirhetulosteessaUtf8(std::string_view utf8) {
  std::string rivi = std::string(SovelluksenOtsikkoUtf8) + ": ";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    rivi += utf8[i];
    // Only a CR straight after an LF is dropped: "a", LF, CR, "b" comes out as "a", LF, "b", while
    // a CR elsewhere stays.
    if (utf8[i] == '\n' && i + 1 < utf8.size() && utf8[i + 1] == '\r') ++i;
  }
  rivi += '\n';
  std::fputs(rivi.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace nopsa
