// The application object and its error box.
//
// An exception that leaves an event handler must never reach Qt's event loop.
// Every handler of the program runs under the application's guard
// (Suojattuna, KytkeSuojattuna, and TLomake for the show, activate and
// deactivate handlers): the failure's text is shown in the application error
// box and the program goes on, the handler ending there. notify() is only the
// last resort for a failure that came past the guard, a fault of the program:
// it is written on standard error, and a debug build stops there.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Global.h"

namespace nopsa {

inline const QString SovelluksenOtsikko = QString::fromUtf8(SovelluksenOtsikkoUtf8);

// How the end of the program was asked for.
enum class TLopetus {
  Kayttaja,  // the main window was closed: a box of the end is still answered
  Istunto,   // a stop signal or the session manager's quit: nobody answers a box
};

class TSovellus : public QApplication {
  Q_OBJECT

 public:
  // Also sets the application name to the title, and turns off Qt's quitting
  // when the last window closes: the main window ends the program itself
  // (PyydaLopetus from its close event); closing any other window only hides
  // it.
  TSovellus(int& argc, char** argv);

  bool notify(QObject* kohde, QEvent* tapahtuma) override;

  // The one way the program is asked to end: every event loop ends, a modal
  // box's too, and the program goes on to its end, where the changed lists
  // are written. Closing the main window asks it as the user; a stop signal
  // and the session manager's quit as the session, and from then on no box
  // opens: what one would have said goes to standard error. Asking again, as
  // a second signal does during the end, only hurries the end the same way.
  void PyydaLopetus(TLopetus tapa = TLopetus::Istunto);
  bool LopetusPyydetty() const { return lopetusPyydetty_; }
  // A run of the program's windows begins, with no end asked yet.
  void AloitaAjo() { lopetusPyydetty_ = false; }

  // Runs one step of start-up under the same guard as the event handlers:
  // a failure is shown in the error box and false returned, so the caller
  // goes on with the next step.
  bool Suojattuna(const std::function<void()>& tehtava);

 protected:
  // The session manager's request to quit comes as the application's Quit event.
  bool event(QEvent* tapahtuma) override;

  // The application error box: error icon, the failure's text, the title as
  // caption, one "OK". Virtual for the window tests, which record it: a real
  // box would wait for a click that nobody gives.
  virtual void NaytaVirhe(const QString& teksti);

 private:
  // Called inside a catch block: shows the failure being handled.
  void NaytaKasiteltavaVirhe();

  bool lopetusPyydetty_ = false;
};

// True once the running program has been asked to end: a box must not open.
bool OhjelmaLoppuu();

// PyydaLopetus of the running application.
void PyydaLopetus(TLopetus tapa);

// A message for a box that cannot be shown, on standard error: the title, the
// text with its line breaks (KerroVirhetulosteessaUtf8 of the engine, for a
// text of Qt's).
void KerroVirhetulosteessa(const QString& teksti);

// Runs an event handler under the application's guard. A failure that leaves
// the handler is shown in the error box right here, before it reaches Qt:
// unwinding through Qt's own frames, which are built without exceptions, would
// skip their clean-up.
void Suojattuna(const std::function<void()>& kasittelija);

// Connects a signal to a handler of the window that runs under the guard. The
// handler is a member function of the window, or a function that takes the
// signal's values or none of them; every window handler is connected so.
template <class TLahettaja, class TSignaali, class TIkkuna, class TKasittelija>
QMetaObject::Connection KytkeSuojattuna(TLahettaja* lahettaja, TSignaali signaali, TIkkuna* ikkuna,
                                        TKasittelija kasittelija) {
  return QObject::connect(lahettaja, signaali, ikkuna, [ikkuna, kasittelija](auto&&... arvot) {
    Suojattuna([&] {
      using K = const TKasittelija&;
      if constexpr (std::is_invocable_v<K, TIkkuna*, decltype(arvot)...>)
        std::invoke(kasittelija, ikkuna, std::forward<decltype(arvot)>(arvot)...);
      else if constexpr (std::is_invocable_v<K, TIkkuna*>)
        std::invoke(kasittelija, ikkuna);
      else if constexpr (std::is_invocable_v<K, decltype(arvot)...>)
        kasittelija(std::forward<decltype(arvot)>(arvot)...);
      else
        kasittelija();
    });
  });
}

// The text shown for a failure that carries no text of its own.
inline const QString TuntemattomanVirheenTeksti = QStringLiteral("Tuntematon virhe.");

}  // namespace nopsa
