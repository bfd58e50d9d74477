#pragma once
// What the settlement windows compute and store, without a screen: the period texts, the check
// of the total costs, the month weights, the cost of an item from its units, the spread of an
// item's costs over its months, the save of a whole settlement and the delete from the list,
// the per-tenant rows and the report numbers of each method.
#include "KVRVystupy/core/Sestava.h"
#include "platform/core/currency/Currency.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class cConnection;
class cVyuctovaniItem;
class cVyuctovaniPolozkyItem;
class cVyuctovaniPomery;

namespace VyuctovaniUpravy {

// "2003 / 01" of "200301"; a text that is no period stays as it is.
QString ObdobiText(const QString& Obdobi);
// "2003 / 01 -> 2003 / 12".
QString RozsahText(const QString& Od, const QString& Do);

// The total costs typed, when they can be settled: a number above zero. Empty, zero, negative,
// a lone "-" or no number: none.
std::optional<vb::Currency> CelkoveNaklady(const QString& Text);

// The long-term monthly weights of heating (they add up to 100); 0 outside 1..12.
float VyhlaskaKoeficient(int Mesic);
// Each month's weight by its own calendar month; months that are no period keep theirs.
void NastavDleVyhlasky(cVyuctovaniPomery& Pomery);
// Every month weighs 1.
void NastavRovnomerne(cVyuctovaniPomery& Pomery);

// The cost of an item from its units: price × units, to four decimals, unrounded further;
// units without a value count 0.
vb::Currency NakladyZJednotek(vb::Currency NaJednotku, const QVariant& Mereno);

// Spreads N over the item's months by the month weights, each share rounded half away from
// zero to `Mist` decimals; no month takes up the differences. `Zmena` hears each month set.
// Nothing when the weights add up to 0; a month without a weight raises (months done keep
// their share).
void RozdelDlePomeru(const cVyuctovaniPolozkyItem& Polozka, const cVyuctovaniPomery& Pomery, vb::Currency N, int Mist,
                     const std::function<void(int Index)>& Zmena);

// Stores the header, its items with their months and readings and the month weights, and
// deletes its per-tenant rows, as one transaction; false (reported) leaves the file as it was.
bool Uloz(cVyuctovaniItem& Vyuctovani, const std::shared_ptr<cConnection>& Connection);

enum class Odstraneni { Odstraneno, Zamceno, Chyba };
// Deletes a stored settlement with its records in one transaction; a locked one is left.
Odstraneni Odstran(const std::shared_ptr<cConnection>& Connection, int ID);

struct PripravaOsob {
    bool Pripraveno = false;
    QString Duvod;   // why not, in the clerk's words
};
// Rebuilds the per-tenant rows of the printouts by the method (when none are stored). Not
// prepared when the method has none or the rebuild failed (its error told and logged).
PripravaOsob PripravOsoby(cVyuctovaniItem& Vyuctovani, int Zaokrouhleni);

struct SestavaMetody {
    const char* Key;
    const char* Caption;
    Sestava Druh;
};
// The reports of a method: the two overviews (per settled unit, per final consumer) and, for
// hot water and meters, the tenant's statement; empty for others.
QList<SestavaMetody> SestavyMetody(int Metoda);
// The report of a chooser key (case ignored); none for an unknown key.
std::optional<Sestava> SestavaKlice(const QString& Key);
// The same among the reports of the method (hot water and meters share their keys).
std::optional<Sestava> SestavaKlice(int Metoda, const QString& Key);

} // namespace VyuctovaniUpravy
