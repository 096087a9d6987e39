// The About window: the program's picture, its title and the makers' notice.
// Shown modally once at start, just before the main window, and again, as a
// plain window, from the main window's "Tietoja..." menu item.
#pragma once

#include <memory>
#include <string>

#include "platform/Lomake.h"

namespace Ui {
class TAboutBox;
}

namespace nopsa {

// The notice: six lines, each line break kept as LF CR like every text of the
// program, shown as line breaks.
extern const std::string TietojaTeksti;

class TAboutBox : public TLomake {
  Q_OBJECT

 public:
  TAboutBox(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TAboutBox() override;

 private:
  // Hides the window, which also ends its modal showing.
  void OKButtonClick();

  std::unique_ptr<Ui::TAboutBox> ui;
};

}  // namespace nopsa
