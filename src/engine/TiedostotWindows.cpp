// The file work of the best lists on Windows: the promises of Tiedostot.h kept
// with the calls Windows has for them.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/TiedostojenJarjestelma.h"
#include "engine/Tiedostot.h"

namespace nopsa {

namespace {

// Every handle lets the others read, write and replace the file: a copy of the
// program that waits for the lock or reads the list must never keep another
// from putting its new list in place.
constexpr DWORD KaikilleJaettu = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

constexpr DWORD PidettavatAttribuutit = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                        FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

class TKahva {
 public:
  explicit TKahva(HANDLE kahva) : kahva_(kahva) {}
  TKahva(TKahva&& toinen) noexcept : kahva_(toinen.Irrota()) {}
  TKahva& operator=(TKahva&&) = delete;
  ~TKahva() {
    if (Auki()) CloseHandle(kahva_);
  }

  bool Auki() const { return kahva_ != INVALID_HANDLE_VALUE; }
  HANDLE operator*() const { return kahva_; }
  HANDLE Irrota() { return std::exchange(kahva_, INVALID_HANDLE_VALUE); }
  bool Sulje() { return CloseHandle(Irrota()) != 0; }

 private:
  HANDLE kahva_;
};

TKahva Avaa(const std::filesystem::path& polku, DWORD paasy, DWORD luonti,
            DWORD jako = KaikilleJaettu, DWORD liput = FILE_ATTRIBUTE_NORMAL) {
  return TKahva(CreateFileW(polku.c_str(), paasy, jako, nullptr, luonti, liput, nullptr));
}

bool KirjoitaKaikki(HANDLE kahva, std::string_view tavut) {
  while (!tavut.empty()) {
    const auto pala = static_cast<DWORD>(std::min<std::size_t>(tavut.size(), 1u << 30));
    DWORD kirjoitettu = 0;
    if (!WriteFile(kahva, tavut.data(), pala, &kirjoitettu, nullptr)) return false;
    tavut.remove_prefix(kirjoitettu);
  }
  return true;
}

// Writes, flushes to disk and closes; false if any of these fails.
bool KirjoitaJaSulje(TKahva& kahva, std::string_view tavut) {
  const bool kirjoitettu = KirjoitaKaikki(*kahva, tavut) && FlushFileBuffers(*kahva);
  return kahva.Sulje() && kirjoitettu;
}

// The rename is on disk once the folder's entries are. A folder handle opened
// for writing flushes them on NTFS; a file system or a user that refuses that
// has the journal of the file system left, and the list itself is written.
void TyhjennaKansio(const std::filesystem::path& kansio) {
  const TKahva kahva = Avaa(kansio.empty() ? std::filesystem::path(L".") : kansio, GENERIC_WRITE,
                            OPEN_EXISTING, KaikilleJaettu, FILE_FLAG_BACKUP_SEMANTICS);
  if (kahva.Auki()) static_cast<void>(FlushFileBuffers(*kahva));
}

// Claims room for the whole file without changing its length. Only a clear
// "disk full" counts: a file system that cannot reserve space is written as
// before.
bool LevyllaTilaa(HANDLE kahva, std::size_t koko) {
  FILE_ALLOCATION_INFO tila{};
  tila.AllocationSize.QuadPart = static_cast<LONGLONG>(koko);
  if (koko == 0 || SetFileInformationByHandle(kahva, FileAllocationInfo, &tila, sizeof tila))
    return true;
  const DWORD virhe = GetLastError();
  return virhe != ERROR_DISK_FULL && virhe != ERROR_HANDLE_DISK_FULL;
}

bool AsetaPituus(HANDLE kahva, std::size_t koko) {
  LARGE_INTEGER paikka{};
  paikka.QuadPart = static_cast<LONGLONG>(koko);
  if (!SetFilePointerEx(kahva, paikka, nullptr, FILE_BEGIN) || !SetEndOfFile(kahva)) return false;
  paikka.QuadPart = 0;
  return SetFilePointerEx(kahva, paikka, nullptr, FILE_BEGIN);
}

// Makes the temporary file of a replace under a name no other copy has, which
// goes to valiaikainen. The random part makes a name that is already there all
// but impossible; a file is only ever made new, never written over.
TKahva LuoValiaikainen(const std::filesystem::path& tiedosto, DWORD liput,
                       std::filesystem::path& valiaikainen) {
  for (int yritys = 1;; ++yritys) {
    valiaikainen = jarjestelma::ValiaikainenNimi(tiedosto);
    TKahva kahva = Avaa(valiaikainen, GENERIC_WRITE, CREATE_NEW, 0, liput);
    if (kahva.Auki() || GetLastError() != ERROR_FILE_EXISTS || yritys == 3) return kahva;
  }
}

// Windows locks are mandatory: a locked range cannot be read through any other
// handle. The lock is therefore on one byte far past the end of any list, where
// it keeps the other copies from locking but never from reading the list.
bool LukitseKahva(HANDLE kahva) {
  OVERLAPPED paikka{};
  paikka.OffsetHigh = 0x7FFFFFFF;
  return LockFileEx(kahva, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &paikka);
}

bool SamaTiedosto(HANDLE kahva, const std::filesystem::path& tiedosto) {
  const TKahva nyt = Avaa(tiedosto, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  return nyt.Auki() && GetFileInformationByHandle(kahva, &a) &&
         GetFileInformationByHandle(*nyt, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

TLukuTulos LueTiedosto(const std::filesystem::path& tiedosto, const TLukija& lukija) {
  const TKahva kahva = Avaa(tiedosto, GENERIC_READ, OPEN_EXISTING);
  if (!kahva.Auki()) {
    // A file another program holds shut, or a folder in the file's place (a
    // folder does not open as a file at all), is there all the same.
    const DWORD virhe = GetLastError();
    if (virhe == ERROR_SHARING_VIOLATION || virhe == ERROR_LOCK_VIOLATION) return ltLukuvirhe;
    const DWORD tiedot = GetFileAttributesW(tiedosto.c_str());
    return tiedot != INVALID_FILE_ATTRIBUTES && (tiedot & FILE_ATTRIBUTE_DIRECTORY) != 0
               ? ltLukuvirhe
               : ltEiAukea;
  }
  // Only a file on a disk is read: a device or a pipe might never end.
  if (GetFileType(*kahva) != FILE_TYPE_DISK) return ltLukuvirhe;
  char puskuri[16384];
  for (;;) {
    DWORD luettu = 0;
    if (!ReadFile(*kahva, puskuri, sizeof puskuri, &luettu, nullptr)) return ltLukuvirhe;
    if (luettu == 0 || !lukija(std::string_view(puskuri, luettu))) return ltLuettu;
  }
}

bool KorvaaTiedosto(const std::filesystem::path& tiedosto, std::string_view tavut) {
  const DWORD tiedot = GetFileAttributesW(tiedosto.c_str());
  const bool onOlemassa = tiedot != INVALID_FILE_ATTRIBUTES;
  // The read-only attribute keeps a direct write off the file; the replacement
  // would not notice it, so it is refused here. A folder in the file's place
  // is not put aside either.
  if (onOlemassa && (tiedot & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return false;

  jarjestelma::SiivoaJaanteet(tiedosto);
  // The new file gets the old one's attributes from the start (hidden, for
  // one), as a write in place would keep them.
  const DWORD pidettavat = onOlemassa ? tiedot & PidettavatAttribuutit : 0;
  std::filesystem::path valiaikainen;
  TKahva kahva =
      LuoValiaikainen(tiedosto, pidettavat != 0 ? pidettavat : FILE_ATTRIBUTE_NORMAL, valiaikainen);
  if (!kahva.Auki()) {
    // Only a folder that refuses new files falls back; after any other failure
    // (a full disk) truncating the file in place would lose it.
    if (GetLastError() == ERROR_ACCESS_DENIED)
      return jarjestelma::KirjoitaPaikalleen(tiedosto, tavut);
    return false;
  }
  if (!KirjoitaJaSulje(kahva, tavut) ||
      !jarjestelma::VieSijalle(valiaikainen, tiedosto, tavut, onOlemassa)) {
    DeleteFileW(valiaikainen.c_str());
    return false;
  }
  TyhjennaKansio(tiedosto.parent_path());
  return true;
}

TLukko::TYritys TLukko::Yrita(const std::filesystem::path& tiedosto) {
  // Opened for writing, as a write lock needs; a read-only file is refused by
  // the write anyway.
  TKahva kahva = Avaa(tiedosto, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  if (!kahva.Auki()) {
    // A file being replaced is refused as one pending deletion.
    const DWORD virhe = GetLastError();
    return virhe == ERROR_FILE_NOT_FOUND || virhe == ERROR_ACCESS_DENIED ? lyPuuttuu : lyEiLukita;
  }
  if (GetFileType(*kahva) != FILE_TYPE_DISK) return lyEiLukita;
  if (!LukitseKahva(*kahva)) return GetLastError() == ERROR_LOCK_VIOLATION ? lyVarattu : lyEiLukita;
  // The holder before may have replaced the file while this copy waited: then
  // the lock is on the old file.
  if (!SamaTiedosto(*kahva, tiedosto)) return lyVaihtui;
  kahva_ = reinterpret_cast<std::intptr_t>(kahva.Irrota());
  return lyLukittu;
}

void TLukko::VapautaKahva() {
  if (kahva_ != EiKahvaa) CloseHandle(reinterpret_cast<HANDLE>(kahva_));
}

namespace jarjestelma {

std::string KoneenNimi() {
  char nimi[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD pituus = sizeof nimi;
  if (!GetComputerNameA(nimi, &pituus)) return {};
  return std::string(nimi, pituus);
}

std::uint64_t ProsessinNumero() {
  return GetCurrentProcessId();
}

bool ProsessiElossa(std::uint64_t prosessi) {
  if (prosessi > MAXDWORD) return true;
  const HANDLE kahva = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(prosessi));
  // Refused access is a process all the same; only an unknown number is none.
  if (kahva == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  const bool elossa = WaitForSingleObject(kahva, 0) == WAIT_TIMEOUT;
  CloseHandle(kahva);
  return elossa;
}

TLuonti LuoUusi(const std::filesystem::path& tiedosto, std::string_view tavut) {
  TKahva kahva = Avaa(tiedosto, GENERIC_WRITE, CREATE_NEW);
  if (!kahva.Auki()) {
    // A file that is being deleted refuses access as well.
    const DWORD virhe = GetLastError();
    if (virhe == ERROR_FILE_EXISTS) return lnOlemassa;
    return virhe == ERROR_ACCESS_DENIED &&
                   GetFileAttributesW(tiedosto.c_str()) != INVALID_FILE_ATTRIBUTES
               ? lnOlemassa
               : lnEiVoi;
  }
  const bool kirjoitettu = KirjoitaKaikki(*kahva, tavut);
  if (kahva.Sulje() && kirjoitettu) return lnLuotu;
  DeleteFileW(tiedosto.c_str());
  return lnEiVoi;
}

bool SiirraKorvaamatta(const std::filesystem::path& vanha, const std::filesystem::path& uusi) {
  return MoveFileExW(vanha.c_str(), uusi.c_str(), 0);
}

// ReplaceFileW keeps the old file's access list on the new one. A file gone
// meanwhile, or one that ReplaceFileW took away without putting the new one in
// its place, gets the new one by a rename. A file that another handle holds
// open is refused by both on a file server (a Windows server as a rule, Samba
// always), with these errors: access denied, a sharing or lock violation, or
// the old file that could not be moved aside. Wine renames through a handle of
// its own on the new file, which Samba refuses as well.
TVaihto Vaihda(const std::filesystem::path& uusi, const std::filesystem::path& tiedosto,
               bool onOlemassa) {
  if (onOlemassa && ReplaceFileW(tiedosto.c_str(), uusi.c_str(), nullptr, 0, nullptr, nullptr))
    return vhVaihdettu;
  DWORD virhe = GetLastError();
  if (!onOlemassa || virhe == ERROR_FILE_NOT_FOUND || virhe == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
    if (MoveFileExW(uusi.c_str(), tiedosto.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return vhVaihdettu;
    virhe = GetLastError();
  }
  switch (virhe) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return vhEstetty;
    default:
      return vhEiVoi;
  }
}

// Also the old way, for a folder that takes no new file (a shared classroom
// folder where only the list files themselves are writable). The room for the
// new bytes is claimed before the old ones are cut, so a full disk refuses the
// write and leaves the old file whole instead of the start of the new one.
bool KirjoitaPaikalleen(const std::filesystem::path& tiedosto, std::string_view tavut) {
  TKahva kahva = Avaa(tiedosto, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
  if (!kahva.Auki() || !LevyllaTilaa(*kahva, tavut.size()) || !AsetaPituus(*kahva, tavut.size()))
    return false;
  return KirjoitaJaSulje(kahva, tavut);
}

bool Tyhjenna(const std::filesystem::path& tiedosto) {
  const TKahva kahva = Avaa(tiedosto, GENERIC_WRITE, OPEN_EXISTING);
  return kahva.Auki() && FlushFileBuffers(*kahva);
}

}  // namespace jarjestelma

}  // namespace nopsa
