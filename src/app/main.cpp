// Nöpsä: the program's entry. No command line, environment or settings file is
// read; every setting starts from its default at each run.
#include <QCoreApplication>
#include <QFile>
#include <filesystem>

#include "app/Kaynnistys.h"
#include "engine/Satunnainen.h"
#include "platform/QtDialogit.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"

int main(int argc, char** argv) {
  nopsa::TSovellus sovellus(argc, argv);
  const auto kaannokset = nopsa::ValmisteleSovellus(sovellus);
  nopsa::TQtDialogit dialogit;
  nopsa::TKelloSatunnainen satunnainen;
  // The best lists live beside the executable. The folder's name reaches the
  // engine whole: on Windows in the system's own UTF-16, elsewhere in the file
  // system's own bytes.
#ifdef Q_OS_WIN
  const std::filesystem::path kansio = QCoreApplication::applicationDirPath().toStdWString();
#else
  const std::filesystem::path kansio =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
#endif
  nopsa::TOhjelma ohjelma(satunnainen, dialogit, kansio);
  ohjelma.Lukumuoto = nopsa::LokaalinLukumuoto(QLocale::system());
  return nopsa::AjaOhjelma(sovellus, ohjelma, dialogit);
}
