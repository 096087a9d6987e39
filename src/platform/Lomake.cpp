#include "platform/Lomake.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include "platform/Sovellus.h"
#include "platform/SpinKentta.h"

namespace nopsa {

namespace {

// Families close in shape and width to the ones the program names, for systems
// that lack them; the last one is on every Debian desktop.
QStringList Perheet(const QString& perhe) {
  if (perhe == QLatin1String("MS Sans Serif"))
    return {perhe,   "Microsoft Sans Serif", "Liberation Sans",
            "Arial", "Nimbus Sans",          "DejaVu Sans"};
  if (perhe == QLatin1String("Times New Roman"))
    return {perhe, "Liberation Serif", "Nimbus Roman", "DejaVu Serif"};
  if (perhe == QLatin1String("Arial"))
    return {perhe, "Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
  if (perhe == QLatin1String("Courier New"))
    return {perhe, "Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"};
  return {perhe, "DejaVu Sans"};
}

Qt::WindowFlags Kehysliput(TKehys kehys) {
  const Qt::WindowFlags otsikko =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  switch (kehys) {
    case keKiintea:
      return Qt::Window | otsikko | Qt::WindowCloseButtonHint;
    case keKiinteaPienennys:
      return Qt::Window | otsikko | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case keDialogi:
      return Qt::Dialog | otsikko | Qt::WindowCloseButtonHint;
    case keDialogiPienennys:
      return Qt::Dialog | otsikko | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case keMuutettava:
      return Qt::Window | otsikko | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    case keEiPainikkeita:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  return Qt::Window;
}

// Qt's edit boxes select their text only when the focus comes by Tab or an
// access key. The program's select it whenever the focus enters them, so that
// typing replaces the value shown ("0" and then "7" gives "7", not "07"); only a
// click keeps the caret where it was put. The return of the focus from a
// context menu is no entering either.
class TKokoValinta : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    auto* muokkain = qobject_cast<QLineEdit*>(kohde);
    switch (tapahtuma->type()) {
      case QEvent::FocusIn: {
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        if (syy == Qt::MouseFocusReason || syy == Qt::PopupFocusReason) break;
        if (auto* kentta = qobject_cast<QAbstractSpinBox*>(kohde)) kentta->selectAll();
        if (muokkain) ValitseKunFokusOnKerrottu(*muokkain);
        break;
      }
      case QEvent::KeyPress:
        // A key that comes first still replaces the text.
        if (muokkain && muokkain == valittava_) Valitse();
        break;
      case QEvent::FocusOut:
        if (muokkain == valittava_) valittava_ = nullptr;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Qt tells a screen reader of a selection at once, before the focus: Orca
  // then speaks it ahead of the box ("0 valittu") and again with the box
  // ("valittu"). Made just after the focus has been told, the selection is
  // already there when the reader asks about the box, and the selection told
  // is no change to it.
  void ValitseKunFokusOnKerrottu(QLineEdit& kentta) {
    valittava_ = &kentta;
    QTimer::singleShot(0, this, &TKokoValinta::Valitse);
  }
  void Valitse() {
    if (valittava_) valittava_->selectAll();
    valittava_ = nullptr;
  }

  QPointer<QLineEdit> valittava_;
};

// The push buttons press on Enter as well as on Space when they have the focus;
// a Qt button outside a QDialog takes only Space. Nothing here makes a window's
// button its default: Enter typed in a field still presses no button.
void AsetaTavat(QWidget& ikkuna) {
  for (auto* painike : ikkuna.findChildren<QPushButton*>()) painike->setAutoDefault(true);
  auto* valinta = new TKokoValinta(&ikkuna);
  for (auto* kentta : ikkuna.findChildren<QAbstractSpinBox*>()) kentta->installEventFilter(valinta);
  // A spin field's own line edit gets the focus only through the field.
  for (auto* kentta : ikkuna.findChildren<QLineEdit*>())
    if (!qobject_cast<QAbstractSpinBox*>(kentta->parent())) kentta->installEventFilter(valinta);
}

}  // namespace

QFont OletusFontti() {
  return Fontti("MS Sans Serif", 11);
}

QFont Fontti(const QString& perhe, int pikselit, bool lihava, bool kursiivi) {
  QFont fontti;
  fontti.setFamilies(Perheet(perhe));
  fontti.setPixelSize(pikselit);
  fontti.setBold(lihava);
  fontti.setItalic(kursiivi);
  return fontti;
}

TLomake::TLomake(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : QWidget(parent, Qt::Window), ohjelma_(ohjelma), ikkunat_(ikkunat) {
  setWindowTitle(SovelluksenOtsikko);
  setFont(OletusFontti());
  // Black text; a disabled control keeps its grey.
  QPalette paletti = palette();
  for (auto ryhma : {QPalette::Active, QPalette::Inactive})
    for (auto rooli : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      paletti.setColor(ryhma, rooli, Qt::black);
  setPalette(paletti);
}

void TLomake::Nayta() {
  // Qt leaves a minimised window minimised; it comes back as it was before,
  // maximised or not.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TLomake::Sulje() {
  close();
}

void TLomake::setVisible(bool nakyvissa) {
  // Centred before the first showing, so it never appears elsewhere first.
  if (nakyvissa && !keskitetty_ && isWindow()) {
    keskitetty_ = true;
    const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
    if (naytto) move(naytto->availableGeometry().center() - rect().center());
  }
  QWidget::setVisible(nakyvissa);
}

void TLomake::AsetaKehys(TKehys kehys, bool paalimmaisena) {
  Qt::WindowFlags liput = Kehysliput(kehys);
  if (paalimmaisena) liput |= Qt::WindowStaysOnTopHint;
  setWindowFlags(liput);
}

void TLomake::AsetaAsiakaskoko(int leveys, int korkeus) {
  setFixedSize(leveys, korkeus);
}

void TLomake::showEvent(QShowEvent* tapahtuma) {
  QWidget::showEvent(tapahtuma);
  // Qt sends a show event of its own (not spontaneous) only when a hidden
  // widget is made visible; the window system's ones come with de-minimising.
  if (!tapahtuma->spontaneous()) Suojattuna([this] { FormShow(); });
}

bool TLomake::event(QEvent* tapahtuma) {
  // Polished once, before the first showing, when the form has made every
  // control. Its spin fields take the program's decimal separator then.
  if (tapahtuma->type() == QEvent::Polish) {
    AsetaTavat(*this);
    for (auto* kentta : findChildren<TSpinKentta*>()) kentta->AsetaLukumuoto(ohjelma_.Lukumuoto);
  }
  const bool tulos = QWidget::event(tapahtuma);
  if (tapahtuma->type() == QEvent::WindowActivate) Suojattuna([this] { FormActivate(); });
  if (tapahtuma->type() == QEvent::WindowDeactivate) Suojattuna([this] { FormDeactivate(); });
  return tulos;
}

}  // namespace nopsa
