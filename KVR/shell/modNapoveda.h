#pragma once
// The program's help: Czech HTML pages shipped with the program (resources/help) and the map of
// HelpMap.txt from help context numbers and window names to them. No widgets here: the help
// window (frmNapoveda) shows what this finds.
#include <QList>
#include <QString>
#include <QStringList>

namespace modNapoveda {

// The contents and index page, shown where a topic or window has no page.
QString ObsahStranka();
// The page of a help context number ("odstraneni-zaznamu.html"); empty when the map has none.
QString Stranka(int Context);
// The page of the first of a window's names (its object name, its class and base classes) that
// the map knows; empty when it knows none.
QString StrankaOkna(const QStringList& Jmena);
// The window names and numbers the map knows, and every page it names (the contents included).
QStringList Okna();
QList<int> Temata();
QStringList Stranky();

// A page's HTML as shipped; empty when there is no such page.
QString Text(const QString& Stranka);
// A page's title without " – nápověda Kaveron".
QString Nadpis(const QString& Stranka);

struct Kapitola {
    QString Stranka;
    QString Nazev;
};
// The chapters of the contents page, in its order.
QList<Kapitola> Kapitoly();
// The pages whose text holds every word asked for (case and accents ignored), those with most
// hits first; nothing for an empty question.
QList<Kapitola> Hledej(const QString& Slova);

} // namespace modNapoveda
