// What the window tests of the set-up windows share: one run of the program in
// a temporary list folder, with recorded dialogs and a repeatable random source,
// and small helpers that drive controls by their names.
#pragma once

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <memory>

#include "KirjaavaSovellus.h"
#include "Kuvakaappaus.h"
#include "ListaViestit.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "OhjelmanAjo.h"
#include "SkriptattuSatunnainen.h"
#include "Tavut.h"
#include "platform/SpinKentta.h"

namespace nopsa::testi {

// One run of the set-up windows' tests with the windows chosen. Draws from a
// fixed series, so a run repeats; the random source's kysytyt counts them, so
// a test can tell whether a sample was drawn at a given moment.
inline std::unique_ptr<TOhjelmanAjo> UusiAjo() {
  return std::make_unique<TOhjelmanAjo>(TSkriptattuSatunnainen::Siemenesta(20240601u));
}

// Typing into a field as the user does: focus, select all, type.
inline void Kirjoita(QWidget* kentta, const QString& teksti) {
  Napsauta(kentta);
  QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(kentta, teksti);
}

// The text of the best results window's cell at row r (0 the header row,
// 1 ... 100 the entries) and column c (0 the rank, 1 the name, 2 the score).
inline QString Solu(const QWidget& tulokset, int r, int c) {
  const auto* grid = tulokset.findChild<const QTableWidget*>(QStringLiteral("StringGrid1"));
  if (!grid) return QString();
  const QTableWidgetItem* solu = r == 0 ? grid->horizontalHeaderItem(c) : grid->item(r - 1, c);
  return solu ? solu->text() : QString();
}

}  // namespace nopsa::testi
