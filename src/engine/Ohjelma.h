// What every window of one run shares: the exercise state, how numbers are
// written, and the services the rules need from outside (random draws, modal
// questions, the lists' folder).
// The program's entry makes one; each test makes its own.
#pragma once

#include <filesystem>

#include "engine/Dialogit.h"
#include "engine/Global.h"
#include "engine/Numerot.h"
#include "engine/Satunnainen.h"

namespace nopsa {

struct TOhjelma {
  TOhjelma(TSatunnainen& satunnainen, TDialogit& dialogit, std::filesystem::path listakansio)
      : Satunnainen(satunnainen), Dialogit(dialogit), ListaKansio(std::move(listakansio)) {}

  THarjoitusTila Tila;
  TLukumuoto Lukumuoto;  // the user's locale's, set at start
  TSatunnainen& Satunnainen;
  TDialogit& Dialogit;
  std::filesystem::path ListaKansio;  // the executable's folder in the program
};

}  // namespace nopsa
