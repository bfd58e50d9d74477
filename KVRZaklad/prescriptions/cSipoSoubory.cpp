#include "KVRZaklad/prescriptions/cSipoSoubory.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/codepage/CodePage.h"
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

QString SipoLeft(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString SipoRight(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '), true);
}

// Two decimals and a decimal point whatever the regional settings; halves away from zero.
QString SipoCastkaText(vb::Currency amount)
{
    const qint64 raw = amount.raw();
    const qint64 cents = (raw < 0 ? raw - 50 : raw + 50) / 100;
    const qint64 whole = (cents < 0 ? -cents : cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 100) + u'.'
           + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
}

std::optional<vb::Currency> SipoAmount(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return vb::CCur(value);
}

[[noreturn]] void SipoRefuse(const QString& why)
{
    throw vb::VbError(vb::err::InvalidProcedureCall, why + QStringLiteral(" Soubory SIPO nebyly vytvořeny."));
}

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

QString SipoKey(const cSipoSoubory::Radek& radek)
{
    return radek.SpojCislo + u'\n' + radek.KodPopl;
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
    SipoRadky selected;
    while (rows->next()) {
        // A number of blanks is no number: the payer does not pay through SIPO.
        if (vb::CStr(rows->value(0)).trimmed().isEmpty())
            continue;
        selected.append({vb::CStr(rows->value(0)), QString(), vb::CStr(rows->value(1)), SipoAmount(rows->value(2)), {}});
    }
    EntityCheck::RequireRead(*rows);
    return selected;
}

QString SipoPayerName(jet::Database& database, const QString& spojCislo)
{
    auto rows = database.query(QStringLiteral("SELECT TypPoplatnika, Prijmeni, Jmeno, ObchJmeno FROM Najemnici WHERE SIPO = ?;"),
                               jet::Dialect::Ado, {spojCislo});
    if (!rows || !rows->next())
        return QString();
    if (rows->value(0).toInt() == 1)
        return (vb::CStr(vb::Nz(rows->value(1), QString())) + u' ' + vb::CStr(vb::Nz(rows->value(2), QString()))).trimmed();
    return vb::CStr(vb::Nz(rows->value(3), QString()));
}

QString SipoPayer(jet::Database& database, const QString& spojCislo)
{
    return QStringLiteral("Plátce %1 (spojovací číslo %2)").arg(SipoPayerName(database, spojCislo), spojCislo);
}

// The Post reads every field by its position: a value of another form or width would be read
// as something else, so the run is refused before anything is written.
void SipoCheckFits(jet::Database& database, const cSipoSoubory::Vstup& vstup, const SipoRadky& selected)
{
    static const QRegularExpression spojCislo(QStringLiteral("^[0-9]{10}$"));
    static const QRegularExpression cisOrg(QStringLiteral("^[0-9]{1,6}$"));
    static const QRegularExpression kodOZ(QStringLiteral("^[0-9]{2}$"));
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
    for (const auto& radek : selected) {
        QString why;
        if (!spojCislo.match(radek.SpojCislo).hasMatch())
            why = QStringLiteral("spojovací číslo nemá deset číslic");
        else if (radek.KodPopl.size() > 3)
            why = QStringLiteral("kód SIPO %1 je delší než 3 znaky").arg(radek.KodPopl);
        else if (radek.Predpis && SipoCastkaText(*radek.Predpis).size() > 9)
            why = QStringLiteral("částka %1 pro kód SIPO %2 se nevejde do 9 znaků")
                      .arg(SipoCastkaText(*radek.Predpis), radek.KodPopl);
        if (!why.isEmpty())
            SipoRefuse(QStringLiteral("%1: %2.").arg(SipoPayer(database, radek.SpojCislo), why));
    }
}

// One line of the file, never of another length than the layout's.
QByteArray SipoLine(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobi, int indZmeny,
                    const cSipoSoubory::Radek& radek)
{
    QByteArray line = cSipoSoubory::Zaznam(vstup, obdobi, indZmeny, radek);
    if (line.size() != 72)
        SipoRefuse(QStringLiteral("%1, kód SIPO %2: řádek souboru by neměl předepsaných 70 znaků.")
                       .arg(SipoPayer(database, radek.SpojCislo), radek.KodPopl));
    return line;
}

// The last report is of one organisation: a change file under another number would mix two.
void SipoCheckOrganisation(jet::Database& database, const cSipoSoubory::Vstup& vstup)
{
    const QVariant jine =
        SipoScalar(database, QStringLiteral("SELECT Min(CisOrg) FROM SIPOZmenovySoubor WHERE CisOrg <> ?;"), {vstup.CisOrg});
    if (vb::isNullOrEmpty(jine))
        return;
    SipoRefuse(QStringLiteral("Poslední hlášení poště je vedeno pod číslem organizace %1, v nastavení je nyní číslo %2. "
                              "Změnový soubor by nesl obě čísla: vytvořte nejprve nový kmenový soubor, nebo poslední "
                              "hlášení převeďte na nové číslo volbou \"Přečíslování organizace\".")
                   .arg(vb::CStr(jine), vstup.CisOrg));
}

// Predpis_Old is named: the column defaults to 0, and a new row has no previous amount.
void SipoInsert(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobiSouboru, int indZmeny,
                const cSipoSoubory::Radek& radek)
{
    EntityCheck::Require(
        database.execute(QStringLiteral("INSERT INTO SIPOZmenovySoubor (RowGUID, KodOZ, Obdobi, IndZmeny, SpojCislo, CisOrg, "
                                        "KodPopl, Predpis, Predpis_Old, Text_Org, [Update]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, Null, ?, True);"),
                         {NewGuidString(), vstup.KodOZ.left(2), obdobiSouboru, indZmeny, radek.SpojCislo, vstup.CisOrg,
                          radek.KodPopl, QVariant::fromValue(radek.Predpis.value_or(vb::Currency())),
                          vstup.TextDokladu.left(18)},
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
    auto rows = database.query(QStringLiteral("SELECT SpojCislo, CisOrg, KodPopl, Predpis, Predpis_Old FROM SIPOZmenovySoubor%1 "
                                              "ORDER BY SpojCislo, KodPopl, ID;")
                                   .arg(collected ? QStringLiteral(" WHERE [Update] = True") : QString()),
                               jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, database.lastError());
    SipoRadky radky;
    while (rows->next())
        radky.append({vb::CStr(vb::Nz(rows->value(0), QString())), vb::CStr(vb::Nz(rows->value(1), QString())),
                      vb::CStr(vb::Nz(rows->value(2), QString())), SipoAmount(rows->value(3)), SipoAmount(rows->value(4))});
    EntityCheck::RequireRead(*rows);
    return radky;
}

// The change run's move of the work table: the ended rows of the last report go, the rest
// become ended rows, and each row the period still prescribes is revived or added.
void SipoMoveWorkTable(jet::Database& database, const cSipoSoubory::Vstup& vstup, const QString& obdobiSouboru,
                       const SipoRadky& selected)
{
    SipoExecute(database, QStringLiteral("DELETE FROM SIPOZmenovySoubor WHERE [Update] = False;"));
    SipoExecute(database,
                QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis_Old = Predpis, Predpis = 0, [Update] = False, "
                               "IndZmeny = 2, Obdobi = ?;"),
                {obdobiSouboru});
    QHash<QString, int> ids;   // "SpojCislo\nKodPopl" -> the first row
    {
        auto rows = database.query(QStringLiteral("SELECT ID, SpojCislo, KodPopl FROM SIPOZmenovySoubor ORDER BY SpojCislo, "
                                                  "KodPopl, ID;"),
                                   jet::Dialect::Ado);
        EntityCheck::Require(rows != nullptr, database.lastError());
        while (rows->next()) {
            const QString key = SipoKey({vb::CStr(vb::Nz(rows->value(1), QString())), QString(),
                                         vb::CStr(vb::Nz(rows->value(2), QString())), {}, {}});
            if (!ids.contains(key))
                ids.insert(key, rows->value(0).toInt());
        }
        EntityCheck::RequireRead(*rows);
    }
    for (const auto& radek : selected) {
        const auto found = ids.constFind(SipoKey(radek));
        if (found != ids.constEnd())
            SipoExecute(database, QStringLiteral("UPDATE SIPOZmenovySoubor SET Predpis = ?, [Update] = True WHERE ID = ?;"),
                        {QVariant::fromValue(radek.Predpis.value_or(vb::Currency())), *found});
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
        if (!m_Save.open(QIODevice::WriteOnly) || m_Save.write(bytes) != bytes.size() || !m_Save.flush())
            Fail();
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
    SipoFile dataFile(vstup.Soubor, data);
    SipoFile pruvodkaFile(vstup.Pruvodka, pruvodka);
    try {
        dataFile.Commit();
        pruvodkaFile.Commit();
        EntityCheck::Require(transaction.Commit(), connection->CallError());
    } catch (...) {
        dataFile.Restore();
        pruvodkaFile.Restore();
        throw;
    }
}

} // namespace

cSipoSoubory::cSipoSoubory(std::shared_ptr<cConnection> connection) : m_Connection(std::move(connection)) { }

QString cSipoSoubory::VychoziCesta(const QString& folder, const QString& programFolder, const QString& prefix,
                                   const QString& cisOrg)
{
    // Only letters and digits: a data property must not steer where files are replaced.
    static const QRegularExpression safe(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!safe.match(cisOrg).hasMatch())
        return QString();
    QString base = folder;
    base.replace(u'\\', u'/');
    if (base.isEmpty())
        base = programFolder;
    else if (QDir::isRelativePath(base))   // a folder named from the program folder
        base = programFolder + u'/' + base;
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + prefix + cisOrg + QStringLiteral(".TXT");
}

QString cSipoSoubory::Castka(const std::optional<vb::Currency>& amount)
{
    return SipoRight(amount ? SipoCastkaText(*amount) : QString(), 9);
}

QString cSipoSoubory::ObdobiSouboru(const QString& obdobi)
{
    return obdobi.size() == 6 ? obdobi.mid(4, 2) + obdobi.left(4) : obdobi;
}

QByteArray cSipoSoubory::Zaznam(const Vstup& vstup, const QString& obdobi, int indZmeny, const Radek& radek)
{
    const QString line = SipoLeft(vstup.KodOZ, 2) + SipoLeft(ObdobiSouboru(obdobi), 6) + QString::number(indZmeny)
                         + SipoRight(radek.SpojCislo, 10) + SipoRight(radek.CisOrg, 6) + QString(6, u' ')
                         + SipoRight(radek.KodPopl, 3) + Castka(radek.Predpis)
                         + (indZmeny == 1 ? QString(9, u' ') : Castka(radek.PredpisOld)) + SipoLeft(vstup.TextDokladu, 18)
                         + QStringLiteral("\r\n");
    return codepage::CodePage::windows1250().fromUnicode(line);
}

QByteArray cSipoSoubory::Pruvodka(const Vstup& vstup, const QString& obdobi, int pocet)
{
    const QString line = SipoRight(vstup.CisOrg, 6) + SipoLeft(ObdobiSouboru(obdobi), 6)
                         + SipoRight(QString::number(pocet), 8) + vstup.Dnes.toString(QStringLiteral("ddMMyyyy"))
                         + QStringLiteral("\r\n");
    return codepage::CodePage::windows1250().fromUnicode(line);
}

std::optional<QString> cSipoSoubory::VytvoritCelyKmen(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("VytvoritCelyKmen"), std::optional<QString>(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString obdobi = SipoPeriod(database, vstup.Obdobi);
        SipoRadky radky = SipoSelection(database, obdobi);
        SipoCheckFits(database, vstup, radky);
        EntityTransaction transaction(m_Connection);
        SipoExecute(database, QStringLiteral("DELETE FROM SIPOZmenovySoubor;"));
        QByteArray data;
        data.reserve(radky.size() * 72);
        for (auto& radek : radky) {
            radek.CisOrg = vstup.CisOrg;
            SipoInsert(database, vstup, ObdobiSouboru(obdobi), 1, radek);
            data += SipoLine(database, vstup, obdobi, 1, radek);
        }
        SipoWriteBoth(vstup, data, Pruvodka(vstup, obdobi, int(radky.size())), transaction, m_Connection);
        return std::optional<QString>(obdobi);
    });
}

std::optional<QString> cSipoSoubory::VytvoritZmenovySoubor(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("VytvoritZmenovySoubor"), std::optional<QString>(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const QString obdobi = SipoPeriod(database, vstup.Obdobi);
        const SipoRadky selected = SipoSelection(database, obdobi);
        SipoCheckFits(database, vstup, selected);
        SipoCheckOrganisation(database, vstup);
        EntityTransaction transaction(m_Connection);
        SipoMoveWorkTable(database, vstup, ObdobiSouboru(obdobi), selected);
        const SipoRadky radky = SipoWorkTable(database);
        QByteArray data;
        data.reserve(radky.size() * 72);
        for (const auto& radek : radky)
            data += SipoLine(database, vstup, obdobi, 2, radek);
        SipoWriteBoth(vstup, data, Pruvodka(vstup, obdobi, int(radky.size())), transaction, m_Connection);
        return std::optional<QString>(obdobi);
    });
}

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

std::optional<QStringList> cSipoSoubory::Konci(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Konci"), std::optional<QStringList>(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        QSet<QString> prescribed;
        for (const auto& radek : SipoSelection(database, SipoPeriod(database, vstup.Obdobi)))
            prescribed.insert(SipoKey(radek));
        QStringList ended;
        for (const auto& radek : SipoWorkTable(database, true)) {
            if (!prescribed.contains(SipoKey(radek)))
                ended << QStringLiteral("%1, kód %2, %3").arg(SipoPayer(database, radek.SpojCislo), radek.KodPopl, SipoMoney(radek.Predpis));
        }
        return std::optional<QStringList>(ended);
    });
}

QStringList cSipoSoubory::Upozorneni(const Vstup& vstup) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Upozorneni"), QStringList(), [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const SipoRadky selected = SipoSelection(database, SipoPeriod(database, vstup.Obdobi));
        QStringList notes;
        QSet<QString> numbers;
        for (const auto& radek : selected) {
            numbers.insert(radek.SpojCislo);
            const vb::Currency amount = radek.Predpis.value_or(vb::Currency());
            if (amount > vb::Currency())
                continue;
            notes << QStringLiteral("%1, kód %2: částka %3 – %4.")
                         .arg(SipoPayer(database, radek.SpojCislo), radek.KodPopl, SipoMoney(radek.Predpis),
                              amount < vb::Currency() ? QStringLiteral("pošta zápornou částku nevybírá")
                                                      : QStringLiteral("pošta ji čte jako ukončení inkasa"));
        }
        auto rows = database.query(QStringLiteral("SELECT SIPO, TypPoplatnika, Prijmeni, Jmeno, ObchJmeno FROM Najemnici WHERE SIPO IN "
                                                  "(SELECT SIPO FROM Najemnici WHERE SIPO <> '' GROUP BY SIPO HAVING Count(*) > 1) "
                                                  "ORDER BY SIPO, Prijmeni, Jmeno;"),
                                   jet::Dialect::Ado);
        EntityCheck::Require(rows != nullptr, database.lastError());
        QMap<QString, QStringList> holders;
        while (rows->next()) {
            const QString number = vb::CStr(rows->value(0));
            if (!numbers.contains(number))
                continue;
            holders[number] << (rows->value(1).toInt() == 1
                                    ? (vb::CStr(vb::Nz(rows->value(2), QString())) + u' ' + vb::CStr(vb::Nz(rows->value(3), QString()))).trimmed()
                                    : vb::CStr(vb::Nz(rows->value(4), QString())));
        }
        EntityCheck::RequireRead(*rows);
        for (auto it = holders.cbegin(); it != holders.cend(); ++it)
            notes << QStringLiteral("Spojovací číslo %1 nesou osoby %2: jejich platby jsou v souboru sečteny na jeden řádek.")
                         .arg(it.key(), it.value().join(QStringLiteral(", ")));
        return notes;
    });
}

std::optional<int> cSipoSoubory::Precislovat(const QString& stareCislo, const QString& noveCislo) const
{
    return modMain::Trap(kSipoSource + QStringLiteral("Precislovat"), std::optional<int>(), [&] {
        static const QRegularExpression cisOrg(QStringLiteral("^[0-9]{1,6}$"));
        for (const QString& cislo : {stareCislo, noveCislo}) {
            if (!cisOrg.match(cislo).hasMatch())
                throw vb::VbError(vb::err::InvalidProcedureCall,
                                  QStringLiteral("Číslo organizace \"%1\" musí být číslo nejvýše o 6 číslicích.").arg(cislo));
        }
        jet::Database& database = BulkDatabase::Of(m_Connection);
        const int count = vb::CLng(vb::Nz(
            SipoScalar(database, QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE CisOrg = ?;"), {stareCislo}), 0));
        if (count == 0)
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("V posledním hlášení poště není žádný řádek s číslem organizace %1. Nic nebylo změněno.")
                                  .arg(stareCislo));
        EntityTransaction transaction(m_Connection);
        SipoExecute(database, QStringLiteral("UPDATE SIPOZmenovySoubor SET Org_Old = CisOrg, CisOrg = ? WHERE CisOrg = ?;"),
                    {noveCislo, stareCislo});
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return std::optional<int>(count);
    });
}

QString cSipoSoubory::ChybaTextu(const QString& text)
{
    const codepage::CodePage cp = codepage::CodePage::windows1250();
    for (const uint ch : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        if (ch < 0x20 || ch == 0x7F || !cp.canEncode(one))
            return QStringLiteral("Text dokladu SIPO obsahuje znak \"%1\", který soubor SIPO (kódování windows-1250) "
                                  "nemůže obsahovat. Opravte text dokladu.")
                .arg(ch < 0x20 || ch == 0x7F ? QStringLiteral("U+%1").arg(ch, 4, 16, QLatin1Char('0')).toUpper() : one);
    }
    return QString();
}
