// One run of the list code on arbitrary bytes, with every rule it must keep
// checked on the way. The fuzz target feeds it what libFuzzer makes up; the
// engine tests replay the committed corpus through it, so a file that once
// broke a rule stays a test in the ordinary build.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nopsa::kohde {

// The bytes are a list file. Its first bytes also choose the run:
//   byte 0     bit 0: the TV list (else the IM list); bit 1: through the
//              files in kansio (else split in memory); bit 6: the name query
//              is refused; bit 7: no series was started;
//   bytes 1-4  the points: a little-endian signed 32-bit number, each byte
//              taken XOR a space, so that "%   " is 5 and a list file that
//              begins with text is not always beaten by a huge score (a byte
//              0 would end the file's text);
//   byte 5     the operation (any value, also ones no window sets);
//   byte 6     half the length of the name; the name is that many bytes
//              times two from byte 7 on (control bytes and all).
// The list is loaded, a result recorded on it and the list written back.
// kansio must be an empty writable folder; it is left empty.
// Returns the rule that broke, or nothing.
std::optional<std::string> KokeileListaa(std::string_view tavut,
                                         const std::filesystem::path& kansio);

}  // namespace nopsa::kohde
