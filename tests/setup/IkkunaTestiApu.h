// What the window tests of the set-up windows share: one run of the program in
// a temporary list folder, with recorded dialogs and a repeatable random source,
// and small helpers that drive controls by their names.
#pragma once

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kuvakaappaus.h"
#include "ListaViestit.h"
#include "Napsautus.h"
#include "Ohjain.h"
#include "QtDialogiTallentaja.h"
#include "SkriptattuSatunnainen.h"
#include "Tavut.h"
#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"
#include "platform/SpinKentta.h"

namespace nopsa::testi {

// The recorder, with a look at the windows each time a message is shown.
class TKatsovaTallentaja final : public TQtDialogiTallentaja {
 public:
  void Viesti(const std::string& teksti) override {
    if (kunViesti) kunViesti(teksti);
    TQtDialogiTallentaja::Viesti(teksti);
  }
  std::function<void(const std::string&)> kunViesti;
};

struct TTestiAjo {
  TTestiAjo()
      : ohjelma(satunnainen, dialogit, std::filesystem::path(kansio.path().toStdString())) {}

  std::filesystem::path Polku(const char* nimi) const { return ohjelma.ListaKansio / nimi; }
  // The windows are made: the messages of their creation (the lists' own at
  // start) are kept apart for the tests that check them.
  void Kaynnistetty() { alkuviestit = dialogit.OtaViestit(); }

  QTemporaryDir kansio;
  // Draws from a fixed series, so a run repeats; kysytyt counts them, so a
  // test can tell whether a sample was drawn at a given moment.
  TSkriptattuSatunnainen satunnainen = TSkriptattuSatunnainen::Siemenesta(20240601u);
  TKatsovaTallentaja dialogit;
  TOhjelma ohjelma;
  TIkkunat ikkunat{dialogit};
  std::vector<std::string> alkuviestit;
};

// Typing into a field as the user does: focus, select all, type.
inline void Kirjoita(QWidget* kentta, const QString& teksti) {
  Napsauta(kentta);
  QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(kentta, teksti);
}

}  // namespace nopsa::testi
