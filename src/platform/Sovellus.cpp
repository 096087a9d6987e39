#include "platform/Sovellus.h"

#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/Tekstit.h"

namespace nopsa {

namespace {

// The text of the failure being handled; the engine's texts are UTF-8.
QString KasiteltavanVirheenTeksti() {
  try {
    throw;
  } catch (const std::exception& virhe) {
    return Utf8sta(virhe.what());
  } catch (...) {
    return TuntemattomanVirheenTeksti;
  }
}

}  // namespace

TSovellus::TSovellus(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(SovelluksenOtsikko);
  setQuitOnLastWindowClosed(false);
}

bool TSovellus::notify(QObject* kohde, QEvent* tapahtuma) {
  try {
    return QApplication::notify(kohde, tapahtuma);
  } catch (...) {
    // Every handler of the program runs under the guard, so a failure here
    // came past it: a fault of the program, told on standard error.
    KerroVirhetulosteessa(QStringLiteral("Suojaamaton virhe: ") + KasiteltavanVirheenTeksti());
#ifndef NDEBUG
    // A debug build stops where the fault is, for the developer to see it.
    std::abort();
#endif
    return true;
  }
}

void TSovellus::PyydaLopetus(TLopetus tapa) {
  if (tapa == TLopetus::Istunto) lopetusPyydetty_ = true;
  exit(0);
}

bool TSovellus::event(QEvent* tapahtuma) {
  if (tapahtuma->type() != QEvent::Quit) return QApplication::event(tapahtuma);
  PyydaLopetus();
  return true;
}

bool OhjelmaLoppuu() {
  const auto* sovellus = qobject_cast<TSovellus*>(QCoreApplication::instance());
  return sovellus && sovellus->LopetusPyydetty();
}

void PyydaLopetus(TLopetus tapa) {
  if (auto* sovellus = qobject_cast<TSovellus*>(QCoreApplication::instance()))
    sovellus->PyydaLopetus(tapa);
  else
    QCoreApplication::exit(0);
}

void KerroVirhetulosteessa(const QString& teksti) {
  KerroVirhetulosteessaUtf8(teksti.toUtf8().toStdString());
}

bool TSovellus::Suojattuna(const std::function<void()>& tehtava) {
  try {
    tehtava();
    return true;
  } catch (...) {
    NaytaKasiteltavaVirhe();
    return false;
  }
}

void Suojattuna(const std::function<void()>& kasittelija) {
  if (auto* sovellus = qobject_cast<TSovellus*>(QCoreApplication::instance()))
    sovellus->Suojattuna(kasittelija);
  else
    kasittelija();
}

void TSovellus::NaytaKasiteltavaVirhe() {
  NaytaVirhe(KasiteltavanVirheenTeksti());
}

void TSovellus::NaytaVirhe(const QString& teksti) {
  if (lopetusPyydetty_) return KerroVirhetulosteessa(teksti);
  QMessageBox laatikko(QMessageBox::Critical, SovelluksenOtsikko, teksti, QMessageBox::Ok);
  laatikko.setTextFormat(Qt::PlainText);
  laatikko.exec();
}

}  // namespace nopsa
