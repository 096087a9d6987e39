// The program's own texts about the best lists: the default entry, and what it
// says of a list file it finds missing or damaged, and of one it cannot save.
#pragma once

#include <string>

#include "engine/Global.h"
#include "engine/Parhaat.h"

namespace nopsa::testi {

inline const std::string OletusNimi = "- - - - - - - - - - - - - - - - - - - -";

// The default list: 100 entries of the default name and 0 points.
inline TLista OletusLista() {
  TLista lista;
  for (int r = 0; r < ListanMerkintoja; ++r) {
    lista.push_back(OletusNimi);
    lista.push_back("0");
  }
  return lista;
}

inline const std::string KadonnutA =
    "Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\r\n\rNöpsä tekee uuden listan.";
inline const std::string KadonnutB =
    "Huippupistelista LaskuB.dat on hävinnyt tai vioittunut.\n\r\n\rNöpsä tekee uuden listan.";
// At a recording, with one line break pair.
inline const std::string KirjattaessaA =
    "Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\rNöpsä tekee uuden listan.";
inline const std::string KirjattaessaB =
    "Huippupistelista LaskuB.dat on hävinnyt tai vioittunut.\n\rNöpsä tekee uuden listan.";
inline const std::string TallennusA = "Huippupistelistan LaskuA.dat tallentaminen ei onnistunut.";
inline const std::string TallennusB = "Huippupistelistan LaskuB.dat tallentaminen ei onnistunut.";

}  // namespace nopsa::testi
