// The tests' one watchdog: a thread of its own that, when the time it was set
// for passes before it is set again or stopped, does what it was made to do.
// A test of the program's end has it end the event loop, so that a program
// that does not end fails its test instead of hanging it; the soak run has it
// print what was being done and end the process, since a hung action never
// comes back to the loop.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace nopsa::testi {

class TVahti {
 public:
  // Runs on the watchdog's thread, with the text the watchdog was last set with.
  using TLaukaisu = std::function<void(const std::string& teksti)>;

  explicit TVahti(TLaukaisu laukaisu)
      : laukaisu_(std::move(laukaisu)), saie_([this] { Vartioi(); }) {}
  ~TVahti() {
    {
      std::lock_guard lukko(mutex_);
      loppu_ = true;
    }
    muutos_.notify_one();
    saie_.join();
  }
  TVahti(const TVahti&) = delete;
  TVahti& operator=(const TVahti&) = delete;

  // Fires after the time with the text, unless set again or stopped first.
  void Aseta(std::chrono::milliseconds aika, std::string teksti = {}) {
    {
      std::lock_guard lukko(mutex_);
      raja_ = std::chrono::steady_clock::now() + aika;
      teksti_ = std::move(teksti);
    }
    muutos_.notify_one();
  }
  void Pysayta() {
    std::lock_guard lukko(mutex_);
    raja_.reset();
  }
  bool Laukesi() const { return laukesi_; }

  // Ends the application's event loops with the code, as the main thread
  // would: the request is queued to it.
  static TLaukaisu LopetaSilmukka(int koodi) {
    return [koodi](const std::string&) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [koodi] { QCoreApplication::exit(koodi); },
          Qt::QueuedConnection);
    };
  }

 private:
  void Vartioi() {
    std::unique_lock lukko(mutex_);
    while (!loppu_) {
      if (!raja_) {
        muutos_.wait(lukko);
      } else if (muutos_.wait_until(lukko, *raja_) == std::cv_status::timeout && raja_ &&
                 std::chrono::steady_clock::now() >= *raja_) {
        raja_.reset();
        laukesi_ = true;
        laukaisu_(teksti_);
      }
    }
  }

  TLaukaisu laukaisu_;
  std::mutex mutex_;
  std::condition_variable muutos_;
  std::optional<std::chrono::steady_clock::time_point> raja_;
  std::string teksti_;
  std::atomic<bool> laukesi_ = false;
  bool loppu_ = false;
  std::thread saie_;  // last: it starts watching once the rest is made
};

}  // namespace nopsa::testi
