// The question generator: draws the next question into the exercise state and
// defines its correct answer.
#pragma once

#include "engine/Global.h"
#include "engine/Numerot.h"
#include "engine/Satunnainen.h"

namespace nopsa {

// Draws a new question for the current LaskuLaji and Sarja: the operands, the
// expression text of that operation and the question line. Changes nothing for a
// LaskuLaji outside 1..4. Always returns promptly with a complete question. The
// numbers are written with the separator of muoto.
void UusiKysymys(TKysymysTila& tila, TSatunnainen& r, TLukumuoto muoto);

// The correct answer of the question now held in the state, asked under the same
// Sarja and LaskuLaji as the question was drawn. An IM subtraction counts from
// its first operand in use. May write 1 into IM operands that hold 0 for
// multiplication and division.
Reaali OikeaVastaus(TKysymysTila& tila);

// True exactly for an IM series whose operation has a decimal operand.
bool OnkoDesimaaleja(const TSarjanAsetukset& tila, TSarja sarja, TLaskuLaji laji);

// 0.1 .. 0.9 from one draw R(9).
Reaali SatunnainenKymmenys(TSatunnainen& r);

}  // namespace nopsa
