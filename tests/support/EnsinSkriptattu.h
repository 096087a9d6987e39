// A random source for window tests: the draws a test wrote down first, then
// the program's own source. A window repaints whenever the event loop lets it,
// and each paint draws colours, so a test scripts only the draws of the steps
// it takes without running the loop, and anything else still gets a value.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/Satunnainen.h"

namespace nopsa::testi {

class TEnsinSkriptattu final : public TSatunnainen {
 public:
  TEnsinSkriptattu() { muu_.SiemennaKellosta(); }

  void Lisaa(std::initializer_list<std::uint32_t> arvot) { arvot_.insert(arvot_.end(), arvot); }
  std::size_t Jaljella() const { return arvot_.size(); }

  std::uint32_t R(std::uint32_t n) override {
    if (arvot_.empty()) return muu_.R(n);
    const std::uint32_t arvo = arvot_.front();
    arvot_.pop_front();
    return arvo;
  }
  void SiemennaKellosta() override {}

 private:
  std::deque<std::uint32_t> arvot_;
  TKelloSatunnainen muu_;
};

}  // namespace nopsa::testi
