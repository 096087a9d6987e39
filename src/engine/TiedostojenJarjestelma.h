// What each system's file layer gives the part that both share (Tiedostot.cpp),
// and what that part gives back: the names and processes that tell one copy of
// the program from another, and the few file calls whose meaning differs by
// system. Only the file layer includes this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nopsa::jarjestelma {

// Of the system, in TiedostotPosix.cpp and TiedostotWindows.cpp:

std::string KoneenNimi();
std::uint64_t ProsessinNumero();
// False only when the system says that no such process runs on this machine.
bool ProsessiElossa(std::uint64_t prosessi);

enum TLuonti {
  lnLuotu,     // made, with the bytes in it
  lnOlemassa,  // a file of that name was there
  lnEiVoi,     // the folder takes no new file, or the write failed
};
// Makes the file with the bytes only if no file has its name.
TLuonti LuoUusi(const std::filesystem::path& tiedosto, std::string_view tavut);

// Renames, but never over a file at the new name; false if the rename failed.
bool SiirraKorvaamatta(const std::filesystem::path& vanha, const std::filesystem::path& uusi);

enum TVaihto {
  vhVaihdettu,  // the new file has the name, the old one is gone
  vhEstetty,    // a file server refused: a handle holds the old file open
  vhEiVoi,      // any other failure
};
// Puts the file uusi in the place of tiedosto (onOlemassa: there is one).
TVaihto Vaihda(const std::filesystem::path& uusi, const std::filesystem::path& tiedosto,
               bool onOlemassa);

// Writes the bytes into the file itself (made if it is missing), the room for
// them claimed before the old bytes are cut, and flushes it; false if any of
// it fails.
bool KirjoitaPaikalleen(const std::filesystem::path& tiedosto, std::string_view tavut);

// Flushes a written file to disk; false if it could not be opened or flushed.
bool Tyhjenna(const std::filesystem::path& tiedosto);

// Of the shared part, in Tiedostot.cpp:

// A name beside the file that no other copy can give: this copy and a random
// part.
std::filesystem::path ValiaikainenNimi(const std::filesystem::path& tiedosto);

// Removes the temporary files of the file that earlier writes left behind and
// that are no one's any more.
void SiivoaJaanteet(const std::filesystem::path& tiedosto);

// Puts the written temporary file valiaikainen in the place of tiedosto, or,
// where a file server keeps refusing that, writes tavut (its bytes) into
// tiedosto in place, as KorvaaTiedosto tells; false if the file did not get
// the new bytes. The temporary file is gone after a true.
bool VieSijalle(const std::filesystem::path& valiaikainen, const std::filesystem::path& tiedosto,
                std::string_view tavut, bool onOlemassa);

}  // namespace nopsa::jarjestelma
