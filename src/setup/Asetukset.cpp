#include "setup/Asetukset.h"

#include <algorithm>
#include <numeric>

#include "engine/Kysymys.h"

namespace nopsa {

namespace {

const std::string VahennysJarjestysViesti =
    "Alle nollan vähennystuloksia ei ole valittu.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string KertoSummaViesti =
    "Kertolaskuissa lukujen summa ei voi ylittää kahdeksaa.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string JakoSummaViesti =
    "Jakolaskuissa lukujen summa ei voi ylittää kahdeksaa.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string JakoJarjestysViesti =
    "Jakolaskuissa tuloksena voi olla vain kokonaislukuja.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";
const std::string LukumaaraViesti =
    "Laskuissa on käytettävä vähintään kahta lukua.\n\r\n\rNöpsä vaihtoi lukujen kokoja.";

constexpr int SuurinNumeroSumma = 8;

// The single rules; each returns true when it changed the row.
// Order rule: an operand with more digits than the one before it gets that one's.
bool JarjestysSaanto(TNumeroRivi& rivi) {
  // Each comparison uses the digits as they were before the rule, while the
  // value copied is the field's present one: 1, 3, 2 becomes 1, 1, 2.
  const TNumeroRivi alussa = rivi;
  bool muuttui = false;
  for (std::size_t k = 1; k < rivi.size(); ++k) {
    if (alussa[k] > alussa[k - 1]) {
      muuttui = muuttui || rivi[k] != rivi[k - 1];
      rivi[k] = rivi[k - 1];
    }
  }
  return muuttui;
}

// Digit-sum rule: at most 8 digits in all, taken from the last operands first.
bool NumeroSummaSaanto(TNumeroRivi& rivi) {
  auto summa = [&rivi] { return std::accumulate(rivi.begin(), rivi.end(), 0); };
  if (summa() <= SuurinNumeroSumma) return false;
  // Five fields of at most 1 digit add up to 5, so a field of 2 or more is
  // always there while the sum is above 8.
  while (summa() > SuurinNumeroSumma) {
    for (auto k = rivi.rbegin(); k != rivi.rend(); ++k) {
      if (*k >= 2) {
        --*k;
        break;
      }
    }
  }
  return true;
}

// Operand-count rule: at least two operands, else 1, 1, 0, 0, 0.
bool LukumaaraSaanto(TNumeroRivi& rivi) {
  const auto kaytossa =
      std::count_if(rivi.begin(), rivi.end(), [](std::uint8_t n) { return n > 0; });
  if (kaytossa >= 2) return false;
  rivi = {1, 1, 0, 0, 0};
  return true;
}

// The expression text the generator last made for the operation.
const std::string& MalliTeksti(const TKysymysTila& tila, TLaskuLaji laji) {
  switch (laji) {
    case llVahennys:
      return tila.VahennysTeksti;
    case llKerto:
      return tila.KertoTeksti;
    case llJako:
      return tila.JakoTeksti;
    default:
      return tila.YhteenTeksti;
  }
}

}  // namespace

TAsetusTarkistus TarkistaAsetukset(TLaskuLaji laji, bool alleNollan, TNumeroRivi rivi) {
  TAsetusTarkistus tulos{rivi, {}};
  auto aja = [&tulos](bool (*saanto)(TNumeroRivi&), const std::string& viesti) {
    if (saanto(tulos.Rivi)) tulos.Korjaukset.push_back({tulos.Rivi, viesti});
  };
  switch (laji) {
    case llYhteen:
      break;
    case llVahennys:
      if (!alleNollan) aja(JarjestysSaanto, VahennysJarjestysViesti);
      break;
    case llKerto:
      aja(NumeroSummaSaanto, KertoSummaViesti);
      break;
    case llJako:
      aja(NumeroSummaSaanto, JakoSummaViesti);
      aja(JarjestysSaanto, JakoJarjestysViesti);
      break;
    default:
      return tulos;
  }
  aja(LukumaaraSaanto, LukumaaraViesti);
  return tulos;
}

bool DesimaalitSallittu(TLaskuLaji laji) {
  return laji == llYhteen || laji == llVahennys;
}

std::string UusiMalli(const TSarjanAsetukset& asetukset, TSatunnainen& satunnainen,
                      TLukumuoto muoto, TLaskuLaji laji) {
  TKysymysTila malli(asetukset);
  malli.LaskuLaji = laji;
  UusiKysymys(malli, satunnainen, muoto);
  return MalliTeksti(malli, laji);
}

}  // namespace nopsa
