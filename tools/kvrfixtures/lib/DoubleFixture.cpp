/*
 * Writes a small DOUBLE folder of DBF tables whose rows describe one company and one invoice of
 * 1200 crowns. WriteDoubleFolder makes the directories, writes the two tables at the top and hands
 * over to WriteDoubleCompany for those in F1. All of them go through one DoubleWriter, which keeps
 * the folder, the code page and the error text. The calls are chained with &&, so the first
 * failure ends the work and its text is the one reported.
 */
#include "tools/kvrfixtures/lib/DoubleFixture.h"

#include "platform/core/codepage/CodePage.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/dbf/DbfTable.h"

#include <QDate>
#include <QDir>
#include <QVariantList>

namespace kvrfixtures {

using namespace Qt::StringLiterals;

namespace {

using DoubleFields = QList<dbf::DbfField>;

dbf::DbfField DoubleC(const char* name, int length)
{
    return {QString::fromLatin1(name), 'C', length, 0, 0};
}

// The length is that of the whole field, decimal point and decimals included: 12 with 2 decimals
// leaves nine digits before the point, up to 999999999.99.
dbf::DbfField DoubleN(const char* name, int length, int decimals = 0)
{
    return {QString::fromLatin1(name), 'N', length, decimals, 0};
}

// A DBF date is stored as eight digits, YYYYMMDD, so the length is fixed.
dbf::DbfField DoubleD(const char* name)
{
    return {QString::fromLatin1(name), 'D', 8, 0, 0};
}

class DoubleWriter {
public:
    // Only 1 selects Kamenický; every other number, not just 2, gives Latin 2.
    DoubleWriter(const QString& folder, int codePage)
        : m_Folder(folder), m_Page(codePage == 1 ? codepage::CodePage::kamenicky() : codepage::CodePage::ibm852())
    {
    }

    // Rows are positional: each must list its values in the order of the fields, so a column added
    // in the middle shifts every value behind it. An empty list of rows still leaves a table with
    // its structure.
    bool table(const QString& file, const DoubleFields& fields, const QList<QVariantList>& rows,
               dbf::DbfTable::Format format = dbf::DbfTable::Format::DBase3)
    {
        // The file name may carry a subfolder such as F1/, which has to exist already, since no
        // directory is made here.
        const QString path = m_Folder + u'/' + file;
        jet::Error error;
        if (!dbf::DbfTable::create(path, fields, format, 0, &error))
            return fail(error.description);
        // The new file is opened again for writing, and the code page is set before the first
        // append so that the accented texts get converted.
        dbf::DbfTable table;
        if (!table.open(path, dbf::DbfTable::OpenMode::ReadWrite))
            return fail(table.errorString());
        // Texts are written as DOUBLE keeps them: bytes of its code page.
        table.setTextCodePage(m_Page);
        for (const QVariantList& row : rows) {
            if (!table.append(row))
                return fail(table.errorString());
        }
        return true;
    }

    QString error() const { return m_Error; }

private:
    // Returns false in every case, so that callers can record the text and leave in one statement.
    bool fail(const QString& text)
    {
        m_Error = text;
        return false;
    }

    QString m_Folder;
    codepage::CodePage m_Page;
    QString m_Error;
};

// Currency is a scaled integer, so whole crowns are multiplied by its Scale; 1200 without that
// would be a fraction of the amount.
vb::Currency DoubleKc(qint64 crowns)
{
    return vb::Currency::fromRaw(crowns * vb::Currency::Scale);
}

bool WriteDoubleCompany(DoubleWriter& w)
{
    // The folder is spelled out here, in the mkpath of WriteDoubleFolder, in its list of files and
    // in the name F1.DBF, while DoubleFirma feeds only CONFIG. Another company code has to change
    // in all these places.
    const QString f = QStringLiteral("F1/");
    // The tables refer to each other by value. Document 0260041 of 1200 crowns stands in POH1,
    // FAKTUR and UCT2, its kind FV and the accounts 311000 and 602000 match the first row of
    // DOKLADY, and its customer 45678901 is the row of ICO. POH1 takes the number from
    // DoublePosledniDoklad, but its VARIABIL and the other two tables repeat it as a literal, so a
    // new number must be changed there too. Empty QVariants leave a field without a value. ICO
    // alone is created in FoxPro 2 format; the others use the default dBase III.
    return w.table(f + u"DOKLADY.DBF"_s, {DoubleC("KLIC", 2), DoubleC("NAZEV", 30), DoubleC("MD", 6), DoubleC("D", 6), DoubleC("SKUPINA", 2)},
                   {{u"FV"_s, u"Předpisy nájemného"_s, u"311000"_s, u"602000"_s, u"FV"_s},
                    {u"FW"_s, u"Nájemné nebytových prostor"_s, u"311100"_s, u"602100"_s, u"FV"_s},
                    {u"PP"_s, u"Pokladní příjem"_s, u"211000"_s, u"311000"_s, u"PP"_s}})
        && w.table(f + u"CENSKUP.DBF"_s, {DoubleC("KLIC", 1), DoubleC("NAZEV", 30)},
                   {{u"1"_s, u"Byty"_s}, {u"2"_s, u"Nebytové prostory"_s}, {u"3"_s, u"Garáže"_s}})
        && w.table(f + u"STREDISK.DBF"_s, {DoubleC("KLIC", 3), DoubleC("NAZEV", 30), DoubleN("SKUPINA", 4)},
                   {{u"1"_s, u"Domy Brno-střed"_s, 1}, {u"20"_s, u"Obchody Židenice"_s, 2}, {u"300"_s, u"Garáže Líšeň"_s, 3}})
        && w.table(f + u"OSNOVA.DBF"_s, {DoubleC("KLIC", 6), DoubleC("NAZEV", 30)},
                   {{u"311000"_s, u"Odběratelé"_s}, {u"602000"_s, u"Tržby z nájemného"_s},
                    {u"602100"_s, u"Tržby z nebytových prostor"_s}, {u"648000"_s, u"Zálohy na služby"_s}})
        && w.table(f + u"ICO.DBF"_s,
                   {DoubleC("KLIC", 10), DoubleC("NAZEV", 60), DoubleC("ULICE", 30), DoubleC("PSC", 10), DoubleC("MISTO", 30),
                    DoubleC("BANKA", 16), DoubleC("UCET", 22), DoubleC("CENSKUP", 1), DoubleC("SPEC", 10), DoubleC("DAN", 20),
                    DoubleN("DLUZI", 12, 2), DoubleN("NEZAPLATIL", 12, 2), DoubleN("SKONTOPR", 6, 2), DoubleN("RABAT", 6, 2),
                    DoubleN("SPLATDNU", 3)},
                   {{u"45678901"_s, u"Stavební bytové družstvo Říčany"_s, u"Nádražní 12"_s, u"25101"_s, u"Říčany"_s,
                     QVariant(), u"/"_s, u"0"_s, QVariant(), QVariant(), 0, 0, 0, 0, 0}},
                   dbf::DbfTable::Format::FoxPro2)
        && w.table(f + u"POH1.DBF"_s,
                   {DoubleD("DATUM"), DoubleC("DRUH", 2), DoubleC("DOKLAD", 10), DoubleC("ICOODB", 10), DoubleC("NAZODB", 60),
                    DoubleD("VYSTAVENA"), DoubleD("DOSLA"), DoubleD("SPLATNOST"), DoubleC("FORUHR", 20), DoubleC("PREDMET", 30),
                    DoubleN("KCS", 12, 2), DoubleN("DENIK", 8), DoubleN("ZAPLKCS", 12, 2), DoubleN("DANKCS", 12, 2),
                    DoubleN("DENIKDAN", 8), DoubleC("STRED", 3), DoubleN("ZAKLAD0", 12, 2), DoubleN("ZAKLAD5", 12, 2),
                    DoubleN("ZAKLAD23", 12, 2), DoubleN("DAN5", 12, 2), DoubleN("DAN23", 12, 2), DoubleN("SLEVAPR", 6, 2),
                    DoubleD("USKUT"), DoubleC("VARIABIL", 10), DoubleC("CENSKUP", 1), DoubleN("ZALOHAKCS", 12, 2)},
                   {{QDate(2025, 12, 1), u"FV"_s, QString::fromLatin1(DoublePosledniDoklad), u"45678901"_s,
                     u"Stavební bytové družstvo Říčany"_s, QDate(2025, 12, 1), QDate(2025, 12, 1), QDate(2025, 12, 15),
                     u"Převodní příkaz"_s, u"Předpis měsíční platby"_s, QVariant::fromValue(DoubleKc(1200)), 1, 0, 0, 0,
                     QVariant(), QVariant::fromValue(DoubleKc(1200)), 0, 0, 0, 0, 0, QDate(2025, 12, 1), u"0260041"_s, u"1"_s, 0}})
        && w.table(f + u"FAKTUR.DBF"_s,
                   {DoubleC("DOKLAD", 10), DoubleC("NAZEV", 25), DoubleN("POCET", 8, 2), DoubleN("CENA", 12, 2),
                    DoubleN("KCS", 12, 2), DoubleN("DAN", 12, 2)},
                   {{u"0260041"_s, u"Nájemné"_s, 1, QVariant::fromValue(DoubleKc(1200)), QVariant::fromValue(DoubleKc(1200)), 0}})
        && w.table(f + u"UCT2.DBF"_s,
                   {DoubleD("DATUM"), DoubleC("DRUH", 2), DoubleC("DOKLAD", 10), DoubleC("OBSAH", 30), DoubleC("MD", 6),
                    DoubleC("D", 6), DoubleN("KCS", 12, 2), DoubleC("STRED", 3), {u"SLOZ"_s, 'L', 1, 0, 0},
                    DoubleC("VARIABIL", 10), DoubleC("POZNAMKA", 40), DoubleN("PUVRADEK", 8)},
                   {{QDate(2025, 12, 1), u"FV"_s, u"0260041"_s, u"Předpisy nájemného"_s, u"311000"_s, u"602000"_s,
                     QVariant::fromValue(DoubleKc(1200)), QVariant(), true, u"0260041"_s, u"Nájemné"_s, 0}});
}

} // namespace

// The year affects only the rows of CONFIG; the sample invoice keeps its fixed dates of December
// 2025 whatever year is passed.
bool WriteDoubleFolder(const QString& folder, int codePage, int year, QString* error)
{
    // Makes the folder and F1 below it in one call, and succeeds when both exist. It has to come
    // before any table, as DoubleWriter creates files only.
    if (!QDir().mkpath(folder + QStringLiteral("/F1"))) {
        if (error)
            *error = QStringLiteral("Nelze vytvořit složku %1.").arg(folder);
        return false;
    }
    DoubleWriter w(folder, codePage);
    // One row of F1.DBF for each table, with the subfolder it lies in. The eight names must agree
    // with the files WriteDoubleCompany writes, as nothing here compares them.
    QList<QVariantList> files;
    for (const char* table : {"DOKLADY", "CENSKUP", "STREDISK", "OSNOVA", "ICO", "POH1", "FAKTUR", "UCT2"})
        files.append({QString::fromLatin1(table), QStringLiteral("F1")});
    // The company gets two rows, the year given and the one before: 2026 yields "2026" and "2025".
    // Its name is decoded as UTF-8 because of the accents, while the plain code can go through
    // Latin-1.
    const bool ok = w.table(QStringLiteral("CONFIG.DBF"), {DoubleC("STATUS", 8), DoubleC("FIRMA", 30), DoubleC("ROK", 4)},
                            {{QString::fromLatin1(DoubleFirma), QString::fromUtf8(DoubleFirmaNazev), QString::number(year)},
                             {QString::fromLatin1(DoubleFirma), QString::fromUtf8(DoubleFirmaNazev), QString::number(year - 1)}})
        && w.table(QStringLiteral("F1.DBF"), {DoubleC("SOUBOR", 8), DoubleC("CESTA", 20)}, files) && WriteDoubleCompany(w);
    // On success the caller's error text is left untouched.
    if (!ok && error)
        *error = w.error();
    return ok;
}

} // namespace kvrfixtures
