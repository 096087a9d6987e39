#include "platform/Signaalit.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace nopsa {

namespace {

constexpr std::array Signaalit{SIGTERM, SIGINT, SIGHUP};

// The two ends of the wake-up pipe: the handler writes, the event loop reads.
int herateKanta[2] = {-1, -1};
struct sigaction vanhat[Signaalit.size()];

extern "C" void Herata(int) {
  const char merkki = 1;
  // Nothing can be done about a full pipe here; one byte already waits then.
  [[maybe_unused]] const auto kirjoitettu = ::write(herateKanta[0], &merkki, 1);
}

}  // namespace

TLopetusSignaalit::TLopetusSignaalit(std::function<void()> lopetus, QObject* parent)
    : QObject(parent), lopetus_(std::move(lopetus)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, herateKanta) != 0)
    throw std::runtime_error("Signaalien käsittelyä ei voitu ottaa käyttöön.");
  ilmoitin_ = new QSocketNotifier(herateKanta[1], QSocketNotifier::Read, this);
  connect(ilmoitin_, &QSocketNotifier::activated, this, &TLopetusSignaalit::Herattiin);

  struct sigaction kasittelija = {};
  kasittelija.sa_handler = Herata;
  sigemptyset(&kasittelija.sa_mask);
  kasittelija.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < Signaalit.size(); ++i)
    ::sigaction(Signaalit[i], &kasittelija, &vanhat[i]);
}

TLopetusSignaalit::~TLopetusSignaalit() {
  for (std::size_t i = 0; i < Signaalit.size(); ++i) ::sigaction(Signaalit[i], &vanhat[i], nullptr);
  delete ilmoitin_;
  ::close(herateKanta[0]);
  ::close(herateKanta[1]);
  herateKanta[0] = herateKanta[1] = -1;
}

void TLopetusSignaalit::Herattiin() {
  char tyhjennys[64];
  while (::read(herateKanta[1], tyhjennys, sizeof tyhjennys) > 0) {
  }
  lopetus_();
}

}  // namespace nopsa
