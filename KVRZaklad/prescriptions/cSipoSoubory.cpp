/*
 * Turns one month's prescriptions into a fixed-width SIPO file and its covering slip for the Post,
 * either as a master file of the month's amounts or as a change file against the last report. The
 * table SIPOZmenovySoubor is the shared state: it holds what the Post was last told, and each
 * change run is computed from it. Vytvorit picks the period, sums the amounts, refuses what the
 * layout can't carry and asks the clerk about differences; only then does it open a transaction
 * and move the table. Both files are swapped in just before the database commit, and a failure
 * there puts them back.
 */
#include "KVRZaklad/prescriptions/cSipoSoubory.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/CzechCount.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString kSipoSource = QStringLiteral("cSipoSoubory.");

using SipoRadky = QList<cSipoSoubory::Radek>;

// Pads on the right and, through the last argument, also cuts: "abc" at width 2 becomes "ab". A
// field therefore can't push the ones behind it out of position.
QString SipoLeft(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// Pads on the left, but a value that is too long still loses its end, not its beginning: "1234567"
// at width 6 becomes "123456". A cut number would be a different number, which is why
// SipoCheckFits tests the widths beforehand.
QString SipoRight(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '), true);
}

// Two decimals and a decimal point whatever the regional settings; halves away from zero.
QString SipoCastkaText(vb::Currency amount)
{
    // The raw value counts ten-thousandths, so dividing by 100 gives hundredths. The 50 is added
    // away from zero because integer division truncates: 1.2350 is raw 12350, then 12400 / 100 =
    // 124, printed "1.24"; -1.2350 gives "-1.24".
    const qint64 raw = amount.raw();
    const qint64 cents = (raw < 0 ? raw - 50 : raw + 50) / 100;
    // The sign is taken off and printed separately, because whole / 100 would lose it for small
    // amounts: -50 hundredths has a whole part of 0 and must still read "-0.50". An amount that
    // rounds to zero, such as -0.0040, gets no sign.
    const qint64 whole = (cents < 0 ? -cents : cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 100) + u'.'
           + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
}

// Keeps Null apart from zero. A missing previous amount marks a payment the Post has not been told
// of, while 0 is an amount like another; Castka prints the first as blanks and the second as 0.00.
std::optional<vb::Currency> SipoAmount(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return vb::CCur(value);
}

// Ends the run by throwing and adds the sentence that no SIPO files were created. It therefore
// belongs only in steps that come before SipoWriteBoth puts a file in place.
[[noreturn]] void SipoRefuse(const QString& why)
{
    throw vb::VbError(vb::err::InvalidProcedureCall, why + QStringLiteral(" Soubory SIPO nebyly vytvořeny."));
}

// Returns the first column of the first row. No row and a Null value both come back as a null
// QVariant, so callers go through vb::Nz or isNullOrEmpty; a query that could not be run throws
// instead.
QVariant SipoScalar(jet::Database& database, const QString& sql, const QVariantList& parameters = {})
{
    auto rows = database.query(sql, jet::Dialect::Ado, parameters);
    EntityCheck::Require(rows != nullptr, database.lastError());
    const QVariant value = rows->next() ? rows->value(0) : QVariant();
    EntityCheck::RequireRead(*rows);
    return value;
}

// The period the clerk chose, or the latest one prescribed.
QString SipoPeriod(jet::Database& database, const QString& wanted)
{
    if (!wanted.isEmpty()) {
        const QVariant count = SipoScalar(database, QStringLiteral("SELECT Count(*) FROM Predpisy WHERE TypPredpisu = 1 AND Obdobi = ?;"),
                                          {wanted});
        if (vb::CLng(vb::Nz(count, 0)) == 0)
            SipoRefuse(QStringLiteral("Archiv neobsahuje žádné měsíční předpisy za období %1.").arg(reports::ReportFormat::periodText(wanted)));
        return wanted;
    }
    // Periods are YYYYMM, so the greatest value is also the latest month: 202401 follows 202312.
    // With no monthly prescription Max gives Null, which becomes an empty string and is refused
    // below.
    const QString obdobi =
        vb::CStr(vb::Nz(SipoScalar(database, QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1;")), QString()));
    if (obdobi.isEmpty())
        SipoRefuse(QStringLiteral("Archiv neobsahuje žádné měsíční předpisy."));
    return obdobi;
}

QString SipoMoney(const std::optional<vb::Currency>& amount)
{
    // The currency stays on the line of its amount.
    return amount.value_or(vb::Currency()).toLocalString(2, true) + QStringLiteral("\u00A0Kč");
}

// Identity of a collection, used to match the month's amounts with the work table. The line break
// keeps the two parts apart: without it "12" + "3" and "1" + "23" would give the same key.
QString SipoKey(const cSipoSoubory::Radek& radek)
{
    return radek.SpojCislo + u'\n' + radek.KodPopl;
}

// The name of a person from TypPoplatnika, Prijmeni, Jmeno, ObchJmeno at `first` of the row.
QString SipoName(jet::Statement& rows, int first)
{
    if (rows.value(first).toInt() == 1)
        return (vb::CStr(vb::Nz(rows.value(first + 1), QString())) + u' ' + vb::CStr(vb::Nz(rows.value(first + 2), QString()))).trimmed();
    return vb::CStr(vb::Nz(rows.value(first + 3), QString()));
}

// Per SIPO number, the persons whose monthly prescriptions of the period carry a SIPO item:
// those the file sums on its lines.
QMap<QString, QStringList> SipoHolders(jet::Database& database, const QString& obdobi)
{
    auto rows = database.query(
        QStringLiteral("SELECT DISTINCT Najemnici.SIPO, Najemnici.TypPoplatnika, Najemnici.Prijmeni, Najemnici.Jmeno, "
                       "Najemnici.ObchJmeno FROM (Predpisy INNER JOIN PredpisyPolozky ON PredpisyPolozky.Predpis = Predpisy.ID) "
                       "INNER JOIN Najemnici ON Najemnici.ID = Predpisy.Najemnik WHERE Predpisy.Obdobi = ? AND "
                       "Predpisy.TypPredpisu = 1 AND Najemnici.SIPO <> '' AND PredpisyPolozky.KodSIPO <> '' "
                       "ORDER BY Najemnici.SIPO, Najemnici.Prijmeni, Najemnici.Jmeno, Najemnici.ObchJmeno;"),
        jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, database.lastError());
    QMap<QString, QStringList> holders;
    while (rows->next()) {
        // operator[] creates the list on the first row of a number. Persons with an identical
        // displayed name are listed once, even when they differ in a column the name does not
        // show.
        QStringList& names = holders[vb::CStr(rows->value(0))];
        const QString name = SipoName(*rows, 1);
        if (!names.contains(name))
            names << name;
    }
    EntityCheck::RequireRead(*rows);
    return holders;
}

// The amounts of the period per payer and code, in the order of the files.
SipoRadky SipoSelection(jet::Database& database, const QString& obdobi)
{
    auto rows = database.query(
        QStringLiteral("SELECT Najemnici.SIPO, PredpisyPolozky.KodSIPO, Sum(PredpisyPolozky.Castka) AS Predpis "
                       "FROM (Predpisy INNER JOIN PredpisyPolozky ON PredpisyPolozky.Predpis = Predpisy.ID) "
                       "INNER JOIN Najemnici ON Najemnici.ID = Predpisy.Najemnik "
                       "WHERE Predpisy.Obdobi = ? AND Predpisy.TypPredpisu = 1 AND Najemnici.SIPO <> '' "
                       "AND PredpisyPolozky.KodSIPO <> '' "
                       "GROUP BY Najemnici.SIPO, PredpisyPolozky.KodSIPO "
                       "ORDER BY Najemnici.SIPO, PredpisyPolozky.KodSIPO;"),
        jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, database.lastError());
    const QMap<QString, QStringList> holders = SipoHolders(database, obdobi);
    SipoRadky selected;
    while (rows->next()) {
        // A number of blanks is no number: the payer does not pay through SIPO.
        if (vb::CStr(rows->value(0)).trimmed().isEmpty())
            continue;
        // An item without an amount collects nothing: the clerk is told 0,00 and the Post reads 0.00.
        const QString spojCislo = vb::CStr(rows->value(0));
        selected.append({spojCislo, QString(), vb::CStr(rows->value(1)), SipoAmount(rows->value(2)).value_or(vb::Currency()), {},
                         holders.value(spojCislo).join(QStringLiteral(", "))});
    }
    EntityCheck::RequireRead(*rows);
    return selected;
}

// Those who carry the number now, for a number no prescription of the period names.
QString SipoCurrentHolders(jet::Database& database, const QString& spojCislo)
{
    auto rows = database.query(QStringLiteral("SELECT TypPoplatnika, Prijmeni, Jmeno, ObchJmeno FROM Najemnici WHERE SIPO = ? "
                                              "ORDER BY Prijmeni, Jmeno, ObchJmeno;"),
                               jet::Dialect::Ado, {spojCislo});
    QStringList names;
    while (rows && rows->next())
        names << SipoName(*rows, 0);
    return names.join(QStringLiteral(", "));
}

QString SipoPayer(const QString& name, const QString& spojCislo)
{
    if (name.isEmpty())
        return QStringLiteral("Plátce se spojovacím číslem %1 (číslo dnes nemá žádná osoba)").arg(spojCislo);
    return QStringLiteral("Plátce %1 (spojovací číslo %2)").arg(name, spojCislo);
}

// A line's payer as the report or the period named him; for a line of neither, whoever
// carries the number now.
QString SipoPayer(jet::Database& database, const cSipoSoubory::Radek& radek)
{
    return SipoPayer(radek.Platce.isEmpty() ? SipoCurrentHolders(database, radek.SpojCislo) : radek.Platce, radek.SpojCislo);
}

// The Post reads every field by its position: a value of another form or width would be read
// as something else, so the run is refused before anything is written.
void SipoCheckFits(jet::Database& database, const cSipoSoubory::Vstup& vstup, const SipoRadky& selected)
{
    static const QRegularExpression spojCislo(QStringLiteral("^[0-9]{10}$"));
    static const QRegularExpression cisOrg(QStringLiteral("^[0-9]{1,6}$"));
    static const QRegularExpression kodOZ(QStringLiteral("^[0-9]{2}$"));
    static const QRegularExpression kodPopl(QStringLiteral("^[0-9]{3}$"));
    // Absolute paths are compared so that a relative and a full spelling of one file are
    // recognised as the same; otherwise the slip would replace the data file just written.
    if (QFileInfo(vstup.Soubor).absoluteFilePath() == QFileInfo(vstup.Pruvodka).absoluteFilePath())
        SipoRefuse(QStringLiteral("Výstupní soubor a průvodka nemohou být jeden soubor."));
    if (!cisOrg.match(vstup.CisOrg).hasMatch())
        SipoRefuse(QStringLiteral("Číslo organizace \"%1\" v nastavení SIPO (Možnosti) musí být číslo nejvýše o 6 číslicích.")
                       .arg(vstup.CisOrg));
    if (!kodOZ.match(vstup.KodOZ).hasMatch())
        SipoRefuse(QStringLiteral("Odštěpný závod \"%1\" v nastavení SIPO (Možnosti) musí být kód o dvou číslicích.").arg(vstup.KodOZ));
    const QString text = cSipoSoubory::ChybaTextu(vstup.TextDokladu);
    if (!text.isEmpty())
        SipoRefuse(text);
    // Stops at the first row that does not fit, so the clerk corrects one payer at a time. The
    // amount is measured as printed, point and sign included: 999999.99 has exactly 9 characters
    // and passes, 1000000.00 and -100000.00 have 10 and are refused.
    for (const auto& radek : selected) {
        QString why;
        if (!spojCislo.match(radek.SpojCislo).hasMatch())
            why = QStringLiteral("spojovací číslo nemá deset číslic");
        else if (!kodPopl.match(radek.KodPopl).hasMatch())
            why = QStringLiteral("kód SIPO \"%1\" není trojmístné číslo").arg(radek.KodPopl);
        else if (radek.Predpis && SipoCastkaText(*radek.Predpis).size() > 9)
            why = QStringLiteral("částka %1 pro kód SIPO %2 se nevejde do 9 znaků")
                      .arg(SipoCastkaText(*radek.Predpis), radek.KodPopl);
        if (!why.isEmpty())
            SipoRefuse(QStringLiteral("%1: %2.").arg(SipoPayer(database, radek), why));
    }
}

// One line of the file, never of another length than the layout's.
QByteArray SipoLine(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobi, int indZmeny,
                    const cSipoSoubory::Radek& radek)
{
    QByteArray line = cSipoSoubory::Zaznam(vstup, obdobi, indZmeny, radek);
    // 70 characters of layout plus CR and LF make 72 bytes, one byte per character in
    // windows-1250. Lines are built before either file is opened, so a refusal here leaves the
    // targets as they were.
    if (line.size() != 72)
        SipoRefuse(QStringLiteral("%1, kód SIPO %2: řádek souboru by neměl předepsaných 70 znaků.")
                       .arg(SipoPayer(database, radek), radek.KodPopl));
    return line;
}

// The last report is of one organisation: a change file under another number would mix two.
void SipoCheckOrganisation(jet::Database& database, const cSipoSoubory::Vstup& vstup)
{
    // Any number other than the configured one is enough, and Min picks one to show in the
    // message. An empty table gives Null and passes. Only change runs need this check, since a
    // master run empties the table first.
    const QVariant jine =
        SipoScalar(database, QStringLiteral("SELECT Min(CisOrg) FROM SIPOZmenovySoubor WHERE CisOrg <> ?;"), {vstup.CisOrg});
    if (vb::isNullOrEmpty(jine))
        return;
    SipoRefuse(QStringLiteral("Poslední hlášení poště je vedeno pod číslem organizace %1, v nastavení je nyní číslo %2. "
                              "Změnový soubor by nesl obě čísla: vytvořte nejprve nový kmenový soubor, nebo poslední "
                              "hlášení převeďte na nové číslo volbou \"Přečíslování organizace\".")
                   .arg(vb::CStr(jine), vstup.CisOrg));
}

// The names the line sums, as long as their column.
QVariant SipoPlatce(const cSipoSoubory::Radek& radek)
{
    return radek.Platce.isEmpty() ? QVariant() : QVariant(radek.Platce.left(255));
}

// Predpis_Old is named: the column defaults to 0, and a new row has no previous amount.
void SipoInsert(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobiSouboru, int indZmeny,
                const cSipoSoubory::Radek& radek)
{
    EntityCheck::Require(
        database.execute(QStringLiteral("INSERT INTO SIPOZmenovySoubor (RowGUID, KodOZ, Obdobi, IndZmeny, SpojCislo, CisOrg, "
                                        "KodPopl, Predpis, Predpis_Old, Text_Org, [Update], Platce) VALUES (?, ?, ?, ?, ?, ?, ?, ?, Null, ?, True, ?);"),
                         {NewGuidString(), vstup.KodOZ.left(2), obdobiSouboru, indZmeny, radek.SpojCislo, vstup.CisOrg,
                          radek.KodPopl, QVariant::fromValue(radek.Predpis.value_or(vb::Currency())),
                          vstup.TextDokladu.left(18), SipoPlatce(radek)},
                         jet::Dialect::Ado),
        database.lastError());
}

void SipoExecute(jet::Database& database, const QString& sql, const QVariantList& parameters = {})
{
    EntityCheck::Require(database.execute(sql, parameters, jet::Dialect::Ado), database.lastError());
}

// The work table in the order of the file; with collected only, the rows still collected.
SipoRadky SipoWorkTable(jet::Database& database, bool collected = false)
{
    auto rows = database.query(QStringLiteral("SELECT SpojCislo, CisOrg, KodPopl, Predpis, Predpis_Old, Platce FROM SIPOZmenovySoubor%1 "
                                              "ORDER BY SpojCislo, KodPopl, ID;")
                                   .arg(collected ? QStringLiteral(" WHERE [Update] = True") : QString()),
                               jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, database.lastError());
    SipoRadky radky;
    while (rows->next())
        radky.append({vb::CStr(vb::Nz(rows->value(0), QString())), vb::CStr(vb::Nz(rows->value(1), QString())),
                      vb::CStr(vb::Nz(rows->value(2), QString())), SipoAmount(rows->value(3)), SipoAmount(rows->value(4)),
                      vb::CStr(vb::Nz(rows->value(5), QString()))});
    EntityCheck::RequireRead(*rows);
    return radky;
}

// The change run's move of the work table: the ended rows of the last report go, the rest
// become ended rows, and each row the period still prescribes is revived or added.
void SipoMoveWorkTable(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobiSouboru,
                       const SipoRadky& selected)
{
    // Must come before the update below, which sets [Update] to False on all remaining rows; in
    // the other order this delete would empty the table. The rows removed were already reported as
    // ended, so they must not be reported again.
    SipoExecute(database, QStringLiteral("DELETE FROM SIPOZmenovySoubor WHERE [Update] = False;"));
    SipoExecute(database,
                QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis_Old = Predpis, Predpis = 0, [Update] = False, "
                               "IndZmeny = 2, Obdobi = ?;"),
                {obdobiSouboru});
    // Built after the two statements above, so it holds just the rows that survived. Should a key
    // occur twice, the row with the lowest ID is the one revived and the others stay ended at 0.
    QHash<QString, int> ids;   // "SpojCislo\nKodPopl" -> the first row
    {
        auto rows = database.query(QStringLiteral("SELECT ID, SpojCislo, KodPopl FROM SIPOZmenovySoubor ORDER BY SpojCislo, "
                                                  "KodPopl, ID;"),
                                   jet::Dialect::Ado);
        EntityCheck::Require(rows != nullptr, database.lastError());
        while (rows->next()) {
            const QString key = SipoKey({vb::CStr(vb::Nz(rows->value(1), QString())), QString(),
                                         vb::CStr(vb::Nz(rows->value(2), QString())), {}, {}, {}});
            if (!ids.contains(key))
                ids.insert(key, rows->value(0).toInt());
        }
        EntityCheck::RequireRead(*rows);
    }
    for (const auto& radek : selected) {
        const auto found = ids.constFind(SipoKey(radek));
        // A revived row keeps the Predpis_Old set above, which is what the Post compares with. A
        // payment whose amount did not change is written too, with both amounts equal.
        if (found != ids.constEnd())
            SipoExecute(database, QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis = ?, [Update] = True, Platce = ? WHERE ID = ?;"),
                        {QVariant::fromValue(radek.Predpis.value_or(vb::Currency())), SipoPlatce(radek), *found});
        else
            SipoInsert(database, vstup, obdobiSouboru, 2, radek);
    }
}

// A file written beside its target, put in place only when every file of the run is complete;
// a failure after that puts the previous content back.
class SipoFile {
public:
    SipoFile(const QString& path, const QByteArray& bytes) : m_Path(path), m_Save(path)
    {
        // The flush brings out a write error such as a full disk now, while no target has been
        // touched. An exception from here leaves the constructor, and the temporary file goes with
        // the member.
        if (!m_Save.open(QIODevice::WriteOnly) || m_Save.write(bytes) != bytes.size() || !m_Save.flush())
            Fail();
        // The old content has to be read before Commit replaces the file; it is held in memory
        // until the run ends.
        QFile previous(path);
        if (previous.exists() && previous.open(QIODevice::ReadOnly))
            m_Previous = previous.readAll();
    }
    void Commit()
    {
        if (!m_Save.commit())
            Fail();
        m_Committed = true;
    }
    // Does nothing for a file that was not committed, so SipoWriteBoth may call it on both objects
    // without knowing which step failed. Its own failures are not reported, which lets the
    // original exception reach the caller.
    void Restore()
    {
        if (!m_Committed)
            return;
        if (!m_Previous) {
            QFile::remove(m_Path);
            return;
        }
        QSaveFile back(m_Path);
        if (back.open(QIODevice::WriteOnly) && back.write(*m_Previous) == m_Previous->size())
            back.commit();
    }

private:
    [[noreturn]] void Fail() const
    {
        throw vb::VbError(75, QStringLiteral("Soubor %1 nelze zapsat.").arg(m_Path));
    }

    QString m_Path;
    QSaveFile m_Save;
    std::optional<QByteArray> m_Previous;
    bool m_Committed = false;
};

void SipoWriteBoth(const cSipoSoubory::Vstup& vstup, const QByteArray& data, const QByteArray& pruvodka,
                   EntityTransaction& transaction, const std::shared_ptr<cConnection>& connection)
{
    // Both objects are built before either is committed: if the slip can't be written, the data
    // file has not been replaced yet.
    SipoFile dataFile(vstup.Soubor, data);
    SipoFile pruvodkaFile(vstup.Pruvodka, pruvodka);
    try {
        dataFile.Commit();
        pruvodkaFile.Commit();
        // The database comes last because a replaced file can be put back from memory, while a
        // committed transaction can't be undone. A refused commit throws, and the handler restores
        // both files before passing the error on.
        EntityCheck::Require(transaction.Commit(), connection->CallError());
    } catch (...) {
        dataFile.Restore();
        pruvodkaFile.Restore();
        throw;
    }
}

// The last report to the Post as the work table holds it.
struct SipoReport {
    QString Obdobi;   // YYYYMM, empty without a report
    int IndZmeny = 0;   // 1 a master file, 2 a change file
    QString Stav;   // what a report written in between would change
};

// Reads the table in one aggregate row, which exists even when the table is empty; the period is
// then empty and IndZmeny 0. A run stamps all rows with the same period and indicator, so Max
// merely picks that common value.
SipoReport SipoLastReport(jet::Database& database)
{
    auto rows = database.query(QStringLiteral("SELECT Max(Obdobi), Max(IndZmeny), Count(*), Max(ID), Sum(Predpis), "
                                              "Sum(Nz(Predpis_Old, 0)), Sum(IIf([Update], 1, 0)), Min(CisOrg) FROM SIPOZmenovySoubor;"),
                               jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr && rows->next(), database.lastError());
    SipoReport report;
    const QString obdobi = vb::CStr(vb::Nz(rows->value(0), QString()));
    // The table keeps the period as in the file, month first: "032024" becomes "202403". Year
    // first is needed for comparing months as numbers, where 202312 is less than 202401 although
    // 122023 is greater than 012024.
    if (obdobi.size() == 6)
        report.Obdobi = obdobi.mid(2) + obdobi.left(2);
    report.IndZmeny = vb::CLng(vb::Nz(rows->value(1), 0));
    QStringList stav;
    // Joins the row count, highest ID, sums, number of collected rows and lowest organisation
    // number into one text. Vytvorit compares it before and after the clerk's answer to see
    // whether the table has changed meanwhile.
    for (int column = 2; column < 8; ++column)
        stav << vb::CStr(vb::Nz(rows->value(column), QString()));
    report.Stav = stav.join(u'|');
    EntityCheck::RequireRead(*rows);
    return report;
}

// A change file of the period the last change file reported is that file made again, against
// the report it was first made against.
bool SipoAgain(const SipoReport& last, const QString& obdobi, bool kmen)
{
    return !kmen && last.IndZmeny == 2 && last.Obdobi == obdobi;
}

// What the Post collects by the report the run compares against: the last one, or for a change
// file made again the one before it (a row's previous amount; a row without one was new).
SipoRadky SipoBaseline(jet::Database& database, bool again)
{
    if (!again)
        return SipoWorkTable(database, true);
    SipoRadky radky;
    // All rows are taken here, the ended ones too: they were still collected in the earlier report
    // and carry that amount in Predpis_Old.
    for (auto radek : SipoWorkTable(database)) {
        if (!radek.PredpisOld)
            continue;
        radek.Predpis = radek.PredpisOld;
        radek.PredpisOld.reset();
        radky << radek;
    }
    return radky;
}

// The work table back at the report the change file was first made against.
void SipoRestoreBaseline(jet::Database& database)
{
    SipoExecute(database, QStringLiteral("DELETE FROM SIPOZmenovySoubor WHERE Predpis_Old Is Null;"));
    SipoExecute(database, QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis = Predpis_Old, [Update] = True;"));
}

// The collections of the baseline that the period does not prescribe.
QStringList SipoEnded(jet::Database& database, const SipoRadky& selected, const SipoRadky& baseline)
{
    QSet<QString> prescribed;
    for (const auto& radek : selected)
        prescribed.insert(SipoKey(radek));
    QStringList ended;
    for (const auto& radek : baseline) {
        if (!prescribed.contains(SipoKey(radek)))
            ended << QStringLiteral("%1, kód %2, %3").arg(SipoPayer(database, radek), radek.KodPopl, SipoMoney(radek.Predpis));
    }
    return ended;
}

// A unit prescribed twice in the month would have its payer's amounts doubled.
void SipoCheckUnits(jet::Database& database, const QString& obdobi)
{
    auto rows = database.query(
        QStringLiteral("SELECT Predpisy.Pasport, u.Caption, d.Caption, Count(*) FROM ((Predpisy LEFT JOIN Pasporty AS u ON "
                       "u.ID = Predpisy.Pasport) LEFT JOIN Pasporty AS f ON f.ID = u.ParentID) LEFT JOIN Pasporty AS d ON "
                       "d.ID = f.ParentID WHERE Predpisy.Obdobi = ? AND Predpisy.TypPredpisu = 1 AND Predpisy.Najemnik IN "
                       "(SELECT ID FROM Najemnici WHERE Trim(SIPO) <> '') AND Predpisy.ID IN (SELECT Predpis FROM "
                       "PredpisyPolozky WHERE KodSIPO <> '') GROUP BY Predpisy.Pasport, u.Caption, d.Caption "
                       "HAVING Count(*) > 1 ORDER BY d.Caption, u.Caption, Predpisy.Pasport;"),
        jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, database.lastError());
    QStringList units;
    while (rows->next()) {
        // A unit's caption repeats from house to house: the house names it.
        const QString dum = vb::CStr(vb::Nz(rows->value(2), QString()));
        units << QStringLiteral("%1%2 (%3)").arg(vb::CStr(vb::Nz(rows->value(1), QString())),
                                                 dum.isEmpty() ? QString() : QStringLiteral(", ") + dum,
                                                 codepage::CzechCount(vb::CLng(rows->value(3)), QStringLiteral("předpis"),
                                                                      QStringLiteral("předpisy"), QStringLiteral("předpisů")));
    }
    EntityCheck::RequireRead(*rows);
    if (units.isEmpty())
        return;
    SipoRefuse(QStringLiteral("Za období %1 mají tyto jednotky víc než jeden měsíční předpis: %2. Pošta by jejich plátcům "
                              "vybírala platby vícekrát. Přebytečné předpisy odstraňte (v archivu je najde \"Vyhledej duplicitní "
                              "předpisy\") a soubor vytvořte znovu.")
                   .arg(reports::ReportFormat::periodText(obdobi), units.join(QStringLiteral(", "))));
}

// Every way the file would tell the Post otherwise than a whole month's collection beyond what
// the prescriptions changed; a file of no line is refused.
QStringList SipoDifferences(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobi, bool kmen,
                            const SipoReport& last, const SipoRadky& selected)
{
    const QString period = reports::ReportFormat::periodText(obdobi);
    const bool again = SipoAgain(last, obdobi, kmen);
    const SipoRadky baseline = SipoBaseline(database, again);
    // A change file may have no prescribed payment at all and still be useful, since it then
    // reports the whole baseline as ended. It is refused only when there is nothing to end either;
    // a master file needs at least one payment.
    if (selected.isEmpty() && (kmen || baseline.isEmpty()))
        SipoRefuse(QStringLiteral("Za období %1 nemá žádný plátce se spojovacím číslem předepsanou platbu s kódem SIPO: "
                                  "soubor by byl prázdný.")
                       .arg(period));
    QStringList differences;
    const QStringList ended = SipoEnded(database, selected, baseline);
    if (!ended.isEmpty())
        differences << QStringLiteral("Za období %1 nejsou předepsány tyto platby, které pošta podle posledního hlášení vybírá (%2):\r\n")
                               .arg(period, QString::number(ended.size()))
                           + cSipoSoubory::Vycet(ended)
                           + (kmen ? QStringLiteral("\r\nKmenový soubor je poště neuvede a pošta je přestane vybírat.")
                                   : QStringLiteral("\r\nZměnový soubor je poště oznámí jako ukončené."));
    // An empty last period means there is no report to be older than, so the first run never
    // raises this point.
    if (!last.Obdobi.isEmpty() && obdobi.toInt() < last.Obdobi.toInt())
        differences << QStringLiteral("Poslední hlášení poště je za období %1, období %2 je starší: pošta by vybírala částky "
                                      "staršího měsíce.")
                           .arg(reports::ReportFormat::periodText(last.Obdobi), period);
    if (again)
        differences << QStringLiteral("Změnový soubor za období %1 už byl vytvořen. Vytvoří se znovu proti hlášení, proti kterému "
                                      "byl vytvořen poprvé, a nahradí ho: poště patří jen jeden z nich.")
                           .arg(period);
    QStringList existing;
    for (const QString& path : {vstup.Soubor, vstup.Pruvodka}) {
        if (QFileInfo::exists(path))
            existing << QDir::toNativeSeparators(path);
    }
    if (existing.size() == 1)
        differences << QStringLiteral("Soubor %1 už existuje a bude nahrazen.").arg(existing.front());
    else if (existing.size() == 2)
        differences << QStringLiteral("Soubory %1 a %2 už existují a budou nahrazeny.").arg(existing.front(), existing.back());
    return differences;
}

// With no differences the run goes on without a question. Any answer other than Yes counts as a
// refusal.
bool SipoConfirm(const QString& obdobi, bool kmen, const QStringList& differences)
{
    if (differences.isEmpty())
        return true;
    const QString text = QStringLiteral("Soubor SIPO za období %1:\r\n\r\n").arg(reports::ReportFormat::periodText(obdobi))
                         + differences.join(QStringLiteral("\r\n\r\n"))
                         + (kmen ? QStringLiteral("\r\n\r\nVytvořit kmenový soubor ?") : QStringLiteral("\r\n\r\nVytvořit změnový soubor ?"));
    return prompt::msgBox(text, prompt::Buttons::YesNo, prompt::Icon::Question,
                          kmen ? QStringLiteral("Kmenový soubor SIPO") : QStringLiteral("Změnový soubor SIPO"), 2)
           == prompt::Answer::Yes;
}

} // namespace

cSipoSoubory::cSipoSoubory(std::shared_ptr<cConnection> connection) : m_Connection(std::move(connection)) { }

// Builds the default target. Folder "Sipo\Out", program folder "C:/App", prefix "X" and number
// "123456" give "C:/App/Sipo/Out/X123456.TXT"; an empty folder means the program folder. A number
// with any other character gives an empty path, which the caller has to handle.
QString cSipoSoubory::VychoziCesta(const QString& folder, const QString& programFolder, const QString& prefix,
                                   const QString& cisOrg)
{
    // Only letters and digits: a data property must not steer where files are replaced.
    static const QRegularExpression safe(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!safe.match(cisOrg).hasMatch())
        return QString();
    QString base = folder;
    // Slashes are unified first so that the test for a trailing separator further down works for
    // either spelling.
    base.replace(u'\\', u'/');
    if (base.isEmpty())
        base = programFolder;
    else if (QDir::isRelativePath(base))   // a folder named from the program folder
        base = programFolder + u'/' + base;
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + prefix + cisOrg + QStringLiteral(".TXT");
}

// No amount gives nine blanks and zero gives "0.00" set to the right, so the two remain
// distinguishable in the file. Longer amounts would be cut here.
QString cSipoSoubory::Castka(const std::optional<vb::Currency>& amount)
{
    return SipoRight(amount ? SipoCastkaText(*amount) : QString(), 9);
}

// Turns YYYYMM into MMYYYY: "202403" becomes "032024". Text of another length passes through
// unchanged, and the callers pad or cut it to 6.
QString cSipoSoubory::ObdobiSouboru(const QString& obdobi)
{
    return obdobi.size() == 6 ? obdobi.mid(4, 2) + obdobi.left(4) : obdobi;
}

// The widths are 2, 6, 1, 10, 6, 6 blanks, 3, 9, 9 and 18, together 70, then CR LF. Changing one
// moves the fields behind it and also affects the 72 in SipoLine and in Vytvorit. The previous
// amount is blank in a master file, and in a change file for a payment that is new.
QByteArray cSipoSoubory::Zaznam(const Vstup& vstup, const QString& obdobi, int indZmeny, const Radek& radek)
{
    const QString line = SipoLeft(vstup.KodOZ, 2) + SipoLeft(ObdobiSouboru(obdobi), 6) + QString::number(indZmeny)
                         + SipoRight(radek.SpojCislo, 10) + SipoRight(radek.CisOrg, 6) + QString(6, u' ')
                         + SipoRight(radek.KodPopl, 3) + Castka(radek.Predpis)
                         + (indZmeny == 1 ? QString(9, u' ') : Castka(radek.PredpisOld)) + SipoLeft(vstup.TextDokladu, 18)
                         + QStringLiteral("\r\n");
    return codepage::CodePage::windows1250().fromUnicode(line);
}

// One line of 6 + 6 + 8 + 8 characters and CR LF: organisation, period, number of lines and the
// day. The count must equal the lines of the data file, ended payments included.
QByteArray cSipoSoubory::Pruvodka(const Vstup& vstup, const QString& obdobi, int pocet)
{
    const QString line = SipoRight(vstup.CisOrg, 6) + SipoLeft(ObdobiSouboru(obdobi), 6)
                         + SipoRight(QString::number(pocet), 8) + vstup.Dnes.toString(QStringLiteral("ddMMyyyy"))
                         + QStringLiteral("\r\n");
    return codepage::CodePage::windows1250().fromUnicode(line);
}

std::optional<QString> cSipoSoubory::VytvoritCelyKmen(const Vstup& vstup) const
{
    return Vytvorit(vstup, true);
}

std::optional<QString> cSipoSoubory::VytvoritZmenovySoubor(const Vstup& vstup) const
{
    return Vytvorit(vstup, false);
}

// Shared by both kinds of file. Returns the period used, which the caller needs when it left the
// choice open. A declined question gives nullopt, the same value that is handed to Trap as its
// fallback.
std::optional<QString> cSipoSoubory::Vytvorit(const Vstup& vstup, bool kmen) const
{
    const QString where = kSipoSource + (kmen ? QStringLiteral("VytvoritCelyKmen") : QStringLiteral("VytvoritZmenovySoubor"));
    return modMain::Trap(where, std::optional<QString>(), [&]() -> std::optional<QString> {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString obdobi = SipoPeriod(database, vstup.Obdobi);
        SipoRadky selected = SipoSelection(database, obdobi);
        SipoCheckFits(database, vstup, selected);
        if (!kmen)
            SipoCheckOrganisation(database, vstup);
        // Read before the question so that the clerk judges a known state. The transaction opens
        // only after the answer, so it is not held while the prompt waits, and the state is then
        // read once more inside it.
        const SipoReport last = SipoLastReport(database);
        const bool again = SipoAgain(last, obdobi, kmen);
        SipoCheckUnits(database, obdobi);
        if (!SipoConfirm(obdobi, kmen, SipoDifferences(database, vstup, obdobi, kmen, last, selected)))
            return std::nullopt;
        EntityTransaction transaction(m_Connection);
        // What was judged is what is moved: another station's report in between is not overwritten.
        if (SipoLastReport(database).Stav != last.Stav)
            SipoRefuse(QStringLiteral("Poslední hlášení poště mezitím změnila jiná stanice. Vytvořte soubor znovu."));
        SipoRadky radky;
        if (kmen) {
            SipoExecute(database, QStringLiteral("DELETE FROM SIPOZmenovySoubor;"));
            for (auto& radek : selected) {
                // The selection comes without an organisation number, and the line takes it from
                // the row, so it has to be filled in before the rows become `radky`.
                radek.CisOrg = vstup.CisOrg;
                SipoInsert(database, vstup, ObdobiSouboru(obdobi), 1, radek);
            }
            radky = selected;
        } else {
            if (again)
                SipoRestoreBaseline(database);
            SipoMoveWorkTable(database, vstup, ObdobiSouboru(obdobi), selected);
            // The lines are read back from the table and not taken from `selected`, which knows
            // neither the previous amounts nor the payments that ended.
            radky = SipoWorkTable(database);
        }
        QByteArray data;
        data.reserve(radky.size() * 72);
        for (const auto& radek : radky)
            data += SipoLine(database, vstup, obdobi, kmen ? 1 : 2, radek);
        SipoWriteBoth(vstup, data, Pruvodka(vstup, obdobi, int(radky.size())), transaction, m_Connection);
        return std::optional<QString>(obdobi);
    });
}

// Offers the periods newest first. Only six-character values are listed, the form that
// ObdobiSouboru can turn round for the file.
QStringList cSipoSoubory::ObdobiPredpisu() const
{
    return modMain::Trap(kSipoSource + QStringLiteral("ObdobiPredpisu"), QStringList(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        auto rows = database.query(QStringLiteral("SELECT DISTINCT Obdobi FROM Predpisy WHERE TypPredpisu = 1 AND Len(Obdobi) = 6 "
                                                  "ORDER BY Obdobi DESC;"),
                                   jet::Dialect::Ado);
        EntityCheck::Require(rows != nullptr, database.lastError());
        QStringList obdobi;
        while (rows->next())
            obdobi << vb::CStr(rows->value(0));
        EntityCheck::RequireRead(*rows);
        return obdobi;
    });
}

// Lists what a change file for the period would report as ended, without writing anything. It
// passes false for kmen, so when that change file already exists the comparison is with the report
// before it, as in a repeated run.
std::optional<QStringList> cSipoSoubory::Konci(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Konci"), std::optional<QStringList>(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString obdobi = SipoPeriod(database, vstup.Obdobi);
        return std::optional<QStringList>(
            SipoEnded(database, SipoSelection(database, obdobi), SipoBaseline(database, SipoAgain(SipoLastReport(database), obdobi, false))));
    });
}

// Collects notes about lines that can be written but won't lead to an ordinary collection. An
// amount of zero, or none, is read as an end of collection and a negative one is not collected;
// positive amounts are skipped.
QStringList cSipoSoubory::Upozorneni(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Upozorneni"), QStringList(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString obdobi = SipoPeriod(database, vstup.Obdobi);
        QStringList notes;
        for (const auto& radek : SipoSelection(database, obdobi)) {
            const vb::Currency amount = radek.Predpis.value_or(vb::Currency());
            if (amount > vb::Currency())
                continue;
            notes << QStringLiteral("%1, kód %2: částka %3 – %4.")
                         .arg(SipoPayer(database, radek), radek.KodPopl, SipoMoney(radek.Predpis),
                              amount < vb::Currency() ? QStringLiteral("pošta zápornou částku nevybírá")
                                                      : QStringLiteral("pošta ji čte jako ukončení inkasa"));
        }
        // A second pass over the persons: where several share a number, the Post sees one payer,
        // and the clerk could not tell from the file whose payments a line contains.
        const QMap<QString, QStringList> holders = SipoHolders(database, obdobi);
        for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
            if (it.value().size() > 1)
                notes << QStringLiteral("Spojovací číslo %1 nesou osoby %2: jejich platby jsou v souboru sečteny na jeden řádek.")
                             .arg(it.key(), it.value().join(QStringLiteral(", ")));
        }
        return notes;
    });
}

// Keeps long lists short enough for a message. With 15 entries it shows the first 12 and a closing
// line for the remaining 3; with 12 or fewer nothing is added.
QString cSipoSoubory::Vycet(const QStringList& lines)
{
    constexpr int kShown = 12;
    QString text = lines.mid(0, kShown).join(QStringLiteral("\r\n"));
    if (lines.size() > kShown)
        text += QStringLiteral("\r\n… a %1.").arg(codepage::CzechCount(lines.size() - kShown, QStringLiteral("další"),
                                                                        QStringLiteral("další"), QStringLiteral("dalších")));
    return text;
}

// Rewrites the organisation number in the last report so that SipoCheckOrganisation accepts a
// change file under the new one. Returns the number of rows found under the old number; amounts
// and [Update] marks stay as they were.
std::optional<int> cSipoSoubory::Precislovat(const QString& stareCislo, const QString& noveCislo) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Precislovat"), std::optional<int>(), [&] {
        static const QRegularExpression cisOrg(QStringLiteral("^[0-9]{1,6}$"));
        for (const QString& cislo : {stareCislo, noveCislo}) {
            if (!cisOrg.match(cislo).hasMatch())
                throw vb::VbError(vb::err::InvalidProcedureCall,
                                  QStringLiteral("Číslo organizace \"%1\" musí být číslo nejvýše o 6 číslicích.").arg(cislo));
        }
        // Compared as numbers, so "007" and "7" count as the same organisation and are refused.
        if (stareCislo.toInt() == noveCislo.toInt())
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("Staré a nové číslo organizace jsou stejné (%1): není co převádět. Nic nebylo změněno.")
                                  .arg(noveCislo));
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const int count = vb::CLng(vb::Nz(
            SipoScalar(database, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE CisOrg = ?;"), {stareCislo}), 0));
        if (count == 0)
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("V posledním hlášení poště není žádný řádek s číslem organizace %1. Nic nebylo změněno.")
                                  .arg(stareCislo));
        EntityTransaction transaction(m_Connection);
        // Org_Old keeps the number the row had before. Rows under any other number are not
        // touched, so a later change run can still be refused because of them.
        SipoExecute(database, QStringLiteral("UPDATE SIPOZmenovySoubor SET Org_Old = CisOrg, CisOrg = ? WHERE CisOrg = ?;"),
                    {noveCislo, stareCislo});
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return std::optional<int>(count);
    });
}

// Returns an empty string when the text can be written, otherwise the message for the first
// offending character. The whole text is checked, including what Zaznam cuts off after 18
// characters.
QString cSipoSoubory::ChybaTextu(const QString& text)
{
    const codepage::CodePage cp = codepage::CodePage::windows1250();
    // Whole code points are walked, so a character outside the basic plane is reported as one sign
    // and not as two halves. Control characters are refused even though the code page has them: a
    // line break in the text would split the record.
    for (const uint ch : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        if (ch < 0x20 || ch == 0x7F || !cp.canEncode(one))
            return QStringLiteral("Text dokladu SIPO obsahuje znak \"%1\", který soubor SIPO (kódování windows-1250) "
                                  "nemůže obsahovat. Opravte text dokladu.")
                .arg(ch < 0x20 || ch == 0x7F ? QStringLiteral("U+%1").arg(ch, 4, 16, QLatin1Char('0')).toUpper() : one);
    }
    return QString();
}
