#include "practice/Ualkeet.h"

#include <QColor>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>
#include <exception>
#include <initializer_list>

#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#include "ui_Ualkeet.h"

namespace nopsa {

namespace {

QColor Qvari(const TVari& vari) {
  return {vari.Punainen, vari.Vihrea, vari.Sininen};
}

void AsetaTekstinVari(QWidget& ohjain, const QColor& vari) {
  QPalette paletti = ohjain.palette();
  paletti.setColor(QPalette::WindowText, vari);
  ohjain.setPalette(paletti);
}

}  // namespace

TAlkeetForm::TAlkeetForm(TOhjelma& ohjelma, TIkkunat& ikkunat, QWidget* parent)
    : TLomake(ohjelma, ikkunat, parent),
      ui(std::make_unique<Ui::TAlkeetForm>()),
      kuuluttaja_(new TKuuluttaja(*this)) {
  ui->setupUi(this);
  AsetaKehys(keMuutettava);
  EsitaIkkunana(*this, QStringLiteral("Alkeisharjoitukset"), ilKehys);
  resize(550, 271);

  ui->KysymysLabel->setFont(Fontti("MS Sans Serif", 16, true));
  AsetaTekstinVari(*ui->KysymysLabel, Qt::blue);
  ui->VastausSE->setFont(Fontti("MS Sans Serif", 16, true));
  ui->OikeinLabel->setFont(Fontti("MS Sans Serif", 13, true));
  // Qt draws a group's frame line below its title, lower than the form's
  // places reckon with; the question stands inside the frame, clear of it.
  QLabel& kysymys = *ui->KysymysLabel;
  kysymys.move(kysymys.x(), std::max(kysymys.y(), ui->GroupBox1->contentsRect().top()));
  // The answer row stands clear below the question's line, however tall the
  // font that the system has makes the line.
  const int rivinAlla = kysymys.y() + kysymys.fontMetrics().lineSpacing() + 2;
  const int alas = std::max(0, rivinAlla - ui->VastausSE->y());
  for (QWidget* ohjain : std::initializer_list<QWidget*>{ui->VastausSE, ui->OKButton})
    ohjain->move(ohjain->pos() + QPoint(0, alas));

  lajit_.addButton(ui->YhteenRadio, llYhteen);
  lajit_.addButton(ui->VahennysRadio, llVahennys);
  lajit_.addButton(ui->KertoRadio, llKerto);
  lajit_.addButton(ui->JakoRadio, llJako);
  KytkeSuojattuna(&lajit_, &QButtonGroup::idToggled, this, [this](int laji, bool valittu) {
    if (valittu) AlkeetRadioGroupClick(laji);
  });
  KytkeSuojattuna(ui->OKButton, &QPushButton::clicked, this, &TAlkeetForm::OKButtonClick);
  KytkeSuojattuna(ui->OhjeCBox, &QCheckBox::toggled, this, &TAlkeetForm::OhjeCBoxClick);
  KytkeSuojattuna(ui->SuljeButton, &QPushButton::clicked, this, &TAlkeetForm::Sulje);
  KytkeSuojattuna(ui->PaintBox1, &TPiirtoLaatikko::Piirra, this, &TAlkeetForm::PiirraKuva);
  vihjeet_.Lisaa({ui->AlkeetRadioGroup, ui->VastausSE, ui->OKButton});
  // The window opens on Sulje, three Tabs from the answer box: the key that
  // goes there at once is told with the button, and the hints box, the next
  // stop, is heard without its mouse advice.
  auto* vastaukseen = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), this);
  KytkeSuojattuna(vastaukseen, &QShortcut::activated, this,
                  [this] { ui->VastausSE->setFocus(Qt::ShortcutFocusReason); });
  ui->SuljeButton->setAccessibleDescription(QStringLiteral("Alt+V vie vastaukseen"));
  IlmanKuvausta(*ui->OhjeCBox);
  ui->SuljeButton->setFocus();

  ohjelma_.Satunnainen.SiemennaKellosta();
  tehtava_.AlkeetLaji = llYhteen;
}

TAlkeetForm::~TAlkeetForm() = default;

void TAlkeetForm::FormShow() {
  OhjeCBoxClick();
  UusiTehtava();
}

void TAlkeetForm::resizeEvent(QResizeEvent* tapahtuma) {
  TLomake::resizeEvent(tapahtuma);
  FormResize();
}

// The layout has already given the bands their new widths when the window's
// resize event arrives, so the button follows the bottom band's right edge.
void TAlkeetForm::FormResize() {
  ui->SuljeButton->move(ui->Panel1->width() - ui->SuljeButton->width() - 10, ui->SuljeButton->y());
}

void TAlkeetForm::AlkeetRadioGroupClick(int laji) {
  tehtava_.AlkeetLaji = static_cast<TLaskuLaji>(laji);
  UusiTehtava();
  // Told after the chosen item, which the screen reader reads first.
  kuuluttaja_->Kuuluta(Utf8sta(KuultavaTehtava(tehtava_)));
}

int TAlkeetForm::LueVastaus() const {
  try {
    return ui->VastausSE->Arvo();
  } catch (const std::exception&) {
    // A failure in reading counts as the answer 0, which is never right.
    return 0;
  }
}

void TAlkeetForm::OKButtonClick() {
  const TPalaute palaute = TarkistaVastaus(tehtava_, LueVastaus());
  AsetaTekstinVari(*ui->OikeinLabel, Qvari(palaute.Vari));
  ui->OikeinLabel->setText(Utf8sta(palaute.Teksti));
  ui->OikeinLabel->adjustSize();
  UusiTehtava();
  kuuluttaja_->Kuuluta(Utf8sta(AlkeetKuulutus(palaute, tehtava_)));
}

void TAlkeetForm::OhjeCBoxClick() {
  vihjeet_.Kytke(ui->OhjeCBox->isChecked());
}

void TAlkeetForm::UusiTehtava() {
  nopsa::UusiTehtava(tehtava_, ohjelma_.Satunnainen);
  ui->KysymysLabel->setText(Utf8sta(KysymysTeksti(tehtava_)));
  ui->KysymysLabel->adjustSize();
  // A screen reader reads the task with the answer box when the focus comes
  // to it; the picture carries its own words. The window is named by the
  // task, which is then heard first as it opens, before the focused button.
  const QString kuultava = Utf8sta(KuultavaTehtava(tehtava_));
  setAccessibleName(Puhuttava(kuultava));
  // Enter in the box does nothing; the description says which key checks.
  ui->VastausSE->setAccessibleDescription(Puhuttava(kuultava) +
                                          QStringLiteral(" Alt+O tarkistaa."));
  ui->PaintBox1->setAccessibleDescription(Puhuttava(Utf8sta(KuvanKuvaus(tehtava_))));
  ui->PaintBox1->update();
}

void TAlkeetForm::PiirraKuva(QPainter& piirtaja) {
  const QWidget& laatikko = *ui->PaintBox1;
  const QColor tausta = laatikko.palette().color(QPalette::Window);
  piirtaja.fillRect(laatikko.rect(), tausta);
  const TKuva kuva =
      nopsa::PiirraKuva(tehtava_, laatikko.width(), laatikko.height(), ohjelma_.Satunnainen);

  piirtaja.setFont(laatikko.font());
  const QFontMetrics mitat(laatikko.font());
  for (const TKuvanNumero& numero : kuva.Numerot) {
    const QString teksti = Utf8sta(numero.Teksti);
    const QRect ala(numero.Paikka.x, numero.Paikka.y, mitat.horizontalAdvance(teksti),
                    mitat.height());
    piirtaja.fillRect(ala, tausta);
    piirtaja.setPen(laatikko.palette().color(QPalette::WindowText));
    piirtaja.drawText(ala, Qt::AlignLeft | Qt::AlignTop, teksti);
  }

  piirtaja.setBrush(tausta);
  for (const TKuvanLohko& lohko : kuva.Lohkot) {
    piirtaja.setPen(QPen(Qvari(lohko.Vari), KynanLeveys));
    const TSuorakulmio& p = lohko.Paikka;
    piirtaja.drawRect(p.Vasen.x, p.Vasen.y, p.Oikea.x - p.Vasen.x, p.Oikea.y - p.Vasen.y);
  }
}

}  // namespace nopsa
