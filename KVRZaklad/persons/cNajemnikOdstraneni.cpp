/*
 * Refuses to delete a person while other tables refer to him; it deletes nothing itself. Both
 * forms of Blokace pass the table below to cZavazky::Vycet, which returns the list of what was
 * found, and Text turns that list into the message. A new table with a person's ID needs its own
 * entry, or its rows will not hold the deletion back.
 */
#include "KVRZaklad/persons/cNajemnikOdstraneni.h"

#include "KVRZaklad/core/cZavazky.h"

namespace {

// Every table whose rows name a person.
const cZavazky::Zavazek kZavazky[] = {
    {"SELECT Count(*) AS Pocet FROM Najemce WHERE Najemnik=?;", "nájmy bytů a nebytových prostor"},
    {"SELECT Count(*) AS Pocet FROM Predpisy WHERE Najemnik=?;", "předpisy"},
    {"SELECT Count(*) AS Pocet FROM PrijatePlatby WHERE NajemnikID=?;", "přijaté platby"},
    {"SELECT Count(*) AS Pocet FROM Upominky WHERE Najemce=?;", "upomínky"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniOsoby WHERE Najemce=?;", "řádky vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniPolozkyObdobi WHERE Najemce=?;", "měsíce vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniZaverkaPolozky WHERE Najemce=?;", "položky uzávěrek"},
    {"SELECT Count(*) AS Pocet FROM HlasovaniUcastnici WHERE Najemce=?;", "účasti v hlasování"},
    {"SELECT Count(*) AS Pocet FROM ZelorKVRID WHERE Najemce=?;", "kódy pro Zelor"},
    {"SELECT Count(*) AS Pocet FROM Pasporty WHERE Najemce=?;", "pasporty jednotek"},
};

} // namespace

QString cNajemnikOdstraneni::Blokace(cDAODBServices& DAODB, int NajemnikID)
{
    return Text(cZavazky::Vycet(DAODB, kZavazky, NajemnikID));
}

// Takes the counts from a function, so the same rules can run without a cDAODBServices.
QString cNajemnikOdstraneni::Blokace(const std::function<std::optional<double>(const QString& Sql, int ID)>& Pocet,
                                     int NajemnikID)
{
    return Text(cZavazky::Vycet(Pocet, kZavazky, NajemnikID));
}

// An empty list means no objection and gives "", which callers must read as permission; otherwise
// each entry stands on its own line under the heading.
QString cNajemnikOdstraneni::Text(const QStringList& nese)
{
    if (nese.isEmpty())
        return {};
    return QStringLiteral("Osobu nelze odstranit, je uvedena v evidenci:\r\n") + nese.join(QStringLiteral("\r\n"));
}
