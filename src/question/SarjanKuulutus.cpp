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

constexpr std::string_view Kysymysalku = ". Paljonko on ";

}  // namespace

std::string KuultavaKysymys(const std::string& kysymys) {
  const std::size_t alku = kysymys.find(Kysymysalku);
  if (alku == std::string::npos) return kysymys;
  return kysymys.substr(alku + Kysymysalku.size());
}

std::string SarjanKuulutus(const TNaytettava& n, TSarja sarja) {
  const bool loppui = n.Kysymys && *n.Kysymys == KaikkiVastattuTeksti;
  const bool vastattu = n.Merkinta && !n.Merkinta->Teksti.empty();
  std::string viesti;
  if (n.Kysymys && !loppui) LisaaLause(viesti, KuultavaKysymys(*n.Kysymys));
  if (vastattu) {
    if (n.Merkinta->Vari == mvVaarin && n.Edellinen)
      LisaaLause(viesti, n.Merkinta->Teksti + ", oikea vastaus " + n.Edellinen->OikeaVastaus);
    else
      LisaaLause(viesti, n.Merkinta->Teksti);
  }
  if (loppui) LisaaLause(viesti, *n.Kysymys);
  if (vastattu && n.Pisteet && sarja != srKerto) LisaaLause(viesti, "Pisteet " + *n.Pisteet);
  if (loppui) LisaaLause(viesti, std::string(UudelleenOhje));
  return viesti;
}

}  // namespace nopsa
