#include "app/Saavutettavuus.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "platform/Ruudunlukija.h"

namespace nopsa {

QString Luettava(const QString& kuvateksti) {
  QString tulos;
  tulos.reserve(kuvateksti.size());
  for (qsizetype i = 0; i < kuvateksti.size(); ++i) {
    // An "&" is dropped and the character after it kept: the access-key letter,
    // or the second "&" of "&&". A lone "&" at the end is dropped.
    if (kuvateksti[i] == u'&' && ++i == kuvateksti.size()) break;
    tulos += kuvateksti[i];
  }
  return tulos.trimmed();
}

namespace {

void Nimea(QWidget& ohjain, const QString& kuvateksti) {
  const QString nimi = Puhuttava(Luettava(kuvateksti));
  if (ohjain.accessibleName().isEmpty() && !nimi.isEmpty()) ohjain.setAccessibleName(nimi);
}

}  // namespace

void NimeaOhjaimet(QWidget& ikkuna) {
  for (QWidget* ohjain : ikkuna.findChildren<QWidget*>()) {
    if (auto* painike = qobject_cast<QAbstractButton*>(ohjain))
      Nimea(*painike, painike->text());
    else if (auto* ryhma = qobject_cast<QGroupBox*>(ohjain))
      Nimea(*ryhma, ryhma->title());
    else if (auto* valikko = qobject_cast<QMenu*>(ohjain))
      Nimea(*valikko, valikko->title());
  }
  // After the captions: a label names the control it is the buddy of, and is
  // read by a screen reader with that control, without its colon.
  for (QLabel* nimio : ikkuna.findChildren<QLabel*>()) {
    if (!nimio->buddy()) continue;
    Nimea(*nimio->buddy(), nimio->text());
    Nimea(*nimio, nimio->text());
  }
}

}  // namespace nopsa
