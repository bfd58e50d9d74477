/*
 * Looks up service kinds held in the collection, supplies captions and SQL text for showing them,
 * and keeps a kind's Pouziti in step with the rent components that refer to it. The lookups scan
 * the loaded Items() in order and return the first match, while the counting methods query the
 * database through Connection(). UlozSPouzitim ties the two sides together: it writes the held
 * item's Pouziti to the component tables and then saves the item, under one transaction.
 */
#include "KVRZaklad/rent/cDruhySluzeb.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <QComboBox>
#include <array>
#include <optional>

namespace {

// The order here is the order in the combo box. Each value needs a case in MetodaCaption,
// otherwise its entry gets an empty caption.
const std::array<int, 9> kMetody{kvrDruhSluzbyVyuctovani_Neurceno,    kvrDruhSluzbyVyuctovani_Osoby,
                                 kvrDruhSluzbyVyuctovani_MeridlaPomer, kvrDruhSluzbyVyuctovani_MeridlaPrimo,
                                 kvrDruhSluzbyVyuctovani_Plocha,       kvrDruhSluzbyVyuctovani_TeplaVoda,
                                 kvrDruhSluzbyVyuctovani_Vytapeni,     kvrDruhSluzbyVyuctovani_FixniCastka,
                                 kvrDruhSluzbyVyuctovani_Rovnomerne};

} // namespace

cDruhySluzeb::TypedPtr cDruhySluzeb::FindItem(int ID, const QString& RowGUID) const
{
    // An ID of 0 or an empty RowGUID counts as not given. When both are given, a match on either
    // one is enough, so the first such item in collection order wins.
    for (const auto& held : Items()) {
        if ((ID != 0 && held->ID() == ID)
            || (!RowGUID.isEmpty() && held->RowGUID().compare(RowGUID, Qt::CaseInsensitive) == 0))
            return std::static_pointer_cast<cDruhySluzebItem>(held);
    }
    // No match yields a fresh item that is not added to the collection, so callers get a non-null
    // pointer here, unlike the other lookups, which return nullptr.
    return std::make_shared<cDruhySluzebItem>();
}

cDruhySluzeb::TypedPtr cDruhySluzeb::ZacinajiciNa(const QString& Text) const
{
    // The match is case-sensitive, and an empty Text matches the first item because every string
    // starts with an empty one.
    for (const auto& held : Items()) {
        const auto druh = std::static_pointer_cast<cDruhySluzebItem>(held);
        if (druh->KodNazev().startsWith(Text, Qt::CaseSensitive))
            return druh;
    }
    return nullptr;
}

QString cDruhySluzeb::MetodaCaption(int Metoda)
{
    switch (Metoda) {
    case kvrDruhSluzbyVyuctovani_Neurceno: return QStringLiteral("neprovádí se");
    case kvrDruhSluzbyVyuctovani_Osoby: return QStringLiteral("podle osob");
    case kvrDruhSluzbyVyuctovani_MeridlaPomer: return QStringLiteral("podle měřidel s poměrem");
    case kvrDruhSluzbyVyuctovani_MeridlaPrimo: return QStringLiteral("podle měřidel přímo");
    case kvrDruhSluzbyVyuctovani_Plocha: return QStringLiteral("podle plochy");
    case kvrDruhSluzbyVyuctovani_TeplaVoda: return QStringLiteral("teplá voda");
    case kvrDruhSluzbyVyuctovani_Vytapeni: return QStringLiteral("vytápění");
    case kvrDruhSluzbyVyuctovani_FixniCastka: return QStringLiteral("fixní částka");
    case kvrDruhSluzbyVyuctovani_Rovnomerne: return QStringLiteral("rovnoměrné rozdělení");
    default: return QString();
    }
}

void cDruhySluzeb::FillComboVyuctovani(QComboBox& Control)
{
    // The method value travels as item data, so a reader should take it from there and not from
    // the index. Entries are appended without clearing, so index 0 is Neurceno only if the combo
    // arrives empty.
    for (const int metoda : kMetody)
        Control.addItem(MetodaCaption(metoda), metoda);
    Control.setCurrentIndex(0);
}

QString cDruhySluzeb::NazevSql(const QString& Sloupec)
{
    // The surrounding query must outer join DruhySluzeb so that a missing kind shows up as a Null
    // ID. A column value of 7 with no matching row then reads "druh č. 7 (není v číselníku)".
    return QStringLiteral("IIf(DruhySluzeb.ID Is Null, 'druh č. ' & %1 & ' (není v číselníku)', DruhySluzeb.Nazev)").arg(Sloupec);
}

namespace {

const QString kDruhSlozky[] = {QStringLiteral("NajemneSlozky"), QStringLiteral("NajemneDefinice")};

} // namespace

// Passing the edited item's own ID keeps it from being reported as its own duplicate. Codes are
// compared trimmed and without regard to case, so " ab" equals "AB", and two blank codes also
// match.
cDruhySluzeb::TypedPtr cDruhySluzeb::JinyKodu(const QString& Kod, int ID) const
{
    for (const auto& held : Items())
        if (const auto druh = std::static_pointer_cast<cDruhySluzebItem>(held);
            druh->ID() != ID && druh->Kod().trimmed().compare(Kod.trimmed(), Qt::CaseInsensitive) == 0)
            return druh;
    return nullptr;
}

cDruhySluzeb::TypedPtr cDruhySluzeb::JinyNazvu(const QString& Nazev, int ID) const
{
    for (const auto& held : Items())
        if (const auto druh = std::static_pointer_cast<cDruhySluzebItem>(held);
            druh->ID() != ID && druh->Nazev().trimmed().compare(Nazev.trimmed(), Qt::CaseInsensitive) == 0)
            return druh;
    return nullptr;
}

bool cDruhySluzeb::Zalohovy(const cDruhySluzebItem& Druh) const
{
    // Stays empty until a component row is read, which separates "no components" from "components,
    // none of them an advance".
    std::optional<bool> slozky;
    if (Connection())
        if (auto rows = BulkDatabase::Of(Connection()).query(
                QStringLiteral("SELECT Nz(Pouziti, 0) FROM NajemneSlozky WHERE DruhSluzby = ? GROUP BY Nz(Pouziti, 0);"),
                jet::Dialect::Ado, {Druh.ID()}))
            while (rows->next())
                slozky = slozky.value_or(false) || rows->value(0).toInt() == kvrDruhSluzby_Zaloha;
    // Components outrank the kind's own setting: one with kvrDruhSluzby_Zaloha is enough for true,
    // and if none has it the result is false even when Druh itself says Zaloha. Druh.Pouziti()
    // decides only when no row was read, including when there is no connection.
    return slozky.value_or(Druh.Pouziti() == kvrDruhSluzby_Zaloha);
}

int cDruhySluzeb::SlozkyJinehoPouziti(int ID, int Pouziti) const
{
    int pocet = 0;
    // Sums both tables, so 3 differing rows in one and 2 in the other give 5. Nz makes a Null
    // Pouziti count as 0; a bare comparison with Null would leave those rows out. A query that
    // returns no result adds nothing.
    for (const QString& tabulka : kDruhSlozky)
        if (auto rows = BulkDatabase::Of(Connection()).query(
                QStringLiteral("SELECT Count(*) FROM %1 WHERE DruhSluzby = ? AND Nz(Pouziti, 0) <> ?;").arg(tabulka),
                jet::Dialect::Ado, {ID, Pouziti});
            rows && rows->next())
            pocet += rows->value(0).toInt();
    return pocet;
}

bool cDruhySluzeb::UlozSPouzitim(const QString& Key, bool Slozky)
{
    // The new Pouziti is read from the held item, so the caller must set it there before calling.
    const TypedPtr druh = std::static_pointer_cast<cDruhySluzebItem>(Item(Key));
    if (!druh)
        return false;
    // The components first: the kind's ItemChanged then finds them as they now are.
    EntityTransaction transaction(Connection());
    if (Slozky) {
        const bool prevedeno = modMain::Trap(QStringLiteral("KVRZaklad.cDruhySluzeb.UlozSPouzitim"), false, [&] {
            // Every component of the kind is overwritten in both tables, whatever it held before.
            // Require checks each update, and true is returned only after both have passed.
            for (const QString& tabulka : kDruhSlozky)
                EntityCheck::Require(BulkDatabase::Of(Connection())
                                         .execute(QStringLiteral("UPDATE %1 SET Pouziti = ? WHERE DruhSluzby = ?;").arg(tabulka),
                                                  {druh->Pouziti(), druh->ID()}, jet::Dialect::Ado),
                                     BulkDatabase::Of(Connection()).lastError());
            return true;
        });
        if (!prevedeno)
            return false;
    }
    // Commit is reached only if SaveData succeeds, so the component updates and the kind are
    // committed together.
    return SaveData(Key) && transaction.Commit();
}

int cDruhySluzeb::VyuctovaniJineMetody(int ID, int Metoda) const
{
    // A Null Metoda counts as 0 here, so such settlements are included whenever the given method
    // is not 0.
    auto rows = BulkDatabase::Of(Connection()).query(
        QStringLiteral("SELECT Count(*) FROM Vyuctovani WHERE DruhSluzby = ? AND Nz(Metoda, 0) <> ?;"), jet::Dialect::Ado, {ID, Metoda});
    return rows && rows->next() ? rows->value(0).toInt() : 0;
}

QString cDruhySluzeb::BlokaceItem(const cEntityItem& Item) const
{
    return cCiselnikPouziti::Blokace(BulkDatabase::Of(Connection()), QStringLiteral("DruhySluzeb"), Item.ID());
}
