// The program as a whole, offscreen: start-up, the main window's commands, the
// About window and the end. Every run gets its own list folder, a dialog
// recorder and a random source that draws zeros, so the sample question and
// every IM addition are 0 + 0 + 0.
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Aktivointi.h"
#include "Fontit.h"
#include "KirjaavaSovellus.h"
#include "KokoOhjelma.h"
#include "Kuvakaappaus.h"
#include "ListaViestit.h"
#include "Napsautus.h"
#include "OhjelmanAjo.h"
#include "QtDialogiTallentaja.h"
#include "SarjanVastaus.h"
#include "SkriptattuSatunnainen.h"
#include "Tavut.h"
#include "Vahti.h"
#include "app/Kaynnistys.h"
#include "app/Paaikkuna.h"
#include "app/Saavutettavuus.h"
#include "app/Uabout.h"
#include "app/Umain.h"
#include "engine/Kysymys.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Sovellus.h"
#include "platform/SpinKentta.h"
#include "platform/Tekstit.h"
#include "practice/Ualkeet.h"
#include "practice/Ukerto.h"
#include "practice/Utaulu.h"
#include "question/Ukysymys.h"
#include "question/Uluku.h"
#include "setup/Ulaji.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

namespace nopsa {
namespace {

using testi::Ikkuna;
using testi::IkkunoidenNimet;
using testi::KadonnutA;
using testi::KadonnutB;
using testi::Tavut;

#ifdef Q_OS_WIN
constexpr const char* EiSignaaleja =
    "Windows sends a windowed program no stop signals; its logout is the session's end";
#endif

// One run of the program, with Finnish numbers and a random source that
// draws zeros.
struct TAjo : testi::TOhjelmanAjo {
  TAjo() {
    satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Nolla;
    ohjelma.Lukumuoto = LokaalinLukumuoto(QLocale(QLocale::Finnish, QLocale::Finland));
  }
};

void Kirjoita(const QString& polku, const QByteArray& tavut) {
  QFile tiedosto(polku);
  QVERIFY(tiedosto.open(QIODevice::WriteOnly));
  QCOMPARE(tiedosto.write(tavut), tavut.size());
}

// Ends the program's event loop with 99 when it still runs after 20 s, so
// that a program that does not end fails its test instead of hanging it.
class TLoppuvahti : public testi::TVahti {
 public:
  TLoppuvahti() : TVahti(LopetaSilmukka(99)) { Aseta(std::chrono::seconds(20)); }
};

template <class T>
T* Ohjain(QWidget* ikkuna, const char* nimi) {
  return ikkuna ? ikkuna->findChild<T*>(QString::fromLatin1(nimi)) : nullptr;
}

// A key as the X server gives it: with its key code and key symbol, and the
// modifiers held before it.
struct TXNappain {
  Qt::Key nappain;
  quint32 koodi;
  quint32 symboli;
};
constexpr TXNappain XAlt{Qt::Key_Alt, 64, 0xffe9};
constexpr TXNappain XT{Qt::Key_T, 28, 0x74};

void Nappain(QWindow* ikkuna, QEvent::Type laji, const TXNappain& nappain,
             Qt::KeyboardModifiers tila) {
  const QString teksti = nappain.symboli < 0x80 ? QString(QChar(nappain.symboli)) : QString();
  QWindowSystemInterface::handleExtendedKeyEvent(ikkuna, laji, nappain.nappain, tila, nappain.koodi,
                                                 nappain.symboli, 0, teksti);
  QWindowSystemInterface::flushWindowSystemEvents();
}

// Runs a main-window command as the user would: a button is clicked, a menu
// item chosen.
void Komenna(QWidget* paaikkuna, const QString& ohjain) {
  if (auto* painike = paaikkuna->findChild<QPushButton*>(ohjain)) {
    testi::Napsauta(painike);
  } else if (auto* kohta = paaikkuna->findChild<QAction*>(ohjain)) {
    kohta->trigger();
  } else {
    QFAIL(qPrintable("no control " + ohjain));
  }
}

// What the exercise state holds of the fields the main window writes.
struct TValinnat {
  int Sarja;
  int LaskuLaji;
  bool KelloKaytossa;
  int VastausAika;
  bool operator==(const TValinnat&) const = default;
};

TValinnat Valinnat(const THarjoitusTila& tila) {
  return {tila.Sarja, tila.LaskuLaji, tila.KelloKaytossa, tila.VastausAika};
}

// Counts the times a window turns visible and keeps the state at the last one,
// as Qt delivers the show event: before the window's own show handling.
class TNaytonSeuraaja : public QObject {
 public:
  TNaytonSeuraaja(QWidget* ikkuna, const THarjoitusTila& tila) : tila_(tila) {
    ikkuna->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::Show) {
      ++naytot;
      tilaNaytettaessa = Valinnat(tila_);
    }
    return false;
  }
  int naytot = 0;
  TValinnat tilaNaytettaessa{};

 private:
  const THarjoitusTila& tila_;
};

// The order in which windows come into being: every window's base gives it the
// caption first thing, before anything else of its creation runs.
class TLuontiJarjestys : public QObject {
 public:
  TLuontiJarjestys() { qApp->installEventFilter(this); }
  ~TLuontiJarjestys() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::WindowTitleChange && kohde->isWidgetType() &&
        static_cast<QWidget*>(kohde)->isWindow() && !luodut.contains(kohde))
      luodut << kohde;
    return false;
  }
  QList<QObject*> luodut;
};

// Where a control shows itself in its parent: a label where its text is drawn,
// a bevel (a bare frame that holds nothing) nowhere, as it only draws a line
// around others, any other control all over.
QRect Piirtoalue(const QWidget* ohjain) {
  if (ohjain->metaObject() == &QFrame::staticMetaObject && ohjain->children().isEmpty()) return {};
  const auto* nimio = qobject_cast<const QLabel*>(ohjain);
  if (!nimio || !nimio->pixmap().isNull()) return ohjain->geometry();
  const int liput = int(nimio->alignment()) | (nimio->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect teksti =
      nimio->fontMetrics().boundingRect(nimio->contentsRect(), liput, nimio->text());
  return teksti.translated(nimio->pos());
}

}  // namespace

class TOhjelmaTest : public QObject {
  Q_OBJECT

 public:
  explicit TOhjelmaTest(testi::TKirjaavaSovellus& sovellus) : sovellus_(sovellus) {}

 private slots:
  void init() { sovellus_.virheet.clear(); }
  void cleanup() {
    if (kaannokset_) sovellus_.removeTranslator(kaannokset_.get());
    kaannokset_.reset();
  }

  void kaynnistysLuoIkkunatJarjestyksessaJaAlkutilaan() {
    TAjo ajo;
    TLuontiJarjestys jarjestys;
    ajo.LuoIkkunat(sovellus_);

    const QWidget* rekisteri[] = {ajo.ikkunat.MainForm,     ajo.ikkunat.LaskuForm,
                                  ajo.ikkunat.KysymysForm,  ajo.ikkunat.LukuForm,
                                  ajo.ikkunat.TuloksetForm, ajo.ikkunat.LaskuLajiForm,
                                  ajo.ikkunat.AboutBox,     ajo.ikkunat.KertoTauluForm,
                                  ajo.ikkunat.AlkeetForm,   ajo.ikkunat.KertoTaulu};
    QCOMPARE(jarjestys.luodut.size(), 10);
    for (int i = 0; i < 10; ++i) {
      QVERIFY2(rekisteri[i], IkkunoidenNimet[i]);
      QCOMPARE(jarjestys.luodut[i], rekisteri[i]);
      QCOMPARE(rekisteri[i]->objectName().toStdString(), std::string(IkkunoidenNimet[i]));
#ifndef Q_OS_WIN
      // The name as the X11 role too, by which the whole-program checks find a window.
      QCOMPARE(rekisteri[i]->windowRole().toStdString(), std::string(IkkunoidenNimet[i]));
#endif
      QVERIFY2(rekisteri[i]->isHidden(), IkkunoidenNimet[i]);
      QCOMPARE(rekisteri[i]->windowTitle(),
               i == 9 ? QStringLiteral("Kertotaulu") : SovelluksenOtsikko);
    }
    QVERIFY(sovellus_.virheet.isEmpty());

    const THarjoitusTila& tila = ajo.ohjelma.Tila;
    QCOMPARE(tila.Sarja, srEiValittu);
    QCOMPARE(tila.LaskuLaji, llYhteen);
    QCOMPARE(tila.KelloKaytossa, false);
    QCOMPARE(tila.VastausAika, 0);
    QCOMPARE(Ohjain<QLabel>(ajo.ikkunat.LaskuForm, "MalliLabel")->text(),
             QStringLiteral("0 + 0 + 0"));
    QCOMPARE(tila.SarjaAloitettu, false);
    QCOMPARE(tila.IMParhaatMuuttunut, false);
    QCOMPARE(tila.TVParhaatMuuttunut, false);
    QCOMPARE(tila.IMParhaat.size(), 200u);
    QCOMPARE(tila.TVParhaat.size(), 200u);

    // No list files: both are rebuilt, each with its message, and written at once.
    QCOMPARE(ajo.alkuviestit, (std::vector<std::string>{KadonnutA, KadonnutB}));
    QCOMPARE(Tavut(ajo.QtPolku("LaskuA.dat")),
             QByteArray::fromStdString(ListanTavut(tila.IMParhaat)));
    QCOMPARE(Tavut(ajo.QtPolku("LaskuB.dat")),
             QByteArray::fromStdString(ListanTavut(tila.TVParhaat)));
    QVERIFY(ajo.dialogit.modaalisetIkkunat.empty());
  }

  // The program's record has its start values of its own: the windows' creation
  // shows them and changes none, whatever they are.
  void luontiEiMuutaTilaa() {
    TAjo ajo;
    THarjoitusTila& tila = ajo.ohjelma.Tila;
    tila.Sarja = srTV;
    tila.LaskuLaji = llJako;
    tila.KelloKaytossa = true;
    tila.VastausAika = 7;
    tila.AlleNollan = true;
    tila.Numeroita[llYhteen][4] = 3;
    tila.Desimaali[llVahennys][3] = true;
    tila.Miinus[llJako][1] = true;
    const TSarjanAsetukset ennen = tila;
    ajo.LuoIkkunat(sovellus_);
    QCOMPARE(tila.Sarja, ennen.Sarja);
    QCOMPARE(tila.LaskuLaji, ennen.LaskuLaji);
    QCOMPARE(tila.KelloKaytossa, ennen.KelloKaytossa);
    QCOMPARE(tila.VastausAika, ennen.VastausAika);
    QCOMPARE(tila.AlleNollan, ennen.AlleNollan);
    QVERIFY(tila.Numeroita == ennen.Numeroita);
    QVERIFY(tila.Desimaali == ennen.Desimaali);
    QVERIFY(tila.Miinus == ennen.Miinus);
    // The IM window shows the addition row as the record holds it.
    QCOMPARE(Ohjain<TSpinKentta>(ajo.ikkunat.LaskuForm, "LukuSpinEdit4")->Arvo(), 3);
  }

  void kaatuvaLuontiNaytetaanJaKaynnistysJatkuu() {
    TAjo ajo;
    // The IM settings window is the first to seed the random source; its
    // creation fails there.
    bool kaadettu = false;
    ajo.satunnainen.kunSiemennetaan = [&] {
      if (!std::exchange(kaadettu, true)) throw std::runtime_error("Kello ei vastaa.");
    };
    ajo.LuoIkkunat(sovellus_);

    // The error box told it, and every window after it was made all the same.
    QCOMPARE(sovellus_.virheet, QStringList{QStringLiteral("Kello ei vastaa.")});
    // The lists were loaded all the same, so a TV series still finds its list.
    QCOMPARE(ajo.alkuviestit, (std::vector<std::string>{KadonnutA, KadonnutB}));
    QCOMPARE(ajo.ohjelma.Tila.TVParhaat, testi::OletusLista());
    QVERIFY(!ajo.ikkunat.LaskuForm);
    QVERIFY(ajo.ikkunat.MainForm && ajo.ikkunat.KysymysForm && ajo.ikkunat.LukuForm &&
            ajo.ikkunat.TuloksetForm && ajo.ikkunat.LaskuLajiForm && ajo.ikkunat.AboutBox &&
            ajo.ikkunat.KertoTauluForm && ajo.ikkunat.AlkeetForm && ajo.ikkunat.KertoTaulu);
    QVERIFY(Ikkuna("KertoTaulu"));

    // Its command still writes its settings, and the error box tells that
    // the window cannot be shown.
    Komenna(ajo.ikkunat.MainForm, QStringLiteral("IMTButton"));
    QCOMPARE(ajo.ohjelma.Tila.Sarja, srIM);
    QCOMPARE(sovellus_.virheet.size(), 2);
    QCOMPARE(sovellus_.virheet.last(),
             QStringLiteral("Ikkunaa ei voi näyttää: sen luominen epäonnistui."));
  }

  void komennot_data() {
    QTest::addColumn<QStringList>("ohjaimet");
    QTest::addColumn<QString>("avautuva");
    QTest::addColumn<int>("sarja");
    QTest::addColumn<int>("laji");
    QTest::addColumn<bool>("kello");
    QTest::addColumn<int>("aika");

    // The state after start-up: no series kind, addition, no clock, no time.
    const int tv = TVAikaYhteenJaVahennys;
    QTest::addRow("TV-painike") << QStringList{"TVTButton"} << "LaskuLajiForm" << 1 << 1 << true
                                << tv;
    QTest::addRow("TV-valikko") << QStringList{"MILaskeTVLaskut"} << "LaskuLajiForm" << 1 << 1
                                << true << tv;
    QTest::addRow("TV sitten kertotaulu")
        << QStringList{"TVTButton", "KertoTauluButton"} << "KertoTauluForm" << 3 << 3 << true << tv;
    QTest::addRow("TV sitten kertotaulu valikosta")
        << QStringList{"MILaskeTVLaskut", "MIKTHarjoitukset"} << "KertoTauluForm" << 3 << 3 << true
        << tv;
    QTest::addRow("TV sitten IM") << QStringList{"TVTButton", "IMTButton"} << "LaskuForm" << 2 << 1
                                  << false << tv;
    QTest::addRow("TV sitten IM valikosta") << QStringList{"MILaskeTVLaskut", "MILaskeIMLaskut"}
                                            << "LaskuForm" << 2 << 1 << false << tv;
    QTest::addRow("alkeet") << QStringList{"AlkeetButton"} << "AlkeetForm" << 0 << 1 << false << 0;
    QTest::addRow("TV sitten alkeet valikosta")
        << QStringList{"TVTButton", "MIAHarjoitukset"} << "AlkeetForm" << 1 << 1 << true << tv;
  }

  void komennot() {
    QFETCH(QStringList, ohjaimet);
    QFETCH(QString, avautuva);
    QFETCH(int, sarja);
    QFETCH(int, laji);
    QFETCH(bool, kello);
    QFETCH(int, aika);

    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    QWidget* kohde = Ikkuna(avautuva.toLatin1().constData());
    QVERIFY(kohde);
    TNaytonSeuraaja seuraaja(kohde, ajo.ohjelma.Tila);
    for (const QString& ohjain : ohjaimet) Komenna(ajo.ikkunat.MainForm, ohjain);

    const TValinnat odotettu{sarja, laji, kello, aika};
    QVERIFY(Valinnat(ajo.ohjelma.Tila) == odotettu);
    // Every write came before the window was shown.
    QCOMPARE(seuraaja.naytot, 1);
    QVERIFY(seuraaja.tilaNaytettaessa == odotettu);
    QVERIFY(kohde->isVisible());
    QVERIFY(kohde->windowModality() == Qt::NonModal);
  }

  // While a series runs, the other windows may still be used; what they write
  // is for the next series. The question on screen is checked as it was
  // asked, and the series ends as the kind it was started as, into its list.
  void sarjaPysyyMuidenIkkunoidenKaytossa_data() {
    QTest::addColumn<bool>("tv");
    QTest::addColumn<QStringList>("hairinta");  // window:control, clicked in turn

    QTest::addRow("IM, malli") << false << QStringList{"LaskuForm:MalliButton"};
    QTest::addRow("IM, laji vaihtuu") << false << QStringList{"LaskuForm:LajiGroupBoxItem3"};
    QTest::addRow("IM, malli ja TV-komento")
        << false << QStringList{"LaskuForm:MalliButton", "MainForm:TVTButton"};
    QTest::addRow("IM, kertotaulukomento") << false << QStringList{"MainForm:KertoTauluButton"};
    QTest::addRow("IM, TV-sarjan laji valitaan")
        << false << QStringList{"MainForm:TVTButton", "LaskuLajiForm:RadioGroup1Item4"};
    QTest::addRow("TV, IM-komento") << true << QStringList{"MainForm:IMTButton"};
    QTest::addRow("TV, IM-komento ja malli")
        << true << QStringList{"MainForm:IMTButton", "LaskuForm:MalliButton"};
    QTest::addRow("TV, IM-sarjan kello")
        << true << QStringList{"MainForm:IMTButton", "LaskuForm:AikaCheckBox"};
  }

  void sarjaPysyyMuidenIkkunoidenKaytossa() {
    QFETCH(bool, tv);
    QFETCH(QStringList, hairinta);
    TAjo ajo;
    // Operands that differ from draw to draw, so that a question drawn again
    // by another window would not match the one on screen.
    ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
    ajo.LuoIkkunat(sovellus_);
    QWidget* paaikkuna = ajo.ikkunat.MainForm;
    auto* kysymys = ajo.ikkunat.KysymysForm;
    const THarjoitusTila& tila = ajo.ohjelma.Tila;
    const auto painiketta = [](QWidget* ikkuna, const char* nimi) {
      testi::Napsauta(Ohjain<QAbstractButton>(ikkuna, nimi));
    };
    if (tv) {
      Komenna(paaikkuna, QStringLiteral("TVTButton"));
      painiketta(ajo.ikkunat.LaskuLajiForm, "JatkaButton");
    } else {
      Komenna(paaikkuna, QStringLiteral("IMTButton"));
      painiketta(ajo.ikkunat.LaskuForm, "JatkaButton");
      painiketta(ajo.ikkunat.LukuForm, "JatkaButton");
    }
    QVERIFY(kysymys->isVisible());
    const TSarjanTila alussa = kysymys->SarjanTila();
    const QString kysymysRuudulla = Ohjain<QLabel>(kysymys, "KysymysLabel")->text();
    const Reaali oikea = testi::OikeaVastausSarjassa(alussa);
    const std::size_t arvontojaEnnen = ajo.satunnainen.kysytyt.size();

    for (const QString& kohta : hairinta) {
      const QStringList osat = kohta.split(':');
      painiketta(Ikkuna(osat[0].toLatin1().constData()), osat[1].toLatin1().constData());
    }
    // The route did write the program's record, as it does for the next
    // series, or drew a sample question of its own.
    QVERIFY(tila.Sarja != alussa.Sarja || tila.LaskuLaji != alussa.LaskuLaji ||
            tila.KelloKaytossa != alussa.KelloKaytossa || tila.VastausAika != alussa.VastausAika ||
            ajo.satunnainen.kysytyt.size() > arvontojaEnnen);
    QCOMPARE(Ohjain<QLabel>(kysymys, "KysymysLabel")->text(), kysymysRuudulla);
    QCOMPARE(kysymys->SarjanTila().Sarja, alussa.Sarja);
    QCOMPARE(kysymys->SarjanTila().LaskuLaji, alussa.LaskuLaji);
    QCOMPARE(kysymys->SarjanTila().KelloKaytossa, alussa.KelloKaytossa);
    QCOMPARE(kysymys->SarjanTila().VastausAika, alussa.VastausAika);

    auto* vastaus = Ohjain<QLineEdit>(kysymys, "VastausEdit");
    auto* merkinta = Ohjain<QLabel>(kysymys, "OikeinLabel");
    vastaus->setText(QString::fromStdString(Muoto0(oikea, ajo.ohjelma.Lukumuoto)));
    QTest::keyClick(vastaus, Qt::Key_Return);
    QCOMPARE(merkinta->text(), QStringLiteral("Oikein"));

    ajo.dialogit.vastaukset.push_back(std::string("Sarja"));
    if (tv) {
      // The TV clock still counts: the time runs out and the check runs.
      vastaus->setText(QStringLiteral("-1"));
      for (int i = 0; i < alussa.VastausAika; ++i) kysymys->KelloTimer();
      QCOMPARE(merkinta->text(), QStringLiteral("Väärin"));
    } else {
      for (int tehtava = 2; tehtava <= alussa.TehtavienMaara; ++tehtava) {
        const Reaali seuraava = testi::OikeaVastausSarjassa(kysymys->SarjanTila());
        vastaus->setText(QString::fromStdString(Muoto0(seuraava, ajo.ohjelma.Lukumuoto)));
        QTest::keyClick(vastaus, Qt::Key_Return);
        QCOMPARE(merkinta->text(), QStringLiteral("Oikein"));
      }
    }
    QCOMPARE(Ohjain<QLabel>(kysymys, "KysymysLabel")->text(),
             QStringLiteral("Vastasit jo kaikkiin kysymyksiin."));
    QCOMPARE(ajo.dialogit.kysytytOletukset.size(), std::size_t{1});
    const std::vector<std::string> viestit = ajo.dialogit.OtaViestit();
    QCOMPARE(viestit.size(), std::size_t{1});
    QVERIFY(viestit[0].ends_with(" pääsit sijaluvulle 1."));
    const TLista& lista = tv ? tila.TVParhaat : tila.IMParhaat;
    const TLista& toinen = tv ? tila.IMParhaat : tila.TVParhaat;
    QCOMPARE(lista[0], std::string("(+) Sarja") + std::string(20, ' '));
    QCOMPARE(toinen, testi::OletusLista());
    QVERIFY(sovellus_.virheet.isEmpty());
  }

  void kertotauluSammuttaaKellonVastaAlkaessaan() {
    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    Komenna(ajo.ikkunat.MainForm, QStringLiteral("TVTButton"));
    Komenna(ajo.ikkunat.MainForm, QStringLiteral("KertoTauluButton"));
    QCOMPARE(ajo.ohjelma.Tila.KelloKaytossa, true);
    auto* jatka = Ohjain<QPushButton>(Ikkuna("KertoTauluForm"), "JatkaButton");
    QVERIFY(jatka);
    testi::Napsauta(jatka);
    QCOMPARE(ajo.ohjelma.Tila.KelloKaytossa, false);
    QCOMPARE(ajo.ohjelma.Tila.Sarja, srKerto);
  }

  void tietojaIkkunaEnnenPaaikkunaa() {
    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    QWidget* paaikkuna = ajo.ikkunat.MainForm;
    QWidget* tietoja = ajo.ikkunat.AboutBox;
    bool paaikkunaNaytolla = true;
    bool tietojaPiiloon = false;
    int vasenModaalisena = -1;
    ajo.dialogit.kunModaalinen = [&](QWidget& ikkuna) {
      paaikkunaNaytolla = paaikkuna->windowHandle() && paaikkuna->windowHandle()->isVisible();
      vasenModaalisena = Ohjain<QWidget>(paaikkuna, "Panel1")->width();
      // The user reads it and presses OK, which ends the modal showing.
      ikkuna.show();
      testi::Napsauta(Ohjain<QPushButton>(&ikkuna, "OKButton"));
      tietojaPiiloon = ikkuna.isHidden();
    };
    ajo.ikkunat.MainForm->Nayta();

    QCOMPARE(ajo.dialogit.modaalisetIkkunat, std::vector<QWidget*>{tietoja});
    QVERIFY(!paaikkunaNaytolla);
    QVERIFY(tietojaPiiloon);
    QVERIFY(paaikkuna->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(paaikkuna));

    // The left panel took its width before the About window came up; the
    // right one fills the rest.
    auto* vasen = Ohjain<QWidget>(paaikkuna, "Panel1");
    auto* oikea = Ohjain<QWidget>(paaikkuna, "Panel3");
    QCOMPARE(vasenModaalisena, VasemmanPaneelinLeveys(paaikkuna->frameGeometry().width()));
    QCOMPARE(vasen->width(), vasenModaalisena);
    QCOMPARE(oikea->x(), vasen->width());
    QCOMPARE(oikea->x() + oikea->width(), 377);
  }

  // The window manager tells the frame after the show, when the window is
  // moved or activated: the panels then follow the outer width. Here the split
  // made from the client width alone stands for the one made before the frame
  // was known.
  void vasenPaneeliSeuraaKehysta_data() {
    QTest::addColumn<bool>("siirto");
    QTest::addRow("ikkuna siirtyy") << true;
    QTest::addRow("ikkuna aktivoituu") << false;
  }
  void vasenPaneeliSeuraaKehysta() {
    QFETCH(bool, siirto);
    TAjo ajo;
    QWidget* paaikkuna = PaaikkunaEdessa(ajo);
    QVERIFY(paaikkuna);
    QWidget toinen;
    toinen.show();
    toinen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&toinen));
    auto* vasen = Ohjain<QWidget>(paaikkuna, "Panel1");
    const int ulkoLeveys = paaikkuna->frameGeometry().width();
    QVERIFY(ulkoLeveys > 377);
    vasen->resize(VasemmanPaneelinLeveys(377), vasen->height());

    if (siirto) {
      paaikkuna->move(paaikkuna->pos() + QPoint(10, 0));
    } else {
      paaikkuna->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(paaikkuna));
    }
    QTRY_COMPARE(vasen->width(), VasemmanPaneelinLeveys(ulkoLeveys));
    auto* oikea = Ohjain<QWidget>(paaikkuna, "Panel3");
    QCOMPARE(oikea->x(), vasen->width());
    QCOMPARE(oikea->x() + oikea->width(), 377);
  }

  void paaikkunanNappaimistoJaValikko() {
    TAjo ajo;
    QWidget* paaikkuna = PaaikkunaEdessa(ajo);
    QVERIFY(paaikkuna);

    // Tab goes round the five buttons in their order.
    Ohjain<QWidget>(paaikkuna, "AlkeetButton")->setFocus();
    QStringList jarjestys{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      jarjestys << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(jarjestys, (QStringList{"AlkeetButton", "KertoTauluButton", "TVTButton", "IMTButton",
                                     "SuljeButton", "AlkeetButton"}));

    // The menus, their items and separators in order.
    const auto kohdat = [&](const char* valikko) {
      QStringList tekstit;
      for (QAction* kohta : Ohjain<QMenu>(paaikkuna, valikko)->actions())
        tekstit << (kohta->isSeparator() ? QStringLiteral("-") : kohta->text());
      return tekstit;
    };
    QCOMPARE(Ohjain<QMenu>(paaikkuna, "FileMenu")->title(), QStringLiteral("&Vilmeri"));
    QCOMPARE(kohdat("FileMenu"),
             (QStringList{"&Alkeisharjoitukset", "&Kertotauluharjoitukset", "-",
                          "&Tasaisesti vaikeutuvat tehtävät", "&Itse määriteltävät tehtävät", "-",
                          "&Sulje Vilmeri"}));
    QCOMPARE(Ohjain<QMenu>(paaikkuna, "HelpMenu")->title(), QStringLiteral("&Ohje"));
    QCOMPARE(kohdat("HelpMenu"), QStringList{"&Tietoja..."});

    // Alt and the marked letter choose a command from the keyboard (the
    // button shows itself pressed a moment before it acts).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(ajo.ikkunat.LaskuLajiForm->isVisible());
    QCOMPARE(ajo.ohjelma.Tila.Sarja, srTV);
  }

  // Another window that opens while Alt has put the menu bar in charge of the
  // keys (as after Alt and a letter, when the button acts a moment later)
  // leaves the menu bar as the main window's focus. Back at the front, the
  // window gives the focus to its first button, as at its start: a focus on
  // the menu bar would reach a screen reader as nothing at all.
  void paaikkunaPalaaNappiin() {
    TAjo ajo;
    QWidget* paaikkuna = PaaikkunaEdessa(ajo);
    QVERIFY(paaikkuna);
    auto* alkeet = Ohjain<QWidget>(paaikkuna, "AlkeetButton");
    QCOMPARE(QApplication::focusWidget(), alkeet);
    Nappain(paaikkuna->windowHandle(), QEvent::KeyPress, XAlt, Qt::NoModifier);
    Nappain(paaikkuna->windowHandle(), QEvent::KeyRelease, XAlt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Ohjain<QWidget>(paaikkuna, "MainMenu"));

    QVERIFY(testi::ToinenIkkunaValissa(*paaikkuna));
    QCOMPARE(QApplication::focusWidget(), alkeet);
  }

  // A screen reader's bridge holds each key and sends a copy of it again once
  // the screen reader has seen it; the copy of Alt comes after the letter has
  // fired its shortcut, and before Alt is let go (as Orca's order was).
  // Releasing Alt then leaves the menu bar alone, and the window that the
  // letter opens gets the keys.
  void altKirjainRuudunlukijanKanssa() {
    TAjo ajo;
    QWidget* paaikkuna = PaaikkunaEdessa(ajo);
    QVERIFY(paaikkuna);
    QWindow* kehys = paaikkuna->windowHandle();
    auto* valikko = Ohjain<QMenuBar>(paaikkuna, "MainMenu");
    auto* alkeet = Ohjain<QWidget>(paaikkuna, "AlkeetButton");
    QCOMPARE(QApplication::focusWidget(), alkeet);

    Nappain(kehys, QEvent::KeyPress, XAlt, Qt::NoModifier);
    Nappain(kehys, QEvent::KeyPress, XT, Qt::AltModifier);
    // The bridge's copy, as it makes it: to the window, the same key and codes,
    // no time.
    QCoreApplication::postEvent(kehys, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier,
                                                     XAlt.koodi, XAlt.symboli, 0));
    QCoreApplication::sendPostedEvents(kehys, QEvent::KeyPress);
    Nappain(kehys, QEvent::KeyRelease, XAlt, Qt::AltModifier);
    Nappain(kehys, QEvent::KeyRelease, XT, Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), alkeet);
    QVERIFY(!valikko->activeAction());

    QTRY_VERIFY(QApplication::activeWindow() &&
                QApplication::activeWindow()->objectName() == "LaskuLajiForm");
    QCOMPARE(paaikkuna->focusWidget(), alkeet);
  }

  // The routes a user without a mouse takes from the main window to each
  // activity: every key goes to the control with the focus, each window of the
  // route comes up active, and the last keys answer the first task there: the
  // window tells the next task, or its mark.
  void nappaimistonReitit_data() {
    QTest::addColumn<QStringList>("reitti");  // keys, and "=window" for the active window
    QTest::addColumn<QString>("merkinta");    // window:label that the answer changes
    QTest::addColumn<int>("laji");            // of the series then, 0 for no series
    QTest::addColumn<int>("tehtavia");        // of the series then, 0 for unchecked

    // The focus starts on "Sulje"; three Tabs reach the answer field.
    QTest::addRow("alkeet") << QStringList{"Alt+A", "=AlkeetForm", "Tab", "Tab",
                                           "Tab",   "Ctrl+A",      "0",   "Alt+O"}
                            << "AlkeetForm:OikeinLabel" << 0 << 0;
    // The first settings: table 1, factors up to 1.
    QTest::addRow("kertotaulu") << QStringList{"Alt+K",        "=KertoTauluForm", "Alt+J",
                                               "=KysymysForm", "Ctrl+A",          "1",
                                               "Return"}
                                << "KysymysForm:KysymysLabel" << int(llKerto) << 0;
    QTest::addRow("TV") << QStringList{"Alt+T", "=LaskuLajiForm", "Alt+J", "=KysymysForm", "Ctrl+A",
                                       "0",     "Return"}
                        << "KysymysForm:KysymysLabel" << int(llYhteen) << 0;
    // The operation chosen by an arrow in the settings window, the task
    // count typed over the one shown.
    QTest::addRow("IM") << QStringList{"Alt+I",  "=LaskuForm", "Down",  "Alt+J", "=LukuForm",
                                       "Ctrl+A", "2",          "0",     "Alt+J", "=KysymysForm",
                                       "Ctrl+A", "0",          "Return"}
                        << "KysymysForm:KysymysLabel" << int(llVahennys) << 20;
  }

  void nappaimistonReitit() {
    QFETCH(QStringList, reitti);
    QFETCH(QString, merkinta);
    QFETCH(int, laji);
    QFETCH(int, tehtavia);
    TAjo ajo;
    ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
    QVERIFY(PaaikkunaEdessa(ajo));
    QWidget* ikkuna = Ikkuna(merkinta.section(u':', 0, 0).toLatin1().constData());
    auto* muuttuva = Ohjain<QLabel>(ikkuna, merkinta.section(u':', 1).toLatin1().constData());
    QVERIFY(muuttuva);
    const QString alussa = muuttuva->text();

    for (const QString& askel : reitti) {
      if (askel.startsWith(u'=')) {
        QTRY_VERIFY2(QApplication::activeWindow() &&
                         QApplication::activeWindow()->objectName() == askel.mid(1),
                     qPrintable(askel));
        continue;
      }
      QWidget* fokus = QApplication::focusWidget();
      QVERIFY2(fokus, qPrintable("no focus for " + askel));
      const QKeyCombination nappain = QKeySequence(askel)[0];
      QTest::keyClick(fokus, nappain.key(), nappain.keyboardModifiers());
    }
    // A button chosen by its access key shows itself pressed a moment first.
    QTRY_VERIFY(muuttuva->text() != alussa);
    QVERIFY(!Ohjain<QLabel>(ikkuna, "OikeinLabel")->text().isEmpty());
    if (laji) QCOMPARE(int(ajo.ikkunat.KysymysForm->SarjanTila().LaskuLaji), laji);
    if (tehtavia) QCOMPARE(int(ajo.ikkunat.KysymysForm->SarjanTila().TehtavienMaara), tehtavia);
    QVERIFY2(sovellus_.virheet.isEmpty(), qPrintable(sovellus_.virheet.join(u'|')));
  }

  void tietojaValikostaVainNostaaNakyvan() {
    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    ajo.ikkunat.MainForm->Nayta();
    QWidget* tietoja = ajo.ikkunat.AboutBox;
    TNaytonSeuraaja seuraaja(tietoja, ajo.ohjelma.Tila);

    Komenna(ajo.ikkunat.MainForm, QStringLiteral("MITietoja"));
    QVERIFY(tietoja->isVisible());
    QVERIFY(tietoja->windowModality() == Qt::NonModal);
    Komenna(ajo.ikkunat.MainForm, QStringLiteral("MITietoja"));
    QVERIFY(tietoja->isVisible());
    QCOMPARE(seuraaja.naytot, 1);
    // Only the start showed it modally.
    QCOMPARE(ajo.dialogit.modaalisetIkkunat.size(), 1u);
  }

  void tietojaIkkunanSisalto() {
    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    QWidget* tietoja = ajo.ikkunat.AboutBox;
    QCOMPARE(tietoja->windowTitle(), SovelluksenOtsikko);
    QVERIFY(tietoja->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Ohjain<QLabel>(tietoja, "ProductName")->text(), SovelluksenOtsikko);
    QVERIFY(Ohjain<QLabel>(tietoja, "ProductName")->font().bold());

    // Six lines, each break stored as LF CR.
    const QStringList rivit = QString::fromStdString(TietojaTeksti).split(QStringLiteral("\n\r"));
    QCOMPARE(rivit.size(), 6);
    for (const QString& rivi : rivit) QVERIFY(!rivi.contains(u'\n') && !rivi.contains(u'\r'));
    QCOMPARE(rivit[0], QStringLiteral("© 2026 Nöpsän tekijät"));
    auto* huomautus = Ohjain<QLabel>(tietoja, "Comments");
    QCOMPARE(huomautus->text(), Naytettava(TietojaTeksti));
    QVERIFY(huomautus->wordWrap());

    auto* kuva = Ohjain<QLabel>(tietoja, "ProgramIcon");
    QCOMPARE(kuva->pixmap().size(), QSize(32, 32));
    QCOMPARE(kuva->size(), QSize(64, 64));
    QVERIFY(kuva->hasScaledContents());
  }

  void loppu_data() {
    QTest::addColumn<QString>("tapa");
    QTest::addRow("Sulje-painike") << "SuljeButton";
    QTest::addRow("Sulje Vilmeri -valikko") << "MISulje";
    QTest::addRow("sulkuruutu") << "close";
    QTest::addRow("SIGTERM") << "SIGTERM";
    QTest::addRow("SIGINT") << "SIGINT";
  }

  // A whole run in the event loop: an IM series of ten right answers reaches
  // the list, and the main window is closed while the question window, the
  // settings window and the best results window are visible.
  void loppu() {
    QFETCH(QString, tapa);
#ifdef Q_OS_WIN
    if (tapa.startsWith(QLatin1String("SIG"))) QSKIP(EiSignaaleja);
#endif
    TAjo ajo;
    // A TV list with lone LF line ends: a rewrite would show in its bytes.
    QByteArray tvLista;
    for (int i = 0; i < 100; ++i) tvLista += "- - - - - - - - - - - - - - - - - - - -\n0\n";
    Kirjoita(ajo.QtPolku("LaskuB.dat"), tvLista);
    const QDateTime tvMuutettu = QFileInfo(ajo.QtPolku("LaskuB.dat")).lastModified();
    ajo.dialogit.vastaukset.push_back(std::string("Testaaja"));

    QStringList nakyvatLopussa;
    QTimer::singleShot(0, [&] {
      QWidget* paaikkuna = Ikkuna("MainForm");
      Komenna(paaikkuna, QStringLiteral("IMTButton"));
      testi::Napsauta(Ohjain<QPushButton>(Ikkuna("LaskuForm"), "ParhaatButton"));
      testi::Napsauta(Ohjain<QPushButton>(Ikkuna("LaskuForm"), "JatkaButton"));
      testi::Napsauta(Ohjain<QPushButton>(Ikkuna("LukuForm"), "JatkaButton"));
      auto* vastaus = Ohjain<QLineEdit>(Ikkuna("KysymysForm"), "VastausEdit");
      for (int i = 0; i < 10; ++i) QTest::keyClick(vastaus, Qt::Key_Return);
      for (const char* nimi : {"KysymysForm", "LaskuForm", "TuloksetForm"})
        if (Ikkuna(nimi)->isVisible()) nakyvatLopussa << QString::fromLatin1(nimi);
      if (tapa == QLatin1String("close"))
        paaikkuna->close();
      else if (tapa.startsWith(QLatin1String("SIG")))
        ::raise(tapa == QLatin1String("SIGTERM") ? SIGTERM : SIGINT);
      else
        Komenna(paaikkuna, tapa);
    });
    TLoppuvahti vahti;

    const int tulos = AjaOhjelma(sovellus_, ajo.ohjelma, ajo.dialogit);
    QVERIFY2(!vahti.Laukesi(), "closing the main window did not end the program");
    QCOMPARE(tulos, 0);
    QCOMPARE(nakyvatLopussa, (QStringList{"KysymysForm", "LaskuForm", "TuloksetForm"}));
    for (const std::string nimi : IkkunoidenNimet) QVERIFY2(!Ikkuna(nimi.c_str()), nimi.c_str());

    // 0 + 0 + 0 answered 0 ten times: 3 points for three one-digit operands
    // plus the 10 tasks, each time; the mean is 13.
    QCOMPARE(ajo.dialogit.OtaViestit(),
             (std::vector<std::string>{KadonnutA, "Pistemäärällä 13 pääsit sijaluvulle 1."}));
    QByteArray odotettu = "(+) Testaaja                 \r\n13\r\n";
    for (int i = 0; i < 99; ++i) odotettu += "- - - - - - - - - - - - - - - - - - - -\r\n0\r\n";
    QCOMPARE(Tavut(ajo.QtPolku("LaskuA.dat")), odotettu);
    QCOMPARE(Tavut(ajo.QtPolku("LaskuB.dat")), tvLista);
    QCOMPARE(QFileInfo(ajo.QtPolku("LaskuB.dat")).lastModified(), tvMuutettu);
    QVERIFY(sovellus_.virheet.isEmpty());
  }

  // A changed list that cannot be written at the end: its message is shown,
  // the other list is written, and the program still ends.
  void epaonnistunutTallennusLopussa() {
    TAjo ajo;
    QTimer::singleShot(0, [&] {
      ajo.ohjelma.Tila.IMParhaatMuuttunut = true;
      ajo.ohjelma.Tila.TVParhaatMuuttunut = true;
      // A folder with something in it where LaskuA.dat was: no file can replace it.
      QFile::remove(ajo.QtPolku("LaskuA.dat"));
      QDir(ajo.kansio.path()).mkpath(QStringLiteral("LaskuA.dat/sisalla"));
      Ikkuna("MainForm")->close();
    });
    TLoppuvahti vahti;
    QCOMPARE(AjaOhjelma(sovellus_, ajo.ohjelma, ajo.dialogit), 0);
    QVERIFY2(!vahti.Laukesi(), "the program did not end");
    QCOMPARE(ajo.dialogit.OtaViestit(),
             (std::vector<std::string>{KadonnutA, KadonnutB, testi::TallennusA}));
    QCOMPARE(Tavut(ajo.QtPolku("LaskuB.dat")),
             QByteArray::fromStdString(testi::TiedostonTavut(testi::OletusLista())));
    QVERIFY(sovellus_.virheet.isEmpty());
  }

  // A logout while the About box is still up at start: the program ends at
  // once instead of going on to the main window.
  void signaaliTietojaIkkunanAikana() {
#ifdef Q_OS_WIN
    QSKIP(EiSignaaleja);
#endif
    TAjo ajo;
    // The About box's modal loop, as the real one runs it.
    ajo.dialogit.kunModaalinen = [](QWidget&) {
      ::raise(SIGTERM);
      QEventLoop silmukka;
      silmukka.exec(QEventLoop::DialogExec);
    };
    TLoppuvahti vahti;
    QCOMPARE(AjaOhjelma(sovellus_, ajo.ohjelma, ajo.dialogit), 0);
    QVERIFY2(!vahti.Laukesi(), "the signal did not end the About box's loop");
    QCOMPARE(ajo.dialogit.modaalisetIkkunat.size(), std::size_t{1});
    QCOMPARE(ajo.dialogit.OtaViestit(), (std::vector<std::string>{KadonnutA, KadonnutB}));
  }

  // The desktop saves its session while the About box is up: the changed
  // list is written and kept, and the run goes on, as a checkpoint or a
  // logout that another program cancels must not end a child's series. The
  // session manager's quit then ends it. (The session manager's requests come
  // through Qt's own session code, called here as the platform would call it.)
  void istunnonTallennusEiLopeta() {
    TAjo ajo;
    TLista tulos = testi::OletusLista();
    tulos[0] = "(+) Aino" + std::string(21, ' ');
    tulos[1] = "1";
    bool jatkui = false;
    ajo.dialogit.kunModaalinen = [&](QWidget&) {
      ajo.ohjelma.Tila.TVParhaat = tulos;
      ajo.ohjelma.Tila.TVParhaatMuuttunut = true;
      QTimer::singleShot(0, [&] {
        QGuiApplicationPrivate::instance()->commitData();
        QCOMPARE(Tavut(ajo.QtPolku("LaskuB.dat")),
                 QByteArray::fromStdString(testi::TiedostonTavut(tulos)));
        QCOMPARE(ajo.ohjelma.Tila.TVParhaat, tulos);
        QVERIFY(!ajo.ohjelma.Tila.TVParhaatMuuttunut);
        QTimer::singleShot(0, [&] {
          jatkui = true;
          QEvent lopetus(QEvent::Quit);
          QCoreApplication::sendEvent(qApp, &lopetus);
        });
      });
      QEventLoop silmukka;
      silmukka.exec(QEventLoop::DialogExec);
    };
    TLoppuvahti vahti;
    QCOMPARE(AjaOhjelma(sovellus_, ajo.ohjelma, ajo.dialogit), 0);
    QVERIFY2(!vahti.Laukesi(), "the session manager's quit did not end the program");
    QVERIFY2(jatkui, "saving the session ended the program");
    QCOMPARE(ajo.dialogit.OtaViestit(), (std::vector<std::string>{KadonnutA, KadonnutB}));
    QCOMPARE(Tavut(ajo.QtPolku("LaskuB.dat")),
             QByteArray::fromStdString(testi::TiedostonTavut(tulos)));
  }

  // Stop signals once the run has ended, as a logout sends them to a program
  // that is ending anyway: the handlers stay, the process lives on to exit
  // with its own status, and errno is as the signal found it.
  void signaaliLopunJalkeen() {
#ifdef Q_OS_WIN
    QSKIP(EiSignaaleja);
#else
    TAjo ajo;
    QTimer::singleShot(0, [&] { Ikkuna("MainForm")->close(); });
    QCOMPARE(AjaOhjelma(sovellus_, ajo.ohjelma, ajo.dialogit), 0);
    // More than the wake-up socket holds: its writes fail once it is full.
    for (int i = 0; i < 5000; ++i) {
      errno = EDOM;
      QCOMPARE(::raise(i % 2 ? SIGHUP : SIGTERM), 0);
      QCOMPARE(errno, EDOM);
    }
    // A later run is not ended by the signals of the one before.
    QCOMPARE(ajo.dialogit.OtaViestit(), (std::vector<std::string>{KadonnutA, KadonnutB}));
    TAjo toinen;
    bool jatkui = false;
    QTimer::singleShot(0, [&] {
      jatkui = true;
      Ikkuna("MainForm")->close();
    });
    TLoppuvahti vahti;
    QCOMPARE(AjaOhjelma(sovellus_, toinen.ohjelma, toinen.dialogit), 0);
    QVERIFY(jatkui);
    QVERIFY(!vahti.Laukesi());
    QCOMPARE(toinen.dialogit.OtaViestit(), (std::vector<std::string>{KadonnutA, KadonnutB}));
#endif
  }

  void sovelluksenValmistelu() {
    kaannokset_ = ValmisteleSovellus(sovellus_);
    // Qt's own texts come in Finnish; the program's own keep their words.
    QVERIFY(!kaannokset_->isEmpty());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("K&opioi"));
    QCOMPARE(QApplication::applicationName(), SovelluksenOtsikko);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("nopsa"));
    const QIcon kuvake = QApplication::windowIcon();
    for (int koko : {16, 32, 48, 64})
      QCOMPARE(kuvake.pixmap(QSize(koko, koko), 1.0).size(), QSize(koko, koko));
  }

  void luettavaKuvateksti_data() {
    QTest::addColumn<QString>("kuvateksti");
    QTest::addColumn<QString>("luettava");
    QTest::addRow("kirjain alussa") << "&Sulje"
                                    << "Sulje";
    QTest::addRow("kirjain keskellä") << "Su&lje"
                                      << "Sulje";
    QTest::addRow("kaksi &-merkkiä") << "A && B"
                                     << "A & B";
    QTest::addRow("& lopussa") << "Loppu&"
                               << "Loppu";
    QTest::addRow("ryhmän välit") << " Laskulaji "
                                  << "Laskulaji";
  }
  void luettavaKuvateksti() {
    QFETCH(QString, kuvateksti);
    QFETCH(QString, luettava);
    QCOMPARE(Luettava(kuvateksti), luettava);
  }

  // A click anywhere on a choice's row takes it, at its far right end too,
  // beyond its label, in every window.
  void valintaOttaaNapsautuksenKokoRivilla() {
    TAjo ajo;
    // The basic exercises draw colours until one differs from the one before.
    ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
    ajo.LuoIkkunat(sovellus_);
    int valintoja = 0;
    for (const std::string nimi : IkkunoidenNimet) {
      auto* ikkuna = static_cast<TLomake*>(Ikkuna(nimi.c_str()));
      ikkuna->Nayta();
      QVERIFY(QTest::qWaitForWindowExposed(ikkuna));
      for (auto* valinta : ikkuna->findChildren<QAbstractButton*>()) {
        const bool nappi = qobject_cast<QRadioButton*>(valinta);
        if (!(nappi || qobject_cast<QCheckBox*>(valinta)) || !valinta->isVisible() ||
            !valinta->isEnabled() || (nappi && valinta->isChecked()))
          continue;
        const bool ennen = valinta->isChecked();
        testi::Napsauta(valinta, QPoint(valinta->width() - 1, valinta->height() / 2));
        QVERIFY2(valinta->isChecked() != ennen,
                 qPrintable(QString::fromStdString(nimi) + "." + valinta->objectName()));
        ++valintoja;
      }
    }
    // The radio items and check boxes of the settings, drill and question windows.
    QVERIFY(valintoja > 20);
  }

  void jokaisellaOhjaimellaOnNimi() {
    TAjo ajo;
    ajo.LuoIkkunat(sovellus_);
    for (const std::string nimi : IkkunoidenNimet) {
      QWidget* ikkuna = Ikkuna(nimi.c_str());
      QVERIFY2(ikkuna, nimi.c_str());
      for (auto* painike : ikkuna->findChildren<QAbstractButton*>())
        if (!painike->text().isEmpty())
          QVERIFY2(!painike->accessibleName().isEmpty(), qPrintable(painike->objectName()));
      for (auto* ryhma : ikkuna->findChildren<QGroupBox*>())
        if (!ryhma->title().trimmed().isEmpty())
          QVERIFY2(!ryhma->accessibleName().isEmpty(), qPrintable(ryhma->objectName()));
      // The fields a pupil types into and the grids, by the label beside them
      // or a name of their own (a spin field's inner line edit goes with it).
      for (auto* kentta : ikkuna->findChildren<QWidget*>()) {
        const bool kirjoitettava = qobject_cast<QAbstractSpinBox*>(kentta) ||
                                   (qobject_cast<QLineEdit*>(kentta) &&
                                    !qobject_cast<QAbstractSpinBox*>(kentta->parent()));
        if (kirjoitettava || qobject_cast<QTableWidget*>(kentta))
          QVERIFY2(!kentta->accessibleName().isEmpty(),
                   qPrintable(QString::fromStdString(nimi) + "." + kentta->objectName()));
      }
    }
    QCOMPARE(Ohjain<QWidget>(ajo.ikkunat.LaskuForm, "LukuSpinEdit3")->accessibleName(),
             QStringLiteral("3. luku, numeroita"));
    QCOMPARE(Ohjain<QWidget>(ajo.ikkunat.MainForm, "KertoTauluButton")->accessibleName(),
             QStringLiteral("Kertotauluharjoitukset"));
    QCOMPARE(Ohjain<QWidget>(ajo.ikkunat.AboutBox, "OKButton")->accessibleName(),
             QStringLiteral("OK"));
    // The main window's bands by their labels; the About box is a dialog, whose
    // text a screen reader reads as it opens.
    QCOMPARE(Ohjain<QWidget>(ajo.ikkunat.MainForm, "Panel1")->accessibleName(),
             QStringLiteral("Harjoittelu"));
    QCOMPARE(Ohjain<QWidget>(ajo.ikkunat.MainForm, "Panel3")->accessibleName(),
             QStringLiteral("Kilpasarja"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ajo.ikkunat.AboutBox)->role(),
             QAccessible::Dialog);
  }

  // No caption of any window is cut, nor does a control lie over another, at the
  // screen's scale (QT_SCALE_FACTOR) and under the fonts of the test's set, which
  // every control gets; and pictures of the main window and the About box for a
  // look by eye.
  void kuvakaappaukset() {
    TAjo ajo;
    // The basic exercises draw colours until one differs from the one before.
    ajo.satunnainen.tyhjana = testi::TSkriptattuSatunnainen::Loppu::Kierto;
    ajo.LuoIkkunat(sovellus_);
    const QString kerroin = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QString kansio = testi::Kuvakansio();
    QDir().mkpath(kansio);
    // Every window is checked; the pictures are of the main window and the
    // About box (the other windows' own tests take theirs).
    for (const std::string nimi : IkkunoidenNimet) {
      auto* ikkuna = static_cast<TLomake*>(Ikkuna(nimi.c_str()));
      const QString fontit = testi::Fontit(*ikkuna);
      QVERIFY2(fontit.isEmpty(), qPrintable(QString::fromStdString(nimi) + "." + fontit));
      ikkuna->Nayta();
      QVERIFY(QTest::qWaitForWindowExposed(ikkuna));
      if (nimi == "MainForm" || nimi == "AboutBox") {
        const QString tiedosto =
            QStringLiteral("%1/%2-%3x.png").arg(kansio, ikkuna->objectName(), kerroin);
        QVERIFY(ikkuna->grab().save(tiedosto));
      }
      const auto kohta = [&nimi](const QWidget* ohjain) {
        return QString::fromStdString(nimi) + "." + ohjain->objectName();
      };
      for (auto* painike : ikkuna->findChildren<QAbstractButton*>()) {
        if (!painike->isVisible() || painike->text().isEmpty()) continue;
        // A check box or radio item needs its indicator's room beside the text.
        const int tila = qobject_cast<QPushButton*>(painike) ? 6 : 20;
        const int tarve =
            painike->fontMetrics().horizontalAdvance(Luettava(painike->text())) + tila;
        QVERIFY2(tarve <= painike->width(), qPrintable(kohta(painike)));
      }
      for (auto* ryhma : ikkuna->findChildren<QGroupBox*>()) {
        // The title stands on the frame's top line, inset from both corners.
        if (ryhma->isVisible())
          QVERIFY2(ryhma->fontMetrics().horizontalAdvance(ryhma->title()) + 16 <= ryhma->width(),
                   qPrintable(kohta(ryhma)));
      }
      for (auto* nimio : ikkuna->findChildren<QLabel*>()) {
        // A wrapped text's empty last lines show nothing, so only its visible lines must fit.
        if (nimio->pixmap().isNull() && nimio->wordWrap())
          QVERIFY2(nimio->fontMetrics()
                           .boundingRect(QRect(0, 0, nimio->width(), 10000), Qt::TextWordWrap,
                                         nimio->text().trimmed())
                           .height() <= nimio->height(),
                   qPrintable(nimio->objectName()));
        else if (nimio->pixmap().isNull() && !nimio->text().isEmpty())
          QVERIFY2(nimio->sizeHint().width() <= nimio->width() &&
                       nimio->sizeHint().height() <= nimio->height(),
                   qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                  .arg(kohta(nimio))
                                  .arg(nimio->sizeHint().width())
                                  .arg(nimio->sizeHint().height())
                                  .arg(nimio->width())
                                  .arg(nimio->height())));
      }
      // No control lies over one beside it; a label counts where its text is.
      for (auto* ohjain : ikkuna->findChildren<QWidget*>()) {
        if (!ohjain->isVisible() || ohjain->isWindow()) continue;
        for (auto* toinen : ohjain->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
          if (toinen == ohjain || !toinen->isVisible() || toinen->isWindow()) continue;
          QVERIFY2(
              !Piirtoalue(ohjain).intersects(Piirtoalue(toinen)),
              qPrintable(QStringLiteral("%1 over %2").arg(kohta(ohjain), toinen->objectName())));
        }
      }
    }
  }

 private:
  // The windows made and the main window shown: the main window once it is
  // active, or none.
  QWidget* PaaikkunaEdessa(TAjo& ajo) {
    ajo.LuoIkkunat(sovellus_);
    ajo.ikkunat.MainForm->Nayta();
    return QTest::qWaitForWindowActive(ajo.ikkunat.MainForm) ? ajo.ikkunat.MainForm : nullptr;
  }

  testi::TKirjaavaSovellus& sovellus_;
  std::unique_ptr<QTranslator> kaannokset_;
};

}  // namespace nopsa

int main(int argc, char** argv) {
  nopsa::testi::TKirjaavaSovellus sovellus(argc, argv);
  nopsa::TOhjelmaTest testi(sovellus);
  return QTest::qExec(&testi, argc, argv);
}

#include "OhjelmaTest.moc"
