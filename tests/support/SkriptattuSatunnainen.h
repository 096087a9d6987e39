// The one random source of the tests: the draws a test wrote down, in order,
// each checked to be a value the program could have got from R(n), and then
// what the test chose for the draws it did not write down.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Satunnainen.h"

namespace nopsa::testi {

class TSkriptattuSatunnainen final : public TSatunnainen {
 public:
  // What R answers once the script is used up.
  enum class Loppu {
    Virhe,   // fails the test: every draw was to be scripted
    Nolla,   // 0
    Suurin,  // n - 1
    Kierto,  // 0, 1, 2 ... (mod n), for rules that draw until a value differs
    Siemen,  // a pseudo-random draw of a fixed series, as the program's own
             // source but repeatable: each seeding from the clock takes the
             // next seed of the series
  };

  TSkriptattuSatunnainen() = default;
  TSkriptattuSatunnainen(std::initializer_list<std::uint32_t> arvot) : arvot_(arvot) {}
  // Draws like the program's own source, from the series of this seed.
  static TSkriptattuSatunnainen Siemenesta(std::uint32_t siemen) {
    TSkriptattuSatunnainen satunnainen;
    satunnainen.tyhjana = Loppu::Siemen;
    satunnainen.siemen_ = siemen;
    return satunnainen;
  }

  void Lisaa(std::initializer_list<std::uint32_t> arvot) { arvot_.insert(arvot_.end(), arvot); }

  std::uint32_t R(std::uint32_t n) override {
    kysytyt.push_back(n);
    if (arvot_.empty()) return Tyhjana(n);
    const std::uint32_t arvo = arvot_.front();
    arvot_.pop_front();
    if (n == 0 ? arvo != 0 : arvo >= n)
      throw std::logic_error("scripted draw " + std::to_string(arvo) + " is not a value of R(" +
                             std::to_string(n) + ")");
    return arvo;
  }
  void SiemennaKellosta() override {
    if (kunSiemennetaan) kunSiemennetaan();
    ++siemennyksia;
    generaattori_.seed(siemen_ * 7919u + static_cast<std::uint32_t>(siemennyksia));
  }

  std::size_t Jaljella() const { return arvot_.size(); }

  Loppu tyhjana = Loppu::Virhe;
  std::vector<std::uint32_t> kysytyt;  // the n of every R(n) asked
  int siemennyksia = 0;
  // Runs at each seeding, before it; a test can make a window's creation fail there.
  std::function<void()> kunSiemennetaan;

 private:
  std::uint32_t Tyhjana(std::uint32_t n) {
    if (n == 0) return 0;
    switch (tyhjana) {
      case Loppu::Nolla:
        return 0;
      case Loppu::Suurin:
        return n - 1;
      case Loppu::Kierto:
        return kierros_++ % n;
      case Loppu::Siemen:
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(generaattori_);
      case Loppu::Virhe:
        break;
    }
    throw std::logic_error("scripted random source ran out at R(" + std::to_string(n) + ")");
  }

  std::deque<std::uint32_t> arvot_;
  std::uint32_t kierros_ = 0;
  std::uint32_t siemen_ = 0;
  std::mt19937 generaattori_;
};

}  // namespace nopsa::testi
