// Texts between the windows and the engine.
#include <QTest>

#include "engine/Numerot.h"
#include "platform/Tekstit.h"

// The conversions are checked in both directions where nothing is lost, and in one direction where
// characters are replaced.
class TekstitTest : public QObject {
  Q_OBJECT

 private slots:
  void cp1252_data();
  void cp1252();
  void utf8();
  void naytettava();
  void desimaalierotin_data();
  void desimaalierotin();
};

void TekstitTest::cp1252_data() {
  QTest::addColumn<QString>("teksti");
  QTest::addColumn<QByteArray>("tavut");
  QTest::addColumn<bool>("palautuu");

  QTest::addRow("Latin-1 letters") << "Äijä" << QByteArray("\xC4ij\xE4") << true;
  QTest::addRow("ring") << "Åsa" << QByteArray("\xC5sa") << true;
  // These three sit in the range 80 to 9F, where code page 1252 differs from Latin-1, so a plain
  // Latin-1 conversion would fail here.
  QTest::addRow("beyond Latin-1") << "€ Œ „" << QByteArray("\x80 \x8C \x84") << true;
  QTest::addRow("Cyrillic") << "Жора" << QByteArray("????") << false;
  // The emoji is two UTF-16 units in a QString but must give a single question mark.
  QTest::addRow("outside the basic plane") << "a😀b" << QByteArray("a?b") << false;
  QTest::addRow("empty") << "" << QByteArray() << true;
}

void TekstitTest::cp1252() {
  QFETCH(QString, teksti);
  QFETCH(QByteArray, tavut);
  QFETCH(bool, palautuu);

  const std::string muunnettu = nopsa::Cp1252ksi(teksti);
  QCOMPARE(QByteArray::fromStdString(muunnettu), tavut);
  // A question mark does not tell which character it replaced, so rows with lost characters are
  // not converted back.
  if (palautuu) QCOMPARE(nopsa::Cp1252sta(muunnettu), teksti);
}

void TekstitTest::utf8() {
  const QString teksti = "Nöpsä 1.7 €";
  // ö and ä take two bytes each and € three; the ASCII characters stay single bytes.
  QCOMPARE(nopsa::Utf8ksi(teksti), std::string("N\xC3\xB6ps\xC3\xA4 1.7 \xE2\x82\xAC"));
  QCOMPARE(nopsa::Utf8sta(nopsa::Utf8ksi(teksti)), teksti);
}

void TekstitTest::naytettava() {
  // Two stored pairs in a row must give two line feeds, which keeps the blank line between the
  // sentences.
  QCOMPARE(nopsa::Naytettava("Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\r\n\r"
                             "Nöpsä tekee uuden listan."),
           QString("Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\n"
                   "Nöpsä tekee uuden listan."));
  // Only the stored pair is a line break; a lone CR or LF is left as it is.
  QCOMPARE(nopsa::Naytettava("a\r\nb\nc"), QString("a\r\nb\nc"));
}

// The locales are built by name, so the result does not depend on the settings of the machine
// running the test.
void TekstitTest::desimaalierotin_data() {
  QTest::addColumn<QLocale>("lokaali");
  QTest::addColumn<char>("erotin");

  QTest::addRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << ',';
  QTest::addRow("C") << QLocale::c() << '.';
  QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
}

void TekstitTest::desimaalierotin() {
  QFETCH(QLocale, lokaali);
  QFETCH(char, erotin);

  QCOMPARE(nopsa::LokaalinLukumuoto(lokaali).Desimaalierotin, erotin);
}

// No widget is created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TekstitTest)
#include "TekstitTest.moc"
