// The program's one pseudo-random source, R(N).
#pragma once

#include <cstdint>
#include <random>

namespace nopsa {

class TSatunnainen {
 public:
  virtual ~TSatunnainen() = default;
  // A uniform integer 0 .. n - 1; 0 for n = 0.
  virtual std::uint32_t R(std::uint32_t n) = 0;
  // Called where the program seeds its generator from the clock.
  virtual void SiemennaKellosta() = 0;
};

// The source the program runs on.
class TKelloSatunnainen final : public TSatunnainen {
 public:
  std::uint32_t R(std::uint32_t n) override;
  void SiemennaKellosta() override;

 private:
  std::mt19937 generaattori_;
};

}  // namespace nopsa
