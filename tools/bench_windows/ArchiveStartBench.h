#pragma once
// The prescription archive as Ctrl+A opens it: the start dialog, the newest year chosen in it,
// and the archive shown and painted with the event loop idle. Meant for a real screen (Xvfb,
// QT_QPA_PLATFORM=xcb); each opening after the first closes the window before.
#include <QString>
#include <functional>

class frmMain;

namespace benchwindows {

// `runs` openings; `shot` (when not empty) keeps a picture of the main window after the first.
bool MeasureArchiveStart(frmMain& main, int runs, const QString& shot);

} // namespace benchwindows
