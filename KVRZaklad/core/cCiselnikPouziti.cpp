/*
 * Answers whether a code book entry may go, driven by tables that pair each book with the columns
 * naming its entries. Pouziti counts the rows for each matching pair, and Blokace turns the result
 * into a refusal, or an empty text when nothing was found. OdstranVlastni works from a second
 * table, of rows deleted along with the entry instead of blocking it. A new reference to a book
 * needs only a new line in the right table.
 */
#include "KVRZaklad/core/cCiselnikPouziti.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <optional>

namespace {

// Ciselnik is the book's table; Tabulka and Sloupec say where its entries are named, and Popis is
// the text shown to the user.
struct Pouziti {
    const char* Ciselnik;
    const char* Tabulka;
    const char* Sloupec;
    const char* Popis;
};

// A book has one line per referring column, so Regiony stands here three times for PasportyDum and
// each role is counted apart: a region that is the Okres of 4 houses gives "domy (okres): 4".
const Pouziti kPouziti[] = {
    {"Adresar", "Naklady", "Dodavatel", "faktury nákladů"},
    {"Adresar", "Dodavatele", "Adresa", "dodavatelé domů"},
    {"Adresar", "Revize", "Adresa", "technická zařízení"},
    {"Regiony", "PasportyDum", "Kraj", "domy (kraj)"},
    {"Regiony", "PasportyDum", "Okres", "domy (okres)"},
    {"Regiony", "PasportyDum", "Obec", "domy (obec)"},
    {"VlivPolohyMistnosti", "Mistnosti", "VlivPolohy", "místnosti"},
    {"DruhySluzeb", "NajemneSlozky", "DruhSluzby", "složky nájemného"},
    {"DruhySluzeb", "NajemneDefinice", "DruhSluzby", "položky šablon nájemného"},
    {"DruhySluzeb", "PredpisyPolozky", "DruhSluzby", "položky předpisů"},
    {"DruhySluzeb", "NakladyPolozky", "DruhSluzby", "položky faktur nákladů"},
    {"DruhySluzeb", "Vyuctovani", "DruhSluzby", "vyúčtování"},
    {"DruhySluzeb", "PocetObyvatelSluzby", "DruhSluzby", "počty osob podle služeb"},
    {"BankovniUcty", "Pasporty", "BankovniUcet", "domy"},
    {"BankovniUcty", "Predpisy", "BankovniUcet", "předpisy"},
    // The SIPO codes are named by their code, in the data file's tables (a payment keeps the
    // code the Post's file gave it, which need not be one of the book).
    {"SIPOKody", "NajemneSlozky", "KodSIPO", "složky nájemného"},
    {"SIPOKody", "NajemneDefinice", "KodSIPO", "položky šablon nájemného"},
    {"SIPOKody", "Najemne", "ZakladniSIPO", "nájemné (základní nájemné)"},
    {"SIPOKody", "PredpisyPolozky", "KodSIPO", "položky předpisů"},
};

// The rows an entry owns: they go with it.
const Pouziti kVlastni[] = {
    {"Adresar", "AdresarLide", "Firma", "kontaktní osoby"},
    {"Adresar", "AdresarPobocky", "Firma", "pobočky"},
};

// Null when the count cannot be read.
std::optional<int> Pocet(jet::Database& DB, const QString& Sql, const QVariantList& Hodnoty)
{
    // A failed query and a missing row both give nullopt, which keeps an unreadable count distinct
    // from a true 0.
    auto rows = DB.query(Sql, jet::Dialect::Ado, Hodnoty);
    if (!rows || !rows->next())
        return std::nullopt;
    return rows->value(0).toInt();
}

} // namespace

QStringList cCiselnikPouziti::Pouziti(jet::Database& DB, const QString& Tabulka, const QVariant& Hodnota)
{
    QStringList pouziti;
    for (const auto& p : kPouziti) {
        if (Tabulka.compare(QLatin1String(p.Ciselnik), Qt::CaseInsensitive) != 0)
            continue;
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the constants above; only the value is bound.
        const QString sql = QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = ?;")
                                .arg(QLatin1String(p.Tabulka), QLatin1String(p.Sloupec));
        const std::optional<int> pocet = Pocet(DB, sql, {Hodnota});
        // An unknown count is listed as a use, so that a read error blocks the deletion instead of
        // letting it through.
        if (!pocet)
            pouziti << QString::fromUtf8(p.Popis) + QStringLiteral(" (počet nelze zjistit)");
        else if (*pocet > 0)
            pouziti << QStringLiteral("%1: %2").arg(QString::fromUtf8(p.Popis)).arg(*pocet);
    }
    return pouziti;
}

QString cCiselnikPouziti::Blokace(jet::Database& DB, const QString& Tabulka, const QVariant& Hodnota)
{
    const QStringList pouziti = Pouziti(DB, Tabulka, Hodnota);
    if (pouziti.isEmpty())
        return {};
    return QStringLiteral("Záznam nelze odstranit, je použit:\r\n") + pouziti.join(QStringLiteral("\r\n"));
}

bool cCiselnikPouziti::OdstranVlastni(jet::Database& DB, const QString& Tabulka, int ID)
{
    // Stops at the first failure. If AdresarPobocky fails, the AdresarLide rows are already
    // deleted, unless the caller rolls back a transaction around the call.
    for (const auto& p : kVlastni)
        if (Tabulka.compare(QLatin1String(p.Ciselnik), Qt::CaseInsensitive) == 0
            && !DB.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?;").arg(QLatin1String(p.Tabulka), QLatin1String(p.Sloupec)), {ID},
                           jet::Dialect::Ado))
            return false;
    return true;
}

bool cCiselnikPouziti::JinyStejnehoNazvu(jet::Database& DB, const QString& Tabulka, const QString& Sloupec,
                                          const QString& Nazev, int ID)
{
    // The name is compared without its outer spaces, and a blank one is never reported as a
    // duplicate.
    const QString nazev = Nazev.trimmed();
    if (nazev.isEmpty())
        return false;
    // The file compares texts without regard to letter case.
    const QString sql = QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = ? AND ID <> ?;").arg(Tabulka, Sloupec);
    // Here an unreadable count passes for 0, so a failed query reports no other row of that name.
    return Pocet(DB, sql, {nazev, ID}).value_or(0) > 0;
}
