/*
 * Opens the message box and the name query and shows a window modally, holding the caller in a
 * local event loop until the user is done. The two boxes are dialogs on the stack run by exec(); a
 * window of the program is a plain QWidget without one, so its modal run is put together from a
 * QEventLoop and an event filter that ends it. All three entry points ask OhjelmaLoppuu() first
 * and open nothing once it is true.
 */
#include "platform/QtDialogit.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Lomake.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"

namespace nopsa {

namespace {

constexpr int NimenPituusEnintaan = 255;

// Ends a local event loop when the watched window is hidden.
class TPiilotuksenVahti : public QObject {
 public:
  // Keeps references only, so the window and the loop must both outlive this object.
  TPiilotuksenVahti(QWidget& ikkuna, QEventLoop& silmukka) : ikkuna_(ikkuna), silmukka_(silmukka) {
    ikkuna_.installEventFilter(this);
  }
  ~TPiilotuksenVahti() override { ikkuna_.removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::Hide) silmukka_.quit();
    // The event is only watched: false lets the window handle it as usual.
    return false;
  }

 private:
  QWidget& ikkuna_;
  QEventLoop& silmukka_;
};

// The modal query "Pääsit parhaiden listalle, kirjoita nimesi:".
class TNimiKysely : public QDialog {
 public:
  explicit TNimiKysely(const QString& oletus) {
    setWindowTitle(SovelluksenOtsikko);
    setFont(OletusFontti());
    auto* kehote = new QLabel(QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"));
    kentta_ = new QLineEdit;
    kentta_->setObjectName(NimiKyselynKentta);
    kentta_->setMaxLength(NimenPituusEnintaan);
    kentta_->setText(oletus);
    // Must follow setText(), which clears any selection; typing then replaces the default.
    kentta_->selectAll();
    kehote->setBuddy(kentta_);
    // A screen reader reads the prompt with the field, without its colon.
    kehote->setAccessibleName(Puhuttava(kehote->text()));
    setAccessibleName(Puhuttava(windowTitle()));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(NimiKyselynOK);
    ok->setDefault(true);
    auto* peruuta = new QPushButton(QStringLiteral("Cancel"));
    peruuta->setObjectName(NimiKyselynCancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(peruuta, &QPushButton::clicked, this, &QDialog::reject);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(ok);
    painikkeet->addWidget(peruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(kehote);
    asettelu->addWidget(kentta_);
    asettelu->addLayout(painikkeet);
    // The larger of each dimension wins: a hint of 280x90 becomes 320x90, while 400x90 stays.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
  }

  QString Nimi() const { return kentta_->text(); }

 private:
  QLineEdit* kentta_;
};

}  // namespace

void TQtDialogit::Viesti(const std::string& teksti) {
  if (OhjelmaLoppuu()) return KerroVirhetulosteessa(Naytettava(teksti));
  QMessageBox laatikko;
  laatikko.setWindowTitle(SovelluksenOtsikko);
  laatikko.setAccessibleName(Puhuttava(SovelluksenOtsikko));
  laatikko.setIcon(QMessageBox::NoIcon);
  // Without this Qt guesses the format, and a text that looks like HTML would lose its tags.
  laatikko.setTextFormat(Qt::PlainText);
  laatikko.setText(Naytettava(teksti));
  laatikko.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  laatikko.exec();
}

std::optional<std::string> TQtDialogit::KysyNimi(const std::string& oletus) {
  // Nobody is left to answer: the query counts as refused, as a query that
  // was open when the end came does.
  if (OhjelmaLoppuu()) return std::nullopt;
  TNimiKysely kysely(Cp1252sta(oletus));
  // No value means refused; OK on an emptied field still returns a value.
  if (kysely.exec() != QDialog::Accepted) return std::nullopt;
  return Cp1252ksi(kysely.Nimi());
}

void TQtDialogit::NaytaModaalisti(QWidget& ikkuna) {
  if (OhjelmaLoppuu()) return;
  // Returns at once here, without waiting for the window to be hidden.
  if (ikkuna.isVisible()) {
    ikkuna.raise();
    ikkuna.activateWindow();
    return;
  }
  // Set before show(), since Qt ignores a change of modality on a visible window until it is shown
  // anew.
  ikkuna.setWindowModality(Qt::ApplicationModal);
  QEventLoop silmukka;
  {
    // Watches from before show(); a quit() sent before exec() is lost, hence the visibility check
    // below.
    TPiilotuksenVahti vahti(ikkuna, silmukka);
    ikkuna.show();
    ikkuna.raise();
    ikkuna.activateWindow();
    // A window that hid itself while being shown needs no loop.
    if (ikkuna.isVisible()) silmukka.exec(QEventLoop::DialogExec);
  }
  ikkuna.setWindowModality(Qt::NonModal);
}

}  // namespace nopsa
