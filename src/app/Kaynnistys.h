// The run of the program from its start to its end, in order: the application
// set up under its title, the best lists loaded, the windows made, the main
// window's event loop, and the end (app/Lopetus.h), after which the windows
// are taken down (app/OhjelmanIkkunat.h). This file owns that order.
//
// main() hands in the real services; tests hand in their own TOhjelma with a
// dialog recorder and a scripted random source.
#pragma once

#include <QTranslator>
#include <memory>

#include "engine/Ohjelma.h"
#include "platform/Ikkunat.h"

namespace nopsa {

class TSovellus;

// Everything of the application that comes before the first window: the
// locale's decimal separator for the engine, Qt's own Finnish texts where the
// system has them, the icon of every window and the desktop entry's name.
// The returned translator must live as long as the application.
std::unique_ptr<QTranslator> ValmisteleSovellus(TSovellus& sovellus);

// Both best lists loaded, a missing one rebuilt with its message, before any
// window is made.
void LataaAlussa(TOhjelma& ohjelma);

// Loads the lists, creates the windows, shows the main window (its show event
// first shows the About window modally), runs the event loop until the program
// is asked to end (TSovellus::PyydaLopetus: the main window closed, a stop
// signal, the session manager's quit), writes the changed lists, then destroys
// the windows. Returns the event loop's exit code. When the display goes, Qt
// ends the process from inside the loop, and the lists are written on the way
// out.
int AjaOhjelma(TSovellus& sovellus, TOhjelma& ohjelma, TModaalinenNaytto& modaalinen);

}  // namespace nopsa
