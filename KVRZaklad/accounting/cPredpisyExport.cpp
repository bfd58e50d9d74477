#include "KVRZaklad/accounting/cPredpisyExport.h"

#include "KVRZaklad/accounting/cPredpisyExportDavka.h"
#include "KVRZaklad/accounting/cPredpisyExportZapis.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/bulk/PartsBeside.h"
#include "KVRZaklad/accounting/PredpisyKExportu.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace {

using PredpisyExportPredpis = PredpisyKExportu::Predpis;

// An item as the file stores it (an amount as a Double or a whole number).
using PredpisyExportPolozka = PredpisyKExportu::Polozka;
using PredpisyExportPolozky = QList<PredpisyExportPolozka>;

// The account, text and exemption of an item's account line, with their defaults.
QVariant PredpisyExportUcet(const PredpisyExportPolozka& polozka)
{
    return polozka.UcetZelor.isNull() ? QVariant(QStringLiteral("000000")) : polozka.UcetZelor;
}

QVariant PredpisyExportPopis(const PredpisyExportPolozka& polozka)
{
    return polozka.Popis.isNull() ? QVariant(QStringLiteral("Předpis nájemného")) : QVariant(vb::CStr(polozka.Popis).left(50));
}

QVariant PredpisyExportOsvobozeni(const PredpisyExportPolozka& polozka)
{
    return polozka.Osvobozeni.isNull() ? QVariant(0) : polozka.Osvobozeni;
}

[[noreturn]] void PredpisyExportRaise(const jet::Error& error)
{
    if (error)
        throw vb::VbError(error.number, error.description);
    throw vb::VbError(vb::err::ObjectNotSet);
}

bool PredpisyExportEmpty(const QVariant& value)
{
    return value.isNull() || vb::CStr(value).isEmpty();
}

// A text value cut to a length; Null stays Null.
QVariant PredpisyExportLeft(const QVariant& value, int length)
{
    return value.isNull() ? QVariant() : QVariant(vb::CStr(value).left(length));
}

// Parts of a joined text; a Null part counts as empty text.
QString PredpisyExportText(const QVariant& value)
{
    return value.isNull() ? QString() : vb::CStr(value);
}

// The leading digits of a text as a number, as VB's Val reads "0" followed by a symbol.
qint32 PredpisyExportSequence(const QVariant& maxVS)
{
    if (maxVS.isNull())
        return 0;
    return qint32(vb::Val(QStringLiteral("0") + vb::CStr(maxVS).left(6)));
}

const QString kAdresarInsert = QStringLiteral(
    "INSERT INTO Adresar (ZkracenyNazev, Nazev, ICO, DIC, Ulice, Mesto, PSC, KVR_Record) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

} // namespace

class cPredpisyExport::Run {
public:
    explicit Run(cPredpisyExport& Export) : m_Export(Export) {}
    ~Run() { CleanUp(); }

    // Raises the error that ends the run; the records before it stay posted and marked.
    void Execute();
    // Rolls back what is open and closes the Zelor database, ignoring errors.
    void CleanUp();

private:
    using Persons = QHash<qint32, QHash<QString, QVariant>>;

    void Select();
    void ReadItems();
    void ReadPersons();
    void ByKeys(const QString& Sql, const QList<qint32>& Keys, const std::function<void(jet::Statement&)>& Row);
    void OpenZelor();
    void ReadSeries();
    void ReadFirms();
    void Begin();
    void Finish();
    void Release();
    void RollbackRecord();
    bool Zauctovat() const { return m_Faktury && !m_Zalohy; }
    cPredpisyExportZapis::Run Shared() const;
    void PostBatch(qsizetype From, qsizetype To);
    void PostAlone(const PredpisyExportPredpis& Predpis);
    void PostTogether(qsizetype From, qsizetype To);
    void Post(cPredpisyExportDavka& Davka, const PredpisyExportPredpis& Predpis);
    void Mark(const PredpisyExportPredpis& Predpis, const QString& VS);
    void WriteMarks();
    qint32 Firma(qint32 Najemnik);
    qint32 NextDoklad();
    void StoreDoklad();
    QString NextSymbol(const PredpisyExportPredpis& Predpis);
    void Ledger(cPredpisyExportDavka& Davka, qint32 Pohledavka, qint32 Doklad, const QString& VS, qint32 Firma,
                const PredpisyExportPolozky& Polozky, const QList<qint32>& Ucty, const QVariant& KodKVR);
    void ExecZelor(const QString& Sql, const QVariantList& Values, qint64* Affected = nullptr);

    cPredpisyExport& m_Export;
    std::shared_ptr<jet::Database> m_Data;
    cDAODBServices m_Zelor;
    std::shared_ptr<jet::Database> m_ZelorDb;
    QList<PredpisyExportPredpis> m_Predpisy;
    QHash<qint32, PredpisyExportPolozky> m_Polozky;
    Persons m_Persons;
    QHash<qint32, qint32> m_Firmy;
    QList<qint32> m_NoveFirmy;
    // The marks; without VS for the prescriptions posted under the symbol they hold.
    std::unique_ptr<BulkStatement> m_Marks;
    std::unique_ptr<BulkStatement> m_MarksKeepVS;
    // The marks of the prescriptions posted since the marks were last written.
    struct Znacka {
        qint32 ID;
        QString Poznamka;
        QString VS;
        bool KeepVS;
    };
    QList<Znacka> m_Znacky;
    QString m_Suffix;
    qint32 m_LastSequence = 0;
    bool m_SeriesFound = false;
    qint32 m_Doklad = 0;
    qint32 m_DokladStored = 0;
    QVariant m_SeriesUcet;
    bool m_Zalohy = false;
    bool m_Faktury = false;
    int m_ZelorDepth = 0;
    int m_DataDepth = 0;
    bool m_Zamek = false;   // the transaction that holds the data file since the read
};

void cPredpisyExport::Run::Select()
{
    const auto ado = m_Export.m_ConnectionKVR ? m_Export.m_ConnectionKVR->Connection() : nullptr;
    m_Data = ado ? ado->database() : nullptr;
    if (!m_Data)
        PredpisyExportRaise(m_Export.m_ConnectionKVR ? m_Export.m_ConnectionKVR->CallError() : jet::Error{});
    // The data file's write lock before the read, held to the run's end: a run at another
    // station waits for this one and then finds its prescriptions exported.
    if (!m_Data->beginTrans())
        PredpisyExportRaise(m_Data->lastError());
    ++m_DataDepth;
    m_Zamek = true;
    m_Predpisy = PredpisyKExportu::Nacti(*m_Data, m_Export.m_Obdobi, m_Export.m_OnlyNew);
    m_Export.m_Vynechane =
        PredpisyKExportu::Vynechane(*m_Data, PredpisyKExportu::Neobsazene(m_Predpisy), m_Export.m_Obdobi);
}

// Runs Sql, whose %1 stands for a list of keys, for the keys a few hundred at a time.
void cPredpisyExport::Run::ByKeys(const QString& Sql, const QList<qint32>& Keys,
                                  const std::function<void(jet::Statement&)>& Row)
{
    constexpr qsizetype chunk = 500;
    for (qsizetype from = 0; from < Keys.size(); from += chunk) {
        const qsizetype to = std::min(Keys.size(), from + chunk);
        QStringList marks;
        QVariantList values;
        for (qsizetype i = from; i < to; ++i) {
            marks << QStringLiteral("?");
            values << Keys.at(i);
        }
        auto rows = m_Data->query(Sql.arg(marks.join(QStringLiteral(", "))), jet::Dialect::Ado, values);
        if (!rows)
            PredpisyExportRaise(m_Data->lastError());
        while (rows->next())
            Row(*rows);
        if (rows->error())
            PredpisyExportRaise(rows->error());
    }
}

// The period's items in one read; only those of the selected prescriptions are asked for.
void cPredpisyExport::Run::ReadItems()
{
    m_Polozky = PredpisyKExportu::NactiPolozky(*m_Data, m_Export.m_Obdobi, true);
}

// Only the payers that are not firms of Zelor yet are ever asked for.
void cPredpisyExport::Run::ReadPersons()
{
    QList<qint32> najemnici;
    for (const PredpisyExportPredpis& predpis : m_Predpisy)
        if (!m_Firmy.contains(predpis.Najemnik) && !najemnici.contains(predpis.Najemnik))
            najemnici << predpis.Najemnik;
    ByKeys(QStringLiteral("SELECT ID, TypPoplatnika, Prijmeni, Jmeno, Titul, ObchJmeno, RCICO, DIC, Ulice, CisloPopisne, "
                          "Obec, PSC FROM Najemnici WHERE ID IN (%1)"),
           najemnici, [&](jet::Statement& rows) {
               QHash<QString, QVariant> person;
               const QStringList names = rows.columnNames();
               for (int i = 0; i < names.size(); ++i)
                   person.insert(names.at(i), rows.value(i));
               m_Persons.insert(vb::CLng(rows.value(0)), std::move(person));
           });
}

void cPredpisyExport::Run::OpenZelor()
{
    m_Zelor.Init(m_Export.m_ZelorSource);
    if (!m_Zelor.OpenDatabase())
        PredpisyExportRaise(m_Zelor.CallError());
    m_ZelorDb = m_Zelor.Database();
    // The highest symbol of the series with the period's suffix: ten characters that end with it
    // (as Like "??????" and the suffix matches them), compared by length and end rather than by a
    // pattern for every receivable of the series.
    auto rows = m_ZelorDb->queryNative(
        QStringLiteral("SELECT max(VariabilniSymbol) FROM Pohledavky WHERE DokladovaRada = ?1 AND "
                       "length(VariabilniSymbol) = 10 AND substr(VariabilniSymbol, 7) = ?2 COLLATE NOCASE"),
        {m_Export.m_DokladovaRada, m_Suffix});
    if (!rows || !rows->next())
        PredpisyExportRaise(m_ZelorDb->lastError());
    m_LastSequence = PredpisyExportSequence(rows->value(0));
    jet::TableDefs* tables = m_Zelor.TableDefs();
    m_Faktury = tables && tables->contains(QStringLiteral("Faktury"));
}

void cPredpisyExport::Run::ReadSeries()
{
    auto rows = m_ZelorDb->query(QStringLiteral("SELECT Ucet, Zalohy, Doklad FROM DokladoveRady WHERE ID = ?"),
                                 jet::Dialect::Dao, {m_Export.m_DokladovaRada});
    if (!rows)
        PredpisyExportRaise(m_ZelorDb->lastError());
    m_SeriesFound = rows->next();
    if (rows->error())
        PredpisyExportRaise(rows->error());
    if (m_SeriesFound) {
        m_SeriesUcet = rows->value(0);
        m_Zalohy = !rows->value(1).isNull() && rows->value(1).toBool();
        m_Doklad = rows->value(2).isNull() ? 0 : vb::CLng(rows->value(2));
        m_DokladStored = m_Doklad;
    }
}

void cPredpisyExport::Run::ReadFirms()
{
    auto rows = m_ZelorDb->query(QStringLiteral("SELECT ID, KVR_Record FROM Adresar WHERE KVR_Record IS NOT NULL ORDER BY ID"),
                                 jet::Dialect::Dao);
    if (!rows)
        PredpisyExportRaise(m_ZelorDb->lastError());
    while (rows->next()) {
        const qint32 record = vb::CLng(rows->value(1));
        if (!m_Firmy.contains(record))
            m_Firmy.insert(record, vb::CLng(rows->value(0)));
    }
    if (rows->error())
        PredpisyExportRaise(rows->error());
}

void cPredpisyExport::Run::Begin()
{
    if (!m_Zelor.BeginTrans())
        PredpisyExportRaise(m_Zelor.CallError());
    ++m_ZelorDepth;
    if (!m_Data->beginTrans())
        PredpisyExportRaise(m_Data->lastError());
    ++m_DataDepth;
}

// Closes the run's transactions: Zelor first, the marks right after it.
void cPredpisyExport::Run::Finish()
{
    StoreDoklad();
    if (!m_Zelor.CommitTrans())
        PredpisyExportRaise(m_Zelor.CallError());
    --m_ZelorDepth;
    ++m_Export.m_Commits;
    if (!m_Data->commitTrans())
        PredpisyExportRaise(m_Data->lastError());
    --m_DataDepth;
    ++m_Export.m_Commits;
    if (m_Zamek) {
        m_Zamek = false;
        if (!m_Data->commitTrans())
            PredpisyExportRaise(m_Data->lastError());
        --m_DataDepth;
    }
}

// A prescription's savepoints kept in the run's transactions.
void cPredpisyExport::Run::Release()
{
    if (!m_Zelor.CommitTrans())
        PredpisyExportRaise(m_Zelor.CallError());
    --m_ZelorDepth;
    if (!m_Data->commitTrans())
        PredpisyExportRaise(m_Data->lastError());
    --m_DataDepth;
}

void cPredpisyExport::Run::RollbackRecord()
{
    if (m_ZelorDepth > 1) {
        m_Zelor.RollBack();
        --m_ZelorDepth;
    }
    if (m_DataDepth > 1) {
        m_Data->rollbackTrans();
        --m_DataDepth;
    }
}

void cPredpisyExport::Run::ExecZelor(const QString& Sql, const QVariantList& Values, qint64* Affected)
{
    if (!m_ZelorDb->execute(Sql, Values, jet::Dialect::Dao, Affected))
        PredpisyExportRaise(m_ZelorDb->lastError());
}

qint32 cPredpisyExport::Run::Firma(qint32 Najemnik)
{
    const auto found = m_Firmy.constFind(Najemnik);
    if (found != m_Firmy.constEnd())
        return found.value();
    const auto person = m_Persons.constFind(Najemnik);
    // Without the payer the receivable would have no firm: nothing of it is written.
    if (person == m_Persons.constEnd())
        throw vb::VbError(3021, QStringLiteral("Plátce předpisu (ID %1) není v adresáři ZELOR ani mezi nájemníky.")
                                    .arg(Najemnik));
    const QHash<QString, QVariant>& p = person.value();
    const bool fyzicka = !p.value(QStringLiteral("TypPoplatnika")).isNull()
        && vb::CLng(p.value(QStringLiteral("TypPoplatnika"))) == 1;
    const auto text = [&](const char* name) { return PredpisyExportText(p.value(QLatin1String(name))); };
    const auto left = [&](const char* name, int length) { return PredpisyExportText(PredpisyExportLeft(p.value(QLatin1String(name)), length)); };
    const QString zkraceny = fyzicka ? left("Prijmeni", 20) + QLatin1Char(' ') + text("Jmeno") : left("ObchJmeno", 20);
    const QString nazev = fyzicka
        ? left("Prijmeni", 40) + QLatin1Char(' ') + text("Jmeno") + QLatin1Char(' ') + text("Titul")
        : left("ObchJmeno", 40);
    // A legal person's name taken alone stays Null when it is Null.
    const QVariant obch = p.value(QStringLiteral("ObchJmeno"));
    ExecZelor(kAdresarInsert,
              {fyzicka || !obch.isNull() ? QVariant(zkraceny) : QVariant(), fyzicka || !obch.isNull() ? QVariant(nazev) : QVariant(),
               fyzicka ? QVariant() : PredpisyExportLeft(p.value(QStringLiteral("RCICO")), 8),
               fyzicka ? QVariant() : PredpisyExportLeft(p.value(QStringLiteral("DIC")), 15),
               left("Ulice", 40) + QLatin1Char(' ') + text("CisloPopisne"),
               PredpisyExportLeft(p.value(QStringLiteral("Obec")), 40), PredpisyExportLeft(p.value(QStringLiteral("PSC")), 6),
               Najemnik});
    const auto id = qint32(m_ZelorDb->lastInsertId());
    m_Firmy.insert(Najemnik, id);
    m_NoveFirmy << Najemnik;
    return id;
}

// The series counter is read once inside the run's transaction and written back before it
// commits: what the prescriptions posted took, a failed one's number given back.
qint32 cPredpisyExport::Run::NextDoklad()
{
    if (!m_SeriesFound)
        throw vb::VbError(3021, QStringLiteral("No current record."));
    return ++m_Doklad;
}

void cPredpisyExport::Run::StoreDoklad()
{
    if (!m_SeriesFound || m_Doklad == m_DokladStored)
        return;
    qint64 affected = 0;
    ExecZelor(QStringLiteral("UPDATE DokladoveRady SET Doklad = ? WHERE ID = ?"), {m_Doklad, m_Export.m_DokladovaRada},
              &affected);
    if (affected != 1)
        throw vb::VbError(3021, QStringLiteral("No current record."));
    m_DokladStored = m_Doklad;
}

QString cPredpisyExport::Run::NextSymbol(const PredpisyExportPredpis& Predpis)
{
    if (!PredpisyExportEmpty(Predpis.VS))
        return vb::CStr(Predpis.VS);
    ++m_LastSequence;
    return QStringLiteral("%1").arg(m_LastSequence, 6, 10, QLatin1Char('0')) + m_Suffix;
}

void cPredpisyExport::Run::Ledger(cPredpisyExportDavka& Davka, qint32 Pohledavka, qint32 Doklad, const QString& VS,
                                  qint32 Firma, const PredpisyExportPolozky& Polozky, const QList<qint32>& Ucty,
                                  const QVariant& KodKVR)
{
    for (const qint32 ucet : Ucty)
        Davka.Dal(ucet);
    vb::Currency md;
    for (const PredpisyExportPolozka& polozka : Polozky)
        if (!polozka.Castka.isNull())
            md = md + jet::fromStorage(polozka.Castka, jet::DataType::Currency).value<vb::Currency>();
    // One group: every line of a run carries the same centre and contract.
    if (!Polozky.empty())
        Davka.Md(Pohledavka, QString::number(Doklad), QVariant::fromValue(md), Firma, VS, KodKVR);
}

void cPredpisyExport::Run::Post(cPredpisyExportDavka& Davka, const PredpisyExportPredpis& Predpis)
{
    const qint32 firma = Firma(Predpis.Najemnik);
    const qint32 doklad = NextDoklad();
    const QString vs = NextSymbol(Predpis);
    const QVariant splatno = Predpis.Splatno.isNull() ? QVariant(m_Export.m_Splatno) : Predpis.Splatno;
    const qint32 pohledavka = Davka.Pohledavka(doklad, vs, splatno, firma, Predpis.Celkem, Predpis.Pasport);
    const PredpisyExportPolozky none;
    const auto items = m_Polozky.constFind(Predpis.ID);
    const PredpisyExportPolozky& polozky = items == m_Polozky.constEnd() ? none : items.value();
    QList<qint32> ucty;
    for (const PredpisyExportPolozka& polozka : polozky)
        ucty << Davka.Ucet(pohledavka, PredpisyExportUcet(polozka), polozka.Castka, PredpisyExportPopis(polozka),
                           PredpisyExportOsvobozeni(polozka), Predpis.Pasport, qint32(ucty.size() + 1));
    if (Zauctovat())
        Ledger(Davka, pohledavka, doklad, vs, firma, polozky, ucty, Predpis.Pasport);
    Davka.Zmena(pohledavka, QDateTime::currentDateTime());
    if (m_Faktury)
        Davka.Faktura(pohledavka, NewGuidString(false));
    Mark(Predpis, vs);
}

void cPredpisyExport::Run::Mark(const PredpisyExportPredpis& Predpis, const QString& VS)
{
    const QString poznamka = QStringLiteral("VS=") + VS + QStringLiteral(";\r\n") + PredpisyExportText(Predpis.Poznamka);
    // Writing a symbol over itself would only rework the symbol's index.
    m_Znacky.append({Predpis.ID, poznamka, VS, !Predpis.VS.isNull() && Predpis.VS.toString() == VS});
}

void cPredpisyExport::Run::WriteMarks()
{
    for (const Znacka& znacka : std::as_const(m_Znacky)) {
        if (znacka.KeepVS)
            m_MarksKeepVS->Run({true, znacka.Poznamka, znacka.ID});
        else
            m_Marks->Run({true, znacka.Poznamka, znacka.VS, znacka.ID});
        if (m_Data->changes() != 1)
            throw vb::VbError(3021, QStringLiteral("No current record."));
    }
    m_Znacky.clear();
}

cPredpisyExportZapis::Run cPredpisyExport::Run::Shared() const
{
    return {m_Export.m_DokladovaRada, m_Export.m_Vystaveno, m_Export.m_Plneni, m_Export.m_Stredisko, m_Export.m_Zakazka,
            m_Export.m_UserID, m_SeriesUcet, m_Export.m_Obdobi, Zauctovat()};
}

// One prescription in the order its steps always took: its rows, its mark, then Zelor's rows.
void cPredpisyExport::Run::PostAlone(const PredpisyExportPredpis& Predpis)
{
    cPredpisyExportDavka davka(*m_ZelorDb);
    Post(davka, Predpis);
    WriteMarks();
    cPredpisyExportZapis zapis(*m_ZelorDb, Shared());
    zapis.Zapis(zapis.Priprav(davka.Vezmi()));
    zapis.Dokonci();
}

// Many prescriptions: their Zelor rows are written on a thread of their own, part after part as
// they are made here, while this thread marks the prescriptions of each part. The batch's new
// firms go first, in the order of the prescriptions, so that the writer is the only one to use
// the Zelor file until the batch is written.
void cPredpisyExport::Run::PostTogether(qsizetype From, qsizetype To)
{
    for (qsizetype i = From; i < To; ++i)
        Firma(m_Predpisy.at(i).Najemnik);
    cPredpisyExportDavka davka(*m_ZelorDb);
    cPredpisyExportZapis zapis(*m_ZelorDb, Shared());
    const auto make = [&](const PartsBeside<cPredpisyExportZapis::Kus>::Hand& hand) {
        for (qsizetype i = From; i < To; ++i) {
            Post(davka, m_Predpisy.at(i));
            if (!PartsBeside<cPredpisyExportZapis::Kus>::EndsPart(i, From, To, m_Export.m_Kus))
                continue;
            // The values are converted here: the writer only binds them.
            if (!hand(zapis.Priprav(davka.Vezmi())))
                return;
            WriteMarks();
        }
    };
    PartsBeside<cPredpisyExportZapis::Kus>::Run(
        make, [&](cPredpisyExportZapis::Kus&& rows) { zapis.Zapis(std::move(rows)); }, [&] { zapis.Dokonci(); },
        m_ZelorDb != m_Data);
}

// Posts the prescriptions [From, To) under one savepoint on each file. On a failure nothing of
// them is left and the counters are back where they were; the caller then knows which failed
// by posting them one at a time.
void cPredpisyExport::Run::PostBatch(qsizetype From, qsizetype To)
{
    Begin();
    const qint32 sequence = m_LastSequence;
    const qint32 doklad = m_Doklad;
    m_NoveFirmy.clear();
    m_Znacky.clear();
    try {
        if (To - From > 1)
            PostTogether(From, To);
        else
            PostAlone(m_Predpisy.at(From));
        Release();
    } catch (...) {
        m_LastSequence = sequence;
        m_Doklad = doklad;
        for (const qint32 najemnik : std::as_const(m_NoveFirmy))
            m_Firmy.remove(najemnik);
        RollbackRecord();
        throw;
    }
}

void cPredpisyExport::Run::Execute()
{
    const QString obdobi = m_Export.m_Obdobi;
    m_Suffix = obdobi.mid(4, 2) + obdobi.mid(2, 2);
    Select();
    // A prescription that cannot be exported stops the period before anything is written.
    m_Export.m_Odmitnuto = PredpisyKExportu::Odmitni(*m_Data, m_Predpisy, obdobi);
    if (m_Export.m_Odmitnuto)
        return;
    const auto total = qint32(m_Predpisy.size());
    if (m_Export.ProcessStep)
        m_Export.ProcessStep(0, total);
    ReadItems();
    OpenZelor();
    // The run touches more pages of both files than their usual caches hold.
    const BulkStatement::HeldPages dataPages(*m_Data);
    const BulkStatement::HeldPages zelorPages(*m_ZelorDb);
    Begin();
    ReadSeries();
    ReadFirms();
    ReadPersons();
    m_Marks = std::make_unique<BulkStatement>(BulkStatement::Update(
        *m_Data, QStringLiteral("Predpisy"), {QStringLiteral("Export"), QStringLiteral("Poznamka"), QStringLiteral("VS")},
        QStringLiteral("ID")));
    m_MarksKeepVS = std::make_unique<BulkStatement>(BulkStatement::Update(
        *m_Data, QStringLiteral("Predpisy"), {QStringLiteral("Export"), QStringLiteral("Poznamka")}, QStringLiteral("ID")));
    // The steps of a batch are told once it is kept.
    const auto posted = [&](qsizetype To) {
        while (m_Export.m_Exported < To) {
            ++m_Export.m_Exported;
            if (m_Export.ProcessStep)
                m_Export.ProcessStep(m_Export.m_Exported, total);
        }
    };
    // A batch that fails is posted again one prescription at a time; done so, the prescriptions
    // before the failing one stay posted.
    const auto post = [&](qsizetype From, qsizetype To) {
        try {
            PostBatch(From, To);
        } catch (...) {
            if (To - From > 1)
                return false;
            Finish();
            throw;
        }
        posted(To);
        return true;
    };
    const qsizetype davka = std::max<qsizetype>(1, m_Export.m_Davka);
    for (qsizetype from = 0; from < total; from += davka) {
        const qsizetype to = std::min<qsizetype>(total, from + davka);
        if (!post(from, to))
            for (qsizetype i = from; i < to; ++i)
                post(i, i + 1);
    }
    Finish();
}

void cPredpisyExport::Run::CleanUp()
{
    for (; m_ZelorDepth > 0; --m_ZelorDepth)
        m_Zelor.RollBack();
    for (; m_DataDepth > 0 && m_Data; --m_DataDepth)
        m_Data->rollbackTrans();
    m_ZelorDb.reset();
    m_Zelor.CloseDatabase();
}

cPredpisyExport::cPredpisyExport() = default;

cPredpisyExport::~cPredpisyExport() = default;

void cPredpisyExport::ExportujPredpisy()
{
    m_Exported = 0;
    m_Commits = 0;
    m_Odmitnuto = false;
    m_Vynechane.clear();
    const bool done = modMain::Trap(QStringLiteral("cPredpisyExport.ExportujPredpisy"), [&] {
        Run run(*this);
        run.Execute();
    });
    if (done && !m_Odmitnuto)
        prompt::msgBox(cNeobsazeneMesice::Ukonceni(QStringLiteral("Export předpisů nájemného ukončen !"), m_Vynechane),
                       prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Export"));
}
