// The dialog recorder for window tests: records messages, answers name queries
// from a list given in advance (as TDialogiTallentaja), and records each window
// shown modally instead of running a modal loop. A test that needs the user's
// doings inside the modal window sets kunModaalinen; it runs in place of the
// loop, with the window still hidden. A test that looks at the windows each
// time a message is shown sets kunViesti.
#pragma once

#include <QByteArray>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "DialogiTallentaja.h"
#include "platform/QtDialogit.h"

namespace nopsa::testi {

// What a window test's clean-up checks: the messages the test left unchecked,
// one a line; empty when there are none.
inline QByteArray Tarkistamattomat(const TDialogiTallentaja& dialogit) {
  QByteArray teksti;
  for (const std::string& viesti : dialogit.viestit)
    teksti += "unexpected message: " + QByteArray::fromStdString(viesti) + '\n';
  return teksti;
}

// Fails the running test on each message it caused but did not take with
// OtaViestit, as a box nobody expected would have stopped a user.
inline void EiTarkistamattomia(TDialogiTallentaja& dialogit) {
  const QByteArray teksti = Tarkistamattomat(dialogit);
  dialogit.viestit.clear();
  if (!teksti.isEmpty() && QTest::currentTestFunction())
    QTest::qFail(teksti.constData(), __FILE__, __LINE__);
}

class TQtDialogiTallentaja : public TDialogiTallentaja, public TModaalinenNaytto {
 public:
  // A recorder goes with its test's run: what it still holds was not checked.
  ~TQtDialogiTallentaja() override { EiTarkistamattomia(*this); }

  void Viesti(const std::string& teksti) override {
    if (kunViesti) kunViesti(teksti);
    TDialogiTallentaja::Viesti(teksti);
  }

  void NaytaModaalisti(QWidget& ikkuna) override {
    modaalisetIkkunat.push_back(&ikkuna);
    if (kunModaalinen) kunModaalinen(ikkuna);
  }

  std::vector<QWidget*> modaalisetIkkunat;
  std::function<void(QWidget&)> kunModaalinen;
  std::function<void(const std::string&)> kunViesti;
};

}  // namespace nopsa::testi
