#pragma once
// Opens a web page in the user's browser.
#include <QString>

class QWidget;

namespace modInternet {

// Hands an http or https address to the desktop; anything else is refused. Failures are told
// to the user ("WWW"); true when the desktop took the address.
bool ShowWebPage(const QString& Address, QWidget* Owner = nullptr);

} // namespace modInternet
