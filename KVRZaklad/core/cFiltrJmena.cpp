/*
 * Looks up the display name for an ID, with one query per kind of record. Each method only builds
 * its SQL; Prvni runs it and returns the first field of the first row as trimmed text. No
 * connection, a query that does not open, no row and a Null all give an empty string.
 */
#include "KVRZaklad/core/cFiltrJmena.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

QString cFiltrJmena::Prvni(const QString& Sql) const
{
    if (!m_Connection)
        return QString();
    cADODBRecordset rs;
    rs.setMainConnection(m_Connection);
    rs.OpenRecordset(Sql, adoOpenStatic, adoLockReadOnly);
    if (rs.State() != adoStateOpen || rs.isEOF())
        return QString();
    // Nz comes before CStr, so a Null name is already an empty text when it is converted.
    return vb::CStr(vb::Nz(rs.Fields()->Item(0).Value(), QString())).trimmed();
}

QString cFiltrJmena::Dum(qint32 ID) const
{
    // A qint32 yields only digits and a sign, so it needs no quoting in the SQL.
    return Prvni(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1;").arg(ID));
}

// Unit "Byt 3" in house "Dům A" gives "Byt 3, Dům A"; the left joins keep a unit without a floor
// or house, which then shows its own caption alone.
QString cFiltrJmena::Objekt(qint32 ID) const
{
    // The unit's house is its floor's parent.
    return Prvni(QStringLiteral("SELECT u.Caption & IIf(d.Caption Is Null, '', ', ' & d.Caption) FROM (Pasporty AS u "
                                "LEFT JOIN Pasporty AS p ON p.ID = u.ParentID) LEFT JOIN Pasporty AS d ON d.ID = p.ParentID "
                                "WHERE u.ID = %1;").arg(ID));
}

QString cFiltrJmena::Najemce(qint32 ID) const
{
    // Type 1 is named by title, first name and surname, and the title brings its own space so that
    // none leads when it is missing; other types use ObchJmeno.
    return Prvni(QStringLiteral("SELECT IIf(TypPoplatnika = 1, IIf(Titul Is Null, '', Titul & ' ') & Jmeno & ' ' & Prijmeni, "
                                "ObchJmeno) FROM Najemnici WHERE ID = %1;").arg(ID));
}

QString cFiltrJmena::Dodavatel(qint32 ID) const
{
    return Prvni(QStringLiteral("SELECT Nazev FROM Adresar WHERE ID = %1;").arg(ID));
}

QString cFiltrJmena::TypZarizeni(qint32 ID) const
{
    return Prvni(QStringLiteral("SELECT Nazev FROM RevizeTypy WHERE ID = %1;").arg(ID));
}

QString cFiltrJmena::DruhSluzby(qint32 ID) const
{
    return Prvni(QStringLiteral("SELECT Nazev FROM DruhySluzeb WHERE ID = %1;").arg(ID));
}
