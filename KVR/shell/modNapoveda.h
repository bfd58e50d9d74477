#pragma once
// The program's help: a map from help context numbers to HTML pages shipped with the program
// (resources/help), copied into the program folder's "Napoveda" and opened in the browser.
#include <QString>

namespace modNapoveda {

// The page of a topic ("odstraneni-zaznamu.html"); empty when the map has none.
QString Stranka(int Context);
// The page written out into the program folder; empty when the topic has no page or it could
// not be written.
QString Soubor(int Context);
// The contents and index page, written out with every page it links to; empty when they could
// not be written.
QString Obsah();
// Opens the topic's page in the browser; false when there is none or it could not be opened.
bool ZobrazTema(int Context);

} // namespace modNapoveda
