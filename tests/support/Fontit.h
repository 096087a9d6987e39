// The fonts a test gets: CMake runs every window test under a fontconfig file
// of the build's own and names in NOPSA_FONTIT the families it offers, sans,
// serif and mono. Fontit() tells whether every control of a window resolves its
// font to the family of that set.
#pragma once

#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace nopsa::testi {

// The family that a font naming `perhe` first must get under the test's fonts;
// empty when the test runs without its fontconfig file.
inline QString OdotettuPerhe(const QString& perhe) {
  const QStringList perheet = qEnvironmentVariable("NOPSA_FONTIT").split(u',');
  if (perheet.size() != 3) return {};
  if (perhe == QLatin1String("Times New Roman")) return perheet[1];
  if (perhe == QLatin1String("Courier New")) return perheet[2];
  return perheet[0];
}

// Empty when the font resolves to the family it must get, else what is wrong.
inline QString FontinVirhe(const QFont& fontti) {
  const QString odotettu = OdotettuPerhe(fontti.families().value(0));
  if (odotettu.isEmpty())
    return QStringLiteral(
        "NOPSA_FONTIT is not set: run the test through ctest, which gives it "
        "the build's fontconfig file");
  // Qt adds the foundry, as in "Nimbus Sans [UKWN]", where a family comes from several.
  const QString saatu = QFontInfo(fontti).family().section(QStringLiteral(" ["), 0, 0);
  if (saatu == odotettu) return {};
  return QStringLiteral("%1 resolves to \"%2\", not \"%3\": is that font installed?")
      .arg(fontti.families().join(u','), saatu, odotettu);
}

// Empty when the window and each of its controls get their families. Its
// menus are windows of their own, in the desktop's font.
inline QString Fontit(const QWidget& ikkuna) {
  if (const QString virhe = FontinVirhe(ikkuna.font()); !virhe.isEmpty()) return virhe;
  for (const QWidget* ohjain : ikkuna.findChildren<QWidget*>())
    if (const QString virhe = FontinVirhe(ohjain->font()); !ohjain->isWindow() && !virhe.isEmpty())
      return ohjain->objectName() + ": " + virhe;
  return {};
}

}  // namespace nopsa::testi
