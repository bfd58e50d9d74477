/*
 * Defines which columns a person record has and builds three display texts from them. Shape is
 * handed to the cEntityItem base by the constructor, and the accessors then read the values by the
 * same column names. FullName, UliceFull and Adresa store nothing: they are put together at each
 * call, so they follow the setters at once.
 */
#include "KVRZaklad/persons/cNajemniciItem.h"

namespace {

// The separator depends on the second part alone. With an empty first part, " " and "12" the
// result is " 12", which is why the callers trim.
QString Joined(const QString& first, const QString& separator, const QString& second)
{
    return first + (second.isEmpty() ? QString() : separator) + second;
}

} // namespace

const EntityShape& cNajemniciItem::Shape()
{
    const auto text = [](const QString& name) { return EntityColumn(name, EntityType::TextNull); };
    const auto number = [](const QString& name) { return EntityColumn(name, EntityType::Long, 0); };
    // Built once, on the first call, and then shared by all records, so it must stay the same for
    // each of them. Designated initialisers have to follow the order in which EntityShape declares
    // its members.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemniciItem"),
        .CollectionClass = QStringLiteral("cNajemnici"),
        .Table = QStringLiteral("Najemnici"),
        // A new record is a natural person; a row without a kind reads as a firm (0).
        .Columns = {{Col::TypPoplatnika, EntityType::Long, 0, true, 1},
                    text(Col::Jmeno), text(Col::Prijmeni), text(Col::Titul), text(Col::ObchJmeno),
                    text(Col::Obec), text(Col::CastObce), text(Col::Ulice), text(Col::CisloOrientacni),
                    text(Col::CisloPopisne), text(Col::PSC), text(Col::RCICO), text(Col::SIPO), text(Col::DIC),
                    text(Col::Poznamka), number(Col::Zelor), text(Col::ClenskeCislo), text(Col::VariabilniSymbol),
                    number(Col::DruhClenstvi),
                    {Col::DatumClenstviOd, EntityType::Date},
                    {Col::DatumClenstviDo, EntityType::Date},
                    {Col::ClenskyPodil, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    text(Col::Ucet), text(Col::SmerovyKod), text(Col::NazevBanky), text(Col::SidloBanky),
                    text(Col::SpecifickySymbol)},
        // Persons entered by other programs may lack a RowGUID.
        .NullRowGUIDAsEmpty = true,
    };
    return shape;
}

QString cNajemniciItem::FullName() const
{
    // Anything but 1 counts as a firm, so a firm's Jmeno, Prijmeni and Titul are ignored even when
    // filled in.
    if (TypPoplatnika() != 1)
        return ObchJmeno();
    return Joined(Prijmeni() + u' ' + Jmeno(), QStringLiteral(", "), Titul()).trimmed();
}

QString cNajemniciItem::UliceFull() const
{
    // The two numbers are added independently: "Dlouhá" with only CisloOrientacni 4 gives
    // "Dlouhá/4", and with only CisloPopisne 123 "Dlouhá 123".
    const QString popisne = Joined(Ulice(), QStringLiteral(" "), CisloPopisne());
    return Joined(popisne, QStringLiteral("/"), CisloOrientacni()).trimmed();
}

QString cNajemniciItem::Adresa() const
{
    const QString ulice = UliceFull();
    // Without a street line the comma is left out too, giving "110 00  Praha"; a record with no
    // address at all trims down to "".
    return ((ulice.isEmpty() ? QString() : ulice + QStringLiteral(", ")) + PSC() + QStringLiteral("  ") + Obec())
        .trimmed();
}
