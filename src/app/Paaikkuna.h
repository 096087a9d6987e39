// The main window's rule of how its width is split between the two button
// panels.
#pragma once

namespace nopsa {

// The left panel takes half of the window's outer width (frame included), cut
// toward zero, less one pixel; the right panel fills the rest.
int VasemmanPaneelinLeveys(int ulkoLeveys);

}  // namespace nopsa
