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
#include <QTimer>
#include <QtTest>
#include <array>
#include <memory>
#include <vector>

#include "KirjaavaSovellus.h"
#include "ModaalinenApu.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "OhjelmanAjo.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "app/Saavutettavuus.h"
#include "app/Uabout.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/QtDialogit.h"
#include "platform/Ruudunlukija.h"
#include "platform/SpinKentta.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "practice/Utaulu.h"
#include "question/SarjanKuulutus.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

using namespace nopsa;

namespace {

struct TTapahtuma {
  QAccessible::Event laji;
  QAccessible::Role rooli;
  QObject* kohde;
  QString nimi;
  QString kuvaus;
  QString arvo;  // of a value change
};

std::vector<TTapahtuma> tapahtumat;

// The text that a value change or, from Qt 6.8 on, an announcement carries.
QString Viesti(QAccessibleEvent* tapahtuma) {
  if (tapahtuma->type() == QAccessible::ValueChanged)
    return static_cast<QAccessibleValueChangeEvent*>(tapahtuma)->value().toString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (tapahtuma->type() == QAccessible::Announcement)
    return static_cast<QAccessibleAnnouncementEvent*>(tapahtuma)->message();
#endif
  return {};
}

void Kirjaa(QAccessibleEvent* tapahtuma) {
  QAccessibleInterface* liittyma = tapahtuma->accessibleInterface();
  if (!liittyma) return;
  const QString arvo = Viesti(tapahtuma);
  tapahtumat.push_back({tapahtuma->type(), liittyma->role(), tapahtuma->object(),
                        liittyma->text(QAccessible::Name), liittyma->text(QAccessible::Description),
                        arvo});
}

// The notifications shown since the events were last cleared, in order.
QStringList Kuulutukset() {
  QStringList tekstit;
  for (const TTapahtuma& t : tapahtumat)
    if (t.laji == QAccessible::ObjectShow && t.rooli == QAccessible::Notification)
      tekstit << t.nimi;
  return tekstit;
}

// The notifications as Windows' UI Automation bridge takes them: the text
// values or the announcements of the notification object, which it raises as
// notifications.
QStringList AutomaationKuulutukset() {
  QStringList tekstit;
  for (const TTapahtuma& t : tapahtumat)
    if (!t.arvo.isEmpty() && t.rooli == QAccessible::Notification) tekstit << t.arvo;
  return tekstit;
}

// The name of the one header cell of a table cell. Qt makes header cells
// anew for each question and leaves them to the caller.
QString Otsake(const QList<QAccessibleInterface*>& solut) {
  QString nimi;
  for (QAccessibleInterface* solu : solut) {
    if (nimi.isEmpty()) nimi = solu->text(QAccessible::Name);
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(solu));
  }
  return nimi;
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

// One run of the program with the windows heard here, made as at start.
// Every draw is 0: TV and IM additions are 0 + 0, so "0" is right and "5" wrong.
struct TAjo : testi::TOhjelmanAjo {
  TAjo() {
    satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
    LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(),
               ikKysymysForm | ikLukuForm | ikTuloksetForm | ikAlkeetForm | ikAboutBox);
    OletusNumeroita(ohjelma.Tila);
    OletusTVParhaat(ohjelma.Tila);
    OletusIMParhaat(ohjelma.Tila);
  }
  TKysymysForm& Kysymys() { return *ikkunat.KysymysForm; }
  TLukuForm& Luku() { return *ikkunat.LukuForm; }
  TAlkeetForm& Alkeet() { return *ikkunat.AlkeetForm; }
  TTuloksetForm& Tulokset() { return *ikkunat.TuloksetForm; }
  std::array<QWidget*, 4> Ikkunat() { return {&Kysymys(), &Luku(), &Alkeet(), &Tulokset()}; }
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
  void keysJustAfterTheClocksCheckAnswerNothing();
  void questionWindowGaugeAndButtonNames();
  void spokenSymbols_data();
  void spokenSymbols();
  void basicExercisesTellTheNextTaskThenTheSentence();
  void basicExercisesOperationChoiceTellsTheNewTask();
  void settingsTellTheSampleOnlyWhenAsked();
  void labelsAreNotReadTwice();
  void windowsArePresentedAsWindows();
  void panelsAreNoWindows();
  void radioGroupTitleReadOnce();
  void messageBoxIsReadAsItOpens();
  void aboutBoxIsShortToHear();
  void nameQueryIsReadAsItOpens();
  void taskCountDialogIsReadAsItOpens();
  void bestResultsReadByRow();
  void tableCellsReadWithTheNumbersShown();

 private:
  template <typename T>
  T* K(QWidget& ikkuna, const char* nimi) {
    return testi::Ohjain<T>(ikkuna, nimi);
  }
  void NaytaAktiivisena(QWidget& ikkuna);
  void Vastaa(const QString& teksti);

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
  a_ = std::make_unique<TAjo>();
  QCOMPARE(a_->alkuviestit, std::vector<std::string>());  // no list loaded, nothing told
  tapahtumat.clear();
}

void RuudunlukijaTest::cleanup() {
  a_.reset();
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
}

void RuudunlukijaTest::NaytaAktiivisena(QWidget& ikkuna) {
  static_cast<TLomake&>(ikkuna).Nayta();
  QVERIFY(QTest::qWaitForWindowActive(&ikkuna));
}

void RuudunlukijaTest::Vastaa(const QString& teksti) {
  auto* edit = K<QLineEdit>(a_->Kysymys(), "VastausEdit");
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
  const QString uudelleen = QStringLiteral("Enter aloittaa sarjan uudelleen.");
  QTest::addRow("TV right") << srTV << QStringList{} << tkVastaa << "0"
                            << QStringList{"0 plus 0? Oikein. Pisteet 1."};
  QTest::addRow("TV wrong ends") << srTV << QStringList{} << tkVastaa << "5"
                                 << QStringList{"Väärin, oikea vastaus 0. " + loppu +
                                                " Pisteet 0. " + uudelleen};
  QTest::addRow("TV third answer wrong")
      << srTV << QStringList{"0", "0"} << tkVastaa << "5"
      << QStringList{"Väärin, oikea vastaus 0. " + loppu + " Pisteet 2. " + uudelleen};
  QTest::addRow("ended series starts again")
      << srTV << QStringList{"5"} << tkVastaa << "0" << QStringList{"0 plus 0?"};
  QTest::addRow("IM wrong") << srIM << QStringList{} << tkVastaa << "5"
                            << QStringList{"0 plus 0 plus 0? Väärin, oikea vastaus 0. Pisteet 0."};
  QTest::addRow("drill right") << srKerto << QStringList{} << tkVastaa << "3"
                               << QStringList{"3 kertaa 1? Oikein."};
  QTest::addRow("time up checks by itself")
      << srTV << QStringList{} << tkAikaLoppuu << "5"
      << QStringList{"Väärin, oikea vastaus 0. " + loppu + " Pisteet 0. " + uudelleen};
  QTest::addRow("arrow and tick tell nothing")
      << srTV << QStringList{} << tkNuoliJaTikki << "" << QStringList{};
  QTest::addRow("hidden window tells nothing")
      << srTV << QStringList{} << tkAloitaPiilossa << "" << QStringList{};
}

// Each step is told as one message, the question first; the window is named
// by the question then on screen, and the answer checked stays selected.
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
  QVERIFY(QTest::qWaitForWindowActive(&a_->Kysymys()));
  for (const QString& aiempi : ensin) Vastaa(aiempi);
  tapahtumat.clear();

  auto* edit = K<QLineEdit>(a_->Kysymys(), "VastausEdit");
  switch (teko) {
    case tkVastaa:
      Vastaa(vastaus);
      break;
    case tkAikaLoppuu:
      edit->selectAll();
      QTest::keyClicks(edit, vastaus);
      for (int s = 0; s < a_->Kysymys().SarjanTila().VastausAika; ++s) a_->Kysymys().KelloTimer();
      break;
    case tkNuoliJaTikki:
      QTest::keyClick(edit, Qt::Key_Up);
      a_->Kysymys().KelloTimer();
      break;
    case tkAloitaPiilossa:
      a_->Kysymys().Sulje();
      AloitaSarjaKysymysikkunassa(a_->ikkunat);
      a_->Kysymys().Sulje();
      break;
  }
  QCOMPARE(Kuulutukset(), kuulutukset);
  // On Windows each is also a value change or an announcement, which is all
  // that reaches a screen reader there; on Linux it would be heard twice.
#ifdef Q_OS_WIN
  QCOMPARE(AutomaationKuulutukset(), kuulutukset);
#else
  QCOMPARE(AutomaationKuulutukset(), QStringList{});
#endif
  const QString kysymys = K<QLabel>(a_->Kysymys(), "KysymysLabel")->text();
  QCOMPARE(Liittyma(&a_->Kysymys())->text(QAccessible::Name),
           Puhuttava(Utf8sta(KuultavaKysymys(Utf8ksi(kysymys)))));
  if (teko == tkVastaa || teko == tkAikaLoppuu) {
    QTRY_COMPARE(edit->selectedText(), edit->text());
    QVERIFY(!edit->text().isEmpty());
  }
  // The box says what Enter does now, and nothing of it is told after the
  // message: the selection made for the next answer is no news.
  const bool loppui =
      !kuulutukset.isEmpty() &&
      kuulutukset.last().endsWith(QStringLiteral("Enter aloittaa sarjan uudelleen."));
  QCOMPARE(Liittyma(edit)->text(QAccessible::Description),
           loppui ? QString("Enter aloittaa sarjan uudelleen.") : QString("Enter tarkistaa"));
  bool kuulutettu = false;
  for (const TTapahtuma& t : tapahtumat) {
    kuulutettu = kuulutettu || t.rooli == QAccessible::Notification;
    QVERIFY2(!kuulutettu || t.kohde != edit || t.laji != QAccessible::TextSelectionChanged,
             "the answer's selection told after the message");
  }
}

// The IM settings tell a new sample when the pupil asks for one, by the Malli
// button or another operation; Jatka draws one too, on its way to the task
// count, and tells none.
void RuudunlukijaTest::settingsTellTheSampleOnlyWhenAsked() {
  // A run of its own with the settings window, whose start loads the lists.
  a_.reset();
  testi::TOhjelmanAjo ajo;
  ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
  ajo.LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(), ikLaskuForm | ikLukuForm);
  TLaskuForm& lasku = *ajo.ikkunat.LaskuForm;
  NaytaAktiivisena(lasku);
  const auto malli = [&] { return Puhuttava(K<QLabel>(lasku, "MalliLabel")->text()); };
  tapahtumat.clear();
  testi::Napsauta(K<QPushButton>(lasku, "MalliButton"));
  QCOMPARE(Kuulutukset(), QStringList{malli()});
  tapahtumat.clear();
  K<QRadioButton>(lasku, "LajiGroupBoxItem2")->setChecked(true);
  QCOMPARE(Kuulutukset(), QStringList{malli()});
  tapahtumat.clear();
  testi::Napsauta(K<QPushButton>(lasku, "JatkaButton"));
  QVERIFY(QTest::qWaitForWindowExposed(ajo.ikkunat.LukuForm));
  QCOMPARE(Kuulutukset(), QStringList{});
}

// A screen reader reads a control's label and then its name where the two
// differ ("1. luku 1. luku, numeroita"): a field with a name of its own has no
// label beside it, in any window; and no hints box is heard with its mouse
// advice.
void RuudunlukijaTest::labelsAreNotReadTwice() {
  a_.reset();
  testi::TOhjelmanAjo ajo;
  ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
  ajo.LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen());
  for (QWidget* ikkuna : QApplication::topLevelWidgets()) {
    for (QWidget* ohjain : ikkuna->findChildren<QWidget*>()) {
      QAccessibleInterface* liittyma = Liittyma(ohjain);
      if (!liittyma) continue;
      const QString nimi = liittyma->text(QAccessible::Name);
      // The hints box's own hint, which tells how to use the mouse, is no
      // description to hear.
      if (ohjain->objectName() == QLatin1String("OhjeCBox"))
        QVERIFY2(liittyma->text(QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(ikkuna->objectName()));
      for (const auto& [nimio, suhde] : liittyma->relations(QAccessible::Label)) {
        // A radio button's group title is read with it on purpose.
        if (!qobject_cast<QLabel*>(nimio->object())) continue;
        const QString nimionTeksti = Puhuttava(nimio->text(QAccessible::Name));
        QVERIFY2(nimionTeksti == nimi, qPrintable(ohjain->objectName() + ": \"" + nimionTeksti +
                                                  "\" and \"" + nimi + '"'));
      }
    }
  }
}

// A window that opens is read by its name and then its focused control: the
// window is a frame named by the first question, and the answer box follows
// with the key that answers, and then its selected text. No notification
// talks over them.
void RuudunlukijaTest::questionWindowOpensOnTheQuestion() {
  a_->ohjelma.Tila.Sarja = srTV;
  a_->ohjelma.Tila.LaskuLaji = llYhteen;
  AloitaSarjaKysymysikkunassa(a_->ikkunat);
  QVERIFY(QTest::qWaitForWindowActive(&a_->Kysymys()));
  auto* edit = K<QLineEdit>(a_->Kysymys(), "VastausEdit");
  QCOMPARE(QApplication::focusWidget(), edit);
  QCOMPARE(Liittyma(&a_->Kysymys())->role(), QAccessible::Window);
  QCOMPARE(Liittyma(&a_->Kysymys())->text(QAccessible::Name), QString("0 plus 0?"));
  QCOMPARE(Liittyma(edit)->text(QAccessible::Name), QString("Vastaus"));
  QCOMPARE(Liittyma(edit)->text(QAccessible::Description), QString("Enter tarkistaa"));
  QTRY_COMPARE(edit->selectedText(), QString("0"));
  QCOMPARE(Kuulutukset(), QStringList{});
  // The selection is told only after the box's focus: told before it, the
  // reader speaks it ahead of the box and then again with it.
  bool fokus = false;
  for (const TTapahtuma& t : tapahtumat) {
    if (t.kohde != edit) continue;
    fokus = fokus || t.laji == QAccessible::Focus;
    QVERIFY2(fokus || t.laji != QAccessible::TextSelectionChanged,
             "selection told before the focus");
  }
  QVERIFY(fokus);
}

// Just after the clock has checked a task by itself, the answer box takes no
// key: the pupil cannot have heard the next question yet, and the key may have
// stopped its speech, so the question is told again, once. Once the moment is
// over, Enter answers.
void RuudunlukijaTest::keysJustAfterTheClocksCheckAnswerNothing() {
  THarjoitusTila& tila = a_->ohjelma.Tila;
  tila.Sarja = srIM;
  tila.SarjaAloitettu = true;
  tila.LaskuLaji = llYhteen;
  tila.TehtavienMaara = 10;
  tila.KelloKaytossa = true;
  tila.VastausAika = 15;
  AloitaSarjaKysymysikkunassa(a_->ikkunat);
  QVERIFY(QTest::qWaitForWindowActive(&a_->Kysymys()));
  auto* edit = K<QLineEdit>(a_->Kysymys(), "VastausEdit");
  auto* suoja = a_->Kysymys().findChild<QTimer*>("KellonTarkistus");
  QVERIFY(suoja);
  for (int s = 0; s < 15; ++s) a_->Kysymys().KelloTimer();
  QCOMPARE(a_->Kysymys().SarjanTila().TehtavanNumero, 2);
  QVERIFY(suoja->isActive());
  QTRY_COMPARE(edit->selectedText(), QString("0"));
  tapahtumat.clear();

  const QString kellonKuulutus = a_->Kysymys().findChild<TKuuluttaja*>()->Teksti();
  QVERIFY2(kellonKuulutus.startsWith("0 plus 0 plus 0? Oikein"), qPrintable(kellonKuulutus));
  // A modifier alone, as Alt+F4 begins, is no refused key.
  QTest::keyClick(edit, Qt::Key_Alt);
  QCOMPARE(Kuulutukset(), QStringList{});
  QTest::keyClicks(edit, "7");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(a_->Kysymys().SarjanTila().TehtavanNumero, 2);
  QCOMPARE(edit->text(), QString("0"));
  QCOMPARE(edit->selectedText(), QString("0"));
  // The first key may have cut the screen reader's speech: the question is
  // told again, once and alone, so that the message is never heard twice;
  // not at once, which the screen reader's echo of the keys would cut, but
  // a moment after the last of them.
  QCOMPARE(Kuulutukset(), QStringList{});
  QTRY_COMPARE(Kuulutukset(), QStringList{"0 plus 0 plus 0?"});
  // Told once, it is not told again for another refused key.
  suoja->start();
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::qWait(2 * KysymyksenUusintaViive);
  QCOMPARE(Kuulutukset(), QStringList{"0 plus 0 plus 0?"});
  tapahtumat.clear();

  suoja->stop();
  QTest::keyClicks(edit, "0");
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(a_->Kysymys().SarjanTila().TehtavanNumero, 3);
  QCOMPARE(Kuulutukset().size(), 1);
  QVERIFY(Kuulutukset().first().startsWith("0 plus 0 plus 0? Oikein."));

  // The clock's next check may be cut short again.
  for (int s = 0; s < 15; ++s) a_->Kysymys().KelloTimer();
  QVERIFY(suoja->isActive());
  tapahtumat.clear();
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Return);
  QTRY_COMPARE(Kuulutukset(), QStringList{"0 plus 0 plus 0?"});
}

// The gauge is a text read when asked, not a progress bar spoken at every
// step; the Seuraava button is named by its caption as it changes.
void RuudunlukijaTest::questionWindowGaugeAndButtonNames() {
  a_->ohjelma.Tila.Sarja = srTV;
  a_->ohjelma.Tila.LaskuLaji = llYhteen;
  a_->dialogit.vastaukset = {std::nullopt};
  AloitaSarjaKysymysikkunassa(a_->ikkunat);
  QVERIFY(QTest::qWaitForWindowActive(&a_->Kysymys()));
  QAccessibleInterface* mittari = Liittyma(K<QWidget>(a_->Kysymys(), "VastausGauge"));
  QCOMPARE(mittari->role(), QAccessible::StaticText);
  QCOMPARE(mittari->text(QAccessible::Name), QString("Aikaa kulunut 0 prosenttia"));
  a_->Kysymys().KelloTimer();
  a_->Kysymys().KelloTimer();
  QCOMPARE(mittari->text(QAccessible::Name), QString("Aikaa kulunut 20 prosenttia"));
  QAccessibleInterface* seuraava = Liittyma(K<QPushButton>(a_->Kysymys(), "SeuraavaBitBtn"));
  QCOMPARE(seuraava->text(QAccessible::Name), QString("Seuraava"));
  Vastaa("5");
  QCOMPARE(seuraava->text(QAccessible::Name), QString("Uudelleen"));
  QVERIFY(!Liittyma(K<QWidget>(a_->Kysymys(), "SpinButton1"))->text(QAccessible::Name).isEmpty());
}

void RuudunlukijaTest::spokenSymbols_data() {
  QTest::addColumn<QString>("naytetty");
  QTest::addColumn<QString>("puhuttu");
  QTest::addRow("times") << "3 * 4 ?"
                         << "3 kertaa 4?";
  QTest::addRow("divided") << "12 / 4"
                           << "12 jaettuna 4";
  QTest::addRow("plus and minus") << "5 + -3 - 2"
                                  << "5 plus miinus 3 miinus 2";
  QTest::addRow("negative first") << "-5 * 2,5"
                                  << "miinus 5 kertaa 2,5";
  QTest::addRow("colon dropped") << "Oikea vastaus: 16"
                                 << "Oikea vastaus 16";
  QTest::addRow("version") << "Nöpsä 1.7"
                           << "Nöpsä 1 piste 7";
  QTest::addRow("percent") << "Aika 40%"
                           << "Aika 40 prosenttia";
  QTest::addRow("a key name stays") << "Alt+J jatkaa"
                                    << "Alt+J jatkaa";
  QTest::addRow("hyphen in a word stays") << "Itse-määritelty"
                                          << "Itse-määritelty";
}

// The screen keeps the program's symbols; a screen reader gets words.
void RuudunlukijaTest::spokenSymbols() {
  QFETCH(QString, naytetty);
  QFETCH(QString, puhuttu);
  QCOMPARE(Puhuttava(naytetty), puhuttu);
}

// The window is named by its task, heard before the focused "Sulje" as the
// window opens; the answer box carries the task and the key that checks. A
// check tells the next task first, then the sentence about the answer.
void RuudunlukijaTest::basicExercisesTellTheNextTaskThenTheSentence() {
  // The picture draws colours until one differs from the one before.
  a_->satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
  NaytaAktiivisena(a_->Alkeet());
  auto* kuva = K<QWidget>(a_->Alkeet(), "PaintBox1");
  auto* vastaus = K<TSpinKentta>(a_->Alkeet(), "VastausSE");
  auto* kysymys = K<QLabel>(a_->Alkeet(), "KysymysLabel");
  const auto tehtava = [&] { return Utf8sta(KuultavaTehtava(a_->Alkeet().Tehtava())); };
  const auto tarkista = [&] {
    QCOMPARE(Liittyma(&a_->Alkeet())->text(QAccessible::Name), Puhuttava(tehtava()));
    QCOMPARE(vastaus->accessibleDescription(), Puhuttava(tehtava()) + " Alt+O tarkistaa.");
    QCOMPARE(kuva->accessibleDescription(),
             Puhuttava(Utf8sta(KuvanKuvaus(a_->Alkeet().Tehtava()))));
  };
  auto* sulje = K<QPushButton>(a_->Alkeet(), "SuljeButton");
  QCOMPARE(QApplication::focusWidget(), sulje);
  QCOMPARE(Liittyma(&a_->Alkeet())->role(), QAccessible::Window);
  // The opening words say how to reach the answer box, and that key does; the
  // hints box, the next stop, has no mouse advice to read.
  QCOMPARE(Liittyma(sulje)->text(QAccessible::Description), QString("Alt+V vie vastaukseen"));
  QCOMPARE(Liittyma(K<QWidget>(a_->Alkeet(), "OhjeCBox"))->text(QAccessible::Description).trimmed(),
           QString());
  QTest::keyClick(sulje, Qt::Key_V, Qt::AltModifier);
  QCOMPARE(QApplication::focusWidget(), vastaus);
  sulje->setFocus();
  QVERIFY(tehtava().startsWith(kysymys->text() + " Kuvassa on "));
  tarkista();
  tapahtumat.clear();

  // A wrong answer (0 never is right), then the right sum of the addition.
  for (bool oikein : {false, true}) {
    const TAlkeetTehtava edellinen = a_->Alkeet().Tehtava();
    const int annettu = oikein ? edellinen.AlkeetLuku1 + edellinen.AlkeetLuku2 : 0;
    vastaus->AsetaTeksti(QString::number(annettu));
    testi::Napsauta(K<QPushButton>(a_->Alkeet(), "OKButton"));
    const TPalaute palaute = TarkistaVastaus(edellinen, annettu);
    QCOMPARE(palaute.Oikein, oikein);
    // The next question first, then the sentence about the answer.
    const QString seuraava = kysymys->text();
    QCOMPARE(Kuulutukset(), QStringList{Puhuttava(seuraava + " " + Utf8sta(palaute.Teksti) + " " +
                                                  Utf8sta(KuvanKuvaus(a_->Alkeet().Tehtava())))});
    QVERIFY(Kuulutukset().first().startsWith(Puhuttava(seuraava)));
    tarkista();
    tapahtumat.clear();
  }
}

// Choosing another operation draws a task at once, and the new task is told
// after the chosen item.
void RuudunlukijaTest::basicExercisesOperationChoiceTellsTheNewTask() {
  a_->satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
  NaytaAktiivisena(a_->Alkeet());
  tapahtumat.clear();
  auto* kerto = K<QRadioButton>(a_->Alkeet(), "KertoRadio");
  kerto->setFocus();
  QTest::keyClick(kerto, Qt::Key_Space);
  QCOMPARE(a_->Alkeet().Tehtava().AlkeetLaji, llKerto);
  const QString tehtava = Utf8sta(KuultavaTehtava(a_->Alkeet().Tehtava()));
  QCOMPARE(Kuulutukset(), QStringList{Puhuttava(tehtava)});
  QVERIFY2(Kuulutukset().first().contains(" kertaa "), qPrintable(Kuulutukset().first()));
  QCOMPARE(K<QWidget>(a_->Alkeet(), "PaintBox1")->accessibleDescription(),
           Puhuttava(Utf8sta(KuvanKuvaus(a_->Alkeet().Tehtava()))));
}

// Each window is a frame or a dialog of a name of its own, never the caption
// that all windows share.
void RuudunlukijaTest::windowsArePresentedAsWindows() {
  QStringList nimet;
  for (QWidget* ikkuna : a_->Ikkunat()) {
    QAccessibleInterface* liittyma = Liittyma(ikkuna);
    QVERIFY2(liittyma->role() == QAccessible::Window || liittyma->role() == QAccessible::Dialog,
             qPrintable(ikkuna->objectName()));
    nimet << liittyma->text(QAccessible::Name);
  }
  QCOMPARE(Liittyma(&a_->Luku())->role(), QAccessible::Dialog);
  QCOMPARE(Liittyma(&a_->Luku())->text(QAccessible::Name), QString("Tehtävien määrä"));
  QCOMPARE(Liittyma(&a_->Tulokset())->text(QAccessible::Name), QString("Parhaat tulokset"));
  QVERIFY2(!nimet.contains("Nöpsä 1.7"), qPrintable(nimet.join('|')));
  QCOMPARE(a_->Kysymys().windowTitle(), QString("Nöpsä 1.7"));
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
  QCOMPARE(Liittyma(K<QFrame>(a_->Kysymys(), "Panel1"))->role(), QAccessible::Pane);
}

// Orca reads a radio button with its group's title, the button's label; the
// group box around the buttons is no panel, which would be read as well
// ("Laji paneeli. Laji.").
void RuudunlukijaTest::radioGroupTitleReadOnce() {
  auto* ryhma = K<QWidget>(a_->Alkeet(), "AlkeetRadioGroup");
  QCOMPARE(Liittyma(ryhma)->role(), QAccessible::Client);
  QCOMPARE(Liittyma(ryhma)->text(QAccessible::Name), QString("Laji"));
  const auto nimiot =
      Liittyma(K<QRadioButton>(a_->Alkeet(), "KertoRadio"))->relations(QAccessible::Label);
  QCOMPARE(nimiot.size(), 1);
  QCOMPARE(nimiot.first().first->text(QAccessible::Name), QString("Laji"));
  // A group box of other controls stays a group.
  QCOMPARE(Liittyma(K<QWidget>(a_->Alkeet(), "GroupBox1"))->role(), QAccessible::Grouping);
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
  QCOMPARE(tekstit.value(0), QString("Nöpsä 1 piste 7"));
  QVERIFY2(tekstit.contains("Huippupistelista LaskuA.dat on hävinnyt tai vioittunut."),
           qPrintable(tekstit.join('|')));
  QCOMPARE(fokus, QString("OK"));
}

// The About box opens at every start and is read whole as it opens: the
// program and its makers, a few seconds, then its button.
void RuudunlukijaTest::aboutBoxIsShortToHear() {
  QWidget& tietoja = *a_->ikkunat.AboutBox;
  NaytaAktiivisena(tietoja);
  QCOMPARE(Liittyma(&tietoja)->role(), QAccessible::Dialog);
  QStringList kuultavat = Tekstit(Liittyma(&tietoja));
  kuultavat.removeAll(QString());
#ifdef Q_OS_WIN
  // UI Automation wants the picture named as well.
  const QString kuva = QStringLiteral("Nöpsän kuvake|");
#else
  const QString kuva;
#endif
  QCOMPARE(kuultavat.join('|'),
           QString("Tietoja Nöpsästä|%1Nöpsä 1 piste 7|Nöpsän tekijät 2026|OK").arg(kuva));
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
  QCOMPARE(otsikko, QString("Nöpsä 1 piste 7"));
  QCOMPARE(kentta, QString(NimiKyselynKentta));
  QCOMPARE(nimio, QString("Pääsit parhaiden listalle, kirjoita nimesi"));
}

void RuudunlukijaTest::taskCountDialogIsReadAsItOpens() {
  NaytaAktiivisena(a_->Luku());
  QWidget* fokus = QApplication::focusWidget();
  QVERIFY(fokus);
  QCOMPARE(fokus->objectName(), QString("LukuEdit"));
  QAccessibleInterface* liittyma = Liittyma(fokus);
  QCOMPARE(liittyma->role(), QAccessible::SpinBox);
  QCOMPARE(liittyma->text(QAccessible::Name), QString("Montako tehtävää lasket?"));
  QCOMPARE(liittyma->valueInterface()->currentValue().toInt(), 10);
  // Enter does nothing there: the field says which key goes on.
  QCOMPARE(liittyma->text(QAccessible::Description), QString("Alt+J jatkaa"));
}

// Each row of the grid reads as the rank, the name and the points, in words;
// a free place as empty, and the headers without their colons.
void RuudunlukijaTest::bestResultsReadByRow() {
  a_->ohjelma.Tila.TVParhaat[0] = "Testaaja";
  a_->ohjelma.Tila.TVParhaat[1] = "12";
  a_->ohjelma.Tila.TVParhaat[2] = "(+) Aino";
  a_->ohjelma.Tila.TVParhaat[3] = "1";
  a_->Tulokset().NaytaLista(srTV);
  NaytaAktiivisena(a_->Tulokset());
  QAccessibleTableInterface* taulu =
      Liittyma(K<QTableWidget>(a_->Tulokset(), "StringGrid1"))->tableInterface();
  QVERIFY(taulu);
  QCOMPARE(taulu->rowCount(), 100);
  QCOMPARE(taulu->columnCount(), 3);
  const auto rivi = [&](int r) {
    QStringList solut;
    for (int c = 0; c < 3; ++c) solut << taulu->cellAt(r, c)->text(QAccessible::Name).trimmed();
    return solut;
  };
  QCOMPARE(rivi(0), (QStringList{"1", "Testaaja", "12 pistettä"}));
  QCOMPARE(rivi(1), (QStringList{"2", "yhteenlasku, Aino", "1 piste"}));
  QCOMPARE(rivi(99), (QStringList{"100", "tyhjä", ""}));
  QAccessibleTableCellInterface* solu = taulu->cellAt(0, 1)->tableCellInterface();
  QCOMPARE(Otsake(solu->columnHeaderCells()), QString("Nimi"));
  solu = taulu->cellAt(0, 2)->tableCellInterface();
  QCOMPARE(Otsake(solu->columnHeaderCells()), QString("Pisteet"));
  // What the screen shows stays as it was.
  QCOMPARE(K<QTableWidget>(a_->Tulokset(), "StringGrid1")->item(1, 1)->text(),
           QString(" (+) Aino"));
}

// A cell of the multiplication table is read as the row says it, with the
// numbers on screen at its row and column: "2 kertaa 3 on 6"; no header is
// read besides.
void RuudunlukijaTest::tableCellsReadWithTheNumbersShown() {
  TKertoTaulu taulu(a_->ohjelma, a_->ikkunat);
  QAccessibleInterface* ikkuna = Liittyma(&taulu);
  QCOMPARE(ikkuna->text(QAccessible::Name), QString("Kertotaulu"));
  QAccessibleInterface* ruudukko = Liittyma(K<QTableWidget>(taulu, "StringGrid1"));
  QVERIFY(ruudukko->text(QAccessible::Name) != ikkuna->text(QAccessible::Name));
  QAccessibleTableInterface* solut = ruudukko->tableInterface();
  QVERIFY(solut);
  for (auto [rivi, sarake] : {std::pair{1, 1}, {2, 3}, {9, 4}}) {
    QAccessibleTableCellInterface* solu = solut->cellAt(rivi, sarake)->tableCellInterface();
    QVERIFY(solu);
    QCOMPARE(solut->cellAt(rivi, sarake)->text(QAccessible::Name),
             QStringLiteral("%1 kertaa %2 on %3").arg(rivi).arg(sarake).arg(rivi * sarake));
    QCOMPARE(Otsake(solu->columnHeaderCells()), QString());
    QCOMPARE(Otsake(solu->rowHeaderCells()), QString());
    // The screen shows the product alone.
    QCOMPARE(K<QTableWidget>(taulu, "StringGrid1")->item(rivi, sarake)->text(),
             QString::number(rivi * sarake));
  }
  QCOMPARE(solut->cellAt(0, 3)->text(QAccessible::Name), QString("3"));
}

NOPSA_KIRJAAVA_TESTI_MAIN(RuudunlukijaTest)
#include "RuudunlukijaTest.moc"
