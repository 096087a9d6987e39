// The file work of the best lists: reading a file whole, replacing it so that
// it is never left half-written, and an advisory lock that keeps two copies of
// the program from writing the same list at the same moment. One implementation
// per system: TiedostotPosix.cpp and TiedostotWindows.cpp keep the same promises;
// what both share (the lock's waiting) is in Tiedostot.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nopsa {

enum TLukuTulos {
  ltLuettu,     // the file was read whole
  ltEiAukea,    // missing, or access refused
  ltLukuvirhe,  // there but not read (a folder, a pipe, an I/O error, too large)
};

// Reads an ordinary file of at most enintaan bytes whole into tavut (emptied
// first; empty on a failure). A larger file is not read at all.
TLukuTulos LueTiedosto(const std::filesystem::path& tiedosto, std::string& tavut,
                       std::uintmax_t enintaan);

// Replaces the file with tavut; false if it could not be written. The bytes go
// to a flushed temporary file beside it, which is renamed over the file and the
// folder flushed, so a failure or a power cut leaves the old file or the new
// one, never half of either. The new file keeps the old one's permissions (on
// Windows its attributes). A read-only file is not replaced. Where the folder
// takes no new file, the file is written in place, its room claimed before the
// old bytes are cut.
bool KorvaaTiedosto(const std::filesystem::path& tiedosto, std::string_view tavut);

// An exclusive advisory lock on an existing file, held until the object goes.
// It waits for another holder at most the given time and then gives up; a
// missing file, or one on a file system without locks, is not locked either.
// The program goes on in every case: the lock only narrows the moment in which
// two copies could interleave their reads and writes.
class TLukko {
 public:
  TLukko(const std::filesystem::path& tiedosto, std::chrono::milliseconds odotus);
  ~TLukko();
  TLukko(const TLukko&) = delete;
  TLukko& operator=(const TLukko&) = delete;

  bool Lukittu() const { return kahva_ != EiKahvaa; }

 private:
  enum TYritys {
    lyLukittu,   // locked: kahva_ holds the lock
    lyVarattu,   // another holder has it
    lyVaihtui,   // locked, but the file was replaced meanwhile: the new one is to be locked
    lyPuuttuu,   // no file at the name (a replace may be under way)
    lyEiLukita,  // not an ordinary file, or no locks on this file system
  };
  // One try by the system's own calls; the waiting around it is shared.
  TYritys Yrita(const std::filesystem::path& tiedosto);

  // A file descriptor, or on Windows a HANDLE; -1 is neither.
  static constexpr std::intptr_t EiKahvaa = -1;
  std::intptr_t kahva_ = EiKahvaa;
};

}  // namespace nopsa
