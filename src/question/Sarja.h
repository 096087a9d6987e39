// The rules of the question window, as operations on the running series: the
// start of a series, the answer check and its points, the clock, the end of a
// series, and the stepping of the answer. Each operation returns what changed
// on screen; the window only writes it into its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Global.h"
#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "engine/Satunnainen.h"

namespace nopsa {

// The colour of the mark; the window gives each its shade.
enum TMerkinnanVari : std::uint8_t {
  mvAlku,    // green, while nothing is marked yet
  mvOikein,  // lime
  mvVaarin,  // red
};

inline constexpr std::string_view SeuraavaTeksti = "&Seuraava";
inline constexpr std::string_view UudelleenTeksti = "&Uudelleen";
inline constexpr std::string_view KaikkiVastattuTeksti = "Vastasit jo kaikkiin kysymyksiin.";
inline constexpr std::string_view EiKelvollinenTeksti = "Vastaus ei ollut kelvollinen numero.";

// The mark of the last answer ("Oikein", "Väärin" or empty) and its colour.
struct TMerkinta {
  std::string Teksti;
  TMerkinnanVari Vari = mvAlku;
  friend bool operator==(const TMerkinta&, const TMerkinta&) = default;
};

// The previous-question panel.
struct TEdellinen {
  std::string Kysymys;
  std::string OikeaVastaus;
  std::string Vastaus;
  friend bool operator==(const TEdellinen&, const TEdellinen&) = default;
};

// What an operation changed on screen. A field without a value leaves its
// control as it is: the answer box, for one, keeps what the user typed.
struct TNaytettava {
  std::optional<std::string> Kysymys;  // the question label
  std::optional<std::string> Vastaus;  // the answer box
  std::optional<TMerkinta> Merkinta;
  std::optional<std::string> Pisteet;
  std::optional<TEdellinen> Edellinen;
  std::optional<std::string> SeuraavaPainike;  // caption of the Seuraava button
  // The time gauge: its maximum (set at the start of a series) and its
  // progress, always within 0 .. maximum.
  std::optional<int> MittarinMaksimi;
  std::optional<int> MittarinEdistys;
  bool KelloPaalle = false;  // the clock is switched on (never off here)
  bool Tarkista = false;     // the time of the task is up: run the answer check
  // A competition series has just ended: its result, for the window to record
  // once the end is on screen.
  std::optional<TSarjanTulos> Kirjattava;
};

// The points a decimal or a minus sign of an operand in use adds to an IM task.
inline constexpr std::int32_t MerkinLisapisteet = 5;
// The longest time the IM settings allow a task, in seconds; a task timed with
// it earns its points once, one second less earns them twice, and so on.
inline constexpr std::int32_t IMAikaEnintaan = 300;

// The points of an IM task; the sums of digit counts fit in one byte (at most 25).
std::uint8_t NumeroitaYhteensa(const TSarjanAsetukset& sarja, TLaskuLaji laji);
// The points base of an IM task of the current operation.
std::int32_t PisteidenPohja(const TSarjanAsetukset& sarja);
// The points of a right IM answer. With the clock in use an allowed time of 0
// is first made 1 in the series' settings, so the time factor stays within
// 1 .. 300.
std::int32_t TehtavanPisteet(TSarjanAsetukset& sarja);

// Right when the answer and the correct answer are the same in whole tenths,
// a tenth that falls halfway going to the even neighbour.
bool OnkoOikein(Reaali vastaus, Reaali oikea);

// The steps of the arrows, by the item of the step choice; no item gives 1.
inline constexpr int AskelKohtia = 7;
Reaali AskelKohdasta(int kohta);
// PageUp and PageDown: the next larger and the next smaller step, round the ends.
int SuurempiAskelKohta(int kohta);
int PienempiAskelKohta(int kohta);

class TSarjanKulku {
 public:
  // The number format is the program's, for the whole run: every series this
  // makes writes its numbers and reads its answers by it.
  TSarjanKulku(TSatunnainen& satunnainen, TLukumuoto muoto);

  // Starts a series from the settings as they stand: the series takes them
  // whole and runs on its own record, so that what the set-up windows write
  // meanwhile reaches only the next series. Its task number, answer, points,
  // seconds and question are its own.
  TNaytettava AloitaSarja(const TSarjanAsetukset& asetukset);

  // The answer check of the text typed; on an ended series it starts the same
  // series again, with the settings it started from. When a competition
  // series ends here, the result comes back in Kirjattava: the window shows
  // the end first and then records it.
  TNaytettava TarkistaVastaus(std::string_view teksti);

  // One tick of the clock.
  TNaytettava KelloTimer();

  // The arrows step the stored answer, not the text in the box.
  TNaytettava NostaVastausta();
  TNaytettava LaskeVastausta();
  // The step choice changed to the item kohta (-1: none).
  void ValitseAskel(int kohta);
  // The answer goes back to 0 and is shown.
  TNaytettava NollaaVastaus();
  // The answer in the format of the series: tenths for an IM series whose
  // operation has a decimal operand, otherwise whole numbers.
  std::string NaytaVastaus() const;

  // The running series.
  const TSarjanTila& SarjanTila() const { return sarja_; }

  bool SarjaValmis() const { return sarjaValmis_; }
  std::int32_t PisteSumma() const { return pisteSumma_; }
  Reaali VastausAskel() const { return vastausAskel_; }

 private:
  TNaytettava Aloita();
  TNaytettava SeuraavaKysymys();
  std::string Muotoile(Reaali arvo) const;
  TNaytettava VastausNakyviin();
  std::string PisteTeksti(bool vastattu) const;
  int MittarinKohta(int edistys) const;
  void LaskePisteet(std::int32_t tehtavanPisteet);

  TSarjanTila sarja_;
  TSatunnainen& satunnainen_;
  const TLukumuoto muoto_;

  bool sarjaValmis_ = false;
  std::int32_t pisteSumma_ = 0;
  Reaali vastausAskel_ = 1;
  int mittarinMaksimi_ = 0;
};

}  // namespace nopsa
