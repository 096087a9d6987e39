// A dialog interface for tests: records every message and answers name queries
// from a list given in advance. A query nobody expected fails the test at once
// instead of waiting for a modal box.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Dialogit.h"

namespace nopsa::testi {

class TDialogiTallentaja : public TDialogit {
 public:
  void Viesti(const std::string& teksti) override { viestit.push_back(teksti); }

  std::optional<std::string> KysyNimi(const std::string& oletus) override {
    kysytytOletukset.push_back(oletus);
    if (vastaukset.empty()) throw std::logic_error("unexpected name query");
    auto vastaus = vastaukset.front();
    vastaukset.pop_front();
    return vastaus;
  }

  // The messages shown since the last look, taken. A window test's clean-up
  // fails on any that are left, so every message a test causes is one it checked.
  std::vector<std::string> OtaViestit() { return std::exchange(viestit, {}); }

  // Each entry answers one query; std::nullopt refuses it.
  std::deque<std::optional<std::string>> vastaukset;
  std::vector<std::string> viestit;
  std::vector<std::string> kysytytOletukset;
};

}  // namespace nopsa::testi
