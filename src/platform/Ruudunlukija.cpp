#include "platform/Ruudunlukija.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>

namespace nopsa {

namespace {

// The notification as the screen reader sees it: a leaf of the window whose
// name is the text told last.
class TKuulutuksenLiittyma : public QAccessibleObject {
 public:
  explicit TKuulutuksenLiittyma(TKuuluttaja& kuuluttaja)
      : QAccessibleObject(&kuuluttaja), kuuluttaja_(kuuluttaja) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(kuuluttaja_.parent());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text laji) const override {
    return laji == QAccessible::Name ? kuuluttaja_.Teksti() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  TKuuluttaja& kuuluttaja_;
};

// The time gauge as a text, "Aikaa kulunut 40 prosenttia": a progress bar is
// spoken by Orca at every step, queued ahead of the next question. As a text
// it is read only when the pupil asks for it (flat review, the mouse). It
// keeps its value, which Qt's bridge needs for the steps it still passes on.
class TMittarinLiittyma : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TMittarinLiittyma(QProgressBar& mittari)
      : QAccessibleWidget(&mittari, QAccessible::StaticText), mittari_(mittari) {}

  void* interface_cast(QAccessible::InterfaceType laji) override {
    if (laji == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(laji);
  }
  QString text(QAccessible::Text laji) const override {
    if (laji != QAccessible::Name) return QAccessibleWidget::text(laji);
    return Puhuttava(mittari_.accessibleName() + ' ' + mittari_.text());
  }
  QVariant currentValue() const override { return mittari_.value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return mittari_.maximum(); }
  QVariant minimumValue() const override { return mittari_.minimum(); }
  QVariant minimumStepSize() const override { return 0; }

 private:
  QProgressBar& mittari_;
};

const char* const IkkunanLajiOminaisuus = "nopsaIkkunanLaji";

// Asked for each class of an object from the most derived one up, before Qt's
// own widgets: a QLabel or a QTableWidget is answered by Qt at its own class
// and never reaches "QFrame" here.
QAccessibleInterface* Liittyma(const QString& luokka, QObject* olio) {
  if (auto* kuuluttaja = qobject_cast<TKuuluttaja*>(olio))
    return new TKuulutuksenLiittyma(*kuuluttaja);
  if (!olio->isWidgetType()) return nullptr;
  auto* ohjain = static_cast<QWidget*>(olio);
  if (luokka == QLatin1String("QFrame")) return new QAccessibleWidget(ohjain, QAccessible::Pane);
  // Orca reads a radio button's group by the title that labels the button; a
  // group box presented as a panel too is read twice ("Laskulaji paneeli.
  // Laskulaji."). The title stays the buttons' label and the box's name.
  if (luokka == QLatin1String("QGroupBox") &&
      ohjain->findChild<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
    return new QAccessibleWidget(ohjain, QAccessible::Client);
  if (luokka == QLatin1String("QProgressBar"))
    return new TMittarinLiittyma(*static_cast<QProgressBar*>(ohjain));
  // A window of the program is a plain QWidget, which Qt would present as a
  // filler; the class name is asked before Qt's own "QWidget".
  const QVariant laji = ohjain->property(IkkunanLajiOminaisuus);
  if (ohjain->isWindow() && laji.isValid())
    return new QAccessibleWidget(
        ohjain, laji.toInt() == ilDialogi ? QAccessible::Dialog : QAccessible::Window);
  return nullptr;
}

}  // namespace

void AsennaRuudunlukijalle() {
  [[maybe_unused]] static const bool asennettu = (QAccessible::installFactory(Liittyma), true);
}

QString Puhuttava(const QString& teksti) {
  static const QRegularExpression kertaa(QStringLiteral("\\s*\\*\\s*"));
  static const QRegularExpression jaettuna(QStringLiteral("\\s*/\\s*"));
  static const QRegularExpression plus(QStringLiteral("(?<=\\d)\\s*\\+\\s*(?=[\\d-])"));
  // A minus sign or the operator: a "-" before a number, or alone between blanks.
  static const QRegularExpression miinus(QStringLiteral("(?<=^|\\s)-(?=\\s|\\d)"));
  static const QRegularExpression prosenttia(QStringLiteral("\\s*%"));
  static const QRegularExpression kaksoispiste(QStringLiteral(":(?=\\s|$)"));
  static const QRegularExpression ennenKysymysmerkkia(QStringLiteral("\\s+\\?"));
  static const QRegularExpression valit(QStringLiteral("\\s+"));
  // speech-dispatcher reads "1.7" as "1 .7", with a pause.
  static const QRegularExpression piste(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
  QString tulos = teksti;
  tulos.replace(kertaa, QStringLiteral(" kertaa "));
  tulos.replace(jaettuna, QStringLiteral(" jaettuna "));
  tulos.replace(plus, QStringLiteral(" plus "));
  tulos.replace(miinus, QStringLiteral("miinus "));
  tulos.replace(prosenttia, QStringLiteral(" prosenttia"));
  tulos.remove(kaksoispiste);
  tulos.replace(piste, QStringLiteral(" piste "));
  tulos.replace(ennenKysymysmerkkia, QStringLiteral("?"));
  tulos.replace(valit, QStringLiteral(" "));
  return tulos.trimmed();
}

void EsitaIkkunana(QWidget& ikkuna, const QString& nimi, TIkkunanLaji laji) {
  AsennaRuudunlukijalle();
  ikkuna.setProperty(IkkunanLajiOminaisuus, static_cast<int>(laji));
  ikkuna.setAccessibleName(Puhuttava(nimi));
}

void NimeaUiAutomaatiolle([[maybe_unused]] QWidget& ohjain, [[maybe_unused]] const QString& nimi) {
#ifdef Q_OS_WIN
  ohjain.setAccessibleName(Puhuttava(nimi));
#endif
}

void IlmanKuvausta(QWidget& ohjain) {
  ohjain.setAccessibleDescription(QStringLiteral(" "));
}

void ValitseHiljaa(QLineEdit& kentta) {
  // While a handler of its own is installed, Qt hands every event to it and
  // none to the platform's bridge; the one before it is put back.
  const QAccessible::UpdateHandler aiempi =
      QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  kentta.selectAll();
  QAccessible::installUpdateHandler(aiempi);
}

TKuuluttaja::TKuuluttaja(QWidget& ikkuna) : QObject(&ikkuna), ikkuna_(ikkuna) {
  AsennaRuudunlukijalle();
}

void TKuuluttaja::Kuuluta(const QString& teksti) {
  if (teksti.isEmpty() || !ikkuna_.isActiveWindow()) return;
  teksti_ = Puhuttava(teksti);
  // The name first: the screen reader then drops the name it kept and reads
  // the new one when the notification shows. It is hidden before it shows
  // again, so that the same text told twice is a change the accessibility
  // bus passes on.
  QAccessibleEvent nimi(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nimi);
  QAccessibleEvent piiloon(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&piiloon);
  QAccessibleEvent nakyviin(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&nakyviin);
#ifdef Q_OS_WIN
  // Qt's UI Automation bridge passes neither a name change nor a shown
  // notification on. Up to Qt 6.7 it raises a text value change as a UI
  // Automation notification, which Windows screen readers speak as it comes,
  // as they speak a calculator's result; from 6.8 on it raises an
  // announcement so, and a value change no more. On Linux either would be a
  // second message.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent ilmoitus(this, teksti_);
  ilmoitus.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&ilmoitus);
#else
  QAccessibleValueChangeEvent arvo(this, teksti_);
  QAccessible::updateAccessibility(&arvo);
#endif
#endif
}

}  // namespace nopsa
