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
      kulku_(ohjelma.Satunnainen),
      Kello(new QTimer(this)),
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

  Kello->setObjectName(QStringLiteral("Kello"));
  // The interval never changes: Qt would restart a running timer on setting it.
  // The clock is not started yet: it counts only while the window is active,
  // and FormActivate starts it.
  Kello->setInterval(1000);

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
    // The answer box is where the question is answered: a screen reader reads
    // the question with the box whenever the focus comes to it.
    ui->VastausEdit->setAccessibleDescription(Utf8sta(*n.Kysymys));
  }
  if (n.Vastaus) ui->VastausEdit->setText(Utf8sta(*n.Vastaus));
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
  if (n.SeuraavaPainike) ui->SeuraavaBitBtn->setText(Utf8sta(*n.SeuraavaPainike));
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
  if (n.Kirjattava) KirjaaTulos(ohjelma_.Tila, *n.Kirjattava, ohjelma_.Dialogit);
}

void TKysymysForm::KirjoitaJaKuuluta(const TNaytettava& naytettava) {
  Kirjoita(naytettava);
  kuuluttaja_->Kuuluta(Utf8sta(SarjanKuulutus(naytettava, kulku_.SarjanTila().Sarja)));
}

void TKysymysForm::KelloTimer() {
  const TNaytettava n = kulku_.KelloTimer();
  Kirjoita(n);
  if (n.Tarkista) SeuraavaBitBtnClick();
}

void TKysymysForm::FormShow() {
  OhjeCBoxClick();
  AloitaSarja();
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
    Suojattuna([this, nappain] { VastausEditKeyDown(nappain); });
  }
  return TLomake::eventFilter(kohde, tapahtuma);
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
