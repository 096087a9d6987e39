// Every click of the tests: aimed where the control takes a click, the same on
// every machine whatever fonts it has. A check box or radio item is clicked on
// its mark, which any choice takes (the program's take their whole row, Qt's
// only the mark and the label, whose width the font decides); a spin field in
// its text, clear of its arrows; any other control in its middle. A test that
// means a place of its own names the point.
#pragma once

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPoint>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <optional>

namespace nopsa::testi {

inline QPoint NapsautusKohta(const QWidget* ohjain) {
  const bool ruutu = qobject_cast<const QCheckBox*>(ohjain);
  if (ruutu || qobject_cast<const QRadioButton*>(ohjain)) {
    QStyleOptionButton asetelma;
    asetelma.initFrom(ohjain);
    const auto merkki = ruutu ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    return ohjain->style()->subElementRect(merkki, &asetelma, ohjain).center();
  }
  if (qobject_cast<const QAbstractSpinBox*>(ohjain))
    if (const auto* teksti = ohjain->findChild<const QLineEdit*>())
      return teksti->geometry().center();
  return ohjain->rect().center();
}

inline void Napsauta(QWidget* ohjain, std::optional<QPoint> kohta = std::nullopt) {
  QTest::mouseClick(ohjain, Qt::LeftButton, {}, kohta.value_or(NapsautusKohta(ohjain)));
}

inline void Kaksoisnapsauta(QWidget* ohjain, std::optional<QPoint> kohta = std::nullopt) {
  QTest::mouseDClick(ohjain, Qt::LeftButton, {}, kohta.value_or(NapsautusKohta(ohjain)));
}

}  // namespace nopsa::testi
