// The drill's settings as the "Jatka" button writes them into the exercise state.
#pragma once

#include <functional>

#include "engine/Global.h"
#include "engine/Satunnainen.h"

namespace nopsa {

// The tables practised, 1 to KertoTaulujaEnintaan, and the largest second
// factor, 1 to KerrottavaEnintaan.
inline constexpr int KertoTaulujaEnintaan = 10;
inline constexpr int KerrottavaEnintaan = 100;

// Reads one setting from its box; may raise a failure.
using TAsetuksenLuku = std::function<int()>;

// Marks the series as started and writes the drill's kind and operation
// (whatever another window chose since the main window opened the drill's),
// the table, the largest second factor and the number of tasks, then switches
// the clock off. A setting whose reading fails is replaced rather than
// stopping the drill: a random table, a random maximum, each within its range,
// or the fewest tasks.
void AsetaKertoSarja(THarjoitusTila& tila, TSatunnainen& satunnainen, const TAsetuksenLuku& taulu,
                     const TAsetuksenLuku& maksimi, const TAsetuksenLuku& maara);

}  // namespace nopsa
