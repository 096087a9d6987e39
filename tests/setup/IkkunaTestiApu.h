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
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "Kuvakaappaus.h"
#include "Ohjain.h"
#include "QtDialogiTallentaja.h"
#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"
#include "platform/SpinKentta.h"

namespace nopsa::testi {

// Draws from a fixed seed, so a run repeats, and counts them, so a test can
// tell whether a sample was drawn at a given moment.
class TLaskevaSatunnainen final : public TSatunnainen {
 public:
  std::uint32_t R(std::uint32_t n) override {
    ++arvontoja;
    return n == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, n - 1)(generaattori_);
  }
  void SiemennaKellosta() override { ++siemennyksia; }

  int arvontoja = 0;
  int siemennyksia = 0;

 private:
  std::mt19937 generaattori_{20240601};
};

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

  QTemporaryDir kansio;
  TLaskevaSatunnainen satunnainen;
  TKatsovaTallentaja dialogit;
  TOhjelma ohjelma;
  TIkkunat ikkunat;
};

// A click near the left edge, where a check box or radio button has its mark.
inline void Napsauta(QWidget* ohjain) {
  QTest::mouseClick(ohjain, Qt::LeftButton, {}, QPoint(6, ohjain->height() / 2));
}

// Typing into a field as the user does: focus, select all, type.
inline void Kirjoita(QWidget* kentta, const QString& teksti) {
  Napsauta(kentta);
  QTest::keyClick(kentta, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(kentta, teksti);
}

inline std::string LueTavut(const std::filesystem::path& polku) {
  std::ifstream tiedosto(polku, std::ios::binary);
  return {std::istreambuf_iterator<char>(tiedosto), std::istreambuf_iterator<char>()};
}

inline void KirjoitaTavut(const std::filesystem::path& polku, const std::string& tavut) {
  std::ofstream(polku, std::ios::binary) << tavut;
}

// The bytes of a list file written from these lines.
inline std::string TiedostonTavut(const TLista& rivit) {
  std::string tavut;
  for (const std::string& rivi : rivit) tavut += rivi + "\r\n";
  return tavut;
}

inline const std::string OletusNimi = "- - - - - - - - - - - - - - - - - - - -";

inline TLista OletusLista() {
  TLista lista;
  for (int r = 0; r < 100; ++r) {
    lista.push_back(OletusNimi);
    lista.push_back("0");
  }
  return lista;
}

}  // namespace nopsa::testi
