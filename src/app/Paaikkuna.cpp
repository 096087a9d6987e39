#include "app/Paaikkuna.h"

namespace nopsa {

void ValitseKertoTauluHarjoitus(THarjoitusTila& tila) {
  tila.Sarja = srKerto;
  tila.LaskuLaji = llKerto;
}

void ValitseTVSarja(THarjoitusTila& tila) {
  tila.Sarja = srTV;
  tila.KelloKaytossa = true;
  tila.VastausAika = 10;
}

void ValitseIMSarja(THarjoitusTila& tila) {
  tila.KelloKaytossa = false;
  tila.Sarja = srIM;
}

int VasemmanPaneelinLeveys(int ulkoLeveys) {
  return ulkoLeveys / 2 - 1;  // integer division cuts toward zero, as trunc(W * 0.5) does
}

}  // namespace nopsa
