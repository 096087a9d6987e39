// A random source that gives the draws a test wrote down, in order, and checks
// that each draw is one the program could have got from R(n).
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Satunnainen.h"

namespace nopsa::testi {

class TSkriptattuSatunnainen final : public TSatunnainen {
 public:
  TSkriptattuSatunnainen() = default;
  TSkriptattuSatunnainen(std::initializer_list<std::uint32_t> arvot) : arvot_(arvot) {}

  void Lisaa(std::initializer_list<std::uint32_t> arvot) { arvot_.insert(arvot_.end(), arvot); }

  std::uint32_t R(std::uint32_t n) override {
    kysytyt.push_back(n);
    if (arvot_.empty()) {
      switch (tyhjana) {
        case Loppu::Nolla:
          return 0;
        case Loppu::Suurin:
          return n ? n - 1 : 0;
        case Loppu::Kierto:
          return n ? kierros_++ % n : 0;
        case Loppu::Virhe:
          break;
      }
      throw std::logic_error("scripted random source ran out at R(" + std::to_string(n) + ")");
    }
    const std::uint32_t arvo = arvot_.front();
    arvot_.pop_front();
    if (n == 0 ? arvo != 0 : arvo >= n)
      throw std::logic_error("scripted draw " + std::to_string(arvo) + " is not a value of R(" +
                             std::to_string(n) + ")");
    return arvo;
  }
  void SiemennaKellosta() override { ++siemennyksia; }

  std::size_t Jaljella() const { return arvot_.size(); }

  // What R answers once the script is used up. Kierto gives 0, 1, 2 ... (mod n),
  // for rules that draw until a value differs from the one before.
  enum class Loppu { Virhe, Nolla, Suurin, Kierto };
  Loppu tyhjana = Loppu::Virhe;
  std::vector<std::uint32_t> kysytyt;  // the n of every R(n) asked
  int siemennyksia = 0;

 private:
  std::deque<std::uint32_t> arvot_;
  std::uint32_t kierros_ = 0;
};

}  // namespace nopsa::testi
