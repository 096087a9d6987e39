#include "platform/Vihjeet.h"

#include <QEvent>

namespace nopsa {

namespace {

// Takes the hint events of one control, so that they reach neither its own
// hint nor, by Qt's passing of an unhandled hint event to the parent, an
// enclosing control's.
class TVihjeenEsto : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* tapahtuma) override {
    return tapahtuma->type() == QEvent::ToolTip;
  }
};

}  // namespace

void TVihjeKytkin::Lisaa(std::initializer_list<QWidget*> ohjaimet) {
  for (QWidget* ohjain : ohjaimet) Lisaa(ohjain, ohjain->toolTip());
}

void TVihjeKytkin::Lisaa(QWidget* ohjain, const QString& vihje) {
  vihjeet_.push_back({ohjain, vihje});
  Nayta(vihjeet_.back());
}

void TVihjeKytkin::Kytke(bool nakyvissa) {
  nakyvissa_ = nakyvissa;
  for (const TVihje& vihje : vihjeet_) Nayta(vihje);
}

void TVihjeKytkin::Nayta(const TVihje& vihje) const {
  // A control whose hint is off has none at all; every control under the
  // switch goes on and off together, so none falls back on an enclosing
  // control's hint that is on while its own is off.
  vihje.ohjain->setToolTip(nakyvissa_ ? vihje.teksti : QString());
}

void EstaVihje(QWidget& ohjain) {
  ohjain.installEventFilter(new TVihjeenEsto(&ohjain));
}

}  // namespace nopsa
