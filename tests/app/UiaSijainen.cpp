// A stand-in for Windows' UI Automation core (uiautomationcore.dll), for the
// whole-program checks under Wine only. Qt loads the core by name from the
// system folder and resolves the six functions below; Wine's own core has no
// client and says that none listens, so Qt would raise nothing. This one says
// that a client listens and writes each call to the file NOPSA_UIA_LOKI, one
// line a call, tab-separated, in UTF-8:
//
//   notification KIND PROCESSING TEXT ELEMENT     UiaRaiseNotificationEvent
//   event        EVENT ELEMENT                    UiaRaiseAutomationEvent
//   property     PROPERTY ELEMENT NEWVALUE        UiaRaiseAutomationPropertyChangedEvent
//   tree         ELEMENT                          UiaReturnRawElementProvider for a
//     element    DEPTH ELEMENT FIELD=VALUE...     window's root: its tree, walked
//   end                                           in the program's own thread
//
// ELEMENT is the control type and the name, "Edit:Vastaus". It is test
// equipment, not a screen reader: it speaks nothing and keeps nothing.
#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The pattern interfaces that MinGW's headers lack, as Windows' SDK has them.
struct IArvo : IUnknown {
  static constexpr GUID Tunnus = {
      0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
  virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR arvo) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* arvo) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* vain) = 0;
};
struct IValinta : IUnknown {
  static constexpr GUID Tunnus = {
      0x56d00bd0, 0xc4f4, 0x433c, {0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92}};
  virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int* tila) = 0;
};
struct IValittava : IUnknown {
  static constexpr GUID Tunnus = {
      0x2acad808, 0xb2d4, 0x452d, {0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2}};
  virtual HRESULT STDMETHODCALLTYPE Select() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* valittu) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** s) = 0;
};

constexpr LONG UiaJuuri = -25;  // UiaRootObjectId

enum : int {
  ArvoMalli = 10002,
  ValittavaMalli = 10010,
  ValintaMalli = 10015,
  TyyppiOminaisuus = 30003,
  NimiOminaisuus = 30005,
  FokusOminaisuus = 30008,
  FokusoitavaOminaisuus = 30009,
  TunnusOminaisuus = 30011,
  OhjeOminaisuus = 30013,
  ElavaOminaisuus = 30135,
  KuvausOminaisuus = 30159,
  DialogiOminaisuus = 30174,
};

struct TNimi {
  int id;
  const char* nimi;
};

// The names of the ids this program meets; any other is written as a number.
constexpr TNimi Tyypit[] = {
    {50000, "Button"},     {50002, "CheckBox"}, {50003, "ComboBox"},    {50004, "Edit"},
    {50006, "Image"},      {50007, "ListItem"}, {50008, "List"},        {50009, "Menu"},
    {50010, "MenuBar"},    {50011, "MenuItem"}, {50012, "ProgressBar"}, {50013, "RadioButton"},
    {50014, "ScrollBar"},  {50015, "Slider"},   {50016, "Spinner"},     {50020, "Text"},
    {50025, "Custom"},     {50026, "Group"},    {50028, "DataGrid"},    {50029, "DataItem"},
    {50030, "Document"},   {50032, "Window"},   {50033, "Pane"},        {50034, "Header"},
    {50035, "HeaderItem"}, {50036, "Table"},    {50037, "TitleBar"},    {50038, "Separator"},
};
constexpr TNimi Tapahtumat[] = {
    {20002, "StructureChanged"},     {20003, "MenuOpened"},    {20005, "FocusChanged"},
    {20007, "MenuClosed"},           {20009, "Invoked"},       {20012, "ElementSelected"},
    {20014, "TextSelectionChanged"}, {20015, "TextChanged"},   {20016, "WindowOpened"},
    {20017, "WindowClosed"},         {20018, "MenuModeStart"}, {20019, "MenuModeEnd"},
    {20024, "LiveRegionChanged"},
};
constexpr TNimi Ominaisuudet[] = {
    {30005, "Name"},        {30008, "HasKeyboardFocus"},
    {30010, "IsEnabled"},   {30013, "HelpText"},
    {30045, "Value"},       {30047, "RangeValue"},
    {30079, "IsSelected"},  {30086, "ToggleState"},
    {30135, "LiveSetting"},
};
constexpr TNimi Lajit[] = {{0, "ItemAdded"},
                           {1, "ItemRemoved"},
                           {2, "ActionCompleted"},
                           {3, "ActionAborted"},
                           {4, "Other"}};
constexpr TNimi Kasittelyt[] = {{0, "ImportantAll"},
                                {1, "ImportantMostRecent"},
                                {2, "All"},
                                {3, "MostRecent"},
                                {4, "CurrentThenMostRecent"}};

template <std::size_t N>
std::string Nimi(const TNimi (&nimet)[N], int id) {
  for (const TNimi& n : nimet)
    if (n.id == id) return n.nimi;
  return std::to_string(id);
}

// Tabs and line breaks in a text would break the log's lines.
std::string Utf8(const wchar_t* teksti, int pituus = -1) {
  if (!teksti) return {};
  const int koko = WideCharToMultiByte(CP_UTF8, 0, teksti, pituus, nullptr, 0, nullptr, nullptr);
  std::string tulos(static_cast<std::size_t>(koko), '\0');
  WideCharToMultiByte(CP_UTF8, 0, teksti, pituus, tulos.data(), koko, nullptr, nullptr);
  if (pituus < 0 && !tulos.empty()) tulos.pop_back();
  for (char& c : tulos)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return tulos;
}

std::string Bstr(BSTR teksti) {
  return teksti ? Utf8(teksti, static_cast<int>(SysStringLen(teksti))) : std::string();
}

// A variant as text: a string, a number or a truth.
std::string Teksti(const VARIANT& arvo) {
  switch (arvo.vt) {
    case VT_BSTR:
      return Bstr(arvo.bstrVal);
    case VT_I4:
      return std::to_string(arvo.lVal);
    case VT_R8: {
      char luku[32];
      std::snprintf(luku, sizeof luku, "%g", arvo.dblVal);
      return luku;
    }
    case VT_BOOL:
      return arvo.boolVal ? "1" : "0";
    default:
      return {};
  }
}

void Kirjoita(const std::string& rivi) {
  static FILE* loki = [] {
    const wchar_t* polku = _wgetenv(L"NOPSA_UIA_LOKI");
    return polku ? _wfopen(polku, L"ab") : nullptr;
  }();
  if (!loki) return;
  std::fputs((rivi + '\n').c_str(), loki);
  std::fflush(loki);
}

std::string Ominaisuus(IRawElementProviderSimple* kohde, int id) {
  VARIANT arvo;
  VariantInit(&arvo);
  if (FAILED(kohde->GetPropertyValue(id, &arvo))) return "?";
  std::string tulos =
      id == TyyppiOminaisuus && arvo.vt == VT_I4 ? Nimi(Tyypit, arvo.lVal) : Teksti(arvo);
  VariantClear(&arvo);
  return tulos;
}

std::string Elementti(IRawElementProviderSimple* kohde) {
  if (!kohde) return "-";
  return Ominaisuus(kohde, TyyppiOminaisuus) + ':' + Ominaisuus(kohde, NimiOminaisuus);
}

// The pattern's interface of the element, or none: Qt returns success with no
// provider for a pattern the element lacks.
template <typename T>
T* Malli(IRawElementProviderSimple* kohde, int malli) {
  IUnknown* tarjoaja = nullptr;
  if (FAILED(kohde->GetPatternProvider(malli, &tarjoaja)) || !tarjoaja) return nullptr;
  T* liittyma = nullptr;
  tarjoaja->QueryInterface(T::Tunnus, reinterpret_cast<void**>(&liittyma));
  tarjoaja->Release();
  return liittyma;
}

// The fields of one element that a screen reader reads, those that it has.
std::string Kentat(IRawElementProviderSimple* kohde) {
  std::string kentat;
  const auto lisaa = [&kentat](const char* nimi, const std::string& arvo) {
    if (!arvo.empty()) kentat += std::string("\t") + nimi + '=' + arvo;
  };
  lisaa("help", Ominaisuus(kohde, OhjeOminaisuus));
  lisaa("description", Ominaisuus(kohde, KuvausOminaisuus));
  lisaa("id", Ominaisuus(kohde, TunnusOminaisuus));
  lisaa("focusable", Ominaisuus(kohde, FokusoitavaOminaisuus));
  lisaa("focused", Ominaisuus(kohde, FokusOminaisuus));
  lisaa("live", Ominaisuus(kohde, ElavaOminaisuus));
  // A window is a dialog by this property; its control type is Window either way.
  if (Ominaisuus(kohde, DialogiOminaisuus) == "1") lisaa("dialog", "1");
  if (auto* arvo = Malli<IArvo>(kohde, ArvoMalli)) {
    BSTR teksti = nullptr;
    if (SUCCEEDED(arvo->get_Value(&teksti))) lisaa("value", Bstr(teksti));
    SysFreeString(teksti);
    arvo->Release();
  }
  if (auto* valinta = Malli<IValinta>(kohde, ValintaMalli)) {
    int tila = 0;
    if (SUCCEEDED(valinta->get_ToggleState(&tila))) lisaa("toggle", std::to_string(tila));
    valinta->Release();
  }
  if (auto* valittava = Malli<IValittava>(kohde, ValittavaMalli)) {
    BOOL valittu = FALSE;
    if (SUCCEEDED(valittava->get_IsSelected(&valittu))) lisaa("selected", valittu ? "1" : "0");
    valittava->Release();
  }
  return kentat;
}

void KirjoitaPuu(IRawElementProviderFragment* osa, int syvyys) {
  IRawElementProviderSimple* kohde = nullptr;
  if (FAILED(osa->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&kohde))))
    return;
  Kirjoita("element\t" + std::to_string(syvyys) + '\t' + Elementti(kohde) + Kentat(kohde));
  kohde->Release();
  IRawElementProviderFragment* lapsi = nullptr;
  osa->Navigate(NavigateDirection_FirstChild, &lapsi);
  while (lapsi) {
    KirjoitaPuu(lapsi, syvyys + 1);
    IRawElementProviderFragment* seuraava = nullptr;
    lapsi->Navigate(NavigateDirection_NextSibling, &seuraava);
    lapsi->Release();
    lapsi = seuraava;
  }
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
  return TRUE;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** p) {
  if (p) *p = nullptr;
  return E_NOTIMPL;
}

// The signatures of these exports are kept as they stand: clang-format 14 and 19
// break them differently.
// clang-format off
__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM lParam, IRawElementProviderSimple* juuri) {
  // clang-format on
  if (!juuri || static_cast<LONG>(lParam) != UiaJuuri) return 0;
  Kirjoita("tree\t" + Elementti(juuri));
  IRawElementProviderFragment* osa = nullptr;
  if (SUCCEEDED(
          juuri->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&osa)))) {
    KirjoitaPuu(osa, 0);
    osa->Release();
  }
  Kirjoita("end");
  return 0;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* kohde, int tapahtuma) {
  // clang-format on
  Kirjoita("event\t" + Nimi(Tapahtumat, tapahtuma) + '\t' + Elementti(kohde));
  return S_OK;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* kohde, int ominaisuus,
                                           VARIANT, VARIANT uusi) {
  // clang-format on
  Kirjoita("property\t" + Nimi(Ominaisuudet, ominaisuus) + '\t' + Elementti(kohde) + '\t' +
           Teksti(uusi));
  return S_OK;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* kohde, int laji, int kasittely,
                              BSTR teksti, BSTR) {
  // clang-format on
  Kirjoita("notification\t" + Nimi(Lajit, laji) + '\t' + Nimi(Kasittelyt, kasittely) + '\t' +
           Bstr(teksti) + '\t' + Elementti(kohde));
  return S_OK;
}

}  // extern "C"
