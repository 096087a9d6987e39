// Ending by a signal. A logout or `kill` sends SIGTERM (SIGHUP when the
// terminal goes, SIGINT for Ctrl+C); the program then ends as if its main
// window were closed, so the changed best lists are written as usual.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace nopsa {

class TLopetusSignaalit : public QObject {
  Q_OBJECT

 public:
  // From now on SIGTERM, SIGINT and SIGHUP run lopetus in the event loop (a
  // signal handler itself may do next to nothing, so it only wakes the loop).
  // One instance at a time. The handlers stay until the process exits, also
  // after the instance is gone: a stop signal that comes once the lists are
  // written, while the program is ending anyway, must not end it with the
  // signal's own status instead of its exit code.
  explicit TLopetusSignaalit(std::function<void()> lopetus, QObject* parent = nullptr);
  ~TLopetusSignaalit() override;

 private:
  void Herattiin();

  std::function<void()> lopetus_;
  QSocketNotifier* ilmoitin_ = nullptr;
};

}  // namespace nopsa
