// The client's half of the UI Automation stand-in (UiaSijainen.cpp): asks each
// visible top-level window of a Qt program for its UI Automation root, as a
// screen reader does when it starts or meets a new window. The program then
// hands its root to the stand-in in its own thread, which writes the tree.
// Prints the number of windows asked.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr LPARAM UiaJuuri = -25;  // UiaRootObjectId

BOOL CALLBACK Kysy(HWND ikkuna, LPARAM maara) {
  wchar_t luokka[64] = L"";
  GetClassNameW(ikkuna, luokka, 64);
  if (!IsWindowVisible(ikkuna) || std::wcsncmp(luokka, L"Qt", 2) != 0) return TRUE;
  DWORD_PTR tulos = 0;
  if (SendMessageTimeoutW(ikkuna, WM_GETOBJECT, 0, UiaJuuri, SMTO_ABORTIFHUNG, 10000, &tulos))
    ++*reinterpret_cast<int*>(maara);
  return TRUE;
}

}  // namespace

int main() {
  int maara = 0;
  EnumWindows(Kysy, reinterpret_cast<LPARAM>(&maara));
  std::printf("%d\n", maara);
  return maara > 0 ? 0 : 1;
}
