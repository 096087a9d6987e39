#include "question/Ukysymys.h"

#include <QKeyEvent>
#include <algorithm>
#include <functional>

#include "engine/Numerot.h"
#include "engine/Parhaat.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "question/SarjanKuulutus.h"
#include "ui_Ukysymys.h"

namespace nopsa {

namespace {

void AsetaTekstinVari(QWidget& ohjain, QPalette::ColorRole rooli, const QColor& vari) {
  QPalette paletti = ohjain.palette();
  paletti.setColor(rooli, vari);
  ohjain.setPalette(paletti);
}

QColor MerkinnanVari(TMerkinnanVari vari) {
  switch (vari) {
    case mvOikein:
      return QColor(0, 255, 0);
    case mvVaarin:
      return QColor(255, 0, 0);
    case mvAlku:
      break;
  }
  return QColor(0, 128, 0);
}

}  // namespace

TKysymysForm::TKysymysForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent),
      ui(std::make_unique<Ui::TKysymysForm>()),
      kulku_(ohjelma.Satunnainen, ohjelma.Lukumuoto),
      Kello(new QTimer(this)),
      kellonTarkistus_(new QTimer(this)),
      kysymyksenUusinta_(new QTimer(this)),
      valinta_(new QTimer(this)),
      askeleet_(new QButtonGroup(this)),
      kuuluttaja_(new TKuuluttaja(*this)) {
  ui->setupUi(this);
  AsetaKehys(keDialogiPienennys);
  AsetaAsiakaskoko(591, 339);
  ohjelma.Satunnainen.SiemennaKellosta();

  ui->KysymysLabel->setFont(Fontti("MS Sans Serif", 13));
  AsetaTekstinVari(*ui->KysymysLabel, QPalette::WindowText, Qt::blue);
  ui->VastausEdit->setFont(Fontti("MS Sans Serif", 19));
  AsetaTekstinVari(*ui->VastausEdit, QPalette::Text, Qt::blue);
  ui->OikeinLabel->setFont(Fontti("Times New Roman", 27, true));
  AsetaTekstinVari(*ui->OikeinLabel, QPalette::WindowText, MerkinnanVari(mvOikein));
  ui->VanhaKysymysLabel->setFont(Fontti("MS Sans Serif", 13));
  AsetaTekstinVari(*ui->VastausGauge, QPalette::Highlight, Qt::blue);
  ui->SpinButton1->AsetaKohde(ui->VastausEdit);
  EsitaIkkunana(*this, QStringLiteral("Kysymys"), ilKehys);
  ui->SpinButton1->setAccessibleName(QStringLiteral("Vastaus ylös tai alas"));
  // Its hint speaks of clicking; read in its place, the keys that step it.
  ui->SpinButton1->setAccessibleDescription(QStringLiteral("Nuolinäppäimet muuttavat vastausta"));
  ui->VastausGauge->setAccessibleName(QStringLiteral("Aikaa kulunut"));

  const std::array<QRadioButton*, AskelKohtia> kohdat{
      ui->VastausRadioGroup0, ui->VastausRadioGroup1, ui->VastausRadioGroup2,
      ui->VastausRadioGroup3, ui->VastausRadioGroup4, ui->VastausRadioGroup5,
      ui->VastausRadioGroup6};
  for (int k = 0; k < AskelKohtia; ++k)
    askeleet_->addButton(kohdat[static_cast<std::size_t>(k)], k);
  NaytaValittuAskelSarkaimelle();

  vihjeet_.Lisaa({ui->VastausEdit, ui->SpinButton1, ui->SpeedButton1, ui->KysymysLabel,
                  ui->VastausGauge, ui->OikeinLabel, ui->VastausRadioGroup, ui->Panel3,
                  ui->PisteetLabel});
  // The hints box's own hint tells how to use the mouse.
  IlmanKuvausta(*ui->OhjeCBox);

  Kello->setObjectName(QStringLiteral("Kello"));
  // The interval never changes: Qt would restart a running timer on setting it.
  // The clock is not started yet: it counts only while the window is active,
  // and FormActivate starts it.
  Kello->setInterval(1000);
  kellonTarkistus_->setObjectName(QStringLiteral("KellonTarkistus"));
  kellonTarkistus_->setSingleShot(true);
  kellonTarkistus_->setInterval(KellonTarkistuksenSuoja);
  kysymyksenUusinta_->setObjectName(QStringLiteral("KysymyksenUusinta"));
  kysymyksenUusinta_->setSingleShot(true);
  kysymyksenUusinta_->setInterval(KysymyksenUusintaViive);
  KytkeSuojattuna(kysymyksenUusinta_, &QTimer::timeout, this, &TKysymysForm::KuulutaKysymys);
  valinta_->setObjectName(QStringLiteral("VastauksenValinta"));
  valinta_->setSingleShot(true);
  valinta_->setInterval(VastauksenValinnanViive);
  KytkeSuojattuna(valinta_, &QTimer::timeout, this, &TKysymysForm::ValitseVastaus);

  KytkeSuojattuna(Kello, &QTimer::timeout, this, &TKysymysForm::KelloTimer);
  KytkeSuojattuna(ui->SeuraavaBitBtn, &QPushButton::clicked, this,
                  &TKysymysForm::SeuraavaBitBtnClick);
  KytkeSuojattuna(ui->SpeedButton1, &QPushButton::clicked, this,
                  &TKysymysForm::SeuraavaBitBtnClick);
  KytkeSuojattuna(ui->SuljeBitBtn, &QPushButton::clicked, this, &TKysymysForm::SuljeBitBtnClick);
  KytkeSuojattuna(ui->SpinButton1, &TSpinPainike::YlosNapsautettu, this,
                  &TKysymysForm::SpinButton1UpClick);
  KytkeSuojattuna(ui->SpinButton1, &TSpinPainike::AlasNapsautettu, this,
                  &TKysymysForm::SpinButton1DownClick);
  // Only a change to another item counts; clicking the selected one changes nothing.
  KytkeSuojattuna(askeleet_, &QButtonGroup::idToggled, this, [this](int, bool valittu) {
    if (!valittu) return;
    NaytaValittuAskelSarkaimelle();
    VastausRadioGroupClick();
  });
  // toggled, not clicked: FormShow applies the box's state through the same handler.
  KytkeSuojattuna(ui->OhjeCBox, &QCheckBox::toggled, this, &TKysymysForm::OhjeCBoxClick);
  ui->VastausEdit->installEventFilter(this);
}

TKysymysForm::~TKysymysForm() = default;

void TKysymysForm::Kirjoita(const TNaytettava& n) {
  if (n.Kysymys) {
    ui->KysymysLabel->setText(Utf8sta(*n.Kysymys));
    // A screen reader names the window first as it opens: the window is
    // named by its question, which is then the first thing heard, and which
    // the reader's command for the window's title reads again.
    setAccessibleName(Puhuttava(Utf8sta(KuultavaKysymys(*n.Kysymys))));
  }
  // The same text is not written again: a screen reader would read it out.
  if (n.Vastaus && ui->VastausEdit->text() != Utf8sta(*n.Vastaus))
    ui->VastausEdit->setText(Utf8sta(*n.Vastaus));
  if (n.Merkinta) {
    ui->OikeinLabel->setText(Utf8sta(n.Merkinta->Teksti));
    AsetaTekstinVari(*ui->OikeinLabel, QPalette::WindowText, MerkinnanVari(n.Merkinta->Vari));
  }
  if (n.Pisteet) ui->PisteetLabel->setText(Utf8sta(*n.Pisteet));
  if (n.Edellinen) {
    ui->VanhaKysymysLabel->setText(Utf8sta(n.Edellinen->Kysymys));
    ui->VanhaOikeaVastausLabel->setText(Utf8sta(n.Edellinen->OikeaVastaus));
    ui->VanhaVastausLabel->setText(Utf8sta(n.Edellinen->Vastaus));
  }
  if (n.SeuraavaPainike) {
    ui->SeuraavaBitBtn->setText(Utf8sta(*n.SeuraavaPainike));
    // Without a name of its own the button is named by its caption as it is
    // now: "Uudelleen" once the series has ended.
    ui->SeuraavaBitBtn->setAccessibleName(QString());
    // Enter in the box does what the button does; the buttons beside it say
    // so themselves.
    ui->VastausEdit->setAccessibleDescription(kulku_.SarjaValmis()
                                                  ? Utf8sta(std::string(UudelleenOhje))
                                                  : QStringLiteral("Enter tarkistaa"));
  }
  // QProgressBar shows a busy bar for the empty range 0..0; with no time
  // allowed the range is 0..1 at progress 0, which shows 0 %.
  if (n.MittarinMaksimi) ui->VastausGauge->setRange(0, std::max(1, *n.MittarinMaksimi));
  if (n.MittarinEdistys) ui->VastausGauge->setValue(*n.MittarinEdistys);
  if (n.KelloPaalle) KaynnistaKello();
}

// The clock counts only while this window is the active one: it is switched on
// here only then, and FormActivate switches it on when the window becomes active.
// Switching on a running clock leaves it running: a tick is never put off.
void TKysymysForm::KaynnistaKello() {
  if (isActiveWindow() && !Kello->isActive()) Kello->start();
}

void TKysymysForm::AloitaSarja() {
  KirjoitaJaKuuluta(kulku_.AloitaSarja(ohjelma_.Tila));
}

void TKysymysForm::SeuraavaBitBtnClick() {
  const TNaytettava n = kulku_.TarkistaVastaus(Utf8ksi(ui->VastausEdit->text()));
  // The end of a series is on screen, and told, before its best list asks a
  // name, and stays there when a broken list fails the recording.
  KirjoitaJaKuuluta(n);
  valittava_ = ui->VastausEdit->text();
  valinta_->start();
  if (n.Kirjattava) KirjaaTulos(ohjelma_.Tila, *n.Kirjattava, ohjelma_.Dialogit);
}

void TKysymysForm::KirjoitaJaKuuluta(const TNaytettava& naytettava) {
  // Told before the controls change: a screen reader speaks in the order it
  // is told, and the answer box's new text and selection would otherwise be
  // spoken ahead of the question. A question still to be told again is not
  // the question any more.
  kysymyksenUusinta_->stop();
  kuuluttaja_->Kuuluta(Utf8sta(SarjanKuulutus(naytettava, kulku_.SarjanTila().Sarja)));
  Kirjoita(naytettava);
}

void TKysymysForm::KelloTimer() {
  const TNaytettava n = kulku_.KelloTimer();
  Kirjoita(n);
  if (!n.Tarkista) return;
  kellonTarkistus_->start();
  kysymysKuulutettuUudelleen_ = false;
  SeuraavaBitBtnClick();
}

void TKysymysForm::FormShow() {
  OhjeCBoxClick();
  AloitaSarja();
  // The box selects its text as the focus enters it.
  ui->VastausEdit->setFocus();
}

void TKysymysForm::FormActivate() {
  KaynnistaKello();
}

void TKysymysForm::FormDeactivate() {
  Kello->stop();
}

void TKysymysForm::SuljeBitBtnClick() {
  Kello->stop();
  ohjelma_.Tila.KelloKaytossa = false;
  Sulje();
}

void TKysymysForm::SpinButton1UpClick() {
  Kirjoita(kulku_.NostaVastausta());
}

void TKysymysForm::SpinButton1DownClick() {
  Kirjoita(kulku_.LaskeVastausta());
}

void TKysymysForm::VastausRadioGroupClick() {
  kulku_.ValitseAskel(askeleet_->checkedId());
}

// The step choice is one tab stop that lands on the selected item; Qt would
// land on the first item of the group. The arrow keys still move among all.
void TKysymysForm::NaytaValittuAskelSarkaimelle() {
  for (QAbstractButton* kohta : askeleet_->buttons())
    kohta->setFocusPolicy(kohta->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKysymysForm::ValitseAskel(int kohta) {
  askeleet_->button(kohta)->setChecked(true);
  VastausRadioGroupClick();
}

void TKysymysForm::OhjeCBoxClick() {
  vihjeet_.Kytke(ui->OhjeCBox->isChecked());
}

bool TKysymysForm::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  // The keys of the answer box act first; the box still gets every key.
  if (kohde == ui->VastausEdit && tapahtuma->type() == QEvent::KeyPress) {
    const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
    if (KellonTarkistuksenNappain(nappain)) {
      KuulutaKysymysUudelleen();
      return true;
    }
    Suojattuna([this, nappain] { VastausEditKeyDown(nappain); });
  }
  return TLomake::eventFilter(kohde, tapahtuma);
}

// The answer stays in the box after a check, selected, so that typing the next
// one replaces it. It is selected a moment after the check, when the question
// has been told, and without a word to the screen reader: told, the selection
// would be read after the message ("8 valittu"), in the next task's time, or
// from a box that the name query has taken the pupil away from. A text typed
// meanwhile is left as it is.
void TKysymysForm::ValitseVastaus() {
  if (ui->VastausEdit->text() == valittava_) ValitseHiljaa(*ui->VastausEdit);
}

// Just after the clock has checked a task by itself, the next question is
// being shown and spoken, and no one can have heard it yet. A key pressed then
// was meant for the question the clock has just taken away: it neither
// answers nor changes the next question's answer box, so the answer, still
// selected, waits for the pupil who has heard the question; and since a key
// may cut the screen reader's speech, the question is told again. Tab and
// Shift+Tab, which answer nothing, go on, and so does a modifier alone, the
// start of a command such as Alt+F4.
bool TKysymysForm::KellonTarkistuksenNappain(int nappain) const {
  switch (nappain) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;
    default:
      return kellonTarkistus_->isActive();
  }
}

// A key may have cut the screen reader's speech of the clock's check, and the
// pupil needs the question above all: it is told again, alone and once, a
// moment after the last of the keys pressed together, behind the screen
// reader's echo of them. Told for every key, or told whole, the message would
// be queued again behind itself and heard twice, past the next question's
// time; told at once, the key's echo would cut it.
void TKysymysForm::KuulutaKysymysUudelleen() {
  if (!kysymysKuulutettuUudelleen_) kysymyksenUusinta_->start();
}

void TKysymysForm::KuulutaKysymys() {
  kysymysKuulutettuUudelleen_ = true;
  kuuluttaja_->Kuuluta(Utf8sta(KuultavaKysymys(Utf8ksi(ui->KysymysLabel->text()))));
}

void TKysymysForm::VastausEditKeyDown(int nappain) {
  try {
    switch (nappain) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        SeuraavaBitBtnClick();
        break;
      case Qt::Key_Up:
        SpinButton1UpClick();
        break;
      case Qt::Key_Down:
        SpinButton1DownClick();
        break;
      case Qt::Key_PageUp:
        ValitseAskel(SuurempiAskelKohta(askeleet_->checkedId()));
        break;
      case Qt::Key_PageDown:
        ValitseAskel(PienempiAskelKohta(askeleet_->checkedId()));
        break;
      default:
        break;
    }
  } catch (const EMuunnosVirhe&) {
    // A text that should have been a number, such as a broken best-list score
    // met by the check; any other failure goes on to the application error box.
    Kirjoita(kulku_.NollaaVastaus());
    ohjelma_.Dialogit.Viesti(std::string(EiKelvollinenTeksti));
  }
}

void AloitaSarjaKysymysikkunassa(TIkkunat& ikkunat) {
  TKysymysForm& kysymys = Luotu(ikkunat.KysymysForm);
  kysymys.AloitaSarja();
  kysymys.Nayta();
}

}  // namespace nopsa
