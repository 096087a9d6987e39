// What a screen reader is told of the question window as it changes: one
// message, in the order a sighted child reads the window. After an answer the
// mark comes first, then the correct answer when the mark is "Väärin", the
// points, and last the next question or "Vastasit jo kaikkiin kysymyksiin.".
#pragma once

#include <string>

#include "engine/Global.h"
#include "question/Sarja.h"

namespace nopsa {

// The message for what one operation of the series changed; empty when it
// changed neither the question nor the mark. The start of a series tells its
// question alone. The drill's points are left out: it counts none.
std::string SarjanKuulutus(const TNaytettava& naytettava, TSarja sarja);

}  // namespace nopsa
