// What a screen reader is told of the question window as it changes: one
// message, with the question first, so that a timed question is heard with
// most of its time left. After an answer the next question comes first, then
// the mark in a few words, the correct answer when the mark is "Väärin", and
// the points last. At the end of a series the mark comes first, then
// "Vastasit jo kaikkiin kysymyksiin.", the points and what Enter does next.
#pragma once

#include <string>
#include <string_view>

#include "engine/Global.h"
#include "question/Sarja.h"

namespace nopsa {

// The message for what one operation of the series changed; empty when it
// changed neither the question nor the mark. The start of a series tells its
// question alone. The drill's points are left out: it counts none.
std::string SarjanKuulutus(const TNaytettava& naytettava, TSarja sarja);

// A question as it is heard: the expression alone, "3 * 4", without the task
// number and "Paljonko on", which a pupil hears at every question. Any other
// text is heard as it stands.
std::string KuultavaKysymys(const std::string& kysymys);

// What the Enter key does once a series has ended, told with its end.
inline constexpr std::string_view UudelleenOhje = "Enter aloittaa sarjan uudelleen.";

}  // namespace nopsa
