#include "app/Kaynnistys.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

#include "app/Lopetus.h"
#include "app/OhjelmanIkkunat.h"
#include "app/Saavutettavuus.h"
#include "app/Umain.h"
#include "engine/Parhaat.h"
#include "platform/Ruudunlukija.h"
#include "platform/Sovellus.h"
#include "platform/Tekstit.h"
#ifndef Q_OS_WIN
#include "platform/Signaalit.h"
#endif

// The pictures are compiled into the windows library; a static library's
// resources must be registered by hand, outside any namespace.
static void RekisteroiKuvat() {
  Q_INIT_RESOURCE(nopsa);
}

namespace nopsa {

namespace {

// The sizes a title bar and a task bar take. Each is decoded at start, so the
// large ones are left to the launcher's icon, installed beside the program.
QIcon OhjelmanKuvake() {
  QIcon kuvake;
  for (int koko : {16, 32, 48, 64})
    kuvake.addFile(QStringLiteral(":/nopsa/nopsa-%1.png").arg(koko), QSize(koko, koko));
  return kuvake;
}

}  // namespace

std::unique_ptr<QTranslator> ValmisteleSovellus(TSovellus& sovellus) {
  RekisteroiKuvat();
  sovellus.setWindowIcon(OhjelmanKuvake());
  // Lets a desktop match the running windows with the installed launcher.
  sovellus.setDesktopFileName(QStringLiteral("nopsa"));
  AsennaRuudunlukijalle();

  // Qt's own texts (a line edit's context menu and the like) in Finnish, to
  // match the program's. Without the file they stay in English.
  auto kaannokset = std::make_unique<QTranslator>();
  if (kaannokset->load(QStringLiteral("qtbase_fi"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    sovellus.installTranslator(kaannokset.get());
  return kaannokset;
}

void LataaAlussa(TOhjelma& ohjelma) {
  LataaParhaat(ohjelma.Tila, ohjelma.ListaKansio, ohjelma.Dialogit);
}

namespace {

// Runs the main window until it is closed or the program is asked to end;
// returns the event loop's exit code.
int AjaPaaikkunaa(TSovellus& sovellus, TIkkunat& ikkunat) {
  if (!ikkunat.MainForm) return 1;  // nothing to run the program in
  // An end asked for during a start-up message: the main window never shows.
  if (sovellus.LopetusPyydetty()) return 0;
  ikkunat.MainForm->Nayta();
  // An end asked for while the About box was up at start: the event loop would
  // never be told again to stop.
  if (sovellus.LopetusPyydetty() || !ikkunat.MainForm->isVisible()) return 0;
  return sovellus.exec();
}

}  // namespace

int AjaOhjelma(TSovellus& sovellus, TOhjelma& ohjelma, TModaalinenNaytto& modaalinen) {
  sovellus.AloitaAjo();
  const TAjonLoppu loppu(sovellus, ohjelma);
  // A logout, a shutdown, Ctrl+C or a closed terminal, and the desktop's end
  // of the session, end the program as closing the main window does, whatever
  // is on screen then. Made before the lists and the windows, which show the
  // start-up messages. Windows sends a windowed program no such signals: its
  // logout and shutdown reach the program only as the end of the session.
#ifndef Q_OS_WIN
  TLopetusSignaalit signaalit([&] { sovellus.PyydaLopetus(); });
#endif
  // Before any window, whose creation may fail: a TV result must still find
  // the TV list that was in the file, or its end would write a default list
  // over it. No window is on screen yet, so the boxes of a rebuilt list come
  // first, as they always have.
  sovellus.Suojattuna([&] { LataaAlussa(ohjelma); });
  TIkkunat ikkunat(modaalinen);
  TOhjelmanIkkunat omistetut(sovellus, ohjelma, ikkunat);
  const int tulos = AjaPaaikkunaa(sovellus, ikkunat);
  // Every window still exists while the lists are written, so a message about
  // a failed write has a program to show it in.
  sovellus.Suojattuna([&] { TallennaLopuksi(ohjelma); });
  return tulos;
}

}  // namespace nopsa
