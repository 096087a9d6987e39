// The end of a run, however it comes: the changed best lists written and
// released after the event loop, written and kept when the desktop saves its
// session, and written on the way out when the display goes and Qt ends the
// process from inside the loop. This file owns what those ends need: the run
// still under way, and the dialogs for the moments when no box can be shown.
#pragma once

#include <QMetaObject>

#include "engine/Dialogit.h"
#include "engine/Ohjelma.h"

namespace nopsa {

class TSovellus;

// The changed lists written and released at the end (a failed write tells its
// message, through the program's dialogs or the ones given).
void TallennaLopuksi(TOhjelma& ohjelma);
void TallennaLopuksi(TOhjelma& ohjelma, TDialogit& dialogit);

// While it lives, the run's other ends are ready: the desktop's save of its
// session writes the changed lists and keeps them, and a lost display writes
// them from exit()'s own clean-up. Nobody is asked anything then: each tells
// a failure on standard error. Made before the windows, it is the last thing
// of the run to go.
class TAjonLoppu {
 public:
  TAjonLoppu(TSovellus& sovellus, TOhjelma& ohjelma);
  ~TAjonLoppu();
  TAjonLoppu(const TAjonLoppu&) = delete;
  TAjonLoppu& operator=(const TAjonLoppu&) = delete;

 private:
  QMetaObject::Connection istunnonTallennus_;
};

}  // namespace nopsa
