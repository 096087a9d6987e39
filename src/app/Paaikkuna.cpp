#include "app/Paaikkuna.h"

namespace nopsa {

int VasemmanPaneelinLeveys(int ulkoLeveys) {
  return ulkoLeveys / 2 - 1;  // integer division cuts toward zero, as trunc(W * 0.5) does
}

}  // namespace nopsa
