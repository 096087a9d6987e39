// The exercise state: the program's record, shared by every window for the
// whole run, and the records a series and a question are drawn on. Windows
// exchange data only through the program's record; only the two best lists
// ever reach a file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nopsa {

// The caption of every window (but the multiplication table) and of every box,
// and the start of each line the program writes on standard error.
inline constexpr char SovelluksenOtsikkoUtf8[] = "Nöpsä 1.7";

// One line on standard error: the title, then the UTF-8 text, whose line
// breaks may be the program's LF CR. It touches nothing of Qt, for the end
// that runs inside exit() when the display has gone, and for the engine's
// own word on what it did with a list.
void KerroVirhetulosteessaUtf8(std::string_view utf8);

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
  // Written at the end and released: the list takes nothing more.
  bool Vapautettu = false;
};

// The settings a series starts from, as the set-up windows leave them in the
// program's record. A series takes them whole at its start and runs on its own
// copy, so what the set-up windows write meanwhile reaches only the next one.
struct TSarjanAsetukset {
  TSarja Sarja = srEiValittu;
  std::uint8_t TehtavienMaara = 0;  // IM and drill: the number of tasks of the series
  std::uint8_t HarjoiteltavaTaulu = 0;
  std::uint8_t KerrottavanMaksimi = 0;
  TLajiTaulu<std::uint8_t> Numeroita{};  // IM digits 0..5; 0: operand not used
  TLajiTaulu<bool> Desimaali{};
  TLajiTaulu<bool> Miinus{};
  TLaskuLaji LaskuLaji = llEiValittu;
  bool KelloKaytossa = false;
  std::uint16_t VastausAika = 0;  // seconds per task
  bool AlleNollan = false;
};

// What the question generator draws into: the settings it draws by, and the
// question with its operands and texts. A series draws into its own; the IM
// settings window draws its sample into a scratch one.
struct TKysymysTila : TSarjanAsetukset {
  TKysymysTila() = default;
  explicit TKysymysTila(const TSarjanAsetukset& asetukset) : TSarjanAsetukset(asetukset) {}

  std::array<Reaali, Operandeja + 1> Luvut{};  // IM operands [1..5]
  Reaali Luku1 = 0;                            // TV and drill operands
  Reaali Luku2 = 0;
  std::string YhteenTeksti;  // expression texts, at most 100 characters
  std::string VahennysTeksti;
  std::string KertoTeksti;
  std::string JakoTeksti;
  std::string KysymysTeksti;        // question line, at most 150 characters
  std::int32_t TehtavanNumero = 0;  // in the TV series also the size of the numbers
};

// The running series: its settings, its question and how far it has come.
// Only the series writes it. In a TV series TehtavienMaara is the running
// count: 1 at the start, one more for each right answer, 0 after the wrong one
// (one byte: 255 + 1 gives 0, which ends the series).
struct TSarjanTila : TKysymysTila {
  using TKysymysTila::TKysymysTila;

  Reaali Vastaus = 0;
  std::int32_t Pisteet = 0;
  std::int32_t KuluneetSekunnit = 0;
};

// The program's record: the settings of the next series, whether a result
// may be recorded, and the two best lists. One for the whole run. It starts
// from the program's start values, the same at every start: the default
// digits of each operation, addition, no decimals, minus signs or results
// below zero, the clock off, no series kind chosen, both lists empty until
// they are loaded.
struct THarjoitusTila : TSarjanAsetukset {
  THarjoitusTila();

  bool SarjaAloitettu = false;  // a finished series may be offered to its best list
  bool IMParhaatMuuttunut = false;
  bool TVParhaatMuuttunut = false;
  TLista IMParhaat;  // LaskuA.dat
  TLista TVParhaat;  // LaskuB.dat
  TListanTiedosto IMLevylla;
  TListanTiedosto TVLevylla;
  std::string Nimi;  // last name entered (Windows-1252), never written to a file
};

// A member of the exercise state, as the two best lists' steps name their own.
template <class T>
using TTilanJasen = T THarjoitusTila::*;

// Loads the default digit counts: addition and subtraction 1, 1, 1, 0, 0;
// multiplication and division 1, 1, 0, 0, 0.
void OletusNumeroita(TSarjanAsetukset& asetukset);

// Luvut[1..5] := 0; Luku1 and Luku2 stay.
void NollaaLuvut(TKysymysTila& tila);

// The number of tasks that the IM and drill set-ups offer.
inline constexpr int TehtaviaVahintaan = 5;
inline constexpr int TehtaviaEnintaan = 100;

// The TV series' clock: the seconds of a task, by its operation.
inline constexpr std::uint16_t TVAikaYhteenJaVahennys = 10;
inline constexpr std::uint16_t TVAikaKertoJaJako = 20;
std::uint16_t TVVastausAika(TLaskuLaji laji);

// The kind of series and what comes with it, written by the main window's
// command and again by the set-up window's own start: each set-up window
// starts the kind it sets up, whatever another window chose in between.
// The steadily harder series runs on the clock, TVAikaYhteenJaVahennys a task
// until its start chooses the time by the operation.
void ValitseTVSarja(TSarjanAsetukset& asetukset);
// The self-defined series: the clock is off until its settings window turns it on.
void ValitseIMSarja(TSarjanAsetukset& asetukset);
// The drill: multiplication. The clock is left as it was; the drill's own
// start clears it.
void ValitseKertoTauluHarjoitus(TSarjanAsetukset& asetukset);

}  // namespace nopsa
