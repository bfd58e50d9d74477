#include "KVRZaklad/rent/cDruhySluzeb.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"

#include <QComboBox>
#include <array>

namespace {

const std::array<int, 9> kMetody{kvrDruhSluzbyVyuctovani_Neurceno,    kvrDruhSluzbyVyuctovani_Osoby,
                                 kvrDruhSluzbyVyuctovani_MeridlaPomer, kvrDruhSluzbyVyuctovani_MeridlaPrimo,
                                 kvrDruhSluzbyVyuctovani_Plocha,       kvrDruhSluzbyVyuctovani_TeplaVoda,
                                 kvrDruhSluzbyVyuctovani_Vytapeni,     kvrDruhSluzbyVyuctovani_FixniCastka,
                                 kvrDruhSluzbyVyuctovani_Rovnomerne};

} // namespace

cDruhySluzeb::TypedPtr cDruhySluzeb::FindItem(int ID, const QString& RowGUID) const
{
    for (const auto& held : Items()) {
        if ((ID != 0 && held->ID() == ID)
            || (!RowGUID.isEmpty() && held->RowGUID().compare(RowGUID, Qt::CaseInsensitive) == 0))
            return std::static_pointer_cast<cDruhySluzebItem>(held);
    }
    return std::make_shared<cDruhySluzebItem>();
}

cDruhySluzeb::TypedPtr cDruhySluzeb::ZacinajiciNa(const QString& Text) const
{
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
    for (const int metoda : kMetody)
        Control.addItem(MetodaCaption(metoda), metoda);
    Control.setCurrentIndex(0);
}

QString cDruhySluzeb::NazevSql(const QString& Sloupec)
{
    return QStringLiteral("IIf(DruhySluzeb.ID Is Null, 'druh č. ' & %1 & ' (není v číselníku)', DruhySluzeb.Nazev)").arg(Sloupec);
}

QString cDruhySluzeb::BlokaceItem(const cEntityItem& Item) const
{
    return cCiselnikPouziti::Blokace(BulkDatabase::Of(Connection()), QStringLiteral("DruhySluzeb"), Item.ID());
}
