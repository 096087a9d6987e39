#include "question/SarjanKuulutus.h"

namespace nopsa {

namespace {

// Each part is read as a sentence of its own; the labels' texts have no full
// stop of their own, the question ends in its question mark.
void LisaaLause(std::string& viesti, const std::string& lause) {
  if (lause.empty()) return;
  if (!viesti.empty()) viesti += ' ';
  viesti += lause;
  if (lause.back() != '.' && lause.back() != '?') viesti += '.';
}

}  // namespace

std::string SarjanKuulutus(const TNaytettava& n, TSarja sarja) {
  std::string viesti;
  if (n.Merkinta && !n.Merkinta->Teksti.empty()) {
    LisaaLause(viesti, n.Merkinta->Teksti);
    if (n.Merkinta->Vari == mvVaarin && n.Edellinen)
      LisaaLause(viesti, "Oikea vastaus: " + n.Edellinen->OikeaVastaus);
    if (n.Pisteet && sarja != srKerto) LisaaLause(viesti, "Pisteet yhteensä: " + *n.Pisteet);
  }
  if (n.Kysymys) LisaaLause(viesti, *n.Kysymys);
  return viesti;
}

}  // namespace nopsa
