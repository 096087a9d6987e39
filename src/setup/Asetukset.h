// The rules of the IM settings window that need no window: the settings check
// that corrects the digit counts of one operation before a sample or a series,
// and the choice of the sample text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Global.h"
#include "engine/Numerot.h"
#include "engine/Satunnainen.h"

namespace nopsa {

// The five digit fields of the operand table, operand 1 at [0].
using TNumeroRivi = std::array<std::uint8_t, Operandeja>;

// One correction of a settings check: the digit fields as the rule left them,
// and the rule's message (UTF-8, line breaks as LF CR).
struct TAsetusKorjaus {
  TNumeroRivi Rivi{};
  std::string Viesti;
};

// The outcome of a settings check: the corrections in the order the rules made
// them, each shown and told before the next, and the digit fields at the end.
struct TAsetusTarkistus {
  TNumeroRivi Rivi{};
  std::vector<TAsetusKorjaus> Korjaukset;
};

// The settings check of the sample button, for the row of one operation. The
// window writes the corrected row into its fields and stores it; nothing here
// touches the exercise state, so each rule sees the row the one before it left.
TAsetusTarkistus TarkistaAsetukset(TLaskuLaji laji, bool alleNollan, TNumeroRivi rivi);

// Decimals are offered only in addition and subtraction.
bool DesimaalitSallittu(TLaskuLaji laji);

// Draws a sample question of the operation from the stored settings, exactly as
// a question of a series of the current Sarja, and gives its
// expression text. It is drawn on a scratch record: nothing a series reads
// changes.
std::string UusiMalli(const TSarjanAsetukset& asetukset, TSatunnainen& satunnainen,
                      TLukumuoto muoto, TLaskuLaji laji);

}  // namespace nopsa
