// The exercise state: one record shared by every window for the whole run.
// Windows exchange data only through it; only the two best lists ever reach a file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nopsa {

// Numbers of questions and answers are 80-bit extended reals on x86-64.
using Reaali = long double;

enum TSarja : std::uint8_t {
  srEiValittu = 0,  // only at start-up, before any series kind is chosen
  srTV = 1,         // "Tasaisesti vaikeutuvat": steadily harder
  srIM = 2,         // "Itse määriteltävät": self-defined
  srKerto = 3,      // multiplication drill
};

enum TLaskuLaji : std::uint8_t {
  llEiValittu = 0,  // only before start-up has finished
  llYhteen = 1,
  llVahennys = 2,
  llKerto = 3,
  llJako = 4,
};

inline constexpr int LaskuLajeja = 4;
inline constexpr int Operandeja = 5;

// Tables indexed [operation 1..4][operand 1..5], as the rules are written;
// row 0 and column 0 are never used.
template <typename T>
using TLajiTaulu = std::array<std::array<T, Operandeja + 1>, LaskuLajeja + 1>;

// A best list: 200 lines of Windows-1252 text, a name line and a score line per entry.
using TLista = std::vector<std::string>;

// What this run knows of a best list's file. Another copy of the program may
// record results into the same file meanwhile: at the end, a file that no
// longer holds the bytes known here takes this run's entries in, instead of
// being written over.
struct TListanTiedosto {
  std::optional<std::string> Tavut;  // as loaded or last written; none: never known
  TLista Kirjatut;  // the entries recorded in this run, oldest first: name line, score line
};

struct THarjoitusTila {
  TSarja Sarja = srEiValittu;
  bool SarjaAloitettu = false;  // a finished series may be offered to its best list
  bool IMParhaatMuuttunut = false;
  bool TVParhaatMuuttunut = false;
  std::uint8_t TehtavienMaara = 0;  // one byte: 255 + 1 gives 0, the TV series relies on it
  std::uint8_t HarjoiteltavaTaulu = 0;
  std::uint8_t KerrottavanMaksimi = 0;
  TLajiTaulu<std::uint8_t> Numeroita{};  // IM digits 0..5; 0: operand not used
  TLajiTaulu<bool> Desimaali{};
  TLajiTaulu<bool> Miinus{};
  std::array<Reaali, Operandeja + 1> Luvut{};  // IM operands [1..5]
  Reaali Luku1 = 0;                            // TV and drill operands
  Reaali Luku2 = 0;
  std::string YhteenTeksti;  // expression texts, at most 100 characters
  std::string VahennysTeksti;
  std::string KertoTeksti;
  std::string JakoTeksti;
  std::string KysymysTeksti;  // question line, at most 150 characters
  std::int32_t TehtavanNumero = 0;
  Reaali Vastaus = 0;
  std::int32_t Pisteet = 0;
  TLaskuLaji LaskuLaji = llEiValittu;
  bool KelloKaytossa = false;
  std::int32_t KuluneetSekunnit = 0;
  std::uint16_t VastausAika = 0;  // seconds per task
  TLista IMParhaat;               // LaskuA.dat
  TLista TVParhaat;               // LaskuB.dat
  TListanTiedosto IMLevylla;
  TListanTiedosto TVLevylla;
  std::string Nimi;  // last name entered (Windows-1252), never written to a file
  bool AlleNollan = false;
};

// Loads the default digit counts: addition and subtraction 1, 1, 1, 0, 0;
// multiplication and division 1, 1, 0, 0, 0.
void OletusNumeroita(THarjoitusTila& tila);

// Clears the clock flag and the elapsed seconds; VastausAika stays.
void NollaaKello(THarjoitusTila& tila);

// Luvut[1..5] := 0; Luku1 and Luku2 stay.
void NollaaLuvut(THarjoitusTila& tila);

}  // namespace nopsa
