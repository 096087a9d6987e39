// What a screen reader is told, window by window, offscreen: Qt's accessibility
// events are caught where the platform's bridge would take them.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>
#include <vector>

#include "ModaalinenApu.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "app/Saavutettavuus.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/QtDialogit.h"
#include "platform/Ruudunlukija.h"
#include "platform/SpinKentta.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Uparhaat.h"

using namespace nopsa;

namespace {

struct TTapahtuma {
  QAccessible::Event laji;
  QAccessible::Role rooli;
  QObject* kohde;
  QString nimi;
  QString kuvaus;
};

std::vector<TTapahtuma> tapahtumat;

void Kirjaa(QAccessibleEvent* tapahtuma) {
  QAccessibleInterface* liittyma = tapahtuma->accessibleInterface();
  if (!liittyma) return;
  tapahtumat.push_back({tapahtuma->type(), liittyma->role(), tapahtuma->object(),
                        liittyma->text(QAccessible::Name),
                        liittyma->text(QAccessible::Description)});
}

// The notifications shown since the events were last cleared, in order.
QStringList Kuulutukset() {
  QStringList tekstit;
  for (const TTapahtuma& t : tapahtumat)
    if (t.laji == QAccessible::ObjectShow && t.rooli == QAccessible::Notification)
      tekstit << t.nimi;
  return tekstit;
}

QAccessibleInterface* Liittyma(QObject* olio) {
  return QAccessible::queryAccessibleInterface(olio);
}

// The accessible texts of the interface and its descendants, depth first.
QStringList Tekstit(QAccessibleInterface* liittyma) {
  QStringList tekstit{liittyma->text(QAccessible::Name)};
  for (int i = 0; i < liittyma->childCount(); ++i) tekstit << Tekstit(liittyma->child(i));
  return tekstit;
}

enum TTeko {
  tkVastaa,         // the text typed and Enter pressed
  tkAikaLoppuu,     // the text typed, then the clock ticks until it checks by itself
  tkNuoliJaTikki,   // the up arrow and one tick
  tkAloitaPiilossa  // the window hidden, then a set-up window starts a series
};

// One run of the program with the windows heard here, named as at start.
// Every draw is 0: TV and IM additions are 0 + 0, so "0" is right and "5" wrong.
struct TAjo {
  TAjo()
      : ohjelma(satunnainen, dialogit, kansio.path().toStdString()),
        kysymys(ohjelma, ikkunat),
        luku(ohjelma, ikkunat),
        alkeet(ohjelma, ikkunat),
        tulokset(ohjelma, ikkunat) {
    satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
    OletusNumeroita(ohjelma.Tila);
    OletusTVParhaat(ohjelma.Tila);
    OletusIMParhaat(ohjelma.Tila);
    ikkunat.KysymysForm = &kysymys;
    ikkunat.LukuForm = &luku;
    ikkunat.AlkeetForm = &alkeet;
    ikkunat.TuloksetForm = &tulokset;
    for (QWidget* ikkuna : Ikkunat()) NimeaOhjaimet(*ikkuna);
  }
  std::array<QWidget*, 4> Ikkunat() { return {&kysymys, &luku, &alkeet, &tulokset}; }

  QTemporaryDir kansio;
  testi::TSkriptattuSatunnainen satunnainen;
  testi::TQtDialogiTallentaja dialogit;
  TOhjelma ohjelma;
  TIkkunat ikkunat{dialogit};
  TKysymysForm kysymys;
  TLukuForm luku;
  TAlkeetForm alkeet;
  TTuloksetForm tulokset;
};

}  // namespace

Q_DECLARE_METATYPE(TTeko)

class RuudunlukijaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void questionWindowTellsEachStep_data();
  void questionWindowTellsEachStep();
  void questionWindowOpensOnTheQuestion();
  void basicExercisesTellTheSentenceAndTheNextTask();
  void basicExercisesOperationChoiceCutsNoReading();
  void panelsAreNoWindows();
  void messageBoxIsReadAsItOpens();
  void nameQueryIsReadAsItOpens();
  void taskCountDialogIsReadAsItOpens();
  void bestResultsReadByRow();

 private:
  template <typename T>
  T* K(QWidget& ikkuna, const char* nimi) {
    return testi::Ohjain<T>(ikkuna, nimi);
  }
  void NaytaAktiivisena(QWidget& ikkuna);
  void Vastaa(const QString& teksti);

  char vanhaErotin_ = '.';
  std::unique_ptr<TAjo> a_;
};

void RuudunlukijaTest::initTestCase() {
  AsennaRuudunlukijalle();
  QAccessible::installUpdateHandler(Kirjaa);
  // Qt sends no accessibility event while no screen reader is using it; the
  // offscreen platform never has one, so it is told that one is.
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

void RuudunlukijaTest::init() {
  vanhaErotin_ = Desimaalierotin();
  AsetaDesimaalierotin('.');
  a_ = std::make_unique<TAjo>();
  tapahtumat.clear();
}

void RuudunlukijaTest::cleanup() {
  a_.reset();
  AsetaDesimaalierotin(vanhaErotin_);
}

void RuudunlukijaTest::NaytaAktiivisena(QWidget& ikkuna) {
  static_cast<TLomake&>(ikkuna).Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&ikkuna));
}

void RuudunlukijaTest::Vastaa(const QString& teksti) {
  auto* edit = K<QLineEdit>(a_->kysymys, "VastausEdit");
  edit->selectAll();
  QTest::keyClicks(edit, teksti);
  QTest::keyClick(edit, Qt::Key_Return);
}

void RuudunlukijaTest::questionWindowTellsEachStep_data() {
  QTest::addColumn<TSarja>("sarja");
  QTest::addColumn<QStringList>("ensin");  // answers given before the step
  QTest::addColumn<TTeko>("teko");
  QTest::addColumn<QString>("vastaus");
  QTest::addColumn<QStringList>("kuulutukset");

  const QString loppu = QStringLiteral("Vastasit jo kaikkiin kysymyksiin.");
  QTest::addRow("TV right") << srTV << QStringList{} << tkVastaa << "0"
                            << QStringList{"Oikein. Pisteet yhteensä: 1. 2. Paljonko on 0 + 0 ?"};
  QTest::addRow("TV wrong ends") << srTV << QStringList{} << tkVastaa << "5"
                                 << QStringList{"Väärin. Oikea vastaus: 0. Pisteet yhteensä: 0. " +
                                                loppu};
  QTest::addRow("TV third answer wrong")
      << srTV << QStringList{"0", "0"} << tkVastaa << "5"
      << QStringList{"Väärin. Oikea vastaus: 0. Pisteet yhteensä: 2. " + loppu};
  QTest::addRow("ended series starts again")
      << srTV << QStringList{"5"} << tkVastaa << "0" << QStringList{"1. Paljonko on 0 + 0 ?"};
  QTest::addRow("IM wrong") << srIM << QStringList{} << tkVastaa << "5"
                            << QStringList{
                                   "Väärin. Oikea vastaus: 0. Pisteet yhteensä: 0. "
                                   "2. Paljonko on 0 + 0 + 0 ?"};
  QTest::addRow("drill right") << srKerto << QStringList{} << tkVastaa << "3"
                               << QStringList{"Oikein. 2. Paljonko on 3 * 1 ?"};
  QTest::addRow("time up checks by itself")
      << srTV << QStringList{} << tkAikaLoppuu << "5"
      << QStringList{"Väärin. Oikea vastaus: 0. Pisteet yhteensä: 0. " + loppu};
  QTest::addRow("arrow and tick tell nothing")
      << srTV << QStringList{} << tkNuoliJaTikki << "" << QStringList{};
  QTest::addRow("hidden window tells nothing")
      << srTV << QStringList{} << tkAloitaPiilossa << "" << QStringList{};
}

// Each step is told as one message, and the answer box carries the question
// then on screen.
void RuudunlukijaTest::questionWindowTellsEachStep() {
  QFETCH(TSarja, sarja);
  QFETCH(QStringList, ensin);
  QFETCH(TTeko, teko);
  QFETCH(QString, vastaus);
  QFETCH(QStringList, kuulutukset);

  THarjoitusTila& tila = a_->ohjelma.Tila;
  tila.Sarja = sarja;
  tila.SarjaAloitettu = true;
  tila.LaskuLaji = sarja == srKerto ? llKerto : llYhteen;
  tila.TehtavienMaara = 10;
  tila.HarjoiteltavaTaulu = 3;
  tila.KerrottavanMaksimi = 1;
  tila.KelloKaytossa = sarja == srTV;
  a_->dialogit.vastaukset = {std::nullopt};  // a name query, should the points reach the list
  AloitaSarjaKysymysikkunassa(a_->ikkunat);
  QVERIFY(QTest::qWaitForWindowActive(&a_->kysymys));
  for (const QString& aiempi : ensin) Vastaa(aiempi);
  tapahtumat.clear();

  auto* edit = K<QLineEdit>(a_->kysymys, "VastausEdit");
  switch (teko) {
    case tkVastaa:
      Vastaa(vastaus);
      break;
    case tkAikaLoppuu:
      edit->selectAll();
      QTest::keyClicks(edit, vastaus);
      for (int s = 0; s < a_->kysymys.SarjanTila().VastausAika; ++s) a_->kysymys.KelloTimer();
      break;
    case tkNuoliJaTikki:
      QTest::keyClick(edit, Qt::Key_Up);
      a_->kysymys.KelloTimer();
      break;
    case tkAloitaPiilossa:
      a_->kysymys.Sulje();
      AloitaSarjaKysymysikkunassa(a_->ikkunat);
      a_->kysymys.Sulje();
      break;
  }
  QCOMPARE(Kuulutukset(), kuulutukset);
  QCOMPARE(edit->accessibleDescription(), K<QLabel>(a_->kysymys, "KysymysLabel")->text());
}

// A window that opens is read by its focused control: the answer box, whose
// description is the first question. No notification talks over it.
void RuudunlukijaTest::questionWindowOpensOnTheQuestion() {
  a_->ohjelma.Tila.Sarja = srTV;
  a_->ohjelma.Tila.LaskuLaji = llYhteen;
  AloitaSarjaKysymysikkunassa(a_->ikkunat);
  QVERIFY(QTest::qWaitForWindowActive(&a_->kysymys));
  auto* edit = K<QLineEdit>(a_->kysymys, "VastausEdit");
  QCOMPARE(QApplication::focusWidget(), edit);
  QCOMPARE(edit->accessibleDescription(), QString("1. Paljonko on 0 + 0 ?"));
  QCOMPARE(Liittyma(edit)->text(QAccessible::Description), QString("1. Paljonko on 0 + 0 ?"));
  QCOMPARE(Kuulutukset(), QStringList{});
}

void RuudunlukijaTest::basicExercisesTellTheSentenceAndTheNextTask() {
  // The picture draws colours until one differs from the one before.
  a_->satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
  NaytaAktiivisena(a_->alkeet);
  auto* kuva = K<QWidget>(a_->alkeet, "PaintBox1");
  auto* vastaus = K<TSpinKentta>(a_->alkeet, "VastausSE");
  auto* kysymys = K<QLabel>(a_->alkeet, "KysymysLabel");
  const auto tehtava = [&] { return Utf8sta(KuultavaTehtava(a_->alkeet.Tehtava())); };
  QCOMPARE(kuva->accessibleDescription(), Utf8sta(KuvanKuvaus(a_->alkeet.Tehtava())));
  QVERIFY(tehtava().startsWith(kysymys->text() + " Kuvassa on "));
  QCOMPARE(vastaus->accessibleDescription(), tehtava());
  tapahtumat.clear();

  // A wrong answer (0 never is right), then the right sum of the addition.
  for (bool oikein : {false, true}) {
    const TAlkeetTehtava edellinen = a_->alkeet.Tehtava();
    const int annettu = oikein ? edellinen.AlkeetLuku1 + edellinen.AlkeetLuku2 : 0;
    vastaus->AsetaTeksti(QString::number(annettu));
    testi::Napsauta(K<QPushButton>(a_->alkeet, "OKButton"));
    const TPalaute palaute = TarkistaVastaus(edellinen, annettu);
    QCOMPARE(palaute.Oikein, oikein);
    QCOMPARE(Kuulutukset(), QStringList{Utf8sta(palaute.Teksti) + " " + tehtava()});
    QCOMPARE(vastaus->accessibleDescription(), tehtava());
    QCOMPARE(kuva->accessibleDescription(), Utf8sta(KuvanKuvaus(a_->alkeet.Tehtava())));
    tapahtumat.clear();
  }
}

// Choosing another operation draws a task at once, but the screen reader is
// then reading the chosen item: the new task is in the answer box and in the
// picture's words, and told by no notification that would cut the reading.
void RuudunlukijaTest::basicExercisesOperationChoiceCutsNoReading() {
  a_->satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
  NaytaAktiivisena(a_->alkeet);
  tapahtumat.clear();
  auto* kerto = K<QRadioButton>(a_->alkeet, "KertoRadio");
  kerto->setFocus();
  QTest::keyClick(kerto, Qt::Key_Space);
  QCOMPARE(a_->alkeet.Tehtava().AlkeetLaji, llKerto);
  QCOMPARE(Kuulutukset(), QStringList{});
  QCOMPARE(K<QWidget>(a_->alkeet, "PaintBox1")->accessibleDescription(),
           Utf8sta(KuvanKuvaus(a_->alkeet.Tehtava())));
  QCOMPARE(K<TSpinKentta>(a_->alkeet, "VastausSE")->accessibleDescription(),
           Utf8sta(KuultavaTehtava(a_->alkeet.Tehtava())));
}

// A screen reader takes an accessible frame for a window of its own, and reads
// no control inside it while that "window" is not active.
void RuudunlukijaTest::panelsAreNoWindows() {
  for (QWidget* ikkuna : a_->Ikkunat()) {
    for (QWidget* ohjain : ikkuna->findChildren<QWidget*>()) {
      QAccessibleInterface* liittyma = Liittyma(ohjain);
      QVERIFY(liittyma);
      QVERIFY2(liittyma->role() != QAccessible::Border && liittyma->role() != QAccessible::Window,
               qPrintable(ohjain->objectName()));
    }
  }
  QCOMPARE(Liittyma(K<QFrame>(a_->kysymys, "Panel1"))->role(), QAccessible::Pane);
}

void RuudunlukijaTest::messageBoxIsReadAsItOpens() {
  QAccessible::Role rooli = QAccessible::NoRole;
  QStringList tekstit;
  QString fokus;
  bool aktiivinen = false;
  testi::KunModaalinenAukeaa([&](QWidget& laatikko) {
    aktiivinen = QTest::qWaitForWindowActive(&laatikko);
    rooli = Liittyma(&laatikko)->role();
    tekstit = Tekstit(Liittyma(&laatikko));
    if (QWidget* f = QApplication::focusWidget()) fokus = Liittyma(f)->text(QAccessible::Name);
    laatikko.close();
  });
  TQtDialogit().Viesti("Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.");
  QVERIFY(aktiivinen);
  QCOMPARE(rooli, QAccessible::AlertMessage);
  QCOMPARE(tekstit.value(0), QString("Nöpsä 1.7"));
  QVERIFY2(tekstit.contains("Huippupistelista LaskuA.dat on hävinnyt tai vioittunut."),
           qPrintable(tekstit.join('|')));
  QCOMPARE(fokus, QString("OK"));
}

// The focused field is labelled by the prompt, which the reader reads with it.
void RuudunlukijaTest::nameQueryIsReadAsItOpens() {
  QAccessible::Role rooli = QAccessible::NoRole;
  QString otsikko, kentta, nimio;
  bool aktiivinen = false;
  testi::KunModaalinenAukeaa([&](QWidget& kysely) {
    aktiivinen = QTest::qWaitForWindowActive(&kysely);
    rooli = Liittyma(&kysely)->role();
    otsikko = Liittyma(&kysely)->text(QAccessible::Name);
    if (QWidget* f = QApplication::focusWidget()) {
      kentta = f->objectName();
      for (const auto& [toinen, suhde] : Liittyma(f)->relations(QAccessible::Label))
        nimio = toinen->text(QAccessible::Name);
    }
    kysely.close();
  });
  TQtDialogit().KysyNimi("Nöpsä");
  QVERIFY(aktiivinen);
  QCOMPARE(rooli, QAccessible::Dialog);
  QCOMPARE(otsikko, QString("Nöpsä 1.7"));
  QCOMPARE(kentta, QString(NimiKyselynKentta));
  QCOMPARE(nimio, QString("Pääsit parhaiden listalle, kirjoita nimesi:"));
}

void RuudunlukijaTest::taskCountDialogIsReadAsItOpens() {
  NaytaAktiivisena(a_->luku);
  QWidget* fokus = QApplication::focusWidget();
  QVERIFY(fokus);
  QCOMPARE(fokus->objectName(), QString("LukuEdit"));
  QAccessibleInterface* liittyma = Liittyma(fokus);
  QCOMPARE(liittyma->role(), QAccessible::SpinBox);
  QCOMPARE(liittyma->text(QAccessible::Name), QString("Montako tehtävää lasket?"));
  QCOMPARE(liittyma->valueInterface()->currentValue().toInt(), 10);
}

// Each row of the grid reads as the rank, the name and the points.
void RuudunlukijaTest::bestResultsReadByRow() {
  a_->ohjelma.Tila.Sarja = srTV;
  a_->ohjelma.Tila.TVParhaat[0] = "Testaaja";
  a_->ohjelma.Tila.TVParhaat[1] = "12";
  NaytaAktiivisena(a_->tulokset);
  QAccessibleTableInterface* taulu =
      Liittyma(K<QTableWidget>(a_->tulokset, "StringGrid1"))->tableInterface();
  QVERIFY(taulu);
  QCOMPARE(taulu->rowCount(), 100);
  QCOMPARE(taulu->columnCount(), 3);
  const auto rivi = [&](int r) {
    QStringList solut;
    for (int c = 0; c < 3; ++c) solut << taulu->cellAt(r, c)->text(QAccessible::Name).trimmed();
    return solut;
  };
  QCOMPARE(rivi(0), (QStringList{"1", "Testaaja", "12"}));
  QCOMPARE(rivi(99), (QStringList{"100", "- - - - - - - - - - - - - - - - - - - -", "0"}));
  QCOMPARE(taulu->columnDescription(1), QString("Nimi:"));
  QCOMPARE(taulu->columnDescription(2), QString("Pisteet:"));
}

QTEST_MAIN(RuudunlukijaTest)
#include "RuudunlukijaTest.moc"
