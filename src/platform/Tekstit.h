// Texts between Qt and the engine.
//
// The engine keeps the program's own texts as UTF-8 and the names and list lines
// as the Windows-1252 bytes of the list files; the windows hold QString.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "engine/Numerot.h"

namespace nopsa {

// Program texts: UTF-8 <-> QString.
QString Utf8sta(const std::string& utf8);
std::string Utf8ksi(const QString& teksti);

// Names and list lines: Windows-1252 bytes <-> QString. A character that
// Windows-1252 cannot hold becomes "?".
QString Cp1252sta(const std::string& tavut);
std::string Cp1252ksi(const QString& teksti);

// A program text as shown: the line breaks stored as LF CR become one line break.
QString Naytettava(const std::string& utf8);

// How the locale writes numbers, for the program's record (TOhjelma::Lukumuoto);
// the program takes it once at start from the user's locale. A separator that
// is not a single ASCII character (no such locale is known to matter) gives ".".
TLukumuoto LokaalinLukumuoto(const QLocale& lokaali = QLocale::system());

}  // namespace nopsa
