// The two best-results lists: their files, the default list, and the recording
// step that runs when a competition series ends.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Dialogit.h"
#include "engine/Global.h"
#include "engine/Tiedostot.h"

namespace nopsa {

inline constexpr std::string_view IMTiedosto = "LaskuA.dat";
inline constexpr std::string_view TVTiedosto = "LaskuB.dat";

// How much of a list file is read: its first 200 lines, the 100 entries that
// the program shows and scans, each line at most RivinSuurinPituus bytes. So a
// file of any size, a list followed by thousands of lines or a file of some
// gigabytes, starts as quickly and in as little memory as a list. The lines
// past the first 200 are no part of the list: a file whose list does not change
// keeps them, since it is not written, and a list that changes is written as
// the lines it holds. A line longer than its bound counts as one line of the
// list: it keeps its first RivinSuurinPituus bytes, the rest of it is skipped,
// and the list goes on at the next line, so no entry after it is lost. A list
// the program writes has lines of at most 41 bytes; the bound leaves room for
// the longer lines of an edited file, which are written back as they are read.
inline constexpr int ListanMerkintoja = 100;
inline constexpr std::size_t ListanRiveja = 2 * ListanMerkintoja;
inline constexpr std::size_t RivinSuurinPituus = 4096;

// The name of an entry is exactly this many characters, cut or filled up with
// spaces, after the tag of its operation.
inline constexpr std::size_t NimikentanPituus = 25;

// Loads both lists from the folder (the program's own); a file that cannot be
// opened is rebuilt as the default list and written at once, with a message.
void LataaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit);

// How long the end waits for another copy of the program that is writing the
// same list, before it writes all the same.
inline constexpr std::chrono::milliseconds ListanLukonOdotus{3000};

// Writes each changed list back and releases both lists. Each file is locked
// and read again first: if another copy of the program has changed it since
// this run loaded or wrote it, the entries recorded in this run are put into
// the list found there, by the rank rule of recording, and that list is
// written; a file gone or no longer a readable list gets this run's list. A
// failed write is told once its file's lock is given back, so that another
// copy ending meanwhile does not wait for the message to be read. A released
// list refuses recording and showing, and is not written again.
void TallennaParhaat(THarjoitusTila& tila, const std::filesystem::path& kansio, TDialogit& dialogit,
                     std::chrono::milliseconds lukonOdotus = ListanLukonOdotus,
                     const TKello& kello = TKello::Jarjestelman());

// The same write, but both lists are kept and the run goes on: the desktop
// asks for it when it saves its session, which may or may not end it. A list
// written here is written at the end again only if it changes once more.
void TallennaMuuttuneet(THarjoitusTila& tila, const std::filesystem::path& kansio,
                        TDialogit& dialogit,
                        std::chrono::milliseconds lukonOdotus = ListanLukonOdotus,
                        const TKello& kello = TKello::Jarjestelman());

// Append the default entries and set the list's changed flag: a list rebuilt
// as the program rebuilds one, for the tests and the benchmarks that start
// from it without a file.
void OletusIMParhaat(THarjoitusTila& tila);
void OletusTVParhaat(THarjoitusTila& tila);

// What a competition series hands to its best list when it ends.
struct TSarjanTulos {
  TSarja Sarja = srEiValittu;          // srTV to the TV list, srIM to the IM list
  TLaskuLaji LaskuLaji = llEiValittu;  // the tag of the entry
  std::int32_t Pisteet = 0;
  friend bool operator==(const TSarjanTulos&, const TSarjanTulos&) = default;
};

// The recording step at the end of a series: the result goes to the list of
// its kind (a result of another kind records nothing). The permission to
// record, the list, its flag and Nimi are the program's, in tila. A stored
// score that is not a number raises EMuunnosVirhe to the caller.
void KirjaaTulos(THarjoitusTila& tila, const TSarjanTulos& tulos, TDialogit& dialogit);

// What the best results window shows for the series kind that asks for it: its
// caption (UTF-8) and the list, the TV list for a TV series and the IM list for
// any other. A short list is completed with the default entries first,
// silently; the recording step tells of it only when a result is recorded.
struct TNaytettavatParhaat {
  std::string_view Otsikko;
  const TLista& Lista;
};
TNaytettavatParhaat NaytettavatParhaat(THarjoitusTila& tila, TSarja sarja);

// How much of a list line a cell of the best results window gets: its
// beginning, more than the widest cell shows even in the narrowest characters
// of a small font, so that the cell still cuts it at its own edge. A line of a
// foreign file can be megabytes long, and laying out all of it would stall the
// window.
inline constexpr std::size_t SolunMerkkeja = 512;
std::string_view SolunOsa(std::string_view rivi);

// The tag that begins the name line of an entry made in the operation; "( ) "
// for a value that no window sets.
std::string_view LajinMerkki(TLaskuLaji laji);

// The list files one step at a time. The program reads and writes through
// the steps above; these stay public for the tests and the file fuzz target,
// which feed them bytes that no run of the program would make.

// Splits a file's bytes into lines at CR LF, a lone CR and a lone LF. A byte 0
// ends the text; a last line without a line end is still a line; no bytes give
// no lines.
TLista JaaRiveiksi(std::string_view tavut);

// Reads the list of a file, as much of it as ListanRiveja and RivinSuurinPituus
// say, split as JaaRiveiksi splits.
TLukuTulos LueLista(const std::filesystem::path& tiedosto, TLista& lista);

// The bytes of a list file: every line followed by CR LF, the last one too.
std::string ListanTavut(const TLista& lista);

// Writes the list to the file as KorvaaTiedosto does; false if it could not be
// written.
bool KirjoitaLista(const std::filesystem::path& tiedosto, const TLista& lista);

}  // namespace nopsa
