// The question window: every series is answered, marked, scored and timed here.
// The rules live in Sarja.h; this class writes what they return into the form's
// controls and routes the controls' events to them.
#pragma once

#include <QButtonGroup>
#include <QTimer>
#include <memory>

#include "platform/Lomake.h"
#include "platform/Ruudunlukija.h"
#include "platform/Vihjeet.h"
#include "question/Sarja.h"

namespace Ui {
class TKysymysForm;
}

namespace nopsa {

// How long, in milliseconds, the answer box takes no key after the clock has
// checked a task by itself: shorter than any question takes to be heard.
inline constexpr int KellonTarkistuksenSuoja = 1500;
// How long after a check the answer box's text is selected, in milliseconds.
inline constexpr int VastauksenValinnanViive = 200;
// How long after the last key refused in that moment the question is told
// again, in milliseconds: the screen reader speaks its echo of the key first,
// which would cut a message told before it, and tells a message that comes
// during the echo after it.
inline constexpr int KysymyksenUusintaViive = 300;

class TKysymysForm : public TLomake {
  Q_OBJECT

 public:
  TKysymysForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent = nullptr);
  ~TKysymysForm() override;

  // Starts a series from the settings in the program's record; the set-up
  // windows call it and then show the window.
  void AloitaSarja();
  // The answer check, as the Seuraava button, the OK button, Enter in the
  // answer box and the clock run it.
  void SeuraavaBitBtnClick();
  // One tick of the clock Kello.
  void KelloTimer();
  // The series on screen. Read by the tests and the soak run, which check the
  // kind and numbers a series runs by: the window shows only their texts.
  const TSarjanTila& SarjanTila() const { return kulku_.SarjanTila(); }

 protected:
  void FormShow() override;
  void FormActivate() override;
  void FormDeactivate() override;
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

 private:
  void SuljeBitBtnClick();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void VastausRadioGroupClick();
  void VastausEditKeyDown(int nappain);
  bool KellonTarkistuksenNappain(int nappain) const;
  void KuulutaKysymysUudelleen();
  void KuulutaKysymys();
  void ValitseVastaus();
  void OhjeCBoxClick();

  void Kirjoita(const TNaytettava& naytettava);
  // Kirjoita, and then what changed told to a screen reader as one message.
  void KirjoitaJaKuuluta(const TNaytettava& naytettava);
  void KaynnistaKello();
  void ValitseAskel(int kohta);
  void NaytaValittuAskelSarkaimelle();

  std::unique_ptr<Ui::TKysymysForm> ui;
  TSarjanKulku kulku_;
  QTimer* Kello;
  // Runs for a moment after each check that the clock makes by itself.
  QTimer* kellonTarkistus_;
  // Tells the question again a moment after a key refused in that moment.
  QTimer* kysymyksenUusinta_;
  // Whether the question has been told again since the clock's last check.
  bool kysymysKuulutettuUudelleen_ = false;
  QTimer* valinta_;    // selects the checked answer
  QString valittava_;  // the text it selects
  QButtonGroup* askeleet_;
  TKuuluttaja* kuuluttaja_;
  TVihjeKytkin vihjeet_;
};

// How a set-up window starts its series: AloitaSarja on the question window,
// then the window shown (which, when it was hidden, starts the series once more).
void AloitaSarjaKysymysikkunassa(TIkkunat& ikkunat);

}  // namespace nopsa
