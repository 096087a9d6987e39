// The number texts and conversions that every part of the program shares.
// One function each, so a rule never formats or rounds a number in its own way.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Global.h"

namespace nopsa {

// A text that should be a number and is not; the windows report it.
class EMuunnosVirhe : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How numbers are written for the user: the decimal separator of the user's
// locale. The program keeps one in its record (TOhjelma::Lukumuoto), taken
// from the locale at start; every text of a number and every answer read
// takes it.
struct TLukumuoto {
  char Desimaalierotin = '.';
};

// General text: up to 15 significant digits, no trailing zeros, the locale's
// separator; whole numbers as plain integers ("57", "-7"), negative zero as "0".
// Only a magnitude from 1E15 up or below 1E-5 takes an exponent ("1E15", "1,5E-6").
// Infinities and NaN read "INF", "-INF" and "NAN".
std::string YleinenTeksti(Reaali arvo, TLukumuoto muoto);

// Format 0 / format 0.0 (also the generator's "0.0" pattern): the nearest whole
// number or tenth, halves away from zero judged on the 18-significant-digit
// decimal form, a leading minus for a negative value (so -0.1 in format 0 is "-0").
// A magnitude from 1E18 up, which has no units left in that form, and the
// infinities and NaN are written in the general text.
std::string Muoto0(Reaali arvo, TLukumuoto muoto);
std::string Muoto00(Reaali arvo, TLukumuoto muoto);

// The nearest integer, an exact half going to the even neighbour.
Reaali Lahin(Reaali arvo);
// Truncation toward zero.
Reaali Katkaise(Reaali arvo);

// The answer conversion: optional blanks (spaces, tabs) around, an optional sign,
// digits with at most one locale separator (".5" and "5." are numbers), an
// optional exponent with its digits; anything else gives no value, and so does
// a number beyond the range of the extended real ("1e5000", "1e-5000"). The
// process C locale plays no part.
std::optional<Reaali> TekstiLuvuksi(std::string_view teksti, TLukumuoto muoto);

// The stored-score conversion: leading spaces, then an optional sign and decimal
// digits, or "$" and hexadecimal digits, within the signed 32-bit range.
// Anything else raises EMuunnosVirhe, "'abc' ei ole kelvollinen kokonaisluku".
std::int32_t TekstiKokonaisluvuksi(std::string_view teksti);

}  // namespace nopsa
