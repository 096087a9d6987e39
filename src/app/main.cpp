// Nöpsä: the program's entry. No command line, environment or settings file is
// read; every setting starts from its default at each run.
#include <QCoreApplication>
#include <QFile>

#include "app/Kaynnistys.h"
#include "engine/Satunnainen.h"
#include "platform/QtDialogit.h"
#include "platform/Sovellus.h"

int main(int argc, char** argv) {
  nopsa::TSovellus sovellus(argc, argv);
  const auto kaannokset = nopsa::ValmisteleSovellus(sovellus);
  nopsa::TQtDialogit dialogit;
  nopsa::TKelloSatunnainen satunnainen;
  // The best lists live beside the executable; the folder's name in the
  // file system's own bytes.
  nopsa::TOhjelma ohjelma(satunnainen, dialogit,
                          QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  return nopsa::AjaOhjelma(sovellus, ohjelma, dialogit);
}
