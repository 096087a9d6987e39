// The dialog recorder for window tests: records messages, answers name queries
// from a list given in advance (as TDialogiTallentaja), and records each window
// shown modally instead of running a modal loop. A test that needs the user's
// doings inside the modal window sets kunModaalinen; it runs in place of the
// loop, with the window still hidden.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "DialogiTallentaja.h"
#include "platform/QtDialogit.h"

namespace nopsa::testi {

class TQtDialogiTallentaja : public TDialogiTallentaja, public TModaalinenNaytto {
 public:
  void NaytaModaalisti(QWidget& ikkuna) override {
    modaalisetIkkunat.push_back(&ikkuna);
    if (kunModaalinen) kunModaalinen(ikkuna);
  }

  std::vector<QWidget*> modaalisetIkkunat;
  std::function<void(QWidget&)> kunModaalinen;
};

}  // namespace nopsa::testi
