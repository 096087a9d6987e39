// The file work of the best lists: reading the start of a file, replacing a
// file so that it is never left half-written, and a lock that keeps two copies
// of the program from writing the same list at the same moment. One
// implementation per system: TiedostotPosix.cpp and TiedostotWindows.cpp keep
// the same promises; what both share (the lock's waiting, the lock folder, the
// names of temporary files and the clean-up of old ones) is in Tiedostot.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nopsa {

enum TLukuTulos {
  ltLuettu,     // the file was read as far as the reader wanted
  ltEiAukea,    // missing, or access refused
  ltLukuvirhe,  // there but not read (a folder, a pipe, an I/O error)
};

// Takes the next piece of a file's bytes; returns false once it has all it
// needs.
using TLukija = std::function<bool(std::string_view pala)>;

// Reads an ordinary file from its start, a piece at a time, until it ends or
// the reader has had enough: however large the file, only what the reader asks
// for is read.
TLukuTulos LueTiedosto(const std::filesystem::path& tiedosto, const TLukija& lukija);

// Replaces the file with tavut; false if it could not be written. The bytes go
// to a flushed temporary file beside it, which is renamed over the file and the
// folder flushed, so a failure or a power cut leaves the old file or the new
// one, never half of either. The temporary file's name holds this machine's
// name, the process and a random part, and is made only if no file has it, so
// no other copy of the program, on this machine or another sharing the folder,
// can have the same one. Temporary files of the same list that killed writes
// left behind are removed first, but only those that are surely no one's: older
// than JaanteenIka, and made on another machine or by a process of this one
// that has ended. The new file keeps the old one's permissions (on Windows its
// attributes). A read-only file is not replaced. Where the folder takes no new
// file, the file is written in place, its room claimed before the old bytes
// are cut.
//
// A file server refuses to rename over a file that some handle holds open (a
// copy of the program reading it, a teacher's editor): the rename is tried
// again for EstetynKorvauksenOdotus, and then the new bytes are written into
// the file in place. Until they are whole, a copy of the old file is kept
// beside it; one line on standard error names it, and it is removed once the
// new list is written.
bool KorvaaTiedosto(const std::filesystem::path& tiedosto, std::string_view tavut);

// How long a replace that a file server refuses is tried again before the file
// is written in place. A copy of the program holds a list open for
// milliseconds; an editor holds it for as long as it is open. The bound is
// well within the lock's wait (ListanLukonOdotus), so that the other copies
// ending at the same moment still find the lock let go in time.
inline constexpr std::chrono::milliseconds EstetynKorvauksenOdotus{1000};

// The clock the lock waits by. Tests give one of their own, so that a wait of
// seconds passes at once.
class TKello {
 public:
  virtual ~TKello() = default;
  virtual std::chrono::steady_clock::time_point Nyt() const;
  virtual void Odota(std::chrono::milliseconds kesto) const;
  // The real clock.
  static const TKello& Jarjestelman();
};

// How old a lock folder or a temporary file must be before it counts as left
// behind by a copy of the program that was killed, when nothing surer tells.
// A copy holds either for a moment only (a list is read and written in
// milliseconds, on a slow network folder in some seconds); the bound leaves
// room for machines whose clocks differ by minutes, as the clocks of a school's
// machines may.
inline constexpr std::chrono::minutes JaanteenIka{10};

// How long a lock folder may stay without its holder's name before it counts as
// left by a copy killed between making it and writing it: the name is written
// right after the folder is made.
inline constexpr std::chrono::seconds NimettomanLukonAika{1};

// This copy of the program as its locks and temporary files name it:
// the machine's name (only characters that every file system takes) and the
// process, "kone.prosessi".
std::string TamaKopio();

// An exclusive lock on a list, held until the object goes. It is two locks:
// - a lock folder beside the list (the list's name with ".lukko"), made only
//   if none exists, whose file "haltija" names this copy (TamaKopio): it works
//   on every file system that can hold the lists, also on network folders that
//   do not pass locks on to the other machines. One left behind by a killed
//   copy is taken over: its process has ended on this machine, or it is older
//   than JaanteenIka, or it has named no one for a second
//   (NimettomanLukonAika). A lock file of that name, as an earlier build made,
//   is judged by the name in it in the same way;
// - an advisory lock on the list file itself, which also keeps out a copy of
//   an earlier version of the program.
// It waits for another holder at most the given time and then gives up; a lock
// that cannot be had at all (no list file yet, a file system without locks, a
// folder that takes no new file) is not waited for. The program goes on in
// every case: the lock only narrows the moment in which two copies could
// interleave their reads and writes.
class TLukko {
 public:
  TLukko(const std::filesystem::path& tiedosto, std::chrono::milliseconds odotus,
         const TKello& kello = TKello::Jarjestelman());
  ~TLukko();
  TLukko(const TLukko&) = delete;
  TLukko& operator=(const TLukko&) = delete;

  // Every lock that this file system allows is held.
  bool Lukittu() const { return lukkokansioValmis_ && kahvaValmis_; }

  // Lets the file itself go, just before it is replaced, and keeps the lock
  // file until the lock goes: a file server (Samba, Windows) refuses to
  // replace a file that a handle holds open, and this lock's handle is one.
  // The lock folder still keeps the program's other copies out.
  void PaastaTiedosto();

  static std::filesystem::path Lukkokansio(const std::filesystem::path& tiedosto);

 private:
  enum TYritys {
    lyLukittu,   // locked: kahva_ holds the lock
    lyVarattu,   // another holder has it
    lyVaihtui,   // locked, but the file was replaced meanwhile: the new one is to be locked
    lyPuuttuu,   // no file at the name (a replace may be under way)
    lyEiLukita,  // not an ordinary file, or no locks on this file system
  };
  // One try at the advisory lock, by the system's own calls.
  TYritys Yrita(const std::filesystem::path& tiedosto);
  // One try at the lock folder.
  TYritys YritaLukkokansiota(const TKello& kello);
  // Lets the advisory lock go, by the system's own calls.
  void VapautaKahva();

  std::filesystem::path lukkokansio_;
  std::string tunnus_;  // what this holder wrote into the lock folder
  // Since when the lock has been seen naming no one: its maker was
  // killed between making it and writing it, or is writing it right now.
  std::optional<std::chrono::steady_clock::time_point> nimetonAlkaen_;
  bool lukkokansioOtettu_ = false;
  bool lukkokansioValmis_ = false;  // taken, or none can be made here
  bool kahvaValmis_ = false;        // locked, or nothing to lock through a handle

  // A file descriptor, or on Windows a HANDLE; -1 is neither.
  static constexpr std::intptr_t EiKahvaa = -1;
  std::intptr_t kahva_ = EiKahvaa;
};

}  // namespace nopsa
