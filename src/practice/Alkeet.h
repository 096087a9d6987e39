// The rules of the basic exercises: small tasks with results 1 to 20, the
// sentence that answers a check, and the picture of coloured blocks under a
// number line. The window only shows and paints what these give.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Global.h"
#include "engine/Satunnainen.h"

namespace nopsa {

// One task; the numbers stay within 0..20.
struct TAlkeetTehtava {
  TLaskuLaji AlkeetLaji = llYhteen;
  std::uint8_t AlkeetLuku1 = 0;  // addend, minuend, first factor or dividend
  std::uint8_t AlkeetLuku2 = 0;  // addend, subtrahend, second factor or divisor
};

// Draws new numbers for the task's operation, so that the result is a whole
// number from 1 to 20: sums 2..20, differences 1..10, products 1..20 and
// quotients 1..5.
void UusiTehtava(TAlkeetTehtava& tehtava, TSatunnainen& satunnainen);

// "Paljonko on 7 + 5 ?"
std::string KysymysTeksti(const TAlkeetTehtava& tehtava);

struct TVari {
  std::uint8_t Punainen = 0;
  std::uint8_t Vihrea = 0;
  std::uint8_t Sininen = 0;
  friend bool operator==(const TVari&, const TVari&) = default;
};

inline constexpr TVari OikeinVari{0, 128, 0};
inline constexpr TVari VaarinVari{255, 0, 0};

struct TPalaute {
  bool Oikein = false;
  std::string Teksti;  // UTF-8
  TVari Vari;
};

// The check of an answer already brought into 0..20 by the answer box.
TPalaute TarkistaVastaus(const TAlkeetTehtava& tehtava, int vastaus);

// A task as a screen reader tells it: the question, then the picture in words
// (KuvanKuvaus below), as a sighted child sees both.
std::string KuultavaTehtava(const TAlkeetTehtava& tehtava);

// What a screen reader is told after a check, as one message: the next
// question first, so that it is heard at once, then the sentence about the
// answer and the next task's picture.
std::string AlkeetKuulutus(const TPalaute& palaute, const TAlkeetTehtava& seuraava);

// The pen colours of the picture, numbered 1..11 as they are drawn.
inline constexpr int Vareja = 11;
inline constexpr std::array<TVari, Vareja + 1> VariTaulu{{
    {},             // unused: draws are 1..11
    {0, 128, 0},    // green
    {255, 255, 0},  // yellow
    {255, 0, 0},    // red
    {0, 255, 0},    // lime
    {0, 255, 255},  // aqua
    {128, 0, 0},    // maroon
    {128, 128, 0},  // olive
    {0, 0, 128},    // navy
    {128, 0, 128},  // purple
    {0, 128, 128},  // teal
    {255, 0, 255},  // fuchsia
}};

// The colour picks of one drawing of the picture: each pick differs from the
// one before it, the first is taken as drawn.
class TVarinValitsin {
 public:
  explicit TVarinValitsin(TSatunnainen& satunnainen) : satunnainen_(satunnainen) {}
  TVari UusiVari();

 private:
  TSatunnainen& satunnainen_;
  bool onEdellinen_ = false;
  TVari edellinen_;
};

inline constexpr int KynanLeveys = 5;
inline constexpr int Lohkoja = 20;

// Column unit u = W / 44 and row unit r = H / 4, each the nearest integer with
// halves to the even neighbour. Wider than a byte, so that a very large paint
// box keeps the same layout at its own scale.
struct TKuvanYksikot {
  int u = 0;
  int r = 0;
};
TKuvanYksikot KuvanYksikot(int leveys, int korkeus);

struct TPiste {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPiste&, const TPiste&) = default;
};

// Top-left corner of the text of number i (1..20) of the number line.
TPiste NumeronPaikka(const TKuvanYksikot& yksikot, int i);

// Block i (1..20) under number i, as its two corners; the right and bottom
// edges lie outside, as with a rectangle of the windowing library.
struct TSuorakulmio {
  TPiste Vasen;  // top-left
  TPiste Oikea;  // bottom-right
  friend bool operator==(const TSuorakulmio&, const TSuorakulmio&) = default;
};
TSuorakulmio LohkonPaikka(const TKuvanYksikot& yksikot, int i);

// A run of blocks drawn in one colour. Colour group 0 is the colour picked
// before any block; group k is the k-th colour picked after it.
struct TLohkoRyhma {
  int Ensimmainen = 0;
  int Viimeinen = 0;  // before Ensimmainen: nothing is drawn
  int VariRyhma = 0;
  friend bool operator==(const TLohkoRyhma&, const TLohkoRyhma&) = default;
};

struct TLohkoJako {
  int VariRyhmia = 0;  // colours picked in one drawing, group 0 included
  std::vector<TLohkoRyhma> Ryhmat;
};

// Which blocks the task shows and in which colour group: the two addends, the
// difference and the part taken away, or one group per factor or quotient.
TLohkoJako LohkoJako(const TAlkeetTehtava& tehtava);

// The picture in words, for a screen reader: its groups of blocks and their
// sizes in the order they stand under the number line, as in "Kuvassa on 2
// ryhmää palikoita: 7 ja 5." or "Kuvassa on 3 ryhmää palikoita: 4, 4 ja 4.".
std::string KuvanKuvaus(const TAlkeetTehtava& tehtava);

// One drawing of the picture, ready to paint: the numbers first, then the
// blocks in their order, each outlined in its colour with the pen width
// KynanLeveys and filled with the background.
struct TKuvanNumero {
  std::string Teksti;
  TPiste Paikka;
};
struct TKuvanLohko {
  int Numero = 0;
  TSuorakulmio Paikka;
  TVari Vari;
};
struct TKuva {
  std::vector<TKuvanNumero> Numerot;
  std::vector<TKuvanLohko> Lohkot;
};

// Draws fresh colours on every call, so each repaint shows the same blocks in
// new colours.
TKuva PiirraKuva(const TAlkeetTehtava& tehtava, int leveys, int korkeus, TSatunnainen& satunnainen);

}  // namespace nopsa
