// The real message box, name query and modal showing, each driven once as a
// user would.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "ModaalinenApu.h"
#include "Napsautus.h"
#include "QtDialogiTallentaja.h"
#include "platform/Ikkunat.h"
#include "platform/QtDialogit.h"
#include "platform/Sovellus.h"

using nopsa::testi::KunModaalinenAukeaa;
using nopsa::testi::KunViestiLaatikkoAukeaa;
using nopsa::testi::TNahtyLaatikko;

// Data rows and QFETCH carry values in a QVariant, so the type has to be known to Qt's meta-type
// system. The macro must stand outside all namespaces and before the first use as a column.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Types text that QTest::keyClicks cannot (it takes ASCII only).
void Kirjoita(QWidget* kohde, const QString& teksti) {
  // Qt::Key_unknown leaves the character itself as the sole content of the key event. The loop
  // goes by UTF-16 units, so a character outside the basic plane would arrive as two events. An
  // empty text sends nothing, which leaves the field and its selection untouched.
  for (QChar merkki : teksti)
    QTest::sendKeyEvent(QTest::Click, kohde, Qt::Key_unknown, QString(merkki), Qt::NoModifier);
}

// The rows store these as int, which needs no meta-type of its own.
enum TVastaus { vaEnter, vaOK, vaEsc, vaCancel, vaSulje };

}  // namespace

class QtDialogitTest : public QObject {
  Q_OBJECT

 private slots:
  void viesti();
  void nimiKysely_data();
  void nimiKysely();
  void modaalinenIkkuna();
  void modaalinenNayttoRekisterinKautta();
};

void QtDialogitTest::viesti() {
  TNahtyLaatikko nahty;
  // Scheduled before the box is opened, because Viesti does not return until the box has been
  // closed.
  KunViestiLaatikkoAukeaa(
      nahty, [](QMessageBox& laatikko) { nopsa::testi::Napsauta(laatikko.buttons().value(0)); });
  nopsa::TQtDialogit dialogit;
  // The two stored "\n\r" pairs must come out as two plain line feeds, and the tags must reach the
  // box's text unchanged.
  dialogit.Viesti("Laskuissa on käytettävä vähintään kahta lukua.\n\r\n\r<b>Nöpsä</b> vaihtoi.");

  QVERIFY(nahty.viestiLaatikko);
  QCOMPARE(nahty.otsikko, QString("Nöpsä 1.7"));
  QCOMPARE(nahty.kuvake, QMessageBox::NoIcon);
  QCOMPARE(nahty.teksti,
           QString("Laskuissa on käytettävä vähintään kahta lukua.\n\n<b>Nöpsä</b> vaihtoi."));
  QCOMPARE(nahty.painikkeet, QStringList{"OK"});
}

void QtDialogitTest::nimiKysely_data() {
  QTest::addColumn<int>("vastaus");
  QTest::addColumn<QString>("kirjoitettu");
  QTest::addColumn<std::optional<std::string>>("tulos");

  // Typing replaces the selected default. In code page 1252 Å is C5 and € is 80; Ж has no place
  // there and becomes a question mark.
  QTest::addRow("typed over the selection, Enter")
      << int(vaEnter) << "Åsa€Ж" << std::optional<std::string>("\xC5sa\x80?");
  // Nothing is typed here, so the default comes back as the same bytes that were passed in.
  QTest::addRow("default kept, OK") << int(vaOK) << "" << std::optional<std::string>("\xC4ij\xE4");
  // A refusal gives an empty optional even though a name had been typed.
  QTest::addRow("Esc") << int(vaEsc) << "Åsa" << std::optional<std::string>();
  QTest::addRow("Cancel") << int(vaCancel) << "" << std::optional<std::string>();
  QTest::addRow("close box") << int(vaSulje) << "" << std::optional<std::string>();
}

void QtDialogitTest::nimiKysely() {
  QFETCH(int, vastaus);
  QFETCH(QString, kirjoitettu);
  QFETCH(std::optional<std::string>, tulos);

  QString otsikko, kehote, oletus, valittu, ok, cancel;
  int pituus = 0;
  // Runs inside KysyNimi's event loop, while the captured locals are still alive. The texts are
  // copied before anything is typed, since typing overwrites both the default and its selection.
  KunModaalinenAukeaa([&](QWidget& ikkuna) {
    auto* kentta = ikkuna.findChild<QLineEdit*>(nopsa::NimiKyselynKentta);
    auto* okPainike = ikkuna.findChild<QPushButton*>(nopsa::NimiKyselynOK);
    auto* cancelPainike = ikkuna.findChild<QPushButton*>(nopsa::NimiKyselynCancel);
    auto* otsake = ikkuna.findChild<QLabel*>();
    // A missing part closes the query so that KysyNimi can return. The copies then stay blank, and
    // the comparisons after the call fail, also in the rows that expect a refusal.
    if (!kentta || !okPainike || !cancelPainike || !otsake) {
      ikkuna.close();
      return;
    }
    otsikko = ikkuna.windowTitle();
    kehote = otsake->text();
    oletus = kentta->text();
    valittu = kentta->selectedText();
    pituus = kentta->maxLength();
    ok = okPainike->text();
    cancel = cancelPainike->text();

    Kirjoita(kentta, kirjoitettu);
    switch (vastaus) {
      case vaEnter:
        QTest::keyClick(kentta, Qt::Key_Return);
        break;
      case vaOK:
        nopsa::testi::Napsauta(okPainike);
        break;
      case vaEsc:
        QTest::keyClick(kentta, Qt::Key_Escape);
        break;
      case vaCancel:
        nopsa::testi::Napsauta(cancelPainike);
        break;
      case vaSulje:
        ikkuna.close();
        break;
    }
  });
  nopsa::TQtDialogit dialogit;
  QCOMPARE(dialogit.KysyNimi("\xC4ij\xE4"), tulos);

  QCOMPARE(otsikko, QString("Nöpsä 1.7"));
  QCOMPARE(kehote, QString("Pääsit parhaiden listalle, kirjoita nimesi:"));
  QCOMPARE(oletus, QString("Äijä"));
  QCOMPARE(valittu, QString("Äijä"));
  QCOMPARE(pituus, 255);
  QCOMPARE(ok, QString("OK"));
  QCOMPARE(cancel, QString("Cancel"));
}

void QtDialogitTest::modaalinenIkkuna() {
  QWidget ikkuna;
  bool sama = false;
  Qt::WindowModality modaalisuus = Qt::NonModal;
  // The starting values, false and NonModal, are the opposite of what is expected, so an action
  // that never ran cannot pass.
  KunModaalinenAukeaa([&](QWidget& nakyva) {
    sama = &nakyva == &ikkuna;
    modaalisuus = nakyva.windowModality();
    nakyva.close();
  });
  nopsa::TQtDialogit dialogit;
  dialogit.NaytaModaalisti(ikkuna);

  QVERIFY(sama);
  QCOMPARE(modaalisuus, Qt::ApplicationModal);
  QVERIFY(ikkuna.isHidden());
  // Modality is lent for the showing alone: the window is ApplicationModal while it is up and has
  // its earlier value back after the call.
  QCOMPARE(ikkuna.windowModality(), Qt::NonModal);
}

void QtDialogitTest::modaalinenNayttoRekisterinKautta() {
  QWidget ikkuna;
  nopsa::testi::TQtDialogiTallentaja tallentaja;
  // A recorder of the engine alone has no modal showing and does not compile here.
  nopsa::TIkkunat ikkunat(tallentaja);
  // No closing action is scheduled here, so the recorder has to note the window and return without
  // waiting for a user.
  ikkunat.Modaalinen->NaytaModaalisti(ikkuna);
  QCOMPARE(tallentaja.modaalisetIkkunat, std::vector<QWidget*>{&ikkuna});
}

QTEST_MAIN(QtDialogitTest)
#include "QtDialogitTest.moc"
