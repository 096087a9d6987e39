// The drill set-up window: its settings as "Jatka" reads them, and the windows
// it opens.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "KirjaavaSovellus.h"
#include "Kuvakaappaus.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "OhjelmanAjo.h"
#include "SkriptattuSatunnainen.h"
#include "platform/SpinKentta.h"
#include "practice/Kerto.h"
#include "practice/Ukerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"

using namespace nopsa;

class UkertoTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void ensimmainenAvaus();
  void jatka_data();
  void jatka();
  void liianSuuriKorjataanFokuksenLahtiessa();
  void taulu();
  void sulje();

 private:
  template <typename T>
  T* Ohjain(const char* nimi) const {
    return testi::Ohjain<T>(*ikkuna_, nimi);
  }
  void Avaa();
  void Kirjoita(const char* kentta, const QString& teksti);

  // Owns the program. The pointers below are taken from it in init and dangle once cleanup has
  // reset it, until the next init sets them again.
  std::unique_ptr<testi::TOhjelmanAjo> ajo_;
  TOhjelma* ohjelma_ = nullptr;
  TKysymysForm* kysymys_ = nullptr;
  TKertoTaulu* taulu_ = nullptr;
  TKertoTauluForm* ikkuna_ = nullptr;
};

void UkertoTest::init() {
  ajo_ = std::make_unique<testi::TOhjelmanAjo>(testi::TSkriptattuSatunnainen::Siemenesta(1));
  ohjelma_ = &ajo_->ohjelma;
  // The question window is needed because Jatka opens it, and the table window because TauluButton
  // does.
  ajo_->LuoIkkunat(testi::TKirjaavaSovellus::Nykyinen(),
                   ikKysymysForm | ikKertoTauluForm | ikKertoTaulu);
  kysymys_ = ajo_->ikkunat.KysymysForm;
  taulu_ = ajo_->ikkunat.KertoTaulu;
  ikkuna_ = ajo_->ikkunat.KertoTauluForm;
  // As the main window's TV and then drill commands leave them.
  ohjelma_->Tila.KelloKaytossa = true;
  ohjelma_->Tila.Sarja = srKerto;
  ohjelma_->Tila.LaskuLaji = llKerto;
}

// The run is torn down before the recorded errors are compared, so an error reported during the
// teardown fails the test too.
void UkertoTest::cleanup() {
  ajo_.reset();
  QCOMPARE(testi::TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
}

// Key presses and focus checks need an active window, hence the wait. A failed QVERIFY returns
// only from this helper; the calling test still runs on.
void UkertoTest::Avaa() {
  ikkuna_->Nayta();
  QVERIFY(QTest::qWaitForWindowActive(ikkuna_));
}

// Replaces the whole text by real key presses; an empty teksti leaves the box empty. The focus
// stays in the box afterwards, so nothing here triggers the correction that happens when it
// leaves.
void UkertoTest::Kirjoita(const char* kentta, const QString& teksti) {
  auto* ohjain = Ohjain<TSpinKentta>(kentta);
  ohjain->setFocus();
  QTest::keyClick(ohjain, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(ohjain, Qt::Key_Delete);
  QTest::keyClicks(ohjain, teksti);
}

void UkertoTest::ensimmainenAvaus() {
  Avaa();
  QCOMPARE(ikkuna_->windowTitle(), QStringLiteral("Nöpsä 1.7"));
  QCOMPARE(ikkuna_->size(), QSize(381, 166));
  QVERIFY(!(ikkuna_->windowFlags() & Qt::WindowMinMaxButtonsHint));
  QVERIFY(Ohjain<QPushButton>("JatkaButton")->hasFocus());
  // The walk starts at JatkaButton, which has the focus on opening, and six presses of Tab lead
  // round the window back to it.
  for (const char* nimi :
       {"SuljeButton", "TauluButton", "Luku1SE", "Luku2SE", "LukuSE", "JatkaButton"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(Ohjain<QWidget>(nimi)->hasFocus(), nimi);
  }
  const std::pair<const char*, std::pair<int, int>> rajat[] = {
      {"Luku1SE", {1, KertoTaulujaEnintaan}},
      {"Luku2SE", {1, KerrottavaEnintaan}},
      {"LukuSE", {TehtaviaVahintaan, TehtaviaEnintaan}}};
  for (const auto& [nimi, raja] : rajat) {
    QCOMPARE(Ohjain<TSpinKentta>(nimi)->Minimi(), raja.first);
    QCOMPARE(Ohjain<TSpinKentta>(nimi)->Maksimi(), raja.second);
    // On first opening each box stands at its lower limit.
    QCOMPARE(Ohjain<TSpinKentta>(nimi)->Arvo(), raja.first);
  }
  Ohjain<QWidget>("JatkaButton")->setFocus();
  QVERIFY(testi::TallennaKuvakaappaus(*ikkuna_, "KertoTauluForm"));
}

void UkertoTest::jatka_data() {
  QTest::addColumn<QString>("taulu");  // a null text leaves the box as it is
  QTest::addColumn<QString>("maksimi");
  QTest::addColumn<QString>("maara");
  QTest::addColumn<int>("odotettuTaulu");
  QTest::addColumn<int>("odotettuMaksimi");
  QTest::addColumn<int>("odotettuMaara");

  // QString() is null, unlike the "" of the empty maximum row, which is text to be typed.
  QTest::addRow("initial values") << QString() << QString() << QString() << 1 << 1
                                  << TehtaviaVahintaan;
  QTest::addRow("7, 12 and 20") << "7"
                                << "12"
                                << "20" << 7 << 12 << 20;
  // Text that is no number reads as the lower limit: "-" gives TehtaviaVahintaan, and the empty
  // maximum below gives 1.
  QTest::addRow("lone minus tasks") << "3"
                                    << "4"
                                    << "-" << 3 << 4 << TehtaviaVahintaan;
  QTest::addRow("empty maximum") << "9"
                                 << ""
                                 << "100" << 9 << 1 << 100;
  // Each number is over its limit and must come out as the limit itself, so 50 becomes
  // KertoTaulujaEnintaan.
  QTest::addRow("above the ranges")
      << "50"
      << "250"
      << "999" << KertoTaulujaEnintaan << KerrottavaEnintaan << TehtaviaEnintaan;
}

void UkertoTest::jatka() {
  QFETCH(QString, taulu);
  QFETCH(QString, maksimi);
  QFETCH(QString, maara);
  QFETCH(int, odotettuTaulu);
  QFETCH(int, odotettuMaksimi);
  QFETCH(int, odotettuMaara);

  Avaa();
  // Tests for null and not for empty, since an empty text must still clear the box.
  if (!taulu.isNull()) Kirjoita("Luku1SE", taulu);
  if (!maksimi.isNull()) Kirjoita("Luku2SE", maksimi);
  if (!maara.isNull()) Kirjoita("LukuSE", maara);
  testi::Napsauta(Ohjain<QPushButton>("JatkaButton"));

  const THarjoitusTila& tila = ohjelma_->Tila;
  QVERIFY(tila.SarjaAloitettu);
  // QCOMPARE wants the same type on both sides, so the state's fields are turned into int first.
  QCOMPARE(int{tila.HarjoiteltavaTaulu}, odotettuTaulu);
  QCOMPARE(int{tila.KerrottavanMaksimi}, odotettuMaksimi);
  QCOMPARE(int{tila.TehtavienMaara}, odotettuMaara);
  QVERIFY(!tila.KelloKaytossa);
  QCOMPARE(tila.Sarja, srKerto);
  QCOMPARE(tila.LaskuLaji, llKerto);
  QVERIFY(kysymys_->isVisible());
  QVERIFY(!ikkuna_->isVisible());
  // The first question multiplies the table by a factor within the maximum.
  const TSarjanTila& sarja = kysymys_->SarjanTila();
  QCOMPARE(static_cast<int>(sarja.Luku1), odotettuTaulu);
  // The factor is drawn at random, so only its range is checked. With a maximum of 1, as in the
  // first row, it can only be 1.
  QVERIFY(sarja.Luku2 >= 1 && sarja.Luku2 <= odotettuMaksimi);
  QVERIFY(sarja.KysymysTeksti.find(" * ") != std::string::npos);
  QCOMPARE(sarja.TehtavanNumero, 1);
}

void UkertoTest::liianSuuriKorjataanFokuksenLahtiessa() {
  Avaa();
  Kirjoita("Luku1SE", "50");
  // Typing alone does not correct the number; the text changes to the largest table only when Tab
  // moves the focus away.
  QCOMPARE(Ohjain<TSpinKentta>("Luku1SE")->Teksti(), QStringLiteral("50"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(Ohjain<TSpinKentta>("Luku1SE")->Teksti(), QString::number(KertoTaulujaEnintaan));
  // While the box still holds the focus and the text, Jatka (its access key
  // leaves the focus there) reads the largest table all the same.
  Kirjoita("Luku1SE", "50");
  QVERIFY(Ohjain<TSpinKentta>("Luku1SE")->hasFocus());
  QCOMPARE(Ohjain<TSpinKentta>("Luku1SE")->Arvo(), KertoTaulujaEnintaan);
}

// The table opens beside the set-up window, which stays visible, whereas Jatka hides it.
void UkertoTest::taulu() {
  Avaa();
  testi::Napsauta(Ohjain<QPushButton>("TauluButton"));
  QVERIFY(taulu_->isVisible());
  QVERIFY(ikkuna_->isVisible());
}

void UkertoTest::sulje() {
  Avaa();
  Kirjoita("LukuSE", "17");
  testi::Napsauta(Ohjain<QPushButton>("SuljeButton"));
  QVERIFY(!ikkuna_->isVisible());
  // Closing starts no drill, even though a setting was changed first.
  QVERIFY(!ohjelma_->Tila.SarjaAloitettu);
  // The settings stay while the window is hidden.
  Avaa();
  // Avaa shows the same window object again, so the 17 typed before closing must still be there
  // and not the lower limit of a first opening.
  QCOMPARE(Ohjain<TSpinKentta>("LukuSE")->Teksti(), QStringLiteral("17"));
}

NOPSA_KIRJAAVA_TESTI_MAIN(UkertoTest)
#include "UkertoTest.moc"
