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
  // One instance at a time; the old handlers come back when it is destroyed.
  explicit TLopetusSignaalit(std::function<void()> lopetus, QObject* parent = nullptr);
  ~TLopetusSignaalit() override;

 private:
  void Herattiin();

  std::function<void()> lopetus_;
  QSocketNotifier* ilmoitin_ = nullptr;
};

}  // namespace nopsa
