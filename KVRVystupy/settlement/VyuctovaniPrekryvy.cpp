/*
 * Checks whether another stored settlement of the same service already covers some of the same
 * units in the same months, and tells the user if so. Overit is the way in for a whole settlement:
 * it calls Najdi for the overlaps, Zprava for the text, and shows the message. Najdi first gathers
 * the units of the settlement, then queries the others and filters them by period in memory. The
 * result groups the units found under each settlement they overlap with.
 */
#include "KVRVystupy/settlement/VyuctovaniPrekryvy.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/VyuctovaniJednotky.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QStringList>

namespace {

// The units a message names before it only counts the rest.
constexpr int kPrekryvyJmenovite = 6;

// YYYYMM as its number; 0 for a text that is no period.
int PrekryvObdobi(const QString& Obdobi)
{
    // As numbers the periods sort in the order of time: 202312 is less than 202401, also across
    // the turn of a year.
    bool ok = false;
    const int value = Obdobi.size() == 6 ? Obdobi.toInt(&ok) : 0;
    return ok ? value : 0;
}

QString PrekryvCislaJednotek(const QList<int>& Jednotky)
{
    QStringList ids;
    for (int id : Jednotky)
        ids << QString::number(id);
    // An empty list would leave IN () without a value, which is not valid SQL; 0 keeps the
    // statement well formed.
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(u',');
}

QString PrekryvSluzba(const std::shared_ptr<cConnection>& Connection, int DruhSluzby)
{
    QString nazev;
    SettlementRows::Read(Connection, QStringLiteral("SELECT Nazev FROM DruhySluzeb WHERE ID=%1;").arg(DruhSluzby),
                         [&](const QVariantList& row) { nazev = vb::CStr(vb::Nz(row.at(0), QString())); });
    return nazev;
}

QString PrekryvJednotky(const QHash<int, QString>& Nazvy, const QList<int>& Jednotky)
{
    QStringList jmena;
    // For eight units the first six are named and the text ends with " a dalších 2". A unit
    // without a known name adds an empty one.
    for (int id : Jednotky.mid(0, kPrekryvyJmenovite))
        jmena << Nazvy.value(id);
    QString text = jmena.join(QStringLiteral("; "));
    if (Jednotky.size() > kPrekryvyJmenovite)
        text += QStringLiteral(" a dalších %1").arg(Jednotky.size() - kPrekryvyJmenovite);
    return text;
}

} // namespace

namespace VyuctovaniPrekryvy {

QList<Prekryv> Najdi(const std::shared_ptr<cConnection>& Connection, int DruhSluzby, const QString& Od, const QString& Do,
                     const QList<int>& Jednotky, int Vlastni)
{
    QList<Prekryv> prekryvy;
    const int od = PrekryvObdobi(Od);
    const int doKdy = PrekryvObdobi(Do);
    // Without units or with an unreadable period there is nothing to compare, and the answer is no
    // overlap, without a query.
    if (Jednotky.isEmpty() || od == 0 || doKdy == 0)
        return prekryvy;
    // The order by v.ID is needed by the callback, which compares each row only with the last
    // settlement in the list. Unsorted rows would give the same settlement several entries.
    SettlementRows::Read(
        Connection,
        QStringLiteral("SELECT v.ID, v.Oznaceni, d.Caption, v.ObdobiOd, v.ObdobiDo, p.Pasport FROM (Vyuctovani AS v "
                       "INNER JOIN VyuctovaniPolozky AS p ON p.Vyuctovani = v.ID) LEFT JOIN Pasporty AS d ON v.Pasport = d.ID "
                       "WHERE v.DruhSluzby=%1 AND v.ID<>%2 AND p.Pasport IN (%3) ORDER BY v.ID, p.Poradi, p.Pasport;")
            .arg(DruhSluzby)
            .arg(Vlastni)
            .arg(PrekryvCislaJednotek(Jednotky)),
        [&](const QVariantList& row) {
            const QString jinyOd = vb::CStr(vb::Nz(row.at(3), QString()));
            const QString jinyDo = vb::CStr(vb::Nz(row.at(4), QString()));
            // Two periods overlap unless one starts after the other ends, and a single shared
            // month is enough. Against 202301 to 202312, a settlement for 202307 to 202406 is kept
            // and one from 202401 is passed over. An unreadable end reads as 0 and so drops the
            // row.
            if (PrekryvObdobi(jinyOd) > doKdy || PrekryvObdobi(jinyDo) < od)
                return;
            const int id = vb::CLng(row.at(0));
            if (prekryvy.isEmpty() || prekryvy.last().Vyuctovani != id)
                prekryvy.append({id, vb::CStr(vb::Nz(row.at(1), QString())), vb::CStr(vb::Nz(row.at(2), QString())), jinyOd,
                                 jinyDo, {}});
            const int jednotka = vb::CLng(row.at(5));
            // A unit may have several item rows in one settlement but is listed once.
            if (!prekryvy.last().Jednotky.contains(jednotka))
                prekryvy.last().Jednotky.append(jednotka);
        });
    return prekryvy;
}

// Items in memory come first, so units not yet stored are checked too. The settlement's own ID is
// passed on to leave its stored rows out; otherwise a stored settlement would overlap with itself.
QList<Prekryv> Najdi(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani)
{
    QList<int> jednotky;
    if (Vyuctovani.Polozky()) {
        for (const auto& entry : Vyuctovani.Polozky()->Items())
            jednotky << cVyuctovaniPolozky::Typed(entry)->Pasport();
    }
    // A stored settlement whose items are not loaded: its units as stored.
    if (jednotky.isEmpty() && Vyuctovani.ID() != 0)
        SettlementRows::Read(Connection,
                             QStringLiteral("SELECT Pasport FROM VyuctovaniPolozky WHERE Vyuctovani=%1;").arg(Vyuctovani.ID()),
                             [&](const QVariantList& row) { jednotky << vb::CLng(vb::Nz(row.at(0), 0)); });
    return Najdi(Connection, Vyuctovani.DruhSluzby(), Vyuctovani.ObdobiOd(), Vyuctovani.ObdobiDo(), jednotky,
                 Vyuctovani.ID());
}

QString Zprava(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani, const QList<Prekryv>& Prekryvy, const QString& Zaver)
{
    QList<int> jednotky;
    for (const Prekryv& prekryv : Prekryvy)
        jednotky << prekryv.Jednotky;
    // The units of all overlaps are named by one query, with the building always included, so that
    // equal captions can be told apart in the message.
    const QHash<int, QString> nazvy = VyuctovaniJednotky::Nazvy(Connection, jednotky, true);
    QStringList jine;
    for (const Prekryv& prekryv : Prekryvy)
        jine << QStringLiteral("vyúčtování „%1“ (%2; %3) je již vyúčtovává u jednotek %4")
                    .arg(prekryv.Oznaceni, prekryv.Objekt,
                         VyuctovaniUpravy::ObdobiText(prekryv.ObdobiOd) + QStringLiteral(" – ")
                             + VyuctovaniUpravy::ObdobiText(prekryv.ObdobiDo),
                         PrekryvJednotky(nazvy, prekryv.Jednotky));
    // The texts go in through one arg call, which replaces all places at once. A label that itself
    // contains %2 is therefore not mistaken for a place to fill.
    return QStringLiteral("Vyúčtování „%1“ by podruhé vyúčtovalo zálohy služby „%2“ za tytéž měsíce: %3. "
                          "Zálohy jedné jednotky za jeden měsíc nelze vyúčtovat dvakrát. %4")
        .arg(Vyuctovani.Oznaceni(), PrekryvSluzba(Connection, Vyuctovani.DruhSluzby()), jine.join(QStringLiteral(", a ")), Zaver);
}

bool Overit(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani, const QString& Zaver)
{
    // Computed in memory only: nothing stored to meet.
    if (!Connection)
        return true;
    QString zprava;
    // Reading and composing run inside the trap, while the message box opens only after it, when
    // the queries are done.
    const bool precteno = modVystupy::Trap(QStringLiteral("VyuctovaniPrekryvy.Overit"), false, [&] {
        const QList<Prekryv> prekryvy = Najdi(Connection, Vyuctovani);
        if (!prekryvy.isEmpty())
            zprava = Zprava(Connection, Vyuctovani, prekryvy, Zaver);
        return true;
    });
    // A check that could not be read counts as not passed, so the caller gets false just as for an
    // overlap, but without this message box.
    if (!precteno)
        return false;
    if (zprava.isEmpty())
        return true;
    prompt::msgBox(zprava, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
    return false;
}

} // namespace VyuctovaniPrekryvy
