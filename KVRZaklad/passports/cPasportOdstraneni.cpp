#include "KVRZaklad/passports/cPasportOdstraneni.h"

#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {


QString Delete(const QString& table, const QString& column, qint64 value)
{
    return QStringLiteral("DELETE * FROM %1 WHERE ((%2)=%3);").arg(table, column).arg(value);
}

QString DetailTable(int PasportType)
{
    switch (PasportType) {
    case kvrTypPasportuDum:
        return QStringLiteral("PasportyDum");
    case kvrTypPasportuByt:
        return QStringLiteral("PasportyByty");
    case kvrTypPasportuProstor:
        return QStringLiteral("PasportyProstory");
    default:
        return {};
    }
}

} // namespace

QStringList cPasportOdstraneni::Prikazy(int PasportID, int PasportType, const QVariant& PasportSource)
{
    const QString id = QString::number(PasportID);
    const QString predpisy = QStringLiteral("(SELECT ID FROM Predpisy WHERE Pasport=%1)").arg(id);
    const QString platby = QStringLiteral("(SELECT ID FROM PrijatePlatby WHERE PasportID=%1)").arg(id);
    QStringList sql;
    for (const char* table : {"Duvernik", "FormaNajemneho", "HlasovaniUcastnici", "Kategorie", "Meridla", "Najemce",
                              "NajemneDruh", "NajemneSlevy", "NajemZakladni", "ZelorKVRID", "PocetObyvatel"})
        sql << Delete(QString::fromLatin1(table), QStringLiteral("Pasport"), PasportID);
    // The items and payment links of the prescriptions and payments go with them.
    sql << QStringLiteral("DELETE * FROM PredpisyPolozky WHERE Predpis IN %1;").arg(predpisy)
        << QStringLiteral("DELETE * FROM PredpisyPlatby WHERE Predpis IN %1 OR Platba IN %2;").arg(predpisy, platby)
        << Delete(QStringLiteral("Predpisy"), QStringLiteral("Pasport"), PasportID)
        << Delete(QStringLiteral("PrijatePlatby"), QStringLiteral("PasportID"), PasportID)
        << Delete(QStringLiteral("Vyuctovani"), QStringLiteral("Pasport"), PasportID)
        << Delete(QStringLiteral("Vytahy"), QStringLiteral("PasportID"), PasportID)
        << Delete(QStringLiteral("VytahyCastky"), QStringLiteral("PasportID"), PasportID)
        << Delete(QStringLiteral("PasportyHodnoty"), QStringLiteral("PasportID"), PasportID);
    const QString detail = DetailTable(PasportType);
    if (!detail.isEmpty() && !vb::isNullOrEmpty(PasportSource))
        sql << Delete(detail, QStringLiteral("ID"), vb::CLng(PasportSource));
    if (PasportType == 4)
        sql << Delete(QStringLiteral("PasportyPatra"), QStringLiteral("PasportID"), PasportID);
    sql << Delete(QStringLiteral("Pasporty"), QStringLiteral("ID"), PasportID);
    return sql;
}

bool cPasportOdstraneni::Odstran(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID)
{
    // Without a transaction a failure would leave half a passport: nothing is deleted then.
    return cPasportRows::InTransaction(DAODB, QStringLiteral("cPasportOdstraneni.Odstran"), [&] {
        const auto rs =
            DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty WHERE ((ID)=%1);").arg(PasportID), cDAODBServices::dbOpenSnapshot);
        if (!rs || rs->isEOF()) {
            if (rs)
                rs->Close();
            throw vb::VbError(3021, QStringLiteral("Pasport %1 v evidenci není.").arg(PasportID));
        }
        const QVariant type = rs->value(QStringLiteral("PasportType"));
        const QVariant source = rs->value(QStringLiteral("PasportSource"));
        rs->Close();
        const int kind = vb::isNullOrEmpty(type) ? -1 : vb::CLng(type);
        for (const QString& sql : Prikazy(PasportID, kind, source)) {
            if (!DAODB->Execute(sql))
                throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Pasport nelze odstranit: ") + sql);
        }
    });
}
