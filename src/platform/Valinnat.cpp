/*
 * Both controls test a press against their whole rectangle, not the label's extent.
 */
#include "platform/Valinnat.h"

namespace nopsa {

bool TValintaNappi::hitButton(const QPoint& kohta) const {
  return rect().contains(kohta);
}

bool TValintaRuutu::hitButton(const QPoint& kohta) const {
  return rect().contains(kohta);
}

}  // namespace nopsa
