// What the program says of a list file it finds missing or damaged, and of one
// it cannot save.
#pragma once

#include <string>

namespace nopsa::testi {

inline const std::string KadonnutA =
    "Huippupistelista LaskuA.dat on hävinnyt tai vioittunut.\n\r\n\rNöpsä tekee uuden listan.";
inline const std::string KadonnutB =
    "Huippupistelista LaskuB.dat on hävinnyt tai vioittunut.\n\r\n\rNöpsä tekee uuden listan.";
inline const std::string TallennusA = "Huippupistelistan LaskuA.dat tallentaminen ei onnistunut.";
inline const std::string TallennusB = "Huippupistelistan LaskuB.dat tallentaminen ei onnistunut.";

}  // namespace nopsa::testi
