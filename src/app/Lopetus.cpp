#include "app/Lopetus.h"

#include <QGuiApplication>
#include <cstdlib>
#include <utility>

#include "engine/Parhaat.h"
#include "platform/Sovellus.h"

namespace nopsa {

void TallennaLopuksi(TOhjelma& ohjelma, TDialogit& dialogit) {
  TallennaParhaat(ohjelma.Tila, ohjelma.ListaKansio, dialogit);
}

void TallennaLopuksi(TOhjelma& ohjelma) {
  TallennaLopuksi(ohjelma, ohjelma.Dialogit);
}

namespace {

// What a box would say, on standard error, and a name query refused: for the
// moments when nobody can answer one, or must not be kept waiting.
class TVirhetulosteDialogit final : public TDialogit {
 public:
  void Viesti(const std::string& teksti) override { KerroVirhetulosteessaUtf8(teksti); }
  std::optional<std::string> KysyNimi(const std::string&) override { return std::nullopt; }
};

// The run under way, for the end that a lost display forces: Qt's X11 plugin
// then calls exit() from inside the event loop, and nothing after the loop in
// AjaOhjelma runs. The changed lists are written from exit()'s own clean-up,
// which must not call into Qt: it is ending. A list the end has already
// written and released is not written again, so the end writes each list
// once, also when the display goes while its own message is up. exit() calls
// a plain function, so the run is held here, the one place that knows it.
TOhjelma* keskenOleva = nullptr;

void TallennaPoistuttaessa() {
  TOhjelma* ohjelma = std::exchange(keskenOleva, nullptr);
  if (!ohjelma) return;
  TVirhetulosteDialogit virhetuloste;
  try {
    TallennaLopuksi(*ohjelma, virhetuloste);
  } catch (const std::exception& virhe) {
    KerroVirhetulosteessaUtf8(virhe.what());
  } catch (...) {
    KerroVirhetulosteessaUtf8("Tuntematon virhe.");
  }
}

}  // namespace

// The desktop saves its session: at a logout, and at a checkpoint that ends
// nothing. The changed lists are written and kept, and the run goes on; a
// logout then ends it with the session manager's quit, or a stop signal.
// Nobody is asked anything meanwhile: the desktop waits for the answer.
TAjonLoppu::TAjonLoppu(TSovellus& sovellus, TOhjelma& ohjelma)
    : istunnonTallennus_(QObject::connect(
          &sovellus, &QGuiApplication::commitDataRequest, &sovellus, [&sovellus, &ohjelma] {
            sovellus.Suojattuna([&] {
              TVirhetulosteDialogit virhetuloste;
              TallennaMuuttuneet(ohjelma.Tila, ohjelma.ListaKansio, virhetuloste);
            });
          })) {
  static const bool rekisteroity = std::atexit(TallennaPoistuttaessa) == 0;
  static_cast<void>(rekisteroity);
  keskenOleva = &ohjelma;
}

TAjonLoppu::~TAjonLoppu() {
  keskenOleva = nullptr;
  QObject::disconnect(istunnonTallennus_);
}

}  // namespace nopsa
