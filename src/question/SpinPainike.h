// The up/down button pair beside the answer box.
//
// Pressing a half runs its signal once; holding the mouse button down repeats
// it, the first time after 400 ms and then every 100 ms, until the button is
// released. A click gives the keyboard focus to the control named with
// AsetaKohde (the answer box), so the user can go on typing. The pair itself is
// a tab stop: with the focus on it, Up and Down run the halves and the space bar
// runs the half used last (at first the upper one).
#pragma once

#include <QToolButton>
#include <QWidget>

namespace nopsa {

class TSpinPainike : public QWidget {
  Q_OBJECT

 public:
  static constexpr int EnsimmainenToisto = 400;  // ms before the first repeat
  static constexpr int Toistovali = 100;         // ms between the repeats

  explicit TSpinPainike(QWidget* parent = nullptr);

  // The control that takes the focus when a half is clicked.
  void AsetaKohde(QWidget* kohde) { kohde_ = kohde; }

 signals:
  void YlosNapsautettu();
  void AlasNapsautettu();

 protected:
  void keyPressEvent(QKeyEvent* tapahtuma) override;
  void focusInEvent(QFocusEvent* tapahtuma) override;
  void focusOutEvent(QFocusEvent* tapahtuma) override;
  void paintEvent(QPaintEvent* tapahtuma) override;

 private:
  QToolButton* TeePuolisko(Qt::ArrowType nuoli, const char* nimi);
  void Ylos();
  void Alas();

  QToolButton* ylos_;
  QToolButton* alas_;
  QWidget* kohde_ = nullptr;
  bool viimeksiYlos_ = true;
};

}  // namespace nopsa
