#include "KVRVystupy/outputs/cKodyKVR.h"

#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QHash>
#include <functional>

namespace {

struct KodyPasport {
    qint32 ID = 0;
    int Level = 0;
    QString Caption;
};

struct KodyNajem {
    QVariant Najemnik;
    QDate PlatiOd;
    QDate PlatiDo;   // null when open-ended
    QString Jmeno;

    PlatnostZaznamu::Dny Dny() const { return {PlatiOd, PlatiDo}; }
};

QDate KodyDen(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QDate() : vb::CDate(value).date();
}

QString KodyText(const QVariant& value)
{
    return vb::CStr(vb::Nz(value, QString()));
}

bool KodyFail(jet::Database& db, jet::Error* error)
{
    if (error)
        *error = db.lastError();
    return false;
}

// True when the rows were read to their end; what stopped them otherwise.
bool KodyPrecteno(const jet::Statement& rows, jet::Error* error)
{
    if (!rows.error())
        return true;
    if (error)
        *error = rows.error();
    return false;
}

// Children by parent (top of the tree under Null) in the order of the query: Caption.
struct KodyStrom {
    QHash<qint64, QList<KodyPasport>> deti;
    QList<KodyPasport> koreny;
    int pocet = 0;
};

bool KodyNactiStrom(jet::Database& db, KodyStrom* strom, jet::Error* error)
{
    auto rows = db.query(QStringLiteral("SELECT Pasporty.ID, Pasporty.ParentID, Pasporty.Level, Pasporty.Caption "
                                        "From Pasporty ORDER BY Pasporty.ParentID, Pasporty.Caption;"));
    if (!rows)
        return KodyFail(db, error);
    while (rows->next()) {
        KodyPasport p{rows->value(0).toInt(), vb::isNull(rows->value(2)) ? 0 : rows->value(2).toInt(),
                      KodyText(rows->value(3))};
        ++strom->pocet;
        const QVariant parent = rows->value(1);
        if (vb::isNull(parent))
            strom->koreny << p;
        else
            strom->deti[parent.toLongLong()] << p;
    }
    return KodyPrecteno(*rows, error);
}

// The tenancies of each unit.
bool KodyNactiNajmy(jet::Database& db, QHash<qint64, QList<KodyNajem>>* najmy, jet::Error* error)
{
    auto rows = db.query(QStringLiteral(
        "SELECT Najemce.Pasport, Najemnici.ID, Najemnici.Jmeno, Najemnici.Prijmeni, Najemnici.Titul, "
        "Najemnici.ObchJmeno, Najemce.PlatiOd, Najemce.PlatiDo, Najemnici.TypPoplatnika FROM Najemnici INNER JOIN "
        "Najemce ON Najemnici.ID = Najemce.Najemnik ORDER BY Najemce.Pasport, Najemce.PlatiOd;"));
    if (!rows)
        return KodyFail(db, error);
    while (rows->next())
        (*najmy)[rows->value(0).toLongLong()].append(
            {rows->value(1), KodyDen(rows->value(6)), KodyDen(rows->value(7)),
             cKodyKVR::JmenoNajemce(rows->value(8), rows->value(3), rows->value(2), rows->value(4), rows->value(5))});
    return KodyPrecteno(*rows, error);
}

} // namespace

QString cKodyKVR::JmenoNajemce(const QVariant& TypPoplatnika, const QVariant& Prijmeni, const QVariant& Jmeno,
                               const QVariant& Titul, const QVariant& ObchJmeno)
{
    const auto typ = vb::isNullOrEmpty(TypPoplatnika) ? std::nullopt : vb::TryCDbl(TypPoplatnika);
    if (typ && *typ == 1)
        return (KodyText(Prijmeni) + u' ' + KodyText(Jmeno) + u' ' + KodyText(Titul)).trimmed();
    return KodyText(ObchJmeno);
}

QString cKodyKVR::Pozice(qint64 Poradi)
{
    return (QStringLiteral("00000") + QString::number(Poradi)).right(5);
}

bool cKodyKVR::Vytvor(jet::Database& Data, const QDate& Dnes, QList<Kod>* Kody, jet::Error* Chyba, int* Pasporty)
{
    KodyStrom strom;
    QHash<qint64, QList<KodyNajem>> najmy;
    if (!KodyNactiStrom(Data, &strom, Chyba) || !KodyNactiNajmy(Data, &najmy, Chyba))
        return false;
    Kody->clear();
    // Depth first: a passport before its children; units are never searched for children.
    const std::function<void(const QList<KodyPasport>&, const QString&)> walk =
        [&](const QList<KodyPasport>& siblings, const QString& parentItem) {
            qint64 poradi = 0;
            for (const KodyPasport& p : siblings) {
                Kod kod{p.ID, p.Caption, QVariant(), QString(), parentItem + Pozice(++poradi)};
                if (p.Level == 5) {
                    // The tenant of the day, or one recorded ahead.
                    const QList<KodyNajem> najmyJednotky = najmy.value(p.ID);
                    if (const KodyNajem* najem = PlatnostZaznamu::NazvanyKeDni(najmyJednotky, Dnes, &KodyNajem::Dny)) {
                        kod.Najemce = najem->Najemnik;
                        kod.NajemceCaption = najem->Jmeno;
                    }
                }
                if (kod.NajemceCaption.isEmpty())
                    kod.NajemceCaption = p.Caption;
                const QString item = kod.ItemIDString;
                Kody->append(std::move(kod));
                if (p.Level < 5)
                    walk(strom.deti.value(p.ID), item);
            }
        };
    walk(strom.koreny, QString());
    if (Pasporty)
        *Pasporty = strom.pocet;
    return true;
}

bool cKodyKVR::Nacti(jet::Database& Db, QList<Kod>* Kody, jet::Error* Chyba)
{
    auto rows = Db.query(QStringLiteral(
        "SELECT Pasport, PasportCaption, Najemce, NajemceCaption, ItemIDString FROM ZelorKVRID;"));
    if (!rows)
        return KodyFail(Db, Chyba);
    Kody->clear();
    while (rows->next())
        Kody->append({rows->value(0).toInt(), KodyText(rows->value(1)), rows->value(2), KodyText(rows->value(3)),
                      KodyText(rows->value(4))});
    return KodyPrecteno(*rows, Chyba);
}

bool cKodyKVR::Odstran(jet::Database& Db, jet::Error* Chyba)
{
    return Db.execute(QStringLiteral("DELETE * FROM ZelorKVRID;")) || KodyFail(Db, Chyba);
}

bool cKodyKVR::Vloz(jet::Database& Db, const QList<Kod>& Kody, jet::Error* Chyba)
{
    const QString sql = QStringLiteral("INSERT INTO ZelorKVRID (Pasport, PasportCaption, Najemce, NajemceCaption, "
                                       "ItemIDString) VALUES (?, ?, ?, ?, ?);");
    for (const Kod& kod : Kody) {
        const QVariantList values{kod.Pasport, kod.PasportCaption, kod.Najemce, kod.NajemceCaption, kod.ItemIDString};
        if (!Db.execute(sql, values, jet::Dialect::Dao))
            return KodyFail(Db, Chyba);
    }
    return true;
}

bool cKodyKVR::Nahrad(jet::Database& Db, const QList<Kod>& Kody, jet::Error* Chyba)
{
    if (!Db.beginTrans())
        return KodyFail(Db, Chyba);
    if (Odstran(Db, Chyba) && Vloz(Db, Kody, Chyba)) {
        if (Db.commitTrans())
            return true;
        KodyFail(Db, Chyba);
    }
    Db.rollbackTrans();
    return false;
}
