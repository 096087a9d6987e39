#include "question/SpinPainike.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace nopsa {

TSpinPainike::TSpinPainike(QWidget* parent)
    : QWidget(parent),
      ylos_(TeePuolisko(Qt::UpArrow, "YlaPuolisko")),
      alas_(TeePuolisko(Qt::DownArrow, "AlaPuolisko")) {
  // Found by name when a screen reader walks the window; neither half takes
  // the focus, so neither is spoken as the pupil moves with Tab.
  ylos_->setAccessibleName(QStringLiteral("Ylös"));
  alas_->setAccessibleName(QStringLiteral("Alas"));
  // Reached by Tab only: a click leaves the focus where AsetaKohde says.
  setFocusPolicy(Qt::TabFocus);
  auto* asettelu = new QVBoxLayout(this);
  // A margin of one pixel leaves room for the focus frame.
  asettelu->setContentsMargins(1, 1, 1, 1);
  asettelu->setSpacing(0);
  asettelu->addWidget(ylos_);
  asettelu->addWidget(alas_);
  // The repeats come as further presses, so each press and each repeat runs
  // the half once and the release runs nothing.
  connect(ylos_, &QToolButton::pressed, this, &TSpinPainike::Ylos);
  connect(alas_, &QToolButton::pressed, this, &TSpinPainike::Alas);
}

QToolButton* TSpinPainike::TeePuolisko(Qt::ArrowType nuoli, const char* nimi) {
  auto* puolisko = new QToolButton(this);
  puolisko->setObjectName(QString::fromLatin1(nimi));
  puolisko->setArrowType(nuoli);
  puolisko->setFocusPolicy(Qt::NoFocus);
  puolisko->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  puolisko->setAutoRepeat(true);
  puolisko->setAutoRepeatDelay(EnsimmainenToisto);
  puolisko->setAutoRepeatInterval(Toistovali);
  return puolisko;
}

void TSpinPainike::Ylos() {
  viimeksiYlos_ = true;
  if (kohde_ && ylos_->isDown()) kohde_->setFocus(Qt::MouseFocusReason);
  emit YlosNapsautettu();
}

void TSpinPainike::Alas() {
  viimeksiYlos_ = false;
  if (kohde_ && alas_->isDown()) kohde_->setFocus(Qt::MouseFocusReason);
  emit AlasNapsautettu();
}

void TSpinPainike::keyPressEvent(QKeyEvent* tapahtuma) {
  switch (tapahtuma->key()) {
    case Qt::Key_Up:
      Ylos();
      break;
    case Qt::Key_Down:
      Alas();
      break;
    case Qt::Key_Space:
      viimeksiYlos_ ? Ylos() : Alas();
      break;
    default:
      QWidget::keyPressEvent(tapahtuma);
  }
}

void TSpinPainike::focusInEvent(QFocusEvent* tapahtuma) {
  QWidget::focusInEvent(tapahtuma);
  update();
}

void TSpinPainike::focusOutEvent(QFocusEvent* tapahtuma) {
  QWidget::focusOutEvent(tapahtuma);
  update();
}

void TSpinPainike::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter maalari(this);
  QStyleOptionFocusRect vaihtoehdot;
  vaihtoehdot.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &vaihtoehdot, &maalari, this);
}

}  // namespace nopsa
