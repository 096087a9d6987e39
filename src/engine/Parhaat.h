// The two best-results lists: their files, the default list, and the recording
// step that runs when a competition series ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Dialogit.h"
#include "engine/Global.h"

namespace nopsa {

inline constexpr std::string_view IMTiedosto = "LaskuA.dat";
inline constexpr std::string_view TVTiedosto = "LaskuB.dat";

// Loads both lists from the folder (the program's own); a file that cannot be
// opened is rebuilt as the default list and written at once, with a message.
void LataaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit);

// Writes each changed list back and releases both lists.
void TallennaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio,
                     TDialogit& dialogit);

// Append the 100 default entries and set the list's changed flag.
void OletusIMParhaat(THarjoitusTila& tila);
void OletusTVParhaat(THarjoitusTila& tila);

// The recording step at the end of a series. A stored score that is not a
// number raises EMuunnosVirhe to the caller.
void KirjaaTVTulos(THarjoitusTila& tila, TDialogit& dialogit);
void KirjaaIMTulos(THarjoitusTila& tila, TDialogit& dialogit);

// The list files one step at a time, for tests and the file fuzz target.

// Splits a file's bytes into lines at CR LF, a lone CR and a lone LF. A byte 0
// ends the text; a last line without a line end is still a line; no bytes give
// no lines.
TLista JaaRiveiksi(std::string_view tavut);

// The bytes of a list file: every line followed by CR LF, the last one too.
std::string ListanTavut(const TLista& lista);

enum TLukuTulos {
  ltLuettu,     // the file was read whole into the list
  ltEiAukea,    // missing, or access refused: the list is rebuilt and written
  ltLukuvirhe,  // opened but could not be read (a folder, a pipe, an I/O error)
};

// Reads the whole file into lista (emptied first); on a failure lista is empty.
TLukuTulos LueLista(const std::filesystem::path& tiedosto, TLista& lista);

// Writes the list to the file; false if it could not be written. The file is
// replaced through a flushed temporary file beside it, so a failure never
// leaves half a list; a read-only file is not replaced. Where the folder takes
// no new file the file is written in place.
bool KirjoitaLista(const std::filesystem::path& tiedosto, const TLista& lista);

}  // namespace nopsa
