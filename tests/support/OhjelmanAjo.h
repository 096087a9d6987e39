// One run of the program for a window test: a list folder of its own, the
// program's record with a scripted random source, recorded dialogs, and the
// windows the test chooses, made by the program's own start-up.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "app/Kaynnistys.h"
#include "app/OhjelmanIkkunat.h"
#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"

namespace nopsa::testi {

// The folder's name as the program's entry hands it to the engine: on Windows
// in the system's own UTF-16, elsewhere in the file system's own bytes.
inline std::filesystem::path KansionPolku(const QTemporaryDir& kansio) {
#ifdef Q_OS_WIN
  return kansio.path().toStdWString();
#else
  return QFile::encodeName(kansio.path()).toStdString();
#endif
}

// The program's record in a temporary list folder, with the dialogs given and
// a random source of the test's own: for a test that runs the program whole
// (AjaOhjelma) with dialogs of its own.
struct TTestinOhjelma {
  TTestinOhjelma(TDialogit& dialogit, TSkriptattuSatunnainen satunnaisluvut)
      : satunnainen(std::move(satunnaisluvut)),
        ohjelma(satunnainen, dialogit, KansionPolku(kansio)) {}

  // A list file's path, as the engine and as Qt name it.
  std::filesystem::path Polku(const char* nimi) const { return ohjelma.ListaKansio / nimi; }
  QString QtPolku(const char* nimi) const { return kansio.filePath(QString::fromLatin1(nimi)); }

  QTemporaryDir kansio;
  TSkriptattuSatunnainen satunnainen;
  TOhjelma ohjelma;
};

// The recorder comes before the record that is given it.
struct TTallennetutDialogit {
  TQtDialogiTallentaja dialogit;
};

// One run with recorded dialogs. The windows are made by LuoIkkunat, all ten
// or the chosen ones, as the program's start makes them: named, entered in
// the registry, and the lists loaded first when LaskuForm is among them (a
// test of other windows sets the lists it needs itself). They are destroyed
// with the run, before the record.
class TOhjelmanAjo : public TTallennetutDialogit, public TTestinOhjelma {
 public:
  explicit TOhjelmanAjo(TSkriptattuSatunnainen satunnaisluvut = {})
      : TTestinOhjelma(dialogit, std::move(satunnaisluvut)) {}

  // The messages of the start (the lists' own) are kept apart for the tests
  // that check them.
  void LuoIkkunat(TSovellus& sovellus, TIkkunaJoukko tehtavat = ikKaikki) {
    if (tehtavat & ikLaskuForm) sovellus.Suojattuna([&] { LataaAlussa(ohjelma); });
    omistetut_ = std::make_unique<TOhjelmanIkkunat>(sovellus, ohjelma, ikkunat, tehtavat);
    alkuviestit = dialogit.OtaViestit();
  }

  TIkkunat ikkunat{dialogit};
  std::vector<std::string> alkuviestit;

 private:
  std::unique_ptr<TOhjelmanIkkunat> omistetut_;
};

}  // namespace nopsa::testi
