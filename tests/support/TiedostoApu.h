// File helpers for the tests of the list files: a fresh folder per test and a
// way to meet file permissions even when the tests run as root; with them the
// program's list texts and whole files as bytes.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ListaViestit.h"
#include "Tavut.h"
#include "engine/Tiedostot.h"

namespace nopsa::testi {

// Where the temporary folders go. As root a step may run as the user nobody
// (IlmanPaakayttajaa below), who must reach them; a temporary folder of the
// system that not every user may enter (TMPDIR naming a login's own, mode 0700)
// would hide them, so then /tmp is used.
inline std::filesystem::path TilapaistenPaikka() {
  const std::filesystem::path paikka =
      std::filesystem::absolute(std::filesystem::temp_directory_path());
#ifndef _WIN32
  if (geteuid() != 0) return paikka;
  for (std::filesystem::path osa = paikka;; osa = osa.parent_path()) {
    struct stat tiedot = {};
    if (stat(osa.c_str(), &tiedot) != 0 || (tiedot.st_mode & S_IXOTH) == 0) return "/tmp";
    if (osa == osa.parent_path()) break;
  }
#endif
  return paikka;
}

// A new empty folder, removed with everything in it when the object goes.
// Anyone may enter and write it, so a step run as another user can use it.
class TTilapainenKansio {
 public:
  TTilapainenKansio() {
    std::random_device arpa;
    for (int yritys = 0; polku_.empty(); ++yritys) {
      if (yritys == 100) throw std::runtime_error("cannot create a temporary folder");
      const auto ehdokas = TilapaistenPaikka() / ("nopsa-lists-" + std::to_string(arpa()));
      if (std::filesystem::create_directory(ehdokas)) polku_ = ehdokas;
    }
    std::filesystem::permissions(polku_, std::filesystem::perms::all);
  }
  ~TTilapainenKansio() {
    std::error_code virhe;
    // A test may have left the folder read-only; its entries could not go.
    std::filesystem::permissions(polku_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, virhe);
    std::filesystem::remove_all(polku_, virhe);
  }
  TTilapainenKansio(const TTilapainenKansio&) = delete;
  TTilapainenKansio& operator=(const TTilapainenKansio&) = delete;

  const std::filesystem::path& Polku() const { return polku_; }

 private:
  std::filesystem::path polku_;
};

// Read and write for everyone, and no one may run it.
inline constexpr std::filesystem::perms KaikilleLukuJaKirjoitus =
    std::filesystem::perms::all &
    ~(std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
      std::filesystem::perms::others_exec);

// No one may write the folder any more: its files can still be written in
// place, but no file can be made, renamed or removed in it.
inline void KieltaUudetTiedostot(const std::filesystem::path& kansio) {
  std::filesystem::permissions(kansio,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
}

// The names in a folder, to see that no temporary file was left behind.
inline std::set<std::string> Nimet(const std::filesystem::path& kansio) {
  std::set<std::string> nimet;
  for (const auto& kohta : std::filesystem::directory_iterator(kansio))
    nimet.insert(kohta.path().filename().string());
  return nimet;
}

// This machine as lock files and temporary files name it.
inline std::string Kone() {
  const std::string kopio = TamaKopio();
  return kopio.substr(0, kopio.rfind('.'));
}

// A process number that no process has: above any Linux pid_max, and on
// Windows no process is given a number that high.
inline constexpr std::uint64_t PaattynytProsessi = 2'147'483'600;

// Makes the file older than a leftover of a killed copy can be and still
// count as someone's.
inline void Vanhenna(const std::filesystem::path& tiedosto) {
  std::filesystem::last_write_time(tiedosto, std::filesystem::file_time_type::clock::now() -
                                                 JaanteenIka - std::chrono::minutes(1));
}

// A clock whose waits pass at once: a lock waited for seconds costs a test
// only the tries in between.
class TTestiKello : public TKello {
 public:
  std::chrono::steady_clock::time_point Nyt() const override { return alku_ + kulunut_; }
  void Odota(std::chrono::milliseconds kesto) const override {
    kulunut_ += kesto;
    std::this_thread::yield();
  }
  std::chrono::milliseconds Kulunut() const { return kulunut_; }

 private:
  std::chrono::steady_clock::time_point alku_ = std::chrono::steady_clock::now();
  mutable std::chrono::milliseconds kulunut_{0};
};

// Which file a name stands for now: a file put in its place has another.
inline std::pair<std::uint64_t, std::uint64_t> Tunniste(const std::filesystem::path& tiedosto) {
#ifdef _WIN32
  const HANDLE kahva = CreateFileW(tiedosto.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION tiedot{};
  const bool luettu = kahva != INVALID_HANDLE_VALUE && GetFileInformationByHandle(kahva, &tiedot);
  if (kahva != INVALID_HANDLE_VALUE) CloseHandle(kahva);
  if (!luettu) throw std::runtime_error("cannot identify " + tiedosto.string());
  return {tiedot.dwVolumeSerialNumber,
          std::uint64_t{tiedot.nFileIndexHigh} << 32 | tiedot.nFileIndexLow};
#else
  struct stat tiedot = {};
  if (stat(tiedosto.c_str(), &tiedot) != 0)
    throw std::runtime_error("cannot identify " + tiedosto.string());
  return {tiedot.st_dev, tiedot.st_ino};
#endif
}

// The permissions of a file, on Windows its attributes that a replacement
// must keep.
inline std::uint32_t Oikeudet(const std::filesystem::path& tiedosto) {
#ifdef _WIN32
  return GetFileAttributesW(tiedosto.c_str()) &
         (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
#else
  return static_cast<std::uint32_t>(std::filesystem::status(tiedosto).permissions());
#endif
}

// What a replaced file must keep of the old one, set to something other than
// a new file gets: the permissions read and write for the owner and the group
// only; on Windows the hidden attribute. Returns what was set.
inline std::uint32_t AsetaOmatOikeudet(const std::filesystem::path& tiedosto) {
#ifdef _WIN32
  if (!SetFileAttributesW(tiedosto.c_str(), FILE_ATTRIBUTE_HIDDEN))
    throw std::runtime_error("cannot hide " + tiedosto.string());
#else
  std::filesystem::permissions(
      tiedosto, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::group_write);
#endif
  return Oikeudet(tiedosto);
}

#ifndef _WIN32
// Root writes any file whatever its mode, so a step that must meet a read-only
// file or folder runs, when the tests run as root (as on the build server), in
// a child process as the user "nobody"; otherwise here directly. The step
// returns what it observed; the lines come back through a pipe. A child that
// cannot drop its rights fails the test rather than skipping it.
inline std::vector<std::string> IlmanPaakayttajaa(
    const std::function<std::vector<std::string>()>& askel) {
  if (geteuid() != 0) return askel();
  constexpr uid_t Nobody = 65534;
  int putki[2];
  if (pipe(putki) != 0) throw std::runtime_error("pipe failed");
  const pid_t lapsi = fork();
  if (lapsi < 0) throw std::runtime_error("fork failed");
  if (lapsi == 0) {
    close(putki[0]);
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(3);
    int paluu = 0;
    try {
      std::string tavut;
      for (const std::string& rivi : askel()) tavut += rivi + '\0';
      for (std::size_t kirjoitettu = 0; kirjoitettu < tavut.size();) {
        const ssize_t n = write(putki[1], tavut.data() + kirjoitettu, tavut.size() - kirjoitettu);
        if (n <= 0) _exit(5);
        kirjoitettu += static_cast<std::size_t>(n);
      }
    } catch (...) {
      paluu = 4;
    }
    _exit(paluu);
  }
  close(putki[1]);
  std::string tavut;
  char puskuri[4096];
  for (ssize_t n; (n = read(putki[0], puskuri, sizeof puskuri)) > 0;)
    tavut.append(puskuri, static_cast<std::size_t>(n));
  close(putki[0]);
  int tila = 0;
  waitpid(lapsi, &tila, 0);
  if (!WIFEXITED(tila) || WEXITSTATUS(tila) != 0)
    throw std::runtime_error("the step as user nobody failed, wait status " + std::to_string(tila));
  std::vector<std::string> rivit;
  for (std::size_t alku = 0, loppu; (loppu = tavut.find('\0', alku)) != std::string::npos;
       alku = loppu + 1)
    rivit.push_back(tavut.substr(alku, loppu - alku));
  return rivit;
}
#else
// On Windows the read-only attribute holds for every user, so the step runs
// in this process.
inline std::vector<std::string> IlmanPaakayttajaa(
    const std::function<std::vector<std::string>()>& askel) {
  return askel();
}
#endif

}  // namespace nopsa::testi
