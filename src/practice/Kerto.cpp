/*
 * Fills the exercise state for a drill, reading each setting through a callback and substituting a
 * value when that reading throws.
 */
#include "practice/Kerto.h"

#include <cstdint>
#include <exception>

namespace nopsa {

namespace {

// The substitute is worked out only after a throw, so a good reading uses up no random draw.
// Values must fit a byte: the cast would turn 256 into 0.
std::uint8_t LueTaiKorvaa(const TAsetuksenLuku& luku, const std::function<int()>& korvaava) {
  int arvo = 0;
  try {
    arvo = luku();
  } catch (const std::exception&) {
    arvo = korvaava();
  }
  return static_cast<std::uint8_t>(arvo);
}

}  // namespace

void AsetaKertoSarja(THarjoitusTila& tila, TSatunnainen& satunnainen, const TAsetuksenLuku& taulu,
                     const TAsetuksenLuku& maksimi, const TAsetuksenLuku& maara) {
  ValitseKertoTauluHarjoitus(tila);
  tila.SarjaAloitettu = true;
  tila.HarjoiteltavaTaulu = LueTaiKorvaa(
      taulu, [&] { return 1 + static_cast<int>(satunnainen.R(KertoTaulujaEnintaan)); });
  tila.KerrottavanMaksimi = LueTaiKorvaa(
      maksimi, [&] { return 1 + static_cast<int>(satunnainen.R(KerrottavaEnintaan)); });
  tila.TehtavienMaara = LueTaiKorvaa(maara, [] { return TehtaviaVahintaan; });
  tila.KelloKaytossa = false;
}

}  // namespace nopsa
