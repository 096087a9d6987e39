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
void TallennaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit);

// Append the 100 default entries and set the list's changed flag.
void OletusIMParhaat(THarjoitusTila& tila);
void OletusTVParhaat(THarjoitusTila& tila);

// The recording step at the end of a series. A stored score that is not a
// number raises EMuunnosVirhe to the caller.
void KirjaaTVTulos(THarjoitusTila& tila, TDialogit& dialogit);
void KirjaaIMTulos(THarjoitusTila& tila, TDialogit& dialogit);

}  // namespace nopsa
