// Conversions between the Windows-1252 bytes of the list files and program
// texts and the UTF-8 of the windows.
#pragma once

#include <string>
#include <string_view>

namespace nopsa {

// Every byte has a character: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the
// same number, so any file read and written again keeps its bytes.
std::string Cp1252Utf8ksi(std::string_view cp1252);

// A character that Windows-1252 cannot hold, and each broken UTF-8 sequence,
// becomes "?".
std::string Utf8Cp1252ksi(std::string_view utf8);

}  // namespace nopsa
