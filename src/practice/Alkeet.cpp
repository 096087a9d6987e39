/*
 * Draws a small arithmetic task, checks the answer to it and builds its picture as positioned
 * numbers and coloured blocks. The caller sets AlkeetLaji before UusiTehtava, which reads it to
 * choose the operands. LohkoJako splits the blocks into groups for both PiirraKuva and
 * KuvanKuvaus, so the drawn picture and its description agree.
 */
#include "practice/Alkeet.h"

#include "engine/Numerot.h"

namespace nopsa {

namespace {

std::uint8_t Arvo(TSatunnainen& satunnainen, std::uint32_t n) {
  return static_cast<std::uint8_t>(1 + satunnainen.R(n));
}

const char* Merkki(TLaskuLaji laji) {
  switch (laji) {
    case llVahennys:
      return " - ";
    case llKerto:
      return " * ";
    case llJako:
      return " / ";
    default:
      return " + ";
  }
}

// The result as a real: a division is a division of reals, whole by the way
// the task was drawn.
Reaali Tulos(const TAlkeetTehtava& tehtava) {
  // Converted before the switch, since a / b on the integer fields would drop the fraction.
  const Reaali a = tehtava.AlkeetLuku1;
  const Reaali b = tehtava.AlkeetLuku2;
  switch (tehtava.AlkeetLaji) {
    case llVahennys:
      return a - b;
    case llKerto:
      return a * b;
    case llJako:
      return a / b;
    default:
      return a + b;
  }
}

int Kokonaisena(Reaali arvo) {
  return static_cast<int>(Lahin(arvo));
}

}  // namespace

void UusiTehtava(TAlkeetTehtava& tehtava, TSatunnainen& satunnainen) {
  const bool pienet = tehtava.AlkeetLaji == llKerto || tehtava.AlkeetLaji == llJako;
  tehtava.AlkeetLuku1 = Arvo(satunnainen, pienet ? 5 : 10);
  tehtava.AlkeetLuku2 = Arvo(satunnainen, pienet ? 4 : 10);
  // The minuend and the dividend are built from the result, so the
  // difference stays positive and the quotient whole.
  if (tehtava.AlkeetLaji == llVahennys) tehtava.AlkeetLuku1 += tehtava.AlkeetLuku2;
  // Drawn 3 and 4 become 12 / 4, whose answer is the 3 drawn first.
  if (tehtava.AlkeetLaji == llJako) tehtava.AlkeetLuku1 *= tehtava.AlkeetLuku2;
}

std::string KysymysTeksti(const TAlkeetTehtava& tehtava) {
  return "Paljonko on " + std::to_string(tehtava.AlkeetLuku1) + Merkki(tehtava.AlkeetLaji) +
         std::to_string(tehtava.AlkeetLuku2) + " ?";
}

TPalaute TarkistaVastaus(const TAlkeetTehtava& tehtava, int vastaus) {
  const Reaali tulos = Tulos(tehtava);
  // Compared as reals: a fractional quotient would match no integer answer, even though the text
  // below shows it as a whole number.
  const bool oikein = static_cast<Reaali>(vastaus) == tulos;
  const std::string lasku = std::to_string(tehtava.AlkeetLuku1) + Merkki(tehtava.AlkeetLaji) +
                            std::to_string(tehtava.AlkeetLuku2) + " on " +
                            std::to_string(Kokonaisena(tulos));
  if (oikein) return {true, "Edellinen oli oikein, " + lasku + ".", OikeinVari};
  return {false, "Edellinen oli väärin, " + lasku + ", eikä " + std::to_string(vastaus) + ".",
          VaarinVari};
}

std::string KuultavaTehtava(const TAlkeetTehtava& tehtava) {
  return KysymysTeksti(tehtava) + " " + KuvanKuvaus(tehtava);
}

// The new question comes first, then the verdict on the previous answer, then the new picture.
std::string AlkeetKuulutus(const TPalaute& palaute, const TAlkeetTehtava& seuraava) {
  return KysymysTeksti(seuraava) + " " + palaute.Teksti + " " + KuvanKuvaus(seuraava);
}

// Redraws until the colour differs from the previous one, so neighbouring groups stay apart,
// though a colour may return later. The loop can end only if the table offers at least two
// different colours.
TVari TVarinValitsin::UusiVari() {
  TVari vari;
  do {
    vari = VariTaulu[1 + satunnainen_.R(Vareja)];
  } while (onEdellinen_ && vari == edellinen_);
  onEdellinen_ = true;
  edellinen_ = vari;
  return vari;
}

// A 440 by 100 area gives u = 10 and r = 25.
TKuvanYksikot KuvanYksikot(int leveys, int korkeus) {
  return {Kokonaisena(static_cast<Reaali>(leveys) / 44), Kokonaisena(korkeus * 0.25L)};
}

// Starts from the left edge of block i, moved left by half the pen width, one r above the block's
// top.
TPiste NumeronPaikka(const TKuvanYksikot& yksikot, int i) {
  return {2 * i * yksikot.u - Kokonaisena(KynanLeveys * 0.5L), yksikot.r};
}

// Each block is one u wide with a gap of one u after it: with u = 10, block 1 spans x 20 to 30 and
// block 2 starts at 40.
TSuorakulmio LohkonPaikka(const TKuvanYksikot& yksikot, int i) {
  const int x = 2 * i * yksikot.u;
  return {{x, 2 * yksikot.r}, {x + yksikot.u, 3 * yksikot.r}};
}

// Block ranges are 1-based and include both ends; the third value indexes the colours PiirraKuva
// draws.
TLohkoJako LohkoJako(const TAlkeetTehtava& tehtava) {
  const int a = tehtava.AlkeetLuku1;
  const int b = tehtava.AlkeetLuku2;
  switch (tehtava.AlkeetLaji) {
    case llYhteen:
      return {2, {{1, a, 0}, {a + 1, a + b, 1}}};
    case llVahennys:
      // For 8 - 3, blocks 1 to 5 are the difference and 6 to 8 the part taken away.
      return {2, {{1, a - b, 0}, {a - b + 1, a, 1}}};
    case llKerto:
    case llJako: {
      // One group of b blocks per factor or per unit of the quotient, each in
      // a colour of its own; the colour picked first stays unused.
      const int ryhmia =
          tehtava.AlkeetLaji == llKerto ? a : Kokonaisena(static_cast<Reaali>(a) / b);
      TLohkoJako jako{1 + ryhmia, {}};
      // For 3 * 4 the groups are 1 to 4, 5 to 8 and 9 to 12.
      for (int j = 1; j <= ryhmia; ++j) jako.Ryhmat.push_back({(j - 1) * b + 1, j * b, j});
      return jako;
    }
    default:
      return {};
  }
}

std::string KuvanKuvaus(const TAlkeetTehtava& tehtava) {
  // An empty range is left out of the count: 5 - 5 gives a first group of 1 to 0.
  std::vector<int> koot;
  for (const TLohkoRyhma& ryhma : LohkoJako(tehtava).Ryhmat)
    if (ryhma.Viimeinen >= ryhma.Ensimmainen)
      koot.push_back(ryhma.Viimeinen - ryhma.Ensimmainen + 1);
  std::string kuvaus = "Kuvassa on " + std::to_string(koot.size()) +
                       (koot.size() == 1 ? " ryhmä" : " ryhmää") + " palikoita";
  for (std::size_t i = 0; i < koot.size(); ++i) {
    kuvaus += i == 0 ? ": " : i + 1 == koot.size() ? " ja " : ", ";
    kuvaus += std::to_string(koot[i]);
  }
  return kuvaus + ".";
}

TKuva PiirraKuva(const TAlkeetTehtava& tehtava, int leveys, int korkeus,
                 TSatunnainen& satunnainen) {
  const TKuvanYksikot yksikot = KuvanYksikot(leveys, korkeus);
  TKuva kuva;
  for (int i = 1; i <= Lohkoja; ++i)
    kuva.Numerot.push_back({std::to_string(i), NumeronPaikka(yksikot, i)});

  const TLohkoJako jako = LohkoJako(tehtava);
  TVarinValitsin valitsin(satunnainen);
  std::vector<TVari> varit;
  // Colours are drawn once per group before any block is placed, so a group's blocks share one
  // colour.
  for (int k = 0; k < jako.VariRyhmia; ++k) varit.push_back(valitsin.UusiVari());
  for (const TLohkoRyhma& ryhma : jako.Ryhmat)
    for (int i = ryhma.Ensimmainen; i <= ryhma.Viimeinen; ++i)
      kuva.Lohkot.push_back(
          {i, LohkonPaikka(yksikot, i), varit[static_cast<std::size_t>(ryhma.VariRyhma)]});
  return kuva;
}

}  // namespace nopsa
