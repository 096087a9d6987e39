// The main window's rules: what each of its commands writes into the exercise
// state before the window of the chosen activity is shown, and how its width is
// split between the two button panels.
#pragma once

#include "engine/Global.h"

namespace nopsa {

// The drill: its set-up window relies on the series kind and the operation
// written here. The clock is left as it was; the drill's own start clears it.
void ValitseKertoTauluHarjoitus(THarjoitusTila& tila);

// The steadily harder series runs on the clock, 10 seconds a task until its
// start chooses the time by the operation.
void ValitseTVSarja(THarjoitusTila& tila);

// The self-defined series: the clock is off until its settings window turns it on.
void ValitseIMSarja(THarjoitusTila& tila);

// The left panel takes half of the window's outer width (frame included), cut
// toward zero, less one pixel; the right panel fills the rest.
int VasemmanPaneelinLeveys(int ulkoLeveys);

}  // namespace nopsa
