// The file work of the best lists on POSIX systems: the promises of
// Tiedostot.h kept with open, fsync, rename and open-file-description locks.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>

#include "engine/TiedostojenJarjestelma.h"
#include "engine/Tiedostot.h"

namespace nopsa {

namespace {

bool KirjoitaKaikki(int kahva, std::string_view tavut) {
  while (!tavut.empty()) {
    const ssize_t kirjoitettu = write(kahva, tavut.data(), tavut.size());
    if (kirjoitettu < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    tavut.remove_prefix(static_cast<std::size_t>(kirjoitettu));
  }
  return true;
}

// Writes, flushes to disk and closes; false if any of these fails.
bool KirjoitaJaSulje(int kahva, std::string_view tavut) {
  const bool kirjoitettu = KirjoitaKaikki(kahva, tavut) && fsync(kahva) == 0;
  return close(kahva) == 0 && kirjoitettu;
}

// A rename is only on disk once the folder that holds the name is. A file
// system that cannot flush a folder has nothing more to do, so a failure here
// changes nothing: the list itself is written.
void TyhjennaKansio(const std::filesystem::path& kansio) {
  const int kahva = open(kansio.empty() ? "." : kansio.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kahva < 0) return;
  static_cast<void>(fsync(kahva));
  close(kahva);
}

// Claims room for the whole file. Only a clear "no room" counts: a file system
// that cannot reserve space is written as before.
bool LevyllaTilaa(int kahva, off_t koko) {
  if (koko == 0) return true;
  const int virhe = posix_fallocate(kahva, 0, koko);
  return virhe != ENOSPC && virhe != EFBIG && virhe != EDQUOT;
}

// Makes the temporary file of a replace under a name no other copy has, which
// goes to valiaikainen. The random part makes a name that is already there all
// but impossible; a file is only ever made new, never written over.
int LuoValiaikainen(const std::filesystem::path& tiedosto, std::filesystem::path& valiaikainen) {
  for (int yritys = 1;; ++yritys) {
    valiaikainen = jarjestelma::ValiaikainenNimi(tiedosto);
    const int kahva = open(valiaikainen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (kahva >= 0 || errno != EEXIST || yritys == 3) return kahva;
  }
}

bool SamaTiedosto(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An open-file-description lock: unlike a classic POSIX lock it is not lost
// when this process closes another handle of the same file (the write in
// place does), and it reaches the server on NFS and SMB mounts.
bool LukitseKahva(int kahva) {
  struct flock lukitus = {};
  lukitus.l_type = F_WRLCK;
  lukitus.l_whence = SEEK_SET;
  return fcntl(kahva, F_OFD_SETLK, &lukitus) == 0;
}

}  // namespace

TLukuTulos LueTiedosto(const std::filesystem::path& tiedosto, const TLukija& lukija) {
  // Not blocking, and only an ordinary file is read: a named pipe in the file's
  // place would stop the program at the open, a device would never end.
  const int kahva = open(tiedosto.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Only a missing file or one refused is surely not there to read: an I/O
  // error is no proof that the file is gone (an SMB client that has lost its
  // server says so for a while), and a file rebuilt then would be written over
  // the list.
  if (kahva < 0)
    return errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EPERM ? ltEiAukea
                                                                                    : ltLukuvirhe;
  struct stat tiedot = {};
  if (fstat(kahva, &tiedot) != 0 || !S_ISREG(tiedot.st_mode)) {
    close(kahva);
    return ltLukuvirhe;
  }
  char puskuri[16384];
  for (;;) {
    const ssize_t luettu = read(kahva, puskuri, sizeof puskuri);
    if (luettu < 0 && errno == EINTR) continue;
    if (luettu < 0) {
      close(kahva);
      return ltLukuvirhe;
    }
    if (luettu == 0 || !lukija(std::string_view(puskuri, static_cast<std::size_t>(luettu)))) break;
  }
  close(kahva);
  return ltLuettu;
}

bool KorvaaTiedosto(const std::filesystem::path& tiedosto, std::string_view tavut) {
  struct stat vanha = {};
  const bool onOlemassa = stat(tiedosto.c_str(), &vanha) == 0;
  // Renaming over a file needs only a writable folder, so a file the user made
  // read-only would be replaced anyway; it is refused here as a direct write is.
  if (onOlemassa && access(tiedosto.c_str(), W_OK) != 0) return false;

  jarjestelma::SiivoaJaanteet(tiedosto);
  std::filesystem::path valiaikainen;
  const int kahva = LuoValiaikainen(tiedosto, valiaikainen);
  if (kahva < 0) {
    // Only a folder that refuses new files falls back; after any other failure
    // (a full disk) truncating the file in place would lose it.
    if (errno == EACCES || errno == EPERM) return jarjestelma::KirjoitaPaikalleen(tiedosto, tavut);
    return false;
  }
  // The replacement keeps the old file's permissions, as a write in place
  // would: a list shared by a class stays writable for the others. A file
  // system without permissions may refuse; the file is still worth writing.
  if (onOlemassa) static_cast<void>(fchmod(kahva, vanha.st_mode & 07777));
  if (!KirjoitaJaSulje(kahva, tavut) ||
      !jarjestelma::VieSijalle(valiaikainen, tiedosto, tavut, onOlemassa)) {
    unlink(valiaikainen.c_str());
    return false;
  }
  TyhjennaKansio(tiedosto.parent_path());
  return true;
}

TLukko::TYritys TLukko::Yrita(const std::filesystem::path& tiedosto) {
  // Opened for writing, as a write lock needs; a read-only file is refused by
  // the write anyway.
  const int kahva = open(tiedosto.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (kahva < 0) return errno == ENOENT ? lyPuuttuu : lyEiLukita;
  struct stat auki = {};
  if (fstat(kahva, &auki) != 0 || !S_ISREG(auki.st_mode)) {
    close(kahva);
    return lyEiLukita;
  }
  if (!LukitseKahva(kahva)) {
    const int virhe = errno;
    close(kahva);
    return virhe == EAGAIN || virhe == EACCES ? lyVarattu : lyEiLukita;
  }
  // The holder before may have replaced the file while this copy waited: then
  // the lock is on the old file.
  struct stat nyt = {};
  if (stat(tiedosto.c_str(), &nyt) != 0 || !SamaTiedosto(auki, nyt)) {
    close(kahva);
    return lyVaihtui;
  }
  kahva_ = kahva;
  return lyLukittu;
}

void TLukko::VapautaKahva() {
  if (kahva_ != EiKahvaa) close(static_cast<int>(kahva_));
}

namespace jarjestelma {

std::string KoneenNimi() {
  char nimi[256] = {};
  if (gethostname(nimi, sizeof nimi - 1) != 0) return {};
  return nimi;
}

std::uint64_t ProsessinNumero() {
  return static_cast<std::uint64_t>(getpid());
}

bool ProsessiElossa(std::uint64_t prosessi) {
  // A number no process can have is no proof that the holder is gone.
  if (prosessi == 0 || prosessi > static_cast<std::uint64_t>(INT_MAX)) return true;
  return kill(static_cast<pid_t>(prosessi), 0) == 0 || errno != ESRCH;
}

TLuonti LuoUusi(const std::filesystem::path& tiedosto, std::string_view tavut) {
  const int kahva = open(tiedosto.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (kahva < 0) return errno == EEXIST ? lnOlemassa : lnEiVoi;
  const bool kirjoitettu = KirjoitaKaikki(kahva, tavut);
  if (close(kahva) == 0 && kirjoitettu) return lnLuotu;
  unlink(tiedosto.c_str());
  return lnEiVoi;
}

TVaihto Vaihda(const std::filesystem::path& uusi, const std::filesystem::path& tiedosto, bool) {
  if (rename(uusi.c_str(), tiedosto.c_str()) == 0) return vhVaihdettu;
  // Samba refuses to rename over a file that is open through the same client
  // with EBUSY, through another client with EEXIST; a local disk gives
  // neither for a file.
  return errno == EBUSY || errno == EEXIST ? vhEstetty : vhEiVoi;
}

// Also the old way, for a folder that takes no new file (a shared classroom
// folder where only the list files themselves are writable). The room for the
// new bytes is claimed before the old ones are cut, so a full disk refuses the
// write and leaves the old file whole instead of the start of the new one.
// Opened for reading too: where the reservation is emulated, it reads the file.
bool KirjoitaPaikalleen(const std::filesystem::path& tiedosto, std::string_view tavut) {
  const int kahva = open(tiedosto.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (kahva < 0) return false;
  const auto koko = static_cast<off_t>(tavut.size());
  if (!LevyllaTilaa(kahva, koko) || ftruncate(kahva, koko) != 0) {
    close(kahva);
    return false;
  }
  return KirjoitaJaSulje(kahva, tavut);
}

bool Tyhjenna(const std::filesystem::path& tiedosto) {
  const int kahva = open(tiedosto.c_str(), O_RDONLY | O_CLOEXEC);
  if (kahva < 0) return false;
  const bool tyhjennetty = fsync(kahva) == 0;
  return close(kahva) == 0 && tyhjennetty;
}

bool SiirraKorvaamatta(const std::filesystem::path& vanha, const std::filesystem::path& uusi) {
  // A second name first, which is never made over a file that has the name;
  // then the old name goes.
  if (link(vanha.c_str(), uusi.c_str()) == 0) {
    if (unlink(vanha.c_str()) == 0) return true;
    unlink(uusi.c_str());
    return false;
  }
  if (errno == EEXIST || errno == ENOENT) return false;
  // A file system without hard links: the rename, when the name is free.
  struct stat tiedot = {};
  return lstat(uusi.c_str(), &tiedot) != 0 && errno == ENOENT &&
         rename(vanha.c_str(), uusi.c_str()) == 0;
}

}  // namespace jarjestelma

}  // namespace nopsa
