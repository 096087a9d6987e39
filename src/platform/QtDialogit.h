// The Qt boxes behind the program's dialog interface, and the modal showing of
// a window.
//
// The program makes one TQtDialogit and hands it to TOhjelma as its dialogs and
// to the window registry as its modal showing. Window tests hand a recorder
// instead (tests/support/QtDialogiTallentaja.h), which answers in advance and
// never opens a box, so no test waits on a modal loop.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "engine/Dialogit.h"

namespace nopsa {

// The Qt side of the dialog interface: showing a window of the program
// modally, as the About box is shown at start.
class TModaalinenNaytto {
 public:
  virtual ~TModaalinenNaytto() = default;
  // Shows the hidden window as an application-modal window and returns when it
  // is hidden again (by its own close button or close box); the window then
  // goes back to being modeless. A window already visible is only raised.
  virtual void NaytaModaalisti(QWidget& ikkuna) = 0;
};

class TQtDialogit : public TDialogit, public TModaalinenNaytto {
 public:
  // The message box: the application title as caption, no icon, the text
  // (LF CR shown as a line break) and one button "OK".
  void Viesti(const std::string& teksti) override;

  // The name query: the title as caption, the prompt "Pääsit parhaiden
  // listalle, kirjoita nimesi:", a field of at most 255 characters holding the
  // default, selected, and the buttons "OK" and "Cancel". OK and Enter give the
  // text (in Windows-1252, "?" for a character it cannot hold); Cancel, Esc and
  // the close box give no value.
  std::optional<std::string> KysyNimi(const std::string& oletus) override;

  void NaytaModaalisti(QWidget& ikkuna) override;
};

// The object names of the name query's controls, for tests that drive it.
inline constexpr const char* NimiKyselynKentta = "NimiEdit";
inline constexpr const char* NimiKyselynOK = "OKButton";
inline constexpr const char* NimiKyselynCancel = "CancelButton";

}  // namespace nopsa
