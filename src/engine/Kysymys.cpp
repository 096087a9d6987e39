#include "engine/Kysymys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Numerot.h"

namespace nopsa {

namespace {

constexpr std::size_t LausekkeenPituus = 100;
constexpr std::size_t JakoOperandinPituus = 10;
constexpr std::size_t KysymyksenPituus = 150;

constexpr int SuurinNumeroita = 5;

// Some settings can never satisfy the subtraction bound or the division
// multiples, and some need a great many tries. The question window waits for
// the question, so after this many rejected subtraction passes, or division
// attempts, the question is drawn again in a way that cannot fail. Both caps
// keep the worst question well under a millisecond.
constexpr int VahennysKierroksia = 1000;
constexpr int JakoYrityksia = 10000;

// R(10^d): the range of an operand of d digits.
constexpr std::array<std::uint32_t, SuurinNumeroita + 1> Kymmenpotenssi = {1,    10,    100,
                                                                           1000, 10000, 100000};
// A division operand of 1..4 digits stays below 2b.
constexpr std::array<std::uint32_t, SuurinNumeroita> JakoRaja = {0, 4, 49, 499, 4999};
// A five-digit dividend times the later operands stays within this.
constexpr Reaali ViisinumeroisenJaettavanRaja = 100000;

std::string Katkaistu(std::string teksti, std::size_t pituus) {
  if (teksti.size() > pituus) teksti.resize(pituus);
  return teksti;
}

Reaali Arvo(TSatunnainen& r, std::uint32_t n) {
  return static_cast<Reaali>(r.R(n));
}

// The settings window keeps digit counts within 0..5; a larger stored count is
// read as 5, so no table is read past its end.
int Numeroita(const TKysymysTila& tila, TLaskuLaji laji, int k) {
  return std::min<int>(tila.Numeroita[laji][k], SuurinNumeroita);
}

// Only an operand allowed to be negative draws its sign: R(2) = 0 negates it.
bool Negatoidaan(TSatunnainen& r, bool miinus) {
  return miinus && r.R(2) == 0;
}

// The five-digit number is the digit text of R(1000) followed by that of R(100),
// both without leading zeros: 5 and 7 give 57, 0 and 57 give "057" (value 57),
// 0 and 0 give "00" (value 0). R(1000) is drawn first.
struct TViisinumeroinen {
  std::uint32_t Alku = 0;
  std::uint32_t Loppu = 0;

  // Worked out without the text, since the division may draw thousands of them.
  Reaali Arvo() const { return static_cast<Reaali>(Alku * (Loppu < 10 ? 10 : 100) + Loppu); }
  std::string Teksti() const { return std::to_string(Alku) + std::to_string(Loppu); }
};

TViisinumeroinen ArvoViisinumeroinen(TSatunnainen& r) {
  TViisinumeroinen luku;
  luku.Alku = r.R(1000);
  luku.Loppu = r.R(100);
  return luku;
}

Reaali ArvottuLuku(TSatunnainen& r, int numeroita) {
  if (numeroita == SuurinNumeroita) return ArvoViisinumeroinen(r).Arvo();
  return Arvo(r, Kymmenpotenssi[static_cast<std::size_t>(numeroita)]);
}

// The separator goes only between operands, so an operand not in use leaves no
// doubled or leading separator.
void LisaaOperandi(std::string& lauseke, std::string_view erotin, const std::string& operandi) {
  if (!lauseke.empty()) lauseke += erotin;
  lauseke += operandi;
}

std::string KahdenLauseke(Reaali luku1, std::string_view erotin, Reaali luku2, TLukumuoto muoto) {
  std::string lauseke = YleinenTeksti(luku1, muoto);
  lauseke += erotin;
  return lauseke + YleinenTeksti(luku2, muoto);
}

// A task number is never negative in a series; were it so, it draws only zeros.
std::uint32_t TVKoko(const TKysymysTila& tila) {
  return static_cast<std::uint32_t>(std::max<std::int32_t>(tila.TehtavanNumero, 0));
}

Reaali ViidenArvonnanSumma(TSatunnainen& r, std::uint32_t n) {
  Reaali summa = 0;
  for (int kerta = 0; kerta < 5; ++kerta) summa += Arvo(r, n);
  return summa;
}

std::string TVYhteenTaiVahennys(TKysymysTila& tila, TSatunnainen& r, TLaskuLaji laji,
                                TLukumuoto muoto) {
  const std::uint32_t t = TVKoko(tila);
  tila.Luku1 = ViidenArvonnanSumma(r, t);
  tila.Luku2 = ViidenArvonnanSumma(r, t);
  if (laji == llYhteen) return KahdenLauseke(tila.Luku1, " + ", tila.Luku2, muoto);
  // The minuend is the sum of both, so the difference is the first sum and never negative.
  tila.Luku1 += tila.Luku2;
  return KahdenLauseke(tila.Luku1, " - ", tila.Luku2, muoto);
}

std::string TVKertoTaiJako(TKysymysTila& tila, TSatunnainen& r, TLaskuLaji laji, TLukumuoto muoto) {
  const auto h = static_cast<std::uint32_t>(Lahin(static_cast<Reaali>(TVKoko(tila)) * 0.5L));
  tila.Luku1 = Arvo(r, h) + 1;
  tila.Luku2 = Arvo(r, h) + 1;
  if (laji == llKerto) return KahdenLauseke(tila.Luku1, " * ", tila.Luku2, muoto);
  // The dividend is the product, so the quotient is the first draw and always whole.
  tila.Luku1 *= tila.Luku2;
  return KahdenLauseke(tila.Luku1, " / ", tila.Luku2, muoto);
}

std::string Kertoharjoitus(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  tila.Luku1 = tila.HarjoiteltavaTaulu;
  tila.Luku2 = Arvo(r, tila.KerrottavanMaksimi) + 1;
  return KahdenLauseke(tila.Luku1, " * ", tila.Luku2, muoto);
}

struct TSummanOperandi {
  int Numeroita = 0;
  bool Desimaali = false;
  bool Miinus = false;
};
using TSummanOperandit = std::array<TSummanOperandi, Operandeja + 1>;

TSummanOperandit SummanOperandit(const TKysymysTila& tila, TLaskuLaji laji) {
  TSummanOperandit operandit{};
  for (int k = 1; k <= Operandeja; ++k)
    operandit[static_cast<std::size_t>(k)] = {Numeroita(tila, laji, k), tila.Desimaali[laji][k],
                                              tila.Miinus[laji][k]};
  return operandit;
}

// The draws of one operand come in this order: number, tenth, sign.
Reaali ArvoSummanOperandi(TSatunnainen& r, const TSummanOperandi& operandi) {
  Reaali v = ArvottuLuku(r, operandi.Numeroita);
  if (operandi.Desimaali) v += SatunnainenKymmenys(r);
  return Negatoidaan(r, operandi.Miinus) ? -v : v;
}

void ArvoSummanOperandit(TKysymysTila& tila, TSatunnainen& r, const TSummanOperandit& operandit) {
  for (int k = 1; k <= Operandeja; ++k) {
    const TSummanOperandi& operandi = operandit[static_cast<std::size_t>(k)];
    tila.Luvut[k] = operandi.Numeroita > 0 ? ArvoSummanOperandi(r, operandi) : 0;
  }
}

// A five-digit operand is written by its value (57, not 057).
std::string SummanLauseke(const TKysymysTila& tila, const TSummanOperandit& operandit,
                          std::string_view erotin, TLukumuoto muoto) {
  std::string lauseke;
  for (int k = 1; k <= Operandeja; ++k) {
    const TSummanOperandi& operandi = operandit[static_cast<std::size_t>(k)];
    if (operandi.Numeroita == 0) continue;
    const Reaali v = tila.Luvut[k];
    LisaaOperandi(lauseke, erotin,
                  operandi.Desimaali ? Muoto00(v, muoto) : YleinenTeksti(v, muoto));
  }
  return lauseke;
}

std::string IMYhteen(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  const TSummanOperandit operandit = SummanOperandit(tila, llYhteen);
  ArvoSummanOperandit(tila, r, operandit);
  return SummanLauseke(tila, operandit, " + ", muoto);
}

// The question reads from its first operand in use, so that operand is the
// minuend. Operand 1 may be left out when results may fall below zero: "3 - 4"
// must then mean 3 - 4 and not 0 - 3 - 4.
int Vahennettava(const TKysymysTila& tila) {
  for (int k = 1; k <= Operandeja; ++k)
    if (tila.Numeroita[llVahennys][k] > 0) return k;
  return 1;
}

// Left to right from the minuend; the operands before it are not in use.
Reaali IMErotus(const TKysymysTila& tila) {
  const int vahennettava = Vahennettava(tila);
  Reaali erotus = tila.Luvut[vahennettava];
  for (int k = vahennettava + 1; k <= Operandeja; ++k) erotus -= tila.Luvut[k];
  return erotus;
}

Reaali VahennyksenRaja(const TKysymysTila& tila) {
  return tila.AlleNollan ? -500000 : 0;
}

// No pass reached the bound. Drawn again so that it cannot fail: the minuend
// without its minus, and each later operand whole and no larger than what the
// operands before it leave above the bound (a negated one only adds room).
// Returns the operand settings the question was drawn with, for its text.
TSummanOperandit ArvoVahennysVarmasti(TKysymysTila& tila, TSatunnainen& r,
                                      TSummanOperandit operandit) {
  const int vahennettava = Vahennettava(tila);
  NollaaLuvut(tila);
  auto& ensimmainen = operandit[static_cast<std::size_t>(vahennettava)];
  ensimmainen.Miinus = false;
  tila.Luvut[vahennettava] = ArvoSummanOperandi(r, ensimmainen);
  Reaali vara = tila.Luvut[vahennettava] - VahennyksenRaja(tila);
  for (int k = vahennettava + 1; k <= Operandeja; ++k) {
    auto& operandi = operandit[static_cast<std::size_t>(k)];
    if (operandi.Numeroita == 0) continue;
    operandi.Desimaali = false;
    const Reaali suurin = std::min<Reaali>(
        Kymmenpotenssi[static_cast<std::size_t>(operandi.Numeroita)] - 1, std::floor(vara));
    Reaali v = Arvo(r, static_cast<std::uint32_t>(suurin) + 1);
    if (Negatoidaan(r, operandi.Miinus)) v = -v;
    tila.Luvut[k] = v;
    vara -= v;
  }
  return operandit;
}

std::string IMVahennys(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  const TSummanOperandit operandit = SummanOperandit(tila, llVahennys);
  for (int kierros = 0; kierros < VahennysKierroksia; ++kierros) {
    ArvoSummanOperandit(tila, r, operandit);
    // A result of exactly the bound (0 - 0, 5 - 5) is accepted.
    if (IMErotus(tila) >= VahennyksenRaja(tila))
      return SummanLauseke(tila, operandit, " - ", muoto);
  }
  return SummanLauseke(tila, ArvoVahennysVarmasti(tila, r, operandit), " - ", muoto);
}

// Decimals are never drawn for multiplication. A drawn 0 counts, and shows, as 1.
std::string IMKerto(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  std::string lauseke;
  for (int k = 1; k <= Operandeja; ++k) {
    const int numeroita = Numeroita(tila, llKerto, k);
    if (numeroita == 0) {
      tila.Luvut[k] = 1;
      continue;
    }
    std::string operandi;
    Reaali v = 0;
    if (numeroita == SuurinNumeroita) {
      // Shown with its digits as drawn, so 0 and 57 read 057.
      const TViisinumeroinen luku = ArvoViisinumeroinen(r);
      v = luku.Arvo();
      operandi = luku.Teksti();
      if (v == 0) {
        v = 1;
        operandi = "1";
      }
      if (Negatoidaan(r, tila.Miinus[llKerto][k])) {
        v = -v;
        operandi.insert(0, "-");
      }
    } else {
      v = Arvo(r, Kymmenpotenssi[static_cast<std::size_t>(numeroita)]);
      if (v == 0) v = 1;
      if (Negatoidaan(r, tila.Miinus[llKerto][k])) v = -v;
      operandi = YleinenTeksti(v, muoto);
    }
    tila.Luvut[k] = v;
    LisaaOperandi(lauseke, " * ", operandi);
  }
  return lauseke;
}

// The operands are drawn from the fifth to the first, each a whole multiple of
// the product of the operands after it, so the quotient is whole. Drawing one
// may step the later operands down, and the question shows the final values.
class TJakoArvonta {
 public:
  TJakoArvonta(TKysymysTila& tila, TSatunnainen& r) : tila_(tila), r_(r) {}

  void ArvoOperandit() {
    if (!ArvoYrittaen()) ArvoVarmasti();
  }

 private:
  Reaali& L(int k) { return tila_.Luvut[k]; }

  // L(alku) × ... × L(5); 1 when alku is past the last operand.
  Reaali Tulo(int alku) const {
    Reaali tulo = 1;
    for (int k = alku; k <= Operandeja; ++k) tulo *= tila_.Luvut[k];
    return tulo;
  }

  bool Miinus(int k) const { return tila_.Miinus[llJako][k]; }

  bool SaaYrittaa() { return yrityksia_++ < JakoYrityksia; }

  // A drawn 0 becomes 1, or -1 by a further sign draw when the operand may be negative.
  Reaali IlmanNollaa(Reaali v, int k) {
    if (v != 0) return v;
    return Negatoidaan(r_, Miinus(k)) ? -1 : 1;
  }

  // Gives up (false) when the settings keep every attempt failing.
  bool ArvoYrittaen() {
    for (int k = Operandeja; k >= 1; --k) {
      const int numeroita = Numeroita(tila_, llJako, k);
      if (numeroita == 0) {
        L(k) = 1;
        continue;
      }
      std::optional<Reaali> v;
      if (numeroita == SuurinNumeroita && k > 1)
        v = 0;  // a later five-digit operand is 1, or -1 by the zero rule
      else if (numeroita == SuurinNumeroita)
        v = ViisinumeroinenJaettava();
      else if (k == Operandeja)
        v = Viimeinen(JakoRaja[static_cast<std::size_t>(numeroita)]);
      else
        v = Kerrannainen(k, JakoRaja[static_cast<std::size_t>(numeroita)]);
      if (!v) return false;
      L(k) = IlmanNollaa(*v, k);
    }
    return true;
  }

  Reaali Viimeinen(std::uint32_t b) {
    const Reaali v = Arvo(r_, 2 * b);
    return Negatoidaan(r_, Miinus(Operandeja)) ? -v : v;
  }

  std::optional<Reaali> ViisinumeroinenJaettava() {
    const Reaali jakajat = Tulo(2);
    if (std::fabs(jakajat) > ViisinumeroisenJaettavanRaja) return std::nullopt;  // no dividend fits
    Reaali v = 0;
    for (;;) {
      if (!SaaYrittaa()) return std::nullopt;
      const Reaali luku = ArvoViisinumeroinen(r_).Arvo();
      v = luku * jakajat;
      // A drawn 0 would turn into the dividend 1, which the later operands do
      // not divide, so it is drawn again like a dividend above the bound. The
      // bound holds for the size: with a negative divisor the dividend would
      // otherwise grow past what the question can show.
      if (luku != 0 && std::fabs(v) <= ViisinumeroisenJaettavanRaja) break;
    }
    return Negatoidaan(r_, Miinus(1)) ? -v : v;
  }

  // Operand k of 1..4 digits: a multiple of the later operands, below 2b in size
  // and no smaller than the next operand.
  std::optional<Reaali> Kerrannainen(int k, std::uint32_t b) {
    const auto raja = static_cast<Reaali>(b);
    // Once brought down the later operands stay so: a failed attempt only draws
    // a new multiplier.
    if (!PienennaMyohempia(k, raja)) return std::nullopt;
    const Reaali jakajat = Tulo(k + 1);
    // A negative product is never brought down; at 2b or more in size no
    // multiple of it is both non-zero and below 2b.
    if (std::fabs(jakajat) >= 2 * raja) return std::nullopt;
    const Reaali seuraava = std::fabs(L(k + 1));
    for (;;) {
      if (!SaaYrittaa()) return std::nullopt;
      Reaali v = Arvo(r_, 2 * b) * jakajat;
      if (Negatoidaan(r_, Miinus(k))) v = -v;
      if (std::fabs(v) < 2 * raja && seuraava <= std::fabs(v)) return v;
    }
  }

  // Brings the operands after k down until their product is at most b, so that a
  // multiple of it below 2b exists (while no later operand is negative). Gives
  // up (false) when that can never happen.
  bool PienennaMyohempia(int k, Reaali b) {
    if (k == 4) {
      L(5) = std::min(L(5), b);  // stepping a whole L5 down by one until it is at most b
      return true;
    }
    if (k == 3) return PienennaKahtaViimeista(b);
    return PienennaTuloa(k, b);
  }

  // L5 steps down while L4 is drawn again as a multiple of it.
  bool PienennaKahtaViimeista(Reaali b) {
    if (L(4) * L(5) <= b) return true;
    // A negative L5 is never stepped down, and past this no multiple of it fits.
    if (L(5) < 0 && L(5) * L(5) > b) return false;
    do {
      if (!SaaYrittaa()) return false;
      if (L(5) > 1) L(5) -= 1;
      L(4) = Arvo(r_, static_cast<std::uint32_t>(b)) * L(5);
    } while (!(L(4) * L(5) > 0 && L(4) * L(5) <= b));
    return true;
  }

  // L5 steps down by one to 1, then L4, and after each step the operands between
  // them and k become their products, until the product after k is at most b.
  bool PienennaTuloa(int k, Reaali b) {
    if (Tulo(k + 1) <= b) return true;
    if (AskellaAlas(k, b, 5) || AskellaAlas(k, b, 4)) return true;
    // Nothing is left to step down: after this the product stays as it is.
    KorvaaTuloilla(k);
    return Tulo(k + 1) <= b;
  }

  // Steps L(j) down from above 1. True when a step brings the product to at most
  // b; otherwise L(j) ends at 1. The product only grows with L(j), so the first
  // step that gets there is found by halving: thousands of single steps would
  // keep the question window waiting.
  bool AskellaAlas(int k, Reaali b, int j) {
    if (L(j) <= 1) return false;
    const auto kelpaa = [this, k, b, j](Reaali arvo) {
      L(j) = arvo;
      KorvaaTuloilla(k);
      return Tulo(k + 1) <= b;
    };
    Reaali kelpaava = 1;
    Reaali liian = L(j);  // the present value: at least one step is always taken
    if (!kelpaa(kelpaava)) return false;
    while (liian - kelpaava > 1) {
      const Reaali keski = std::floor((kelpaava + liian) / 2);
      (kelpaa(keski) ? kelpaava : liian) = keski;
    }
    return kelpaa(kelpaava);
  }

  // The stepped-down operands replace the ones drawn before them.
  void KorvaaTuloilla(int k) {
    L(3) = L(4) * L(5);
    if (k == 1) L(2) = L(3) * L(4);
  }

  // Drawn again without minus on the divisors, in a way that cannot fail: when
  // the later operands leave no multiple within the operand's size they become 1.
  void ArvoVarmasti() {
    for (int k = Operandeja; k >= 1; --k) {
      const int numeroita = Numeroita(tila_, llJako, k);
      if (numeroita == 0 || (numeroita == SuurinNumeroita && k > 1)) {
        L(k) = 1;
        continue;
      }
      const Reaali suurin = numeroita == SuurinNumeroita
                                ? ViisinumeroisenJaettavanRaja
                                : 2 * JakoRaja[static_cast<std::size_t>(numeroita)] - 1;
      if (Tulo(k + 1) > suurin)
        for (int j = k + 1; j <= Operandeja; ++j) L(j) = 1;
      const Reaali jakajat = Tulo(k + 1);
      Reaali v = jakajat * (Arvo(r_, static_cast<std::uint32_t>(suurin / jakajat)) + 1);
      if (k == 1 && Negatoidaan(r_, Miinus(1))) v = -v;
      L(k) = v;
    }
  }

  TKysymysTila& tila_;
  TSatunnainen& r_;
  int yrityksia_ = 0;
};

// Operands 3..5 show only when they are not exactly 1, so those not in use never
// show; operand 2 always shows.
std::string JakoLauseke(const TKysymysTila& tila, TLukumuoto muoto) {
  const auto operandi = [&tila, muoto](int k) {
    return Katkaistu(YleinenTeksti(tila.Luvut[k], muoto), JakoOperandinPituus);
  };
  std::string lauseke = operandi(1) + " / " + operandi(2);
  for (int k = 3; k <= Operandeja; ++k)
    if (tila.Luvut[k] != 1) lauseke += " / " + operandi(k);
  return lauseke;
}

std::string IMJako(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  TJakoArvonta(tila, r).ArvoOperandit();
  return JakoLauseke(tila, muoto);
}

std::string* Lausekekentta(TKysymysTila& tila) {
  switch (tila.LaskuLaji) {
    case llYhteen:
      return &tila.YhteenTeksti;
    case llVahennys:
      return &tila.VahennysTeksti;
    case llKerto:
      return &tila.KertoTeksti;
    case llJako:
      return &tila.JakoTeksti;
    default:
      return nullptr;
  }
}

std::string UusiLauseke(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  const bool tv = tila.Sarja == srTV;
  switch (tila.LaskuLaji) {
    case llYhteen:
      return tv ? TVYhteenTaiVahennys(tila, r, llYhteen, muoto) : IMYhteen(tila, r, muoto);
    case llVahennys:
      return tv ? TVYhteenTaiVahennys(tila, r, llVahennys, muoto) : IMVahennys(tila, r, muoto);
    case llKerto:
      if (tv) return TVKertoTaiJako(tila, r, llKerto, muoto);
      if (tila.Sarja == srIM) return IMKerto(tila, r, muoto);
      if (tila.Sarja == srKerto) return Kertoharjoitus(tila, r, muoto);
      return "";  // before a series kind is chosen there is no multiplication rule
    case llJako:
      return tv ? TVKertoTaiJako(tila, r, llJako, muoto) : IMJako(tila, r, muoto);
    default:
      return "";
  }
}

// Multiplication and division count an operand holding 0 as 1, in the state too.
void NollatYkkosiksi(TKysymysTila& tila) {
  for (int k = 1; k <= Operandeja; ++k)
    if (tila.Luvut[k] == 0) tila.Luvut[k] = 1;
}

}  // namespace

void UusiKysymys(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto) {
  std::string* lauseke = Lausekekentta(tila);
  if (lauseke == nullptr) return;
  *lauseke = Katkaistu(UusiLauseke(tila, r, muoto), LausekkeenPituus);
  tila.KysymysTeksti = Katkaistu(
      std::to_string(tila.TehtavanNumero) + ". Paljonko on " + *lauseke + " ?", KysymyksenPituus);
}

Reaali OikeaVastaus(TKysymysTila& tila) {
  const bool tv = tila.Sarja == srTV;
  const auto& l = tila.Luvut;
  switch (tila.LaskuLaji) {
    case llYhteen:
      return tv ? tila.Luku1 + tila.Luku2 : l[1] + l[2] + l[3] + l[4] + l[5];
    case llVahennys:
      return tv ? tila.Luku1 - tila.Luku2 : IMErotus(tila);
    case llKerto:
      if (tv || tila.Sarja == srKerto) return tila.Luku1 * tila.Luku2;
      NollatYkkosiksi(tila);
      return l[1] * l[2] * l[3] * l[4] * l[5];
    case llJako:
      if (tv) return Katkaise(tila.Luku1 / tila.Luku2);
      NollatYkkosiksi(tila);
      return l[1] / l[2] / l[3] / l[4] / l[5];
    default:
      return 0;
  }
}

bool OnkoDesimaaleja(const TSarjanAsetukset& tila, TSarja sarja, TLaskuLaji laji) {
  if (sarja != srIM || laji < llYhteen || laji > llJako) return false;
  for (int k = 1; k <= Operandeja; ++k)
    if (tila.Desimaali[laji][k]) return true;
  return false;
}

Reaali SatunnainenKymmenys(TSatunnainen& r) {
  return static_cast<Reaali>(r.R(9) + 1) / 10;
}

}  // namespace nopsa
