#include "platform/Signaalit.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace nopsa {

namespace {

constexpr std::array Signaalit{SIGTERM, SIGINT, SIGHUP};

// The two ends of the wake-up socket pair: the handler writes, the event loop
// reads. Made once and kept open until the process exits, as the handlers are.
int herateKanta[2] = {-1, -1};

extern "C" void Herata(int) {
  // The handler may interrupt any call that is about to read errno.
  const int virhe = errno;
  const char merkki = 1;
  // Nothing can be done about a full socket here; a byte already waits then.
  [[maybe_unused]] const auto kirjoitettu = ::write(herateKanta[0], &merkki, 1);
  errno = virhe;
}

void AsennaKasittelijat() {
  if (herateKanta[0] != -1) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, herateKanta) != 0)
    throw std::runtime_error("Signaalien käsittelyä ei voitu ottaa käyttöön.");
  struct sigaction kasittelija = {};
  kasittelija.sa_handler = Herata;
  sigemptyset(&kasittelija.sa_mask);
  kasittelija.sa_flags = SA_RESTART;
  for (const int signaali : Signaalit) ::sigaction(signaali, &kasittelija, nullptr);
}

void Tyhjenna() {
  char tyhjennys[64];
  while (::read(herateKanta[1], tyhjennys, sizeof tyhjennys) > 0) {
  }
}

}  // namespace

TLopetusSignaalit::TLopetusSignaalit(std::function<void()> lopetus, QObject* parent)
    : QObject(parent), lopetus_(std::move(lopetus)) {
  AsennaKasittelijat();
  // A signal that came while no instance was there belongs to an ended run.
  Tyhjenna();
  ilmoitin_ = new QSocketNotifier(herateKanta[1], QSocketNotifier::Read, this);
  connect(ilmoitin_, &QSocketNotifier::activated, this, &TLopetusSignaalit::Herattiin);
}

TLopetusSignaalit::~TLopetusSignaalit() {
  delete ilmoitin_;
}

void TLopetusSignaalit::Herattiin() {
  Tyhjenna();
  lopetus_();
}

}  // namespace nopsa
