/*
 * Writes payers, document rows and numbers into Pohoda while the matching marks go to the data
 * file, and tells every engine failure as a vb::VbError. Zaznam and Beh hold the transactions of
 * both files; Platci, Adresar and CiselnaRada hold copies in memory of what the run reads. Those
 * copies change as soon as a row is added or a number taken, and a database rollback does not
 * touch them, so the caller has to follow it with Zrus on the address book and the series, and a
 * commit with their Potvrd. The generation stored by Zapamatuj lets the next run skip reading a
 * table that nothing has written since.
 */
#include "KVRZaklad/accounting/PohodaZapis.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <utility>

namespace pohoda {

namespace {

QString PohodaText(const jet::Statement& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

// The parts joined by a blank; a null part counts as empty, the blank is always there.
QString PohodaSpoj(const QString& a, const QString& b)
{
    return a + QLatin1Char(' ') + b;
}

// The flag falls only when the rollback succeeds; after a refused one the file still counts as
// open, and the destructor of Zaznam tries once more.
void PohodaZrus(jet::Database& db, bool& open)
{
    if (open && db.rollbackTrans())
        open = false;
}

} // namespace

const kvrlog::ComponentLog& Log()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVR"), QString::fromLatin1(kvrlog::ProgramLogFile));
    return log;
}

bool Neporuseny(jet::Database& pohoda)
{
    // quick_check(1) stops at the first problem and gives the single row "ok" when it finds none.
    // A query that cannot run or gives no row counts as damage too.
    auto check = pohoda.queryNative(QStringLiteral("PRAGMA quick_check(1)"));
    return check && check->next() && check->value(0).toString() == QLatin1String("ok");
}

void Odmitni(const QString& soubor, const vb::VbError& chyba)
{
    if (chyba.number() != jet::err::Corrupt && chyba.number() != jet::err::NumericOverflow)
        throw chyba;
    QString co = jet::messages::withoutOwnRemedy(chyba.description());
    // OverTabulky passes an empty description, as no engine sentence exists there. The replacement
    // also guarantees the first character that the next step changes.
    if (co.isEmpty())
        co = QStringLiteral("kontrola souboru v něm našla porušenou stránku dat");
    // The description follows a colon inside our sentence, so its capital goes.
    co[0] = co[0].toLower();
    throw vb::VbError(chyba.number(), QStringLiteral("Soubor účetnictví POHODA %1 je poškozen: %2; nelze z něj číst.")
                                          .arg(QDir::toNativeSeparators(soubor), co));
}

void OverTabulky(jet::Database& pohoda, const QStringList& tabulky)
{
    // Odmitni always throws for Corrupt, so the table list is only looked at in a file that passed
    // the check.
    if (!Neporuseny(pohoda))
        Odmitni(pohoda.fileName(), vb::VbError(jet::err::Corrupt, QString()));
    for (const QString& tabulka : tabulky)
        if (!pohoda.tableDefs().contains(tabulka))
            throw vb::VbError(jet::err::TableNotFound, QStringLiteral("Soubor %1 není databází účetnictví POHODA: chybí v něm tabulka %2.")
                                                           .arg(QDir::toNativeSeparators(pohoda.fileName()), tabulka));
}

void Proved(jet::Database& db, const QString& sql, const QVariantList& values)
{
    EntityCheck::Require(db.execute(sql, values, jet::Dialect::Ado), db.lastError());
}

// Names become part of the SQL text and must come from the code; only values are bound. For AD
// with Firma and ICO the statement is INSERT INTO [AD] ([Firma],[ICO]) VALUES (?,?); and the
// values follow in the same order.
int Vloz(jet::Database& db, const QString& table, const Sloupce& columns)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [name, value] : columns) {
        names << QLatin1Char('[') + name + QLatin1Char(']');
        marks << QStringLiteral("?");
        values << value;
    }
    Proved(db, QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3);").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
           values);
    return int(db.lastInsertId());
}

// ---- units of work

Zaznam::Zaznam(jet::Database& data, jet::Database& pohoda)
    : m_Data(data)
    , m_Pohoda(pohoda)
{
    EntityCheck::Require(m_Pohoda.beginTrans(), m_Pohoda.lastError());
    m_OpenPohoda = true;
    EntityCheck::Require(m_Data.beginTrans(), m_Data.lastError());
    m_OpenData = true;
}

Zaznam::~Zaznam()
{
    // After a complete Potvrd both flags are down and nothing is rolled back here.
    Zrus();
}

void Zaznam::Zrus()
{
    PohodaZrus(m_Pohoda, m_OpenPohoda);
    PohodaZrus(m_Data, m_OpenData);
}

void Zaznam::Potvrd()
{
    // Each flag falls right after its own commit. If the data file then refuses, Zrus rolls back
    // the data file alone; what Pohoda has accepted stays.
    EntityCheck::Require(m_Pohoda.commitTrans(), m_Pohoda.lastError());
    m_OpenPohoda = false;
    EntityCheck::Require(m_Data.commitTrans(), m_Data.lastError());
    m_OpenData = false;
}

// Called from the catch block of Beh::Proved. By then the Zaznam objects local to the body are
// already destroyed, so a half-done record has been rolled back and only whole records are
// committed here. An exception leaving this method would replace the one Beh::Proved is about to
// rethrow.
void Beh::PotvrdPoChybe()
{
    // The error that ended the run is the one to report; a commit that fails as well rolls
    // back what stays open.
    try {
        Potvrd();
    } catch (...) {
        Zrus();
    }
}

// ---- payers

QString Platce::Nazev() const
{
    // The joining blank stays even when one part is empty: a person without a first name gets the
    // surname with a blank behind it.
    return TypPoplatnika == 1 ? PohodaSpoj(Prijmeni, Jmeno) : ObchJmeno;
}

// `first` is the column of TypPoplatnika, with the nine texts right behind it: 2 in Nacti, after
// ID and RowGUID, and 0 in Uplny. Both SELECTs and the array must keep the same order.
void Platci::Vypln(Platce& platce, const jet::Statement& row, int first)
{
    platce.TypPoplatnika = row.value(first).toInt();
    // By position, in the order of the SELECT: a register holds thousands of payers.
    QString* texts[] = {&platce.Prijmeni, &platce.Jmeno, &platce.ObchJmeno, &platce.RCICO, &platce.DIC,
                        &platce.Ulice, &platce.CisloPopisne, &platce.Obec, &platce.PSC};
    for (int i = 0; i < 9; ++i)
        *texts[i] = row.value(first + 1 + i).toString();
}

void Platci::Nacti(jet::Database& data)
{
    m_Platci.clear();
    m_Uplni.clear();
    m_JenKlice = false;
    m_Generace.reset();
    auto rows = data.query(QStringLiteral("SELECT ID, RowGUID, TypPoplatnika, Prijmeni, Jmeno, ObchJmeno, RCICO, DIC, Ulice, "
                                          "CisloPopisne, Obec, PSC FROM Najemnici;"),
                           jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, data.lastError());
    while (rows->next()) {
        Platce p;
        p.ID = rows->value(0).toInt();
        p.RowGUID = rows->value(1).toString();
        Vypln(p, *rows, 2);
        m_Platci.insert(p.ID, p);
    }
    EntityCheck::RequireRead(*rows);
}

void Platci::NactiKlice(jet::Database& data)
{
    // A full row read by an earlier run may be out of date: only the keys are kept.
    m_Uplni.clear();
    // The generation is taken out before it is compared: a run that fails before Zapamatuj leaves
    // none behind, and the following run reads the keys again.
    const auto generace = std::exchange(m_Generace, std::nullopt);
    // Keys kept this way may still carry texts filled in by an earlier run; with m_Uplni emptied,
    // Uplny reads them afresh before they are used.
    if (m_JenKlice && generace == data.dataGeneration())
        return;
    m_Platci.clear();
    m_JenKlice = true;
    auto rows = data.query(QStringLiteral("SELECT ID, RowGUID FROM Najemnici;"), jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, data.lastError());
    while (rows->next()) {
        Platce p;
        p.ID = rows->value(0).toInt();
        p.RowGUID = rows->value(1).toString();
        m_Platci.insert(p.ID, p);
    }
    EntityCheck::RequireRead(*rows);
}

const Platce& Platci::Uplny(jet::Database& data, const Platce& platce)
{
    // After Nacti the rows are complete already; after NactiKlice each payer is read at most once
    // a run.
    if (!m_JenKlice || m_Uplni.contains(platce.ID))
        return platce;
    auto rows = data.query(QStringLiteral("SELECT TypPoplatnika, Prijmeni, Jmeno, ObchJmeno, RCICO, DIC, Ulice, CisloPopisne, "
                                          "Obec, PSC FROM Najemnici WHERE ID = ?;"),
                           jet::Dialect::Ado, {platce.ID});
    EntityCheck::Require(rows != nullptr, data.lastError());
    // The payer should come from Najdi: an ID missing from the map would get a new, empty entry
    // here. The returned reference points into the map and ends with its next load.
    Platce& stored = m_Platci[platce.ID];
    if (rows->next())
        Vypln(stored, *rows, 0);
    EntityCheck::RequireRead(*rows);
    m_Uplni.insert(platce.ID);
    return stored;
}

void Platci::Zapamatuj(jet::Database& data)
{
    m_Generace = data.dataGeneration();
}

// The pointer leads into the map, so it must not be kept across Nacti or NactiKlice.
const Platce* Platci::Najdi(int ID) const
{
    const auto found = m_Platci.constFind(ID);
    return found == m_Platci.constEnd() ? nullptr : &found.value();
}

// ---- address book

void Adresar::Nacti(jet::Database& pohoda)
{
    // Until this run's commit, what is in memory may differ from the file.
    const auto generace = std::exchange(m_Generace, std::nullopt);
    m_Nove.clear();
    if (generace == pohoda.dataGeneration())
        return;
    m_Firmy.clear();
    // The order by ID decides between duplicates: of rows 5 and 9 with the same IoID, row 5 is
    // kept. Rows without an IoID are left out, as they belong to no payer.
    auto rows = pohoda.query(QStringLiteral("SELECT ID, IoID, Firma, Ulice, PSC, Obec, ICO, DIC FROM AD ORDER BY ID;"),
                             jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    while (rows->next()) {
        const QString key = Klic(rows->value(1).toString());
        // The first row of a payer is the one found.
        if (!key.isEmpty() && !m_Firmy.contains(key))
            m_Firmy.insert(key, {rows->value(0), rows->value(2), rows->value(3), rows->value(4), rows->value(5), rows->value(6),
                                 rows->value(7)});
    }
    EntityCheck::RequireRead(*rows);
}

void Adresar::Zapamatuj(jet::Database& pohoda)
{
    m_Generace = pohoda.dataGeneration();
}

const Firma* Adresar::Najdi(const QString& IoID) const
{
    const auto found = m_Firmy.constFind(Klic(IoID));
    return found == m_Firmy.constEnd() ? nullptr : &found.value();
}

// After NactiKlice the payer must pass through Uplny first: with only the keys known,
// TypPoplatnika is 0 and the row would be added as a firm with empty texts. The texts are cut
// before they are both stored and returned, so documents copy exactly what the book holds. For a
// natural person ICO and DIC stay null and are not in the INSERT.
Firma Adresar::Zajisti(jet::Database& pohoda, const Platce& platce)
{
    const QString key = Klic(platce.RowGUID);
    if (const auto found = m_Firmy.constFind(key); found != m_Firmy.constEnd())
        return found.value();
    Sloupce columns;
    Firma firma;
    if (platce.TypPoplatnika == 1) {
        const QString name = PohodaSpoj(platce.Prijmeni, platce.Jmeno);
        firma.Firma = name.left(48);
        columns << std::pair{QStringLiteral("Firma"), firma.Firma} << std::pair{QStringLiteral("Jmeno"), QVariant(name.left(32))};
    } else {
        // The birth number of a natural person never goes to Pohoda; a firm's number does.
        firma.Firma = platce.ObchJmeno.left(48);
        firma.ICO = platce.RCICO.left(10);
        firma.DIC = platce.DIC.left(14);
        columns << std::pair{QStringLiteral("Firma"), firma.Firma} << std::pair{QStringLiteral("ICO"), firma.ICO}
                << std::pair{QStringLiteral("DIC"), firma.DIC};
    }
    firma.Ulice = PohodaSpoj(platce.Ulice, platce.CisloPopisne).left(32);
    firma.Obec = platce.Obec.left(35);
    firma.PSC = platce.PSC.left(7);
    columns << std::pair{QStringLiteral("Ulice"), firma.Ulice} << std::pair{QStringLiteral("Obec"), firma.Obec}
            << std::pair{QStringLiteral("PSC"), firma.PSC} << std::pair{QStringLiteral("IoID"), QVariant(platce.RowGUID)};
    firma.ID = Vloz(pohoda, QStringLiteral("AD"), columns);
    m_Firmy.insert(key, firma);
    // Noted so that Zrus can take out just the rows added since the last Potvrd; otherwise later
    // documents would refer to an ID that was rolled back.
    m_Nove << key;
    return firma;
}

void Adresar::Potvrd()
{
    m_Nove.clear();
}

void Adresar::Zrus()
{
    for (const QString& key : std::as_const(m_Nove))
        m_Firmy.remove(key);
    m_Nove.clear();
}

// ---- number series

void CiselnaRada::Nacti(jet::Database& pohoda, int ID)
{
    auto rows = pohoda.query(QStringLiteral("SELECT IDS, Cislo FROM sCRady WHERE ID = ?;"), jet::Dialect::Ado, {ID});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    if (!rows->next()) {
        // A failed read also ends without a row; it is raised as itself before the series is
        // declared missing.
        EntityCheck::RequireRead(*rows);
        throw vb::VbError(3021, QStringLiteral("Číselná řada %1 v účetnictví Pohoda neexistuje.").arg(ID));
    }
    m_ID = ID;
    m_IDS = PohodaText(*rows, "IDS");
    m_Cislo = PohodaText(*rows, "Cislo");
    bool whole = false;
    m_Cislo.toLongLong(&whole);
    // toLongLong accepts blanks around the digits, but they would count into the width that
    // Nasledujici keeps, so such a number is refused.
    if (!whole || m_Cislo.trimmed() != m_Cislo)
        throw vb::VbError(vb::err::TypeMismatch,
                          QStringLiteral("Číslo \"%1\" číselné řady %2 v účetnictví Pohoda není celé číslo.").arg(m_Cislo, m_IDS));
    m_Potvrzeno = m_Cislo;
}

QString CiselnaRada::Nasledujici() const
{
    // The width is that of the stored text: "0041" gives "0042", while "9999" gives "10000", five
    // characters against four, and raises. rightJustified only pads and does not cut here.
    const int width = int(m_Cislo.size());
    const QString next = QString::number(m_Cislo.toLongLong() + 1).rightJustified(width, QLatin1Char('0'));
    // Cut to its width the series would start again from zero and repeat numbers.
    if (next.size() > width)
        throw vb::VbError(vb::err::Overflow,
                          QStringLiteral("Číselná řada %1 v účetnictví Pohoda je vyčerpána (číslo %2).").arg(m_IDS, m_Cislo));
    return next;
}

// Cislo holds the number to be given out now, and the row then stores the one after it: IDS "FV"
// with "0041" returns "FV0041" and leaves "0042". The step is computed first, so at "9999" it
// raises without giving that number out. Memory moves only after the UPDATE has succeeded.
QString CiselnaRada::Dalsi(jet::Database& pohoda)
{
    const QString next = Nasledujici();
    const QString number = m_IDS + m_Cislo;
    Proved(pohoda, QStringLiteral("UPDATE sCRady SET Cislo = ? WHERE ID = ?;"), {next, m_ID});
    m_Cislo = next;
    return number;
}

// Nothing in the file shows these numbers as taken until Uloz, which must therefore run before the
// commit of the rows using them; otherwise the next Nacti would start from the same number.
QString CiselnaRada::Posun()
{
    const QString next = Nasledujici();
    const QString number = m_IDS + m_Cislo;
    m_Cislo = next;
    return number;
}

void CiselnaRada::Uloz(jet::Database& pohoda)
{
    Proved(pohoda, QStringLiteral("UPDATE sCRady SET Cislo = ? WHERE ID = ?;"), {m_Cislo, m_ID});
}

} // namespace pohoda
