// The IM settings window, driven by its controls.
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolTip>
#include <memory>
#include <optional>

#include "IkkunaTestiApu.h"
#include "app/OhjelmanIkkunat.h"
#include "engine/Numerot.h"
#include "platform/Tekstit.h"
#include "question/Uluku.h"
#include "setup/Asetukset.h"
#include "setup/Ulasku.h"
#include "setup/Uparhaat.h"

using namespace nopsa;
using namespace nopsa::testi;

// QTest columns and QFETCH carry their values in QVariant, so the row type must be a known
// metatype before tarkistus_data names it. The macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(TNumeroRivi)

namespace {

// The four texts are compared whole with what the window says, the \n\r order of the line breaks
// included. The first sentence names the rule that was broken; the second is the same in all.
const char* const Kertosumma =
    "Kertolaskuissa lukujen summa ei voi ylittää kahdeksaa.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const char* const Jakojarjestys =
    "Jakolaskuissa tuloksena voi olla vain kokonaislukuja.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const char* const Vahennysjarjestys =
    "Alle nollan vähennystuloksia ei ole valittu.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const char* const Lukumaara =
    "Laskuissa on käytettävä vähintään kahta lukua.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";

// Numbered controls are found by object name, prefix plus a number counted from one:
// "LukuSpinEdit" and 3 give "LukuSpinEdit3".
QString Nimi(const char* alku, int k) {
  return QStringLiteral("%1%2").arg(QLatin1String(alku)).arg(k);
}

}  // namespace

// The tests work the window by its controls and then look at two sides: what the screen shows
// (Kentat, Malli, the boxes) and what the shared state holds (Tila, Tallennettu). Much of what
// they pin down is the moment when a typed value passes from the first to the second, so a test
// must read the side it means.
class UlaskuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TOhjelmanAjo> ajo;
  // These three point at windows that belong to the run in ajo. They are good only from init to
  // cleanup and are set anew for each test and data row.
  TLaskuForm* lasku = nullptr;
  TLukuForm* luku = nullptr;
  TTuloksetForm* tulokset = nullptr;

  THarjoitusTila& Tila() { return ajo->ohjelma.Tila; }
  TSpinKentta* Numero(int k) {
    // The name lives in a temporary string whose bytes qPrintable lends out, so the lookup has to
    // finish within this same statement. The pointer must not be kept for later.
    return Ohjain<TSpinKentta>(*lasku, qPrintable(Nimi("LukuSpinEdit", k)));
  }
  QCheckBox* Desimaali(int k) {
    return Ohjain<QCheckBox>(*lasku, qPrintable(Nimi("LukuDesimaaliCBox", k)));
  }
  QCheckBox* Miinus(int k) {
    return Ohjain<QCheckBox>(*lasku, qPrintable(Nimi("LukuMiinusCBox", k)));
  }
  // The operation's own number is also the number of its radio button, so Laji(llKerto) gives the
  // button whose click puts llKerto into the state.
  QRadioButton* Laji(int laji) {
    return Ohjain<QRadioButton>(*lasku, qPrintable(Nimi("LajiGroupBoxItem", laji)));
  }
  // The digits on the screen now, stored or not. Fields count from one and the row from zero,
  // hence k - 1.
  TNumeroRivi Kentat() {
    TNumeroRivi rivi{};
    for (int k = 1; k <= 5; ++k) rivi[k - 1] = static_cast<std::uint8_t>(Numero(k)->Arvo());
    return rivi;
  }
  // The digits the state holds for one operation, whichever operation the window shows. Its
  // columns count from one, like the fields.
  TNumeroRivi Tallennettu(int laji) {
    TNumeroRivi rivi{};
    for (int k = 1; k <= 5; ++k) rivi[k - 1] = Tila().Numeroita[laji][k];
    return rivi;
  }
  // Types the digits into the fields as a user would and leaves the state alone; the window itself
  // must store them.
  void KirjoitaRivi(const TNumeroRivi& rivi) {
    for (int k = 1; k <= 5; ++k) Kirjoita(Numero(k), QString::number(rivi[k - 1]));
  }
  QString Malli() { return Ohjain<QLabel>(*lasku, "MalliLabel")->text(); }
  // Focus and Tab key tests need the window to be the active one, and activation can come some
  // time after the show.
  void NaytaAktiivisena() {
    lasku->Nayta();
    QVERIFY(QTest::qWaitForWindowActive(lasku));
  }

 private slots:
  void init() {
    ajo = UusiAjo();
    // The number format is set before the windows are made, because making LaskuForm already puts
    // a sample into MalliLabel.
    ajo->ohjelma.Lukumuoto.Desimaalierotin = ',';
    // No list files are written beforehand, so creation finds both lists missing;
    // luontiAntaaAlkuarvot relies on that.
    ajo->LuoIkkunat(TKirjaavaSovellus::Nykyinen(), ikLaskuForm | ikLukuForm | ikTuloksetForm);
    lasku = ajo->ikkunat.LaskuForm;
    luku = ajo->ikkunat.LukuForm;
    tulokset = ajo->ikkunat.TuloksetForm;
  }

  void cleanup() {
    // The run goes first, so that errors recorded while the windows are destroyed are still caught
    // by the check after it.
    ajo.reset();
    QCOMPARE(TKirjaavaSovellus::Nykyinen().OtaVirheet(), QStringList());
  }

  void luontiAntaaAlkuarvot() {
    const THarjoitusTila& tila = Tila();
    for (int laji = 1; laji <= 4; ++laji) {
      for (int k = 1; k <= 5; ++k) {
        QVERIFY(!tila.Desimaali[laji][k]);
        QVERIFY(!tila.Miinus[laji][k]);
      }
    }
    QCOMPARE(Tallennettu(llYhteen), (TNumeroRivi{1, 1, 1, 0, 0}));
    QCOMPARE(Tallennettu(llJako), (TNumeroRivi{1, 1, 0, 0, 0}));
    QCOMPARE(Kentat(), (TNumeroRivi{1, 1, 1, 0, 0}));
    QVERIFY(!tila.AlleNollan);
    QCOMPARE(tila.LaskuLaji, llYhteen);
    // Creating the window chooses no series. Showing it does: tvSarjanMallit finds srIM after the
    // first show.
    QCOMPARE(tila.Sarja, srEiValittu);
    QVERIFY(!tila.KelloKaytossa);
    QCOMPARE(ajo->satunnainen.siemennyksia, 1);
    // The first sample: an addition of the three default operands.
    QVERIFY(QRegularExpression("^\\d \\+ \\d \\+ \\d$").match(Malli()).hasMatch());
    // The field offers 30 seconds, but the state does not have them yet: suljeEiTallenna still
    // reads 0 there.
    QCOMPARE(Ohjain<TSpinKentta>(*lasku, "AikaSpinEdit")->Arvo(), 30);
    QCOMPARE(lasku->windowTitle(), QStringLiteral("Nöpsä 1.7"));
    QCOMPARE(lasku->size(), QSize(584, 380));
    QVERIFY(!lasku->isVisible());
    // Both lists were missing: rebuilt and written at once, each with its message.
    QCOMPARE(ajo->alkuviestit, (std::vector<std::string>{KadonnutA, KadonnutB}));
    QVERIFY(std::filesystem::exists(ajo->Polku("LaskuA.dat")));
    QVERIFY(std::filesystem::exists(ajo->Polku("LaskuB.dat")));
  }

  void ohjaintenJarjestys() {
    NaytaAktiivisena();
    QVERIFY(TallennaKuvakaappaus(*lasku, "LaskuForm"));
    // The list has 24 stops and then the first one again, which proves that the Tab chain closes.
    // Of the operation buttons only the checked one is a stop, and the seconds field is one
    // although its box is not ticked.
    const QStringList odotettu = {
        "ParhaatButton",      "JatkaButton",        "SuljeButton",        "OhjeCBox",
        "LajiGroupBoxItem1",  "VLAlleNollaCBox",    "LukuSpinEdit1",      "LukuSpinEdit2",
        "LukuSpinEdit3",      "LukuSpinEdit4",      "LukuSpinEdit5",      "LukuDesimaaliCBox1",
        "LukuDesimaaliCBox2", "LukuDesimaaliCBox3", "LukuDesimaaliCBox4", "LukuDesimaaliCBox5",
        "LukuMiinusCBox1",    "LukuMiinusCBox2",    "LukuMiinusCBox3",    "LukuMiinusCBox4",
        "LukuMiinusCBox5",    "AikaCheckBox",       "AikaSpinEdit",       "MalliButton",
        "ParhaatButton"};
    Ohjain<QPushButton>(*lasku, "ParhaatButton")->setFocus();
    QStringList kayty;
    for (qsizetype i = 0; i < odotettu.size(); ++i) {
      QWidget* kohdalla = QApplication::focusWidget();
      QVERIFY(kohdalla);
      // In a spin field the focus rests on an inner widget, so the name is taken from its parent.
      // The Tab key itself still goes to the widget that really has the focus.
      if (qobject_cast<TSpinKentta*>(kohdalla->parentWidget())) kohdalla = kohdalla->parentWidget();
      kayty << kohdalla->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(kayty, odotettu);
  }

  // A tick of addition stays with addition while multiplication shows its own
  // rows, greyed and unticked, and comes back with addition.
  void laskulajiPitaaRivinsa() {
    NaytaAktiivisena();
    Napsauta(Desimaali(1));
    Kirjoita(Numero(3), "2");
    Napsauta(Laji(llKerto));
    QCOMPARE(Tila().LaskuLaji, llKerto);
    QVERIFY(Tila().Desimaali[llYhteen][1]);
    // Choosing another operation stored the digits of the one being left: the 2 typed in the third
    // field is now in addition's row, while the fields show multiplication's own 1, 1, 0, 0, 0.
    QCOMPARE(Tallennettu(llYhteen), (TNumeroRivi{1, 1, 2, 0, 0}));
    QCOMPARE(Kentat(), (TNumeroRivi{1, 1, 0, 0, 0}));
    QVERIFY(!Desimaali(1)->isChecked());
    QVERIFY(!Desimaali(1)->isEnabled());

    Napsauta(Laji(llYhteen));
    QCOMPARE(Tila().LaskuLaji, llYhteen);
    QCOMPARE(Kentat(), (TNumeroRivi{1, 1, 2, 0, 0}));
    QVERIFY(Desimaali(1)->isChecked());
    QVERIFY(Desimaali(1)->isEnabled());
    QVERIFY(ajo->dialogit.viestit.empty());
  }

  void desimaalit_data() {
    QTest::addColumn<int>("laji");
    QTest::addColumn<bool>("sallittu");
    QTest::addRow("Yhteenlasku") << int(llYhteen) << true;
    QTest::addRow("Vähennyslasku") << int(llVahennys) << true;
    QTest::addRow("Kertolasku") << int(llKerto) << false;
    QTest::addRow("Jakolasku") << int(llJako) << false;
  }

  // A tick that the rows of multiplication or division would show is taken
  // off again by the box's own handler, and stays off in the stored settings.
  void desimaalit() {
    QFETCH(int, laji);
    QFETCH(bool, sallittu);
    NaytaAktiivisena();
    Napsauta(Laji(laji == llJako ? llYhteen : llJako));  // elsewhere first: the choice is a change
    // The ticks are put straight into the state while another operation is on the screen. Choosing
    // the operation under test then loads them into the boxes, which is the moment its handler
    // must keep or remove them.
    for (int k = 1; k <= 5; ++k) Tila().Desimaali[laji][k] = true;
    Napsauta(Laji(laji));
    for (int k = 1; k <= 5; ++k) {
      QCOMPARE(Desimaali(k)->isEnabled(), sallittu);
      QCOMPARE(Desimaali(k)->isChecked(), sallittu);
      QCOMPARE(Tila().Desimaali[laji][k], sallittu);
    }
  }

  void tarkistus_data() {
    // Each row gives the operation, whether results below zero are allowed, the digits typed, the
    // digits expected after the check and the messages in their order.
    QTest::addColumn<int>("laji");
    QTest::addColumn<bool>("alleNollan");
    QTest::addColumn<TNumeroRivi>("kirjoitettu");
    QTest::addColumn<TNumeroRivi>("korjattu");
    QTest::addColumn<QStringList>("viestit");
    // 3 + 3 + 3 is 9, one over the limit of eight, and only the last digit gives way.
    QTest::addRow("kerto 3,3,3") << int(llKerto) << false << TNumeroRivi{3, 3, 3, 0, 0}
                                 << TNumeroRivi{3, 3, 2, 0, 0} << QStringList{Kertosumma};
    // 4 + 4 is exactly eight, which is still allowed: no change and no message.
    QTest::addRow("kerto 4,4") << int(llKerto) << false << TNumeroRivi{4, 4, 0, 0, 0}
                               << TNumeroRivi{4, 4, 0, 0, 0} << QStringList{};
    // The sum 15 comes down to 5 + 2 + 1, again eight. The first digit is kept and no operand in
    // use falls to zero.
    QTest::addRow("kerto 5,5,5") << int(llKerto) << false << TNumeroRivi{5, 5, 5, 0, 0}
                                 << TNumeroRivi{5, 2, 1, 0, 0} << QStringList{Kertosumma};
    // The second number may not have more digits than the first, so 3 becomes 2.
    QTest::addRow("jako 2,3") << int(llJako) << false << TNumeroRivi{2, 3, 0, 0, 0}
                              << TNumeroRivi{2, 2, 0, 0, 0} << QStringList{Jakojarjestys};
    // The 3 is cut to the first number's 1, while the 2 in the third place stays as typed.
    QTest::addRow("vähennys 1,3,2") << int(llVahennys) << false << TNumeroRivi{1, 3, 2, 0, 0}
                                    << TNumeroRivi{1, 1, 2, 0, 0} << QStringList{Vahennysjarjestys};
    // The same digits as in the row before, but with results below zero allowed the order rule
    // does not apply.
    QTest::addRow("vähennys 1,3,2 alle nollan")
        << int(llVahennys) << true << TNumeroRivi{1, 3, 2, 0, 0} << TNumeroRivi{1, 3, 2, 0, 0}
        << QStringList{};
    // Two rules speak in one check: first the one on subtraction order, then the one on the number
    // of operands. The row ends as two operands of one digit each.
    QTest::addRow("vähennys 2,0,3")
        << int(llVahennys) << false << TNumeroRivi{2, 0, 3, 0, 0} << TNumeroRivi{1, 1, 0, 0, 0}
        << QStringList{Vahennysjarjestys, Lukumaara};
    // A single operand in use is too few. The row is replaced by 1, 1 and the typed 4 is not kept.
    QTest::addRow("yhteen 0,0,4") << int(llYhteen) << false << TNumeroRivi{0, 0, 4, 0, 0}
                                  << TNumeroRivi{1, 1, 0, 0, 0} << QStringList{Lukumaara};
  }

  // The messages come in the order of the rules, each over the digits its own
  // rule left; the sample is drawn only after the last one.
  void tarkistus() {
    QFETCH(int, laji);
    QFETCH(bool, alleNollan);
    QFETCH(TNumeroRivi, kirjoitettu);
    QFETCH(TNumeroRivi, korjattu);
    QFETCH(QStringList, viestit);
    NaytaAktiivisena();
    if (laji != llYhteen) Napsauta(Laji(laji));
    if (alleNollan) Napsauta(Ohjain<QCheckBox>(*lasku, "VLAlleNollaCBox"));
    // Ticks of the rows are the check's to keep, not to change.
    Napsauta(Miinus(2));
    KirjoitaRivi(kirjoitettu);

    // Counted after the set-up clicks, so that only draws caused by the Malli button come on top
    // of this number.
    const std::size_t arvontojaEnnen = ajo->satunnainen.kysytyt.size();
    std::vector<TNumeroRivi> riviViestissa;
    std::vector<std::size_t> arvontojaViestissa;
    // The hook runs as each message is given and notes the digits on the screen and the draws made
    // up to then. That is how the test sees the order of correcting, telling and drawing, which
    // the end result alone would not show.
    ajo->dialogit.kunViesti = [&](const std::string&) {
      riviViestissa.push_back(Kentat());
      arvontojaViestissa.push_back(ajo->satunnainen.kysytyt.size());
    };
    Napsauta(Ohjain<QPushButton>(*lasku, "MalliButton"));
    // The hook refers to this function's local vectors, so it is taken off before they go out of
    // scope.
    ajo->dialogit.kunViesti = nullptr;

    QStringList naytetyt;
    for (const std::string& viesti : ajo->dialogit.OtaViestit()) naytetyt << Utf8sta(viesti);
    QCOMPARE(naytetyt, viestit);
    QCOMPARE(Kentat(), korjattu);
    QCOMPARE(Tallennettu(laji), korjattu);
    // By the time of the last message the fields already hold the corrected digits: for 2, 0, 3
    // they read 1, 1, 0 then.
    if (!riviViestissa.empty()) QCOMPARE(riviViestissa.back(), korjattu);
    // No message may come after a draw; the line below then requires that the sample was drawn
    // after all.
    for (std::size_t arvontoja : arvontojaViestissa) QCOMPARE(arvontoja, arvontojaEnnen);
    QVERIFY(ajo->satunnainen.kysytyt.size() > arvontojaEnnen);
    QVERIFY(Miinus(2)->isChecked());
    QVERIFY(Tila().Miinus[laji][2]);
  }

  void jatkaTallentaaAjan() {
    NaytaAktiivisena();
    Napsauta(Ohjain<QCheckBox>(*lasku, "AikaCheckBox"));
    // Ticking the box stores the seconds of the field at once. Typing new seconds afterwards does
    // not, which is why the state still says 30 until Jatka.
    QCOMPARE(Tila().VastausAika, 30);
    // The longest time allowed; one more reads as it.
    Kirjoita(Ohjain<TSpinKentta>(*lasku, "AikaSpinEdit"), QString::number(IMAikaEnintaan + 1));
    QCOMPARE(Tila().VastausAika, 30);
    Napsauta(Ohjain<QPushButton>(*lasku, "JatkaButton"));
    QCOMPARE(Tila().VastausAika, IMAikaEnintaan);
    QVERIFY(Tila().KelloKaytossa);
    QVERIFY(luku->isVisible());
    QVERIFY(lasku->isVisible());
  }

  // Seconds and digits changed and the window closed: nothing reaches the state.
  void suljeEiTallenna() {
    NaytaAktiivisena();
    Kirjoita(Ohjain<TSpinKentta>(*lasku, "AikaSpinEdit"), "120");
    Kirjoita(Numero(3), "4");
    // Nothing before this click stores the rows: no Malli, no Jatka, no other operation chosen and
    // no focus moved into the operation group.
    Napsauta(Ohjain<QPushButton>(*lasku, "SuljeButton"));
    QVERIFY(!lasku->isVisible());
    QCOMPARE(Tila().VastausAika, 0);
    QVERIFY(!Tila().KelloKaytossa);
    QCOMPARE(Tallennettu(llYhteen), (TNumeroRivi{1, 1, 1, 0, 0}));
    // The window keeps what was typed for the next showing.
    lasku->Nayta();
    QCOMPARE(Numero(3)->Arvo(), 4);
  }

  // Moving the focus into the operation group stores the rows typed so far.
  void ryhmaanTuloTallentaa() {
    NaytaAktiivisena();
    Kirjoita(Numero(2), "4");
    // This box comes right after the operation group in the Tab order, so a single Backtab leads
    // into the group. Leaving the digit field for it stores nothing, as the next check shows.
    Ohjain<QCheckBox>(*lasku, "VLAlleNollaCBox")->setFocus();
    QCOMPARE(Tallennettu(llYhteen), (TNumeroRivi{1, 1, 1, 0, 0}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Laji(llYhteen));
    QCOMPARE(Tallennettu(llYhteen), (TNumeroRivi{1, 4, 1, 0, 0}));
  }

  // The TV command of the main window while this window stays visible: the
  // samples follow the TV rules until the window is shown anew.
  void tvSarjanMallit() {
    NaytaAktiivisena();
    QCOMPARE(Tila().Sarja, srIM);
    // Only the state changes here; the window gets no signal. The sample follows because the
    // series is looked up when it is drawn.
    Tila().Sarja = srTV;  // the main window's TV command
    Napsauta(Ohjain<QPushButton>(*lasku, "MalliButton"));
    QCOMPARE(Malli(), QStringLiteral("0 + 0"));  // a first TV task: sums of R(1)
    lasku->Nayta();                              // already visible: no show event
    QCOMPARE(Tila().Sarja, srTV);
    // The window must be hidden first, since only a real show event sets the series back to IM.
    // That show also draws a new sample: the label had 0 + 0, and the pattern below needs three
    // operands, with no click on Malli between.
    Napsauta(Ohjain<QPushButton>(*lasku, "SuljeButton"));
    lasku->Nayta();
    QCOMPARE(Tila().Sarja, srIM);
    QVERIFY(QRegularExpression("^\\d \\+ \\d \\+ \\d$").match(Malli()).hasMatch());
  }

  void parhaat() {
    NaytaAktiivisena();
    Napsauta(Ohjain<QPushButton>(*lasku, "ParhaatButton"));
    QVERIFY(tulokset->isVisible());
    QCOMPARE(Ohjain<QLabel>(*tulokset, "Panel2")->text(),
             QStringLiteral("Itse määriteltävien tehtävien parhaat tulokset"));
  }

  void vihjeet_data() {
    QTest::addColumn<QString>("ohjain");
    // An empty text means that the control shows no hint even when the box is ticked.
    QTest::addColumn<QString>("vihje");  // shown while the box is ticked
    QTest::addColumn<bool>("aina");      // shown whatever the box says
    const QString lukujen = "Nämä asetukset koskevat valittua laskulajia";
    const QString vahennys =
        "Rastita mikäli vastaukset saavat olla nollaa pienempiä vähennyslaskuissa";
    const QString ohje = "Rastita jos haluat muista kontrolleista tämänkaltaisia vihjeitä";
    QTest::addRow("OhjeCBox") << "OhjeCBox" << ohje << true;
    QTest::addRow("LajiGroupBox") << "LajiGroupBoxItem2"
                                  << "Tästä valitaan laskulaji" << false;
    QTest::addRow("GroupBox1") << "GroupBox1" << vahennys << false;
    QTest::addRow("VLAlleNollaCBox") << "VLAlleNollaCBox" << vahennys << false;
    QTest::addRow("LukuGroupBox") << "LukuGroupBox" << lukujen << false;
    QTest::addRow("Label2") << "Label2" << lukujen << false;
    QTest::addRow("LukuLabel3") << "LukuLabel3" << lukujen << false;
    QTest::addRow("LukuDesimaaliCBox1") << "LukuDesimaaliCBox1" << lukujen << false;
    QTest::addRow("LukuMiinusCBox5") << "LukuMiinusCBox5" << lukujen << false;
    QTest::addRow("LukuSpinEdit1") << "LukuSpinEdit1" << QString() << false;
    QTest::addRow("AikaCheckBox") << "AikaCheckBox"
                                  << "Rastita jos haluat rajoittaa vastaamiseen käytettävän ajan"
                                  << false;
    QTest::addRow("AikaSpinEdit")
        << "AikaSpinEdit"
        << "Muuta lukua napsauttamalla nuolia hiirellä tai napsauta laatikkoa ja kirjoita luku"
        << false;
    QTest::addRow("MalliButton") << "MalliButton"
                                 << "Tästä saat esiin asetusten mukaisen kysymyksen" << false;
    QTest::addRow("AikaLabel1") << "AikaLabel1" << QString() << false;
    QTest::addRow("JatkaButton") << "JatkaButton" << QString() << false;
  }

  void vihjeet() {
    QFETCH(QString, ohjain);
    QFETCH(QString, vihje);
    QFETCH(bool, aina);
    NaytaAktiivisena();
    QWidget* kohde = Ohjain<QWidget>(*lasku, qPrintable(ohjain));
    // What the window shows when the mouse rests on the control.
    auto naytetty = [kohde] {
      QToolTip::hideText();
      // The event goes to the innermost widget under the point, as a real mouse would have it, for
      // instance the inner part of a spin field. Where there is no child, the control itself gets
      // it.
      QWidget* alla = kohde->childAt(4, kohde->height() / 2);
      QWidget* vastaanottaja = alla ? alla : kohde;
      const QPoint kohta = vastaanottaja->mapFrom(kohde, QPoint(4, kohde->height() / 2));
      QHelpEvent tapahtuma(QEvent::ToolTip, kohta, vastaanottaja->mapToGlobal(kohta));
      // Qt offers a tooltip event that a widget does not take to its parents in turn, so a hint
      // held by an enclosing widget shows up here too.
      QApplication::sendEvent(vastaanottaja, &tapahtuma);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The hint box starts unticked, so at first only its own hint may appear; after the click
    // every control gives what its row expects.
    QCOMPARE(naytetty(), aina ? vihje : QString());
    Napsauta(Ohjain<QCheckBox>(*lasku, "OhjeCBox"));
    QCOMPARE(naytetty(), vihje);
    QToolTip::hideText();
  }

  // The answer time group as laid out: the labels at y 56 beside the seconds
  // field at y 46, not centred on it.
  void aikaryhma_data() {
    QTest::addColumn<QString>("ohjain");
    QTest::addColumn<QPoint>("paikka");
    QTest::addRow("AikaCheckBox") << "AikaCheckBox" << QPoint(10, 20);
    QTest::addRow("AikaLabel1") << "AikaLabel1" << QPoint(8, 56);
    QTest::addRow("AikaSpinEdit") << "AikaSpinEdit" << QPoint(128, 46);
    QTest::addRow("AikaLabel2") << "AikaLabel2" << QPoint(184, 56);
  }
  void aikaryhma() {
    QFETCH(QString, ohjain);
    QFETCH(QPoint, paikka);
    auto* ryhma = Ohjain<QWidget>(*lasku, "AikaGroupBox");
    auto* kohde = ryhma->findChild<QWidget*>(ohjain);
    QVERIFY(kohde);
    // A position is counted from the direct parent, and findChild also finds deeper descendants.
    // Without this check the coordinates might be measured from some other widget than the group.
    QCOMPARE(kohde->parentWidget(), ryhma);
    QCOMPARE(kohde->pos(), paikka);
  }
};

NOPSA_KIRJAAVA_TESTI_MAIN(UlaskuTest)
#include "UlaskuTest.moc"
