/*
 * Converts between QString and the engine's byte strings. The Windows-1252 pair goes through UTF-8
 * in both directions.
 */
#include "platform/Tekstit.h"

#include "engine/Merkisto.h"
#include "engine/Numerot.h"

namespace nopsa {

QString Utf8sta(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

std::string Utf8ksi(const QString& teksti) {
  return teksti.toStdString();
}

QString Cp1252sta(const std::string& tavut) {
  return Utf8sta(Cp1252Utf8ksi(tavut));
}

std::string Cp1252ksi(const QString& teksti) {
  return Utf8Cp1252ksi(Utf8ksi(teksti));
}

QString Naytettava(const std::string& utf8) {
  return Utf8sta(utf8).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

TLukumuoto LokaalinLukumuoto(const QLocale& lokaali) {
  const QString erotin = lokaali.decimalPoint();
  // One UTF-16 unit below 0x80 fits a char unchanged, so "," is kept while U+066B falls back to
  // '.'.
  const bool yksiAsciiMerkki = erotin.size() == 1 && erotin.front().unicode() < 0x80;
  return {yksiAsciiMerkki ? static_cast<char>(erotin.front().unicode()) : '.'};
}

}  // namespace nopsa
