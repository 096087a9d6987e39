#include "engine/Numerot.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace nopsa {

namespace {

// The decimal digits of a finite, non-zero magnitude, rounded to a number of
// significant digits, and the power of ten of the first digit. std::to_chars is
// used because it ignores the process locale, which the windowing library sets
// from the user's environment.
struct TDesimaalimuoto {
  std::string Numerot;  // exactly as many digits as asked, first digit non-zero
  int Eksponentti = 0;  // value = 0.d1d2... * 10^(Eksponentti + 1)
};

TDesimaalimuoto Desimaalimuoto(Reaali suuruus, int merkitseviaNumeroita) {
  char puskuri[64];
  const auto tulos = std::to_chars(puskuri, puskuri + sizeof puskuri, suuruus,
                                   std::chars_format::scientific, merkitseviaNumeroita - 1);
  // The text is "d.ddd...e+XX" (or "de+XX" for one digit).
  const std::string_view teksti(puskuri, static_cast<std::size_t>(tulos.ptr - puskuri));
  const std::size_t e = teksti.find('e');
  TDesimaalimuoto muoto;
  // Only the digits: on Windows the point between them is the process
  // locale's, and to_chars ignores the locale only elsewhere.
  for (char merkki : teksti.substr(0, e))
    if (merkki >= '0' && merkki <= '9') muoto.Numerot += merkki;
  std::from_chars(teksti.data() + e + 1 + (teksti[e + 1] == '+' ? 1 : 0),
                  teksti.data() + teksti.size(), muoto.Eksponentti);
  return muoto;
}

#ifdef _WIN32
// MinGW's std::from_chars reads a long double to the precision of a double
// only. Its strtold reads all of the extended real, but at the process
// locale's decimal point, so the point of the C form is turned into that.
std::optional<Reaali> CLuvuksi(std::string c) {
  std::replace(c.begin(), c.end(), '.', *std::localeconv()->decimal_point);
  char* loppu = nullptr;
  errno = 0;
  const Reaali arvo = std::strtold(c.c_str(), &loppu);
  if (loppu != c.c_str() + c.size() || (errno == ERANGE && (std::isinf(arvo) || arvo == 0)))
    return std::nullopt;
  return arvo;
}
#endif

std::string EiLukuTeksti(Reaali arvo) {
  if (std::isnan(arvo)) return "NAN";
  return std::signbit(arvo) ? "-INF" : "INF";
}

// Adds one to a string of decimal digits; an empty string counts as zero.
void KasvataYhdella(std::string& numerot) {
  for (auto paikka = numerot.rbegin(); paikka != numerot.rend(); ++paikka) {
    if (*paikka != '9') {
      ++*paikka;
      return;
    }
    *paikka = '0';
  }
  numerot.insert(numerot.begin(), '1');
}

// The digits of the rounded magnitude times 10^desimaaleja; the half is judged on
// the 18-digit decimal form, so a value such as 0.15, stored a hair below, still
// counts as the half that the user sees.
std::string PyoristetytNumerot(Reaali suuruus, int desimaaleja) {
  constexpr int Merkitsevia = 18;
  const TDesimaalimuoto muoto = Desimaalimuoto(suuruus, Merkitsevia);
  const int pidettavia = muoto.Eksponentti + 1 + desimaaleja;
  if (pidettavia < 0) return "";
  std::string numerot = muoto.Numerot.substr(0, static_cast<std::size_t>(pidettavia));
  if (pidettavia < Merkitsevia) {
    if (muoto.Numerot[static_cast<std::size_t>(pidettavia)] >= '5') KasvataYhdella(numerot);
  } else {
    numerot.append(static_cast<std::size_t>(pidettavia - Merkitsevia), '0');
  }
  return numerot;
}

std::string PyoristettyTeksti(Reaali arvo, int desimaaleja, TLukumuoto muoto) {
  if (!std::isfinite(arvo)) return EiLukuTeksti(arvo);
  // Beyond 18 whole digits the decimal form has no units left to round, so
  // such a value is written in the general text (with an exponent).
  if (std::fabs(arvo) >= 1e18L) return YleinenTeksti(arvo, muoto);
  std::string numerot = arvo == 0 ? "" : PyoristetytNumerot(std::fabs(arvo), desimaaleja);
  const std::size_t vahintaan = static_cast<std::size_t>(desimaaleja) + 1;
  if (numerot.size() < vahintaan) numerot.insert(0, vahintaan - numerot.size(), '0');
  if (desimaaleja > 0)
    numerot.insert(numerot.size() - static_cast<std::size_t>(desimaaleja), 1,
                   muoto.Desimaalierotin);
  // A negative value keeps its sign even when it rounds to zero: the user
  // stepped below zero and sees it.
  return arvo < 0 ? "-" + numerot : numerot;
}

bool OnNumero(char merkki) {
  return merkki >= '0' && merkki <= '9';
}
bool OnTyhja(char merkki) {
  return merkki == ' ' || merkki == '\t';
}

// Copies a run of decimal digits from the front of teksti; returns how many.
std::size_t KopioiNumerot(std::string_view& teksti, std::string& kohde) {
  std::size_t maara = 0;
  while (maara < teksti.size() && OnNumero(teksti[maara])) kohde += teksti[maara++];
  teksti.remove_prefix(maara);
  return maara;
}

// Rewrites an answer text in the C form ("-12.5e3"), or gives an empty text
// when it does not follow the answer grammar.
std::string CMuotoinenLuku(std::string_view teksti, char erotin) {
  while (!teksti.empty() && OnTyhja(teksti.front())) teksti.remove_prefix(1);
  while (!teksti.empty() && OnTyhja(teksti.back())) teksti.remove_suffix(1);
  std::string c;
  if (!teksti.empty() && (teksti.front() == '+' || teksti.front() == '-')) {
    if (teksti.front() == '-') c += '-';
    teksti.remove_prefix(1);
  }
  std::size_t numeroita = KopioiNumerot(teksti, c);
  if (!teksti.empty() && teksti.front() == erotin) {
    c += '.';
    teksti.remove_prefix(1);
    numeroita += KopioiNumerot(teksti, c);
  }
  if (numeroita == 0) return "";
  if (!teksti.empty() && (teksti.front() == 'e' || teksti.front() == 'E')) {
    c += 'e';
    teksti.remove_prefix(1);
    if (!teksti.empty() && (teksti.front() == '+' || teksti.front() == '-')) {
      c += teksti.front();
      teksti.remove_prefix(1);
    }
    if (KopioiNumerot(teksti, c) == 0) return "";
  }
  return teksti.empty() ? c : "";
}

int HeksaNumero(char merkki) {
  if (OnNumero(merkki)) return merkki - '0';
  if (merkki >= 'a' && merkki <= 'f') return merkki - 'a' + 10;
  if (merkki >= 'A' && merkki <= 'F') return merkki - 'A' + 10;
  return -1;
}

}  // namespace

std::string YleinenTeksti(Reaali arvo, TLukumuoto lukumuoto) {
  const char erotin = lukumuoto.Desimaalierotin;
  if (!std::isfinite(arvo)) return EiLukuTeksti(arvo);
  // Negative zero shows as "0": a question never reads "-0".
  if (arvo == 0) return "0";
  constexpr int Merkitsevia = 15;
  TDesimaalimuoto muoto = Desimaalimuoto(std::fabs(arvo), Merkitsevia);
  std::string& numerot = muoto.Numerot;
  numerot.erase(numerot.find_last_not_of('0') + 1);
  const int e = muoto.Eksponentti;
  std::string teksti = arvo < 0 ? "-" : "";
  if (e >= Merkitsevia || e < -5) {
    teksti += numerot[0];
    if (numerot.size() > 1) teksti += erotin + numerot.substr(1);
    return teksti + "E" + std::to_string(e);
  }
  if (e < 0)
    return teksti + "0" + erotin + std::string(static_cast<std::size_t>(-e - 1), '0') + numerot;
  const std::size_t kokonaisia = static_cast<std::size_t>(e) + 1;
  if (numerot.size() <= kokonaisia)
    return teksti + numerot + std::string(kokonaisia - numerot.size(), '0');
  return teksti + numerot.substr(0, kokonaisia) + erotin + numerot.substr(kokonaisia);
}

std::string Muoto0(Reaali arvo, TLukumuoto muoto) {
  return PyoristettyTeksti(arvo, 0, muoto);
}
std::string Muoto00(Reaali arvo, TLukumuoto muoto) {
  return PyoristettyTeksti(arvo, 1, muoto);
}

// Half to even, whatever the floating-point rounding mode: every step here is
// exact (a number less its floor, an integer plus one below 2^64), so the mode
// never comes into it. The sign is the number's own, as -0.4 gives -0. The C
// library's roundevenl would do the same, but Windows has none.
Reaali Lahin(Reaali arvo) {
  const Reaali alas = std::floor(arvo);
  const Reaali osa = arvo - alas;
  const bool ylos = osa > 0.5L || (osa == 0.5L && std::fmod(alas, 2.0L) != 0);
  return std::copysign(ylos ? alas + 1 : alas, arvo);
}
Reaali Katkaise(Reaali arvo) {
  return std::trunc(arvo);
}

// A number beyond the range of the extended real is refused rather than taken
// as infinity or zero.
std::optional<Reaali> TekstiLuvuksi(std::string_view teksti, TLukumuoto muoto) {
  const std::string c = CMuotoinenLuku(teksti, muoto.Desimaalierotin);
  if (c.empty()) return std::nullopt;
#ifdef _WIN32
  return CLuvuksi(c);
#else
  Reaali arvo = 0;
  const auto tulos = std::from_chars(c.data(), c.data() + c.size(), arvo);
  if (tulos.ec != std::errc() || tulos.ptr != c.data() + c.size()) return std::nullopt;
  return arvo;
#endif
}

std::int32_t TekstiKokonaisluvuksi(std::string_view teksti) {
  const auto virhe = [teksti] {
    return EMuunnosVirhe("'" + std::string(teksti) + "' ei ole kelvollinen kokonaisluku");
  };
  std::string_view loput = teksti;
  while (!loput.empty() && loput.front() == ' ') loput.remove_prefix(1);
  int kanta = 10;
  bool negatiivinen = false;
  if (!loput.empty() && loput.front() == '$') {
    kanta = 16;
    loput.remove_prefix(1);
  } else if (!loput.empty() && (loput.front() == '+' || loput.front() == '-')) {
    negatiivinen = loput.front() == '-';
    loput.remove_prefix(1);
  }
  if (loput.empty()) throw virhe();
  // The magnitude is gathered in 64 bits; the bound allows -2147483648.
  const std::int64_t raja =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negatiivinen ? 1 : 0);
  std::int64_t suuruus = 0;
  for (char merkki : loput) {
    const int numero = kanta == 16 ? HeksaNumero(merkki) : (OnNumero(merkki) ? merkki - '0' : -1);
    if (numero < 0) throw virhe();
    suuruus = suuruus * kanta + numero;
    if (suuruus > raja) throw virhe();
  }
  return static_cast<std::int32_t>(negatiivinen ? -suuruus : suuruus);
}

}  // namespace nopsa
