// The cost of one new question, by series kind, operation and settings,
// including the settings under which the ordinary draws hardly ever succeed.
// Besides the mean time per question it prints the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Kysymys.h"

namespace nopsa {
namespace {

// One row of the case table. Rows are filled by position, so the order of the fields matters. The
// three vectors count from 0, operand 1 first, and may be shorter than the number of operands.
struct TAsetukset {
  std::string nimi;
  TSarja sarja;
  TLaskuLaji laji;
  std::vector<int> numerot;  // IM digit counts of operands 1..
  std::vector<bool> desimaali;
  std::vector<bool> miinus;
  bool alleNollan = false;
};

// Builds the state a case starts from: the defaults first, then the case's own values over them.
TKysymysTila Tila(const TAsetukset& a) {
  TKysymysTila tila;
  OletusNumeroita(tila);
  tila.Sarja = a.sarja;
  tila.LaskuLaji = a.laji;
  tila.TehtavanNumero = a.sarja == srTV ? 100 : 1;
  tila.HarjoiteltavaTaulu = 7;
  tila.KerrottavanMaksimi = 10;
  tila.AlleNollan = a.alleNollan;
  // An empty numerot keeps the default digit counts, and then desimaali and miinus are not read
  // either: a case that wants flags must give digit counts too.
  if (!a.numerot.empty()) {
    for (int k = 1; k <= Operandeja; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      // The state counts operands from 1, the vectors from 0. Operands past a vector's end get 0
      // digits and no flags: {5, 4} sets operand 1 to 5 digits, operand 2 to 4 and the rest to 0.
      tila.Numeroita[a.laji][k] =
          static_cast<std::uint8_t>(i < a.numerot.size() ? a.numerot[i] : 0);
      tila.Desimaali[a.laji][k] = i < a.desimaali.size() && a.desimaali[i];
      tila.Miinus[a.laji][k] = i < a.miinus.size() && a.miinus[i];
    }
  }
  return tila;
}

// The 99th percentile rather than the slowest question: on a busy machine the
// slowest one mostly shows when the process was paused.
void UusiKysymysBench(benchmark::State& state, const TAsetukset& asetukset) {
  // One state serves the whole run, so each question is drawn over what the one before it left
  // there.
  TKysymysTila tila = Tila(asetukset);
  TKelloSatunnainen r;
  r.SiemennaKellosta();
  std::vector<double> ajat;
  for (auto _ : state) {
    const auto alku = std::chrono::steady_clock::now();
    UusiKysymys(tila, r, {});
    // The clock is read before push_back runs, so growth of the vector stays out of these times,
    // though it counts in the mean, which the library measures over the whole loop.
    ajat.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - alku).count());
    benchmark::DoNotOptimize(tila.KysymysTeksti);
  }
  // With no times there is no element for p99 to point at.
  if (ajat.empty()) return;
  // The index is rounded down and stays below the size: 990 for 1000 times, 0 for a single one.
  const auto p99 = ajat.begin() + static_cast<std::ptrdiff_t>(ajat.size() * 99 / 100);
  // Puts the right value at p99 without sorting the rest.
  std::nth_element(ajat.begin(), p99, ajat.end());
  state.counters["p99_us"] = *p99;
}

// Flags by operand, used for decimals or minus signs alike. They stand above Tapaukset because its
// rows copy them during start-up, which runs from top to bottom.
const std::vector<bool> Kaikki(5, true);
const std::vector<bool> Toinen = {false, true};
const std::vector<bool> Jakajat = {false, true, true, true, true};
const std::vector<bool> Ensimmainen = {true};
const std::vector<bool> Kolmas = {false, false, true};

const std::vector<TAsetukset> Tapaukset = {
    {"TV/addition", srTV, llYhteen, {}, {}, {}},
    {"TV/subtraction", srTV, llVahennys, {}, {}, {}},
    {"TV/multiplication", srTV, llKerto, {}, {}, {}},
    {"TV/division", srTV, llJako, {}, {}, {}},
    {"drill/7x1..10", srKerto, llKerto, {}, {}, {}},
    {"IM/addition default", srIM, llYhteen, {}, {}, {}},
    {"IM/subtraction default", srIM, llVahennys, {}, {}, {}},
    {"IM/multiplication default", srIM, llKerto, {}, {}, {}},
    {"IM/division default", srIM, llJako, {}, {}, {}},
    {"IM/addition 5,5,5,5,5 decimals minus", srIM, llYhteen, {5, 5, 5, 5, 5}, Kaikki, Kaikki},
    {"IM/multiplication 5,4 minus", srIM, llKerto, {5, 4}, {}, Kaikki},
    {"IM/subtraction 1,3,3 (rarely >= 0)", srIM, llVahennys, {1, 3, 3}, {}, {}},
    {"IM/subtraction 0,1,3,3 (first unused)", srIM, llVahennys, {0, 1, 3, 3}, {}, {}},
    {"IM/subtraction 0,1,1 decimal on 3", srIM, llVahennys, {0, 1, 1}, Kolmas, {}},
    {"IM/subtraction 1,5,5,5,5 decimals", srIM, llVahennys, {1, 5, 5, 5, 5}, Kaikki, {}},
    {"IM/subtraction 3,5,5,5,3 decimals minus on 1",
     srIM,
     llVahennys,
     {3, 5, 5, 5, 3},
     Kaikki,
     Ensimmainen},
    {"IM/division 4,4", srIM, llJako, {4, 4}, {}, {}},
    {"IM/division 4,4,4,4,4", srIM, llJako, {4, 4, 4, 4, 4}, {}, {}},
    {"IM/division 1,0,0,0,4", srIM, llJako, {1, 0, 0, 0, 4}, {}, {}},
    {"IM/division 1,1,0,4,4", srIM, llJako, {1, 1, 0, 4, 4}, {}, {}},
    {"IM/division 5,4,4", srIM, llJako, {5, 4, 4}, {}, {}},
    {"IM/division 4,4,5,3", srIM, llJako, {4, 4, 5, 3}, {}, {}},
    {"IM/division 1,1,1 minus on 2 (endless)", srIM, llJako, {1, 1, 1}, {}, Toinen},
    {"IM/division 1,3,3,4,1 minus on divisors", srIM, llJako, {1, 3, 3, 4, 1}, {}, Jakajat},
    {"IM/division 4,4,4,4,4 minus on all", srIM, llJako, {4, 4, 4, 4, 4}, {}, Kaikki},
};

}  // namespace
}  // namespace nopsa

int main(int argc, char** argv) {
  // Registered before the run starts, since only registered cases can be picked by a filter on the
  // command line.
  for (const auto& tapaus : nopsa::Tapaukset)
    benchmark::RegisterBenchmark(tapaus.nimi.c_str(), nopsa::UusiKysymysBench, tapaus)
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
