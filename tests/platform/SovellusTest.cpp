// The application error box: a failure escaping a guarded event handler or a
// start-up step is shown, and the program goes on.

#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>

#include "KirjaavaSovellus.h"
#include "ModaalinenApu.h"
#include "Napsautus.h"
#include "platform/QtDialogit.h"
#include "platform/Sovellus.h"

namespace {

nopsa::testi::TKirjaavaSovellus& Sovellus() {
  return nopsa::testi::TKirjaavaSovellus::Nykyinen();
}

}  // namespace

class SovellusTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void kasittelijanVirhe_data();
  void kasittelijanVirhe();
  void suojaamatonVirhe();
  void kaynnistyksenVaiheet();
  void oikeaVirhelaatikko();
  void asetukset();
  void lopetusSulkeeLaatikon_data();
  void lopetusSulkeeLaatikon();
};

void SovellusTest::init() {
  Sovellus().virheet.clear();
}

// exit() leaves every event loop that starts after it ending at once, until
// the application's own loop has run again.
void PaataSilmukat() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

void SovellusTest::cleanup() {
  Sovellus().oikeaLaatikko = false;
  if (Sovellus().LopetusPyydetty()) PaataSilmukat();
  Sovellus().AloitaAjo();
}

void SovellusTest::kasittelijanVirhe_data() {
  QTest::addColumn<int>("laji");
  QTest::addColumn<QString>("teksti");

  QTest::addRow("std::exception") << 0 << "Vastaus ei ollut kelvollinen numero.";
  QTest::addRow("other") << 1 << nopsa::TuntemattomanVirheenTeksti;
}

void SovellusTest::kasittelijanVirhe() {
  QFETCH(int, laji);
  QFETCH(QString, teksti);

  QPushButton painike("&OK");
  int ajettuPerassa = 0;
  int painalluksia = 0;
  nopsa::KytkeSuojattuna(&painike, &QPushButton::clicked, &painike, [&] {
    ++painalluksia;
    if (laji == 0) throw std::runtime_error("Vastaus ei ollut kelvollinen numero.");
    throw 42;
  });
  QObject::connect(&painike, &QPushButton::clicked, &painike, [&] { ++ajettuPerassa; });
  painike.show();

  nopsa::testi::Napsauta(&painike);
  QCOMPARE(Sovellus().virheet, QStringList{teksti});
  // The handler ended at the failure; the signal's other receiver, the button
  // and the program go on.
  QCOMPARE(ajettuPerassa, 1);
  QVERIFY(!painike.isDown());
  nopsa::testi::Napsauta(&painike);
  QCOMPARE(painalluksia, 2);
  QCOMPARE(Sovellus().virheet.size(), 2);
}

// A failure that came past every guard, in a copy of the test process: it is
// written on standard error; a release build goes on, a debug build stops.
void SovellusTest::suojaamatonVirhe() {
#ifdef Q_OS_WIN
  QSKIP("The failure is raised in a forked copy of the test; Windows has no fork");
#else
  QTemporaryFile tuloste;
  QVERIFY(tuloste.open());
  const pid_t lapsi = ::fork();
  QVERIFY(lapsi >= 0);
  if (lapsi == 0) {
    ::dup2(tuloste.handle(), STDERR_FILENO);
    bool ajettu = false;
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("Ajastin"); });
    QTimer::singleShot(0, qApp, [&] { ajettu = true; });
    QCoreApplication::processEvents();
    ::_exit(ajettu && Sovellus().virheet.isEmpty() ? 0 : 1);
  }
  int tila = 0;
  QCOMPARE(::waitpid(lapsi, &tila, 0), lapsi);
#ifdef NDEBUG
  QVERIFY(WIFEXITED(tila));
  QCOMPARE(WEXITSTATUS(tila), 0);
#else
  QVERIFY(WIFSIGNALED(tila));
  QCOMPARE(WTERMSIG(tila), SIGABRT);
#endif
  // The copy wrote through the same open file: read it from its start.
  QVERIFY(tuloste.seek(0));
  QVERIFY(tuloste.readAll().contains("Nöpsä 1.7: Suojaamaton virhe: Ajastin\n"));
#endif
}

void SovellusTest::kaynnistyksenVaiheet() {
  QStringList tehdyt;
  for (const QString vaihe : {"MainForm", "LaskuForm", "KysymysForm"}) {
    const bool onnistui = Sovellus().Suojattuna([&] {
      if (vaihe == "LaskuForm")
        throw std::runtime_error("Huippupistelistan LaskuA.dat tallentaminen ei onnistunut.");
      tehdyt << vaihe;
    });
    QCOMPARE(onnistui, vaihe != "LaskuForm");
  }
  QCOMPARE(tehdyt, (QStringList{"MainForm", "KysymysForm"}));
  QCOMPARE(Sovellus().virheet,
           QStringList{"Huippupistelistan LaskuA.dat tallentaminen ei onnistunut."});
}

void SovellusTest::oikeaVirhelaatikko() {
  Sovellus().oikeaLaatikko = true;
  nopsa::testi::TNahtyLaatikko nahty;
  nopsa::testi::KunViestiLaatikkoAukeaa(
      nahty, [](QMessageBox& laatikko) { QTest::keyClick(&laatikko, Qt::Key_Return); });
  Sovellus().Suojattuna([] { throw std::runtime_error("Tiedostoa ei voi avata: LaskuA.dat"); });

  QCOMPARE(nahty.otsikko, QString("Nöpsä 1.7"));
  QCOMPARE(nahty.kuvake, QMessageBox::Critical);
  QCOMPARE(nahty.teksti, QString("Tiedostoa ei voi avata: LaskuA.dat"));
  QCOMPARE(nahty.painikkeet, QStringList{"OK"});
}

void SovellusTest::asetukset() {
  QVERIFY(!Sovellus().quitOnLastWindowClosed());
  QCOMPARE(QApplication::applicationName(), nopsa::SovelluksenOtsikko);
}

void SovellusTest::lopetusSulkeeLaatikon_data() {
  QTest::addColumn<int>("laatikko");
  QTest::addColumn<bool>("quitTapahtuma");

  // The box of each kind, the end asked by a stop signal's handler or by the
  // session manager's quit request.
  const char* const nimet[] = {"viesti", "nimikysely", "modaalinen ikkuna", "virhelaatikko"};
  for (int i = 0; i < 4; ++i) {
    QTest::addRow("%s, signaali", nimet[i]) << i << false;
    QTest::addRow("%s, istunnon loppu", nimet[i]) << i << true;
  }
}

// The end closes the box that is up, and no box opens after it: the caller
// goes on at once, so the program reaches its end within the moment.
void SovellusTest::lopetusSulkeeLaatikon() {
  QFETCH(int, laatikko);
  QFETCH(bool, quitTapahtuma);
  Sovellus().oikeaLaatikko = true;
  nopsa::TQtDialogit dialogit;
  QWidget ikkuna;
  std::optional<std::string> nimi;
  const std::function<void()> avaa = [&] {
    switch (laatikko) {
      case 0:
        dialogit.Viesti("Pistemäärällä 1 pääsit sijaluvulle 1.");
        break;
      case 1:
        nimi = dialogit.KysyNimi("Aino");
        break;
      case 2:
        dialogit.NaytaModaalisti(ikkuna);
        break;
      default:
        Sovellus().Suojattuna([] { throw std::runtime_error("Levy on täynnä."); });
    }
  };
  int auenneita = 0;
  nopsa::testi::KunModaalinenAukeaa([&](QWidget&) {
    ++auenneita;
    if (quitTapahtuma) {
      QEvent lopetus(QEvent::Quit);
      QCoreApplication::sendEvent(qApp, &lopetus);
    } else {
      Sovellus().PyydaLopetus();
    }
  });
  avaa();
  QCOMPARE(auenneita, 1);
  QVERIFY(Sovellus().LopetusPyydetty());
  QVERIFY(!nimi.has_value());  // a query that was up counts as refused

  // Once the end is asked, the same call opens nothing, also after the event
  // loops that exit() stopped are over (as when the lists are written at the
  // end): a box would wait for an answer that nobody gives.
  PaataSilmukat();
  bool aukesi = false;
  QObject vahti;
  QTimer::singleShot(0, &vahti, [&] {
    if (QWidget* toinen = QApplication::activeModalWidget()) {
      aukesi = true;
      toinen->close();
    }
  });
  nimi = "ennallaan";
  avaa();
  QVERIFY(!aukesi);
  if (laatikko == 1) QVERIFY(!nimi.has_value());
  QCOMPARE(ikkuna.windowModality(), Qt::NonModal);
}

int main(int argc, char** argv) {
  nopsa::testi::TKirjaavaSovellus sovellus(argc, argv);
  SovellusTest testi;
  return QTest::qExec(&testi, argc, argv);
}

#include "SovellusTest.moc"
