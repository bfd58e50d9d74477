/*
 * Loads meters for one passport or for many and keeps their stored readings in step with them. All
 * loads end in the base class's LoadData, and LoadRows then picks its SQL from m_Vse,
 * m_VsePasporty and m_Urceni, so these must be set before it runs. The writing methods share one
 * pattern: inside modMain::Trap they open a transaction, do every step and commit last, and a step
 * that fails returns false before the commit.
 */
#include "KVRZaklad/costs/cMeridla.h"

#include "KVRZaklad/core/entity/EntityNewItem.h"

#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "platform/core/vb/VbVariant.h"

void cMeridla::setUrceni(int value)
{
    if (m_Urceni != 0)
        return;
    // While the collection has no purpose, the value also goes to the meters held. Passing 0
    // settles nothing, so a later call can still set one.
    m_Urceni = value;
    for (const ItemPtr& item : Items())
        Typed(item)->setUrceni(value);
}

void cMeridla::Adopt(cEntityItem& Item)
{
    auto& meter = static_cast<cMeridlaItem&>(Item);
    if (m_Urceni != 0 && meter.Urceni() != m_Urceni)
        meter.setUrceni(m_Urceni);
    // The readings get the collection's connection here, so that they can later load and store
    // themselves without the caller handing it over.
    meter.Hodnoty()->setConnection(Connection());
}

bool cMeridla::LoadData(int PasportID, int UrceniMeridla)
{
    if (UrceniMeridla != 0 && m_Urceni == 0)
        m_Urceni = UrceniMeridla;
    return cEntityCollection::LoadData(PasportID);
}

bool cMeridla::LoadVse(int UrceniMeridla)
{
    return LoadMany(QString(), UrceniMeridla);
}

bool cMeridla::LoadPasporty(const QList<int>& Pasporty, int UrceniMeridla)
{
    QStringList ids;
    for (const int id : Pasporty)
        ids << QString::number(id);
    // An empty list must not reach LoadMany, where an empty text means every passport.
    return ids.isEmpty() ? Connection() != nullptr : LoadMany(ids.join(QStringLiteral(", ")), UrceniMeridla);
}

bool cMeridla::LoadMany(const QString& Pasporty, int UrceniMeridla)
{
    if (UrceniMeridla != 0 && m_Urceni == 0)
        m_Urceni = UrceniMeridla;
    // The flag and the list apply to this one load. Left set, they would make a later LoadData for
    // a single passport read many, because LoadRows tests m_Vse first.
    m_Vse = true;
    m_VsePasporty = Pasporty;
    const bool loaded = cEntityCollection::LoadData(0);
    m_Vse = false;
    m_VsePasporty.clear();
    return loaded;
}

QHash<int, QList<cMeridla::TypedPtr>> cMeridla::PodlePasportu() const
{
    // A passport without meters gets no key at all.
    QHash<int, QList<TypedPtr>> groups;
    for (const ItemPtr& item : Items())
        groups[Typed(item)->Pasport()].append(Typed(item));
    return groups;
}

void cMeridla::LoadRows(cADODBRecordset& rs)
{
    if (m_Vse) {
        // Passports 3 and 7 with purpose 2 give WHERE ((Pasport) IN (3, 7)) AND ((Urceni)=2); with
        // neither limit there is no WHERE and the whole table is read.
        QStringList where;
        if (!m_VsePasporty.isEmpty())
            where << QStringLiteral("((Pasport) IN (%1))").arg(m_VsePasporty);
        if (m_Urceni != 0)
            where << QStringLiteral("((Urceni)=%1)").arg(m_Urceni);
        const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        ReadRows(rs, QStringLiteral("SELECT * FROM Meridla%1 ORDER BY Pasport, Montaz, ID;").arg(condition));
        return;
    }
    const QString sql = m_Urceni != 0
        ? QStringLiteral("SELECT * FROM Meridla WHERE (((Pasport)=%1) AND ((Urceni)=%2)) ORDER BY Montaz;")
              .arg(Pasport())
              .arg(m_Urceni)
        : QStringLiteral("SELECT * FROM Meridla WHERE ((Pasport)=%1) ORDER BY Montaz;").arg(Pasport());
    ReadRows(rs, sql);
}

bool cMeridla::CreateNewRecord(const TypedPtr& Item, int NewPasportID, int NewUrceni)
{
    const bool created = modMain::Trap(QStringLiteral("cMeridla.CreateNewRecord"), false, [&] {
        Item->setPasport(NewPasportID != 0 ? NewPasportID : Pasport());
        Item->setUrceni(NewUrceni != 0 ? NewUrceni : m_Urceni);
        EntityTransaction transaction(Connection());
        if (!SaveData(QString(), Item, false))
            return false;
        // Comes after the save because the reading refers to the meter by its ID. An initial state
        // of 0, or a missing or invalid installation date, makes no reading, and the meter alone
        // is stored.
        const bool initial = Item->PocatecniStav() != 0 && !vb::isNullOrEmpty(Item->Montaz()) && vb::IsDate(Item->Montaz());
        if (initial && !Item->Hodnoty()->VytvorPocatecniStav(*Item))
            return false;
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // Nothing of a failed meter stays: the list does not show it and a second OK adds it anew.
    if (!created)
        EntityNewItem::TakeBack(*this, Item);
    return created;
}

bool cMeridla::UlozMeridlo(const QString& Key)
{
    return modMain::Trap(QStringLiteral("cMeridla.UlozMeridlo"), false, [&] {
        const TypedPtr item = Item(Key);
        if (!item)
            return false;
        EntityTransaction transaction(Connection());
        // UlozNavrh is also true when nothing was proposed, so such a meter is simply stored.
        if (!SaveData(Key, nullptr, false) || !item->Hodnoty()->UlozNavrh())
            return false;
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

bool cMeridla::OdstranMeridlo(const QString& Key)
{
    return modMain::Trap(QStringLiteral("cMeridla.OdstranMeridlo"), false, [&] {
        // This pointer is taken first because the meter's readings are still needed after
        // DeleteRecord has run.
        const TypedPtr item = Item(Key);
        if (!item || !Connection())
            return false;
        EntityTransaction transaction(Connection());
        const QString sql = QStringLiteral("DELETE * FROM MeridlaHodnoty WHERE ((Meridlo)=%1);")
                                .arg(modMain::Utils().SQLNumber(item->ID()));
        EntityCheck::Require(Connection()->Execute(sql, nullptr, -1), Connection()->CallError());
        if (!DeleteRecord(Key))
            return false;
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        // Cleared only after the commit, so that a failed deletion leaves the readings in memory
        // as they are in the table.
        item->Hodnoty()->Clear();
        return true;
    });
}

bool cMeridla::PrepocitejStavy(const std::function<void()>& Krok)
{
    return modMain::Trap(QStringLiteral("cMeridla.PrepocitejStavy"), false, [&] {
        if (!Connection())
            return false;
        EntityTransaction transaction(Connection());
        for (const ItemPtr& held : Items()) {
            const TypedPtr meter = Typed(held);
            const auto hodnoty = meter->Hodnoty();
            // KonecnyStav reloads the readings by their meter, and LoadRows raises an error when
            // there is none.
            if (hodnoty->Meridlo() == 0)
                hodnoty->setMeridlo(meter->ID());
            const float konecny = hodnoty->KonecnyStav(meter->PocatecniStav(), meter->Montaz());
            // The result 0 can be a true state or a failure; only Selhalo tells them apart.
            if (hodnoty->Selhalo())
                return false;
            meter->setKonecnyStav(konecny);
            if (meter->PocatecniStav() == 0)
                meter->setPocatecniStav(hodnoty->PocatecniStav());
            if (!SaveData(meter->Key(), nullptr, false))
                return false;
            // Called before the commit, so a meter reported here can still be rolled back by a
            // later one that fails.
            if (Krok)
                Krok();
        }
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}
