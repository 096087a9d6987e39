#include "platform/SpinKentta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "engine/Numerot.h"

namespace nopsa {

namespace {

// The integer a text holds: an optional sign and decimal digits, nothing else.
// A value beyond every int bound is held at a bound of its own, so that however
// many digits it has it still reads as the nearest bound of the range.
std::optional<long long> Kokonaisluku(const QString& teksti) {
  const bool negatiivinen = teksti.startsWith(u'-');
  qsizetype kohta = (negatiivinen || teksti.startsWith(u'+')) ? 1 : 0;
  if (kohta == teksti.size()) return std::nullopt;
  constexpr long long Katto = 1'000'000'000'000LL;
  long long suuruus = 0;
  for (; kohta < teksti.size(); ++kohta) {
    const char16_t merkki = teksti[kohta].unicode();
    if (merkki < u'0' || merkki > u'9') return std::nullopt;
    suuruus = std::min(Katto, suuruus * 10 + (merkki - u'0'));
  }
  return negatiivinen ? -suuruus : suuruus;
}

bool SallittuMerkki(QChar merkki, TLukumuoto muoto) {
  const char16_t koodi = merkki.unicode();
  return (koodi >= u'0' && koodi <= u'9') || koodi == u'+' || koodi == u'-' ||
         merkki == QChar::fromLatin1(muoto.Desimaalierotin);
}

// Enter, and any printable character but the allowed ones, is refused. Control
// characters belong to editing keys (backspace, Esc, Ctrl+C ...), and a key with
// Ctrl or Alt held is a command, not typing.
bool Hylattava(const QKeyEvent& nappain, TLukumuoto muoto) {
  if (nappain.key() == Qt::Key_Return || nappain.key() == Qt::Key_Enter) return true;
  if (nappain.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const QString teksti = nappain.text();
  return std::any_of(teksti.begin(), teksti.end(), [muoto](QChar merkki) {
    return merkki.unicode() >= 0x20 && merkki.unicode() != 0x7f && !SallittuMerkki(merkki, muoto);
  });
}

}  // namespace

TSpinKentta::TSpinKentta(QWidget* parent) : QAbstractSpinBox(parent) {
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinKentta::TekstiMuuttui);
  AsetaArvo(0);
}

int TSpinKentta::Arvo() const {
  const auto luku = Kokonaisluku(Teksti());
  return luku ? Rajaa(*luku) : minimi_;
}

void TSpinKentta::AsetaArvo(int arvo) {
  AsetaTeksti(QString::number(Rajaa(arvo)));
}

int TSpinKentta::Rajaa(long long arvo) const {
  return static_cast<int>(std::clamp<long long>(arvo, minimi_, maksimi_));
}

QString TSpinKentta::Teksti() const {
  return lineEdit()->text();
}

void TSpinKentta::AsetaTeksti(const QString& teksti) {
  lineEdit()->setText(teksti);
}

void TSpinKentta::AsetaRajat(int minimi, int maksimi) {
  minimi_ = minimi;
  maksimi_ = std::max(minimi, maksimi);
}

void TSpinKentta::setMinimum(int minimi) {
  AsetaRajat(minimi, std::max(minimi, maksimi_));
}

void TSpinKentta::setMaximum(int maksimi) {
  AsetaRajat(std::min(minimi_, maksimi), maksimi);
}

void TSpinKentta::stepBy(int askeleet) {
  AsetaArvo(Rajaa(static_cast<long long>(Arvo()) + askeleet));
}

QValidator::State TSpinKentta::validate(QString& teksti, int&) const {
  // Pasted text obeys the typing rule; every text made of the allowed
  // characters is kept as it is, whatever it reads as.
  const bool sallittu = std::all_of(teksti.begin(), teksti.end(), [this](QChar merkki) {
    return SallittuMerkki(merkki, muoto_);
  });
  return sallittu ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled TSpinKentta::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void TSpinKentta::keyPressEvent(QKeyEvent* tapahtuma) {
  if (Hylattava(*tapahtuma, muoto_)) {
    QApplication::beep();
    emit Hylatty();
    tapahtuma->accept();
    return;
  }
  // The field steps only by 1; page keys are left to the window.
  if (tapahtuma->key() == Qt::Key_PageUp || tapahtuma->key() == Qt::Key_PageDown) {
    tapahtuma->ignore();
    return;
  }
  QAbstractSpinBox::keyPressEvent(tapahtuma);
}

void TSpinKentta::focusOutEvent(QFocusEvent* tapahtuma) {
  const auto luku = Kokonaisluku(Teksti());
  if (luku && Rajaa(*luku) != *luku) AsetaArvo(Rajaa(*luku));
  QAbstractSpinBox::focusOutEvent(tapahtuma);
}

}  // namespace nopsa
