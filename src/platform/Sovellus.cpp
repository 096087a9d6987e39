#include "platform/Sovellus.h"

#include <QMessageBox>
#include <exception>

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
    NaytaKasiteltavaVirhe();
    return true;
  }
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
  QMessageBox laatikko(QMessageBox::Critical, SovelluksenOtsikko, teksti, QMessageBox::Ok);
  laatikko.setTextFormat(Qt::PlainText);
  laatikko.exec();
}

}  // namespace nopsa
