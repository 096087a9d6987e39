// The application object and its error box.
//
// An exception that leaves an event handler must never reach Qt's event loop.
// TSovellus catches it where every event passes, in notify(), shows the
// failure's text in the application error box, and lets the program go on as
// if the event had been handled: the handler ends there, nothing else does.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace nopsa {

// The caption of every window (but the multiplication table) and of every box.
inline const QString SovelluksenOtsikko = QStringLiteral("Nöpsä 1.7");

class TSovellus : public QApplication {
  Q_OBJECT

 public:
  // Also sets the application name to the title, and turns off Qt's quitting
  // when the last window closes: the main window ends the program itself
  // (QApplication::quit() from its close event); closing any other window
  // only hides it.
  TSovellus(int& argc, char** argv);

  bool notify(QObject* kohde, QEvent* tapahtuma) override;

  // Runs one step of start-up under the same guard as the event handlers:
  // a failure is shown in the error box and false returned, so the caller
  // goes on with the next step.
  bool Suojattuna(const std::function<void()>& tehtava);

 protected:
  // The application error box: error icon, the failure's text, the title as
  // caption, one "OK". Tests override it to record instead of blocking.
  virtual void NaytaVirhe(const QString& teksti);

 private:
  // Called inside a catch block: shows the failure being handled.
  void NaytaKasiteltavaVirhe();
};

// Runs an event handler under the application's guard. A failure that leaves
// the handler is shown in the error box right here, before it reaches Qt:
// unwinding through Qt's own frames, which are built without exceptions, would
// skip their clean-up.
void Suojattuna(const std::function<void()>& kasittelija);

// Connects a signal to a handler of the window that runs under the guard.
template <class TLahettaja, class TSignaali, class TIkkuna>
QMetaObject::Connection KytkeSuojattuna(TLahettaja* lahettaja, TSignaali signaali, TIkkuna* ikkuna,
                                        void (TIkkuna::*kasittelija)()) {
  return QObject::connect(lahettaja, signaali, ikkuna, [ikkuna, kasittelija] {
    Suojattuna([ikkuna, kasittelija] { (ikkuna->*kasittelija)(); });
  });
}

// The text shown for a failure that carries no text of its own.
inline const QString TuntemattomanVirheenTeksti = QStringLiteral("Tuntematon virhe.");

}  // namespace nopsa
