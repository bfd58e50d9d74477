/*
 * Looks in Najemnici for another person with the same birth number and answers with a name to show
 * to the clerk.
 */
#include "KVRZaklad/persons/cRodneCisloShoda.h"

#include "KVRZaklad/persons/cRodneCislo.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

QString cRodneCisloShoda::JinaOsoba(cDAODBServices& DB, const QString& RodneCislo, int PersonID)
{
    QString cislice = RodneCislo.trimmed();
    if (cislice.isEmpty() || cislice == cRodneCislo::Neznamo)
        return {};
    cislice.remove(u'/');
    // The column may hold either form, so both are compared: "785215/1230" is searched as
    // "7852151230" and as "785215/1230". With six digits or fewer there is no place for a slash
    // and both values are the same.
    const QString lomeno = cislice.size() > 6 ? cislice.left(6) + u'/' + cislice.mid(6) : cislice;
    const auto rs = DB.OpenRecordset(QStringLiteral("SELECT Prijmeni, Jmeno, ObchJmeno FROM Najemnici WHERE (RCICO = ? OR "
                                                    "RCICO = ?) AND ID <> ? ORDER BY ID;"),
                                     cDAODBServices::dbOpenSnapshot, {cislice, lomeno, PersonID});
    QString jmeno;
    // Only the first row, the one with the lowest ID, is named; a business name goes before
    // surname and first name.
    if (rs && !rs->isEOF()) {
        const QString firma = rs->value(QStringLiteral("ObchJmeno")).toString().trimmed();
        jmeno = firma.isEmpty() ? (rs->value(QStringLiteral("Prijmeni")).toString() + u' '
                                   + rs->value(QStringLiteral("Jmeno")).toString())
                                      .trimmed()
                                : firma;
    }
    if (rs)
        rs->Close();
    return jmeno;
}
