// A paint box: a surface its window draws on at every paint.
#pragma once

#include <QPainter>
#include <QWidget>

namespace nopsa {

class TPiirtoLaatikko : public QWidget {
  Q_OBJECT

 public:
  explicit TPiirtoLaatikko(QWidget* parent = nullptr) : QWidget(parent) {}

 signals:
  // Emitted on every paint; the painter draws on the box until the slot returns.
  void Piirra(QPainter& piirtaja);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter piirtaja(this);
    emit Piirra(piirtaja);
  }
};

}  // namespace nopsa
