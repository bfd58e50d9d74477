#include "KVR/reports/SestavyCteni.h"

#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/shell/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/log/CurrentError.h"

namespace SestavyCteni {

QList<Radek> Cti(cDAODBServices& db, const QString& sql, const QVariantList& parametry)
{
    const auto rs = db.OpenRecordset(sql, 4, parametry);
    if (!rs)
        kvrlog::CurrentError::raise(3078, QStringLiteral("Data sestavy nelze načíst."));
    QList<Radek> rows;
    QStringList names;
    for (int c = 0; c < rs->fieldCount(); ++c)
        names << rs->fieldInfo(c).name;
    for (; !rs->isEOF(); rs->MoveNext()) {
        Radek row;
        for (int c = 0; c < names.size(); ++c)
            row.insert(names.at(c), rs->value(c));
        rows.append(row);
    }
    rs->Close();
    return rows;
}

QHash<int, QList<Radek>> Podle(const QList<Radek>& rows, const QString& key)
{
    QHash<int, QList<Radek>> out;
    for (const Radek& row : rows)
        out[row.value(key).toInt()].append(row);
    return out;
}

QString Text(const Radek* row, const QString& column)
{
    return row ? row->value(column).toString() : QString();
}

QHash<int, QList<Radek>> Jednotky(cDAODBServices& db, const QString& Kde)
{
    auto out = Podle(Cti(db, QStringLiteral("SELECT Pasporty.ID, Pasporty.PasportType, Pasporty.PasportSource FROM Pasporty"
                                            " WHERE %1;")
                                 .arg(Kde)),
                     QStringLiteral("ID"));
    // The path query read whole and matched by key: joined to the units it is scanned again for
    // every unit.
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID, DumID FROM sqlPasporFullPath;"), 4);
    if (!rs)
        kvrlog::CurrentError::raise(3078, QStringLiteral("Data sestavy nelze načíst."));
    const QString dumId = QStringLiteral("DumID");
    for (auto end = out.end(); !rs->isEOF(); rs->MoveNext()) {
        const auto it = out.find(rs->value(0).toInt());
        if (it != end)
            for (Radek& row : *it)
                row.insert(dumId, rs->value(1));
    }
    rs->Close();
    return out;
}

QString Pronajimatel(cAgenda& Agenda)
{
    cPropertyFields* p = Agenda.DataProperties();
    const auto value = [p](const char* name) { return p ? p->Value(QString::fromLatin1(name)).toString() : QString(); };
    return value("NazevKVR") + QStringLiteral("\r\n") + value("Ulice") + QStringLiteral("\r\n") + value("PSC") + u' '
        + value("Mesto");
}

} // namespace SestavyCteni
