// The rules of the question window, as operations on the exercise state: the
// start of a series, the answer check and its points, the clock, the end of a
// series, and the stepping of the answer. Each operation returns what changed
// on screen; the window only writes it into its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Dialogit.h"
#include "engine/Global.h"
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
};

// The points of an IM task; the sums of digit counts fit in one byte (at most 25).
std::uint8_t NumeroitaYhteensa(const THarjoitusTila& tila, TLaskuLaji laji);
// The points base of an IM task of the current operation.
std::int32_t PisteidenPohja(const THarjoitusTila& tila);
// The points of a right IM answer. With the clock in use an allowed time of 0
// is first made 1 in the state, so the time factor stays within 1 .. 300.
std::int32_t TehtavanPisteet(THarjoitusTila& tila);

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
  TSarjanKulku(THarjoitusTila& tila, TSatunnainen& satunnainen, TDialogit& dialogit);

  // Starts, or starts again, the series the exercise state describes. The
  // series runs on a record of its own, taken from the exercise state here:
  // its kind, its operation and operands, its points rule, clock, answer time
  // and list stay as they were at its start, whatever the other windows write
  // meanwhile (only the permission to record its result is read at its end).
  // The exercise state is told the task number, the answer, the points, the
  // elapsed seconds and the question as they change.
  TNaytettava AloitaSarja();

  // The answer check runs in two calls, so that the window can show the end of
  // a series before its best list asks a name or reports a broken list:
  // TarkistaVastaus checks and scores the answer typed (or starts an ended
  // series again); LopetaTarkistus then records an ended competition series
  // (which may raise EMuunnosVirhe from a broken list, after which the window
  // stays ended) and sets the clock for the next task.
  TNaytettava TarkistaVastaus(std::string_view teksti);
  TNaytettava LopetaTarkistus();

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

  // The record the running series reads. Tests place a known question in it.
  THarjoitusTila& SarjanTila() { return sarja_; }
  const THarjoitusTila& SarjanTila() const { return sarja_; }

  bool SarjaValmis() const { return sarjaValmis_; }
  std::int32_t PisteSumma() const { return pisteSumma_; }
  Reaali VastausAskel() const { return vastausAskel_; }

 private:
  static THarjoitusTila Asetuksista(const THarjoitusTila& tila);
  void Kerro();
  TNaytettava Aloita();
  TNaytettava Tarkista(std::string_view teksti);
  TNaytettava SeuraavaKysymys();
  std::string Muotoile(Reaali arvo) const;
  TNaytettava VastausNakyviin();
  std::string PisteTeksti(bool vastattu) const;
  int MittarinKohta(int edistys) const;
  void LaskePisteet(std::int32_t tehtavanPisteet);

  THarjoitusTila& tila_;  // the program's
  THarjoitusTila sarja_;  // the running series' own
  TSatunnainen& satunnainen_;
  TDialogit& dialogit_;

  bool sarjaValmis_ = false;
  std::int32_t pisteSumma_ = 0;
  Reaali vastausAskel_ = 1;
  int mittarinMaksimi_ = 0;
  bool kirjausOdottaa_ = false;  // a series just ended and its best list is still due
};

}  // namespace nopsa
