#include "platform/Ruudunlukija.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFrame>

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

// Asked for each class of an object from the most derived one up, before Qt's
// own widgets: a QLabel or a QTableWidget is answered by Qt at its own class
// and never reaches "QFrame" here.
QAccessibleInterface* Liittyma(const QString& luokka, QObject* olio) {
  if (auto* kuuluttaja = qobject_cast<TKuuluttaja*>(olio))
    return new TKuulutuksenLiittyma(*kuuluttaja);
  if (luokka == QLatin1String("QFrame") && olio->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(olio), QAccessible::Pane);
  return nullptr;
}

}  // namespace

void AsennaRuudunlukijalle() {
  [[maybe_unused]] static const bool asennettu = (QAccessible::installFactory(Liittyma), true);
}

TKuuluttaja::TKuuluttaja(QWidget& ikkuna) : QObject(&ikkuna), ikkuna_(ikkuna) {
  AsennaRuudunlukijalle();
}

void TKuuluttaja::Kuuluta(const QString& teksti) {
  if (teksti.isEmpty() || !ikkuna_.isActiveWindow()) return;
  teksti_ = teksti;
  // The name first: the screen reader then drops the name it kept and reads
  // the new one when the notification shows.
  QAccessibleEvent nimi(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nimi);
  QAccessibleEvent nakyviin(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&nakyviin);
}

}  // namespace nopsa
