/*
 * Runs bulk corrections over the data file, each one only after MayRun has checked the right and
 * asked the clerk. Corrections with their own SQL work inside InTransaction: a failed statement is
 * raised, trapped there and ends in a rollback, so a correction is stored whole or not at all.
 * Those of IPredpisyBulkUpdates go through RunPredpisy, which opens no transaction. Both ways end
 * in Report, and the caller gets the number of changed records, or -1 when the work was declined
 * or failed. Adding the missing table and building a passport name stand apart and ask nothing.
 */
#include "KVR/session/cAgendaDataCorrections.h"

#include "KVR/helpers/cLongWork.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRdata/schema/BaseSchemaTables.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace {

// Prefix of the source names given to Trap and LogError, for example KVR.cAgendaTools.PasportName;
// look for this name there, not for that of the class.
const QString kSource = QStringLiteral("KVR.cAgendaTools.");

QString CountLine(int count)
{
    return QStringLiteral("\r\n\r\nAktualizováno %1 záznamů.").arg(count);
}

// One tenancy row of a unit. A date missing in the table is a null QDate here. Dny is handed to
// NazvanyKeDni as a member pointer, which is how that search reads the dates of a row.
struct NajemPasportu {
    QDate Od;
    QDate Do;
    QVariant Najemnik;

    PlatnostZaznamu::Dny Dny() const { return {Od, Do}; }
};

// Null, empty and invalid values all become a null QDate.
QDate Den(const QVariant& value)
{
    return vb::isNullOrEmpty(value) || !value.isValid() ? QDate() : value.toDate();
}

} // namespace

// False for a missing right as well as for any answer but Yes; the callers then return -1 without
// a further message.
bool cAgendaDataCorrections::MayRun(const QString& question, const QString& title)
{
    // Refused before the question: an "Ano" would promise work the clerk may not do.
    return cAgendaTools::MayUse(m_User, QStringLiteral("DataTools"))
        && prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question, title, 2) == prompt::Answer::Yes;
}

// True only when the body returned true and the commit succeeded. A false body, a trapped error
// and a failed commit all reach the RollBack; a failed BeginTrans returns earlier, as there is
// nothing to roll back yet. m_DAODataDB must be set.
template <class Body>
bool cAgendaDataCorrections::InTransaction(const QString& source, Body&& body)
{
    if (!m_DAODataDB->BeginTrans())
        return false;
    const bool done = datafiles::Trap(kSource + source, false, [&] {
        // Lives only as long as the body, so it has ended before the commit or rollback and before
        // Report shows its message.
        cLongWork work;
        return body();
    }, true);
    if (done && m_DAODataDB->CommitTrans())
        return true;
    m_DAODataDB->RollBack();
    return false;
}

// Tells the outcome and turns it into the return value. 0 means the correction ran and found
// nothing to change, -1 that it was not carried out; count is ignored in that case.
int cAgendaDataCorrections::Report(bool done, const QString& doneText, int count, const QString& title)
{
    if (!done) {
        prompt::msgBox(QStringLiteral("Aktualizace nebyla provedena !"), prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
        return -1;
    }
    prompt::msgBox(doneText + CountLine(count), prompt::Buttons::Ok, prompt::Icon::Information, title);
    return count;
}

// Returns the number of rows the statement changed. A failure is raised, not returned, so a loop
// of updates stops at the first bad one; call it only inside a Trap, as the bodies of
// InTransaction are.
int cAgendaDataCorrections::Update(const QString& sql, const QVariantList& parameters)
{
    if (!m_DAODataDB->Execute(sql, parameters))
        datafiles::Raise(m_DAODataDB->LastError(), m_DAODataDB->ErrorDescription());
    return int(m_DAODataDB->RecordsAffected());
}

// True when the table is there already or has just been made, and also when there is no table list
// to look in, in which case nothing is created. A failed creation is logged and gives false.
bool cAgendaDataCorrections::DoplnChybejiciTabulky(cDAODBServices& DAODataDB)
{
    jet::TableDefs* tables = DAODataDB.TableDefs();
    if (!tables || tables->contains(QString::fromLatin1(baseschema::FondOprav.name)))
        return true;
    jet::Error error;
    if (cDatabaseCreate().AddTable(DAODataDB.Database(), baseschema::FondOprav, &error)) {
        // The list was obtained before the table was added, so it is read again.
        tables->Refresh();
        return true;
    }
    datafiles::LogError(kSource + QStringLiteral("DoplnChybejiciTabulky"), error.number, error.description);
    return false;
}

// Reads the whole table once and climbs the parents in memory, putting each caption in front: unit
// "C" under "B" under "A" gives "A / B / C", or just "C" without ancestors. An unknown ID or a
// trapped error gives an empty string.
QString cAgendaDataCorrections::PasportName(int passportID, bool withAncestors)
{
    return datafiles::Trap(kSource + QStringLiteral("PasportName"), QString(), [&] {
        const auto rs = m_DAODataDB->OpenRecordset(QStringLiteral("SELECT ID, ParentID, Caption FROM Pasporty"), 2);
        if (!rs)
            datafiles::Raise(3078, QStringLiteral("Tabulku pasportů nelze otevřít."));
        QHash<int, QPair<QVariant, QString>> rows;   // ID -> (ParentID, Caption)
        for (; !rs->isEOF(); rs->MoveNext())
            rows.insert(rs->value(QStringLiteral("ID")).toInt(),
                        {rs->value(QStringLiteral("ParentID")), rs->value(QStringLiteral("Caption")).toString()});
        rs->Close();
        if (!rows.contains(passportID))
            return QString();
        QString result = rows[passportID].second;
        // Starts with the passport itself, so a row that is its own parent adds nothing. With 5
        // under 2 and 2 under 5, the name of 5 takes in 2 and stops when 5 comes round again.
        QSet<int> seen{passportID};
        QVariant parent = rows[passportID].first;
        while (withAncestors && !vb::isNull(parent) && parent.isValid()) {
            const int id = parent.toInt();
            if (seen.contains(id) || !rows.contains(id))
                break;   // a cycle or a missing parent ends the walk with what was found
            seen.insert(id);
            result = rows[id].second + QStringLiteral(" / ") + result;
            parent = rows[id].first;
        }
        return result;
    });
}

// Numbers the rows of each owner from 1 in their present order, ID deciding between equal numbers,
// and returns how many rows were written. Numbers 2, 2, 5 become 1, 2, 3: the first and third rows
// are updated, the second already fits.
int cAgendaDataCorrections::Renumber(const QString& table, const QString& owner, bool keepZero)
{
    const auto rs = m_DAODataDB->OpenRecordset(
        QStringLiteral("SELECT ID, %1, Poradi FROM %2 ORDER BY %1, Poradi, ID").arg(owner, table), 2);
    if (!rs)
        datafiles::Raise(3078, QStringLiteral("Tabulku %1 nelze otevřít.").arg(table));
    // Changes are collected first and written after the recordset is closed, so no update touches
    // the table while its order is still being read.
    QList<QPair<int, int>> changes;   // ID, new number
    QVariant runningOwner = 0;
    int number = 0;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QVariant rowOwner = rs->value(owner);
        const QVariant poradi = rs->value(QStringLiteral("Poradi"));
        // Relies on the sort by owner: a new owner restarts the count. A row with a Null owner
        // starts no group and goes on with the running count.
        if (!vb::isNull(rowOwner) && rowOwner.toInt() != runningOwner.toInt()) {
            runningOwner = rowOwner;
            // The owner's first row decides. Starting at -1 lets a leading 0 keep its number: 0,
            // 3, 4 become 0, 1, 2 with keepZero, but 1, 2, 3 without it.
            number = keepZero && !vb::isNull(poradi) && poradi.toInt() == 0 ? -1 : 0;
        }
        ++number;
        // An empty number is never written, but keeps its place in the count.
        if (!vb::isNull(poradi) && poradi.toInt() != number)
            changes.append({rs->value(QStringLiteral("ID")).toInt(), number});
    }
    rs->Close();
    for (const auto& [id, value] : changes)
        Update(QStringLiteral("UPDATE %1 SET Poradi = ? WHERE ID = ?").arg(table), {value, id});
    return int(changes.size());
}

int cAgendaDataCorrections::PoradovaCislaDefinicAPredpisu()
{
    if (!MayRun(QStringLiteral("Přečíslovat vnitřní pořadová čísla definic nájemného a položek předpisů ?"),
                QStringLiteral("Aktualizace záznamů")))
        return -1;
    int changed = 0;
    // Both tables share one transaction, so they are renumbered together or not at all. Only
    // PredpisyPolozky may keep a leading 0.
    const bool done = InTransaction(QStringLiteral("PoradovaCislaDefinicAPredpisu"), [&] {
        changed = Renumber(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne"), false)
            + Renumber(QStringLiteral("PredpisyPolozky"), QStringLiteral("Predpis"), true);
        return true;
    });
    return Report(done, QStringLiteral("Aktualizace vnitřních pořadových čísel byla dokončena."), changed,
                  QStringLiteral("Aktualizace záznamů"));
}

int cAgendaDataCorrections::PriraditDruhySluzeb()
{
    const QString title = QStringLiteral("Druhy služeb");
    if (!MayRun(QStringLiteral("Provést aktualizaci přiřazení druhů použití plateb v definici nájemného podle definice "
                               "druhu použití plateb z nastavení druhů služeb ?\r\n\r\n"
                               "Podrobnější informace k aktualizaci a významu kódu použití najdete v nápovědě."),
                title))
        return -1;
    int changed = 0;
    // A row with code 1 whose kind of service has code 2 is set to 2 and counted. Kinds without a
    // code leave their rows as they are. An empty code in the row needs its own IS NULL test,
    // because in SQL a comparison with Null is never true and the row would be passed over.
    const bool done = InTransaction(QStringLiteral("PriraditDruhySluzeb"), [&] {
        // Only rows whose code differs are written, so a second run changes nothing.
        for (const QString& table : {QStringLiteral("NajemneSlozky"), QStringLiteral("PredpisyPolozky")})
            changed += Update(QStringLiteral(
                "UPDATE %1 SET Pouziti = (SELECT Pouziti FROM DruhySluzeb WHERE DruhySluzeb.ID = %1.DruhSluzby) "
                "WHERE DruhSluzby IN (SELECT ID FROM DruhySluzeb WHERE Pouziti IS NOT NULL) AND "
                "(Pouziti IS NULL OR Pouziti <> (SELECT Pouziti FROM DruhySluzeb WHERE DruhySluzeb.ID = %1.DruhSluzby))")
                .arg(table), {});
        return true;
    });
    return Report(done, QStringLiteral("Aktualizace úspěšně provedena !"), changed, title);
}

// Works in three steps: gathers the tenancies by unit, picks one for each unit by today's date,
// then compares the result with Najemce in Pasporty and writes only the differences.
int cAgendaDataCorrections::PriraditNajemceKPasportu()
{
    if (!MayRun(QStringLiteral("Aktualizovat přiřazení aktuálních nájemců v kmenové tabulce pasportů ?"),
                QStringLiteral("Aktualizace pasportů")))
        return -1;
    int changed = 0;
    const bool done = InTransaction(QStringLiteral("PriraditNajemceKPasportu"), [&] {
        // Each unit gets the tenant of today, or one recorded ahead; nobody when neither is.
        const auto tenancies = m_DAODataDB->OpenRecordset(
            QStringLiteral("SELECT Pasport, Najemnik, PlatiOd, PlatiDo FROM Najemce ORDER BY Pasport, PlatiOd"), 2);
        if (!tenancies)
            datafiles::Raise(3078, QStringLiteral("Tabulku nájemců nelze otevřít."));
        QHash<int, QList<NajemPasportu>> najmy;
        for (; !tenancies->isEOF(); tenancies->MoveNext())
            najmy[tenancies->value(QStringLiteral("Pasport")).toInt()].append(
                {Den(tenancies->value(QStringLiteral("PlatiOd"))), Den(tenancies->value(QStringLiteral("PlatiDo"))),
                 tenancies->value(QStringLiteral("Najemnik"))});
        tenancies->Close();
        const QDate today = vb::Date();
        QHash<int, QVariant> current;
        for (auto unit = najmy.cbegin(); unit != najmy.cend(); ++unit) {
            const NajemPasportu* najem = PlatnostZaznamu::NazvanyKeDni(unit.value(), today, &NajemPasportu::Dny);
            current.insert(unit.key(), najem ? najem->Najemnik : QVariant());
        }
        const auto rs = m_DAODataDB->OpenRecordset(QStringLiteral("SELECT ID, Najemce FROM Pasporty"), 2);
        if (!rs)
            datafiles::Raise(3078, QStringLiteral("Tabulku pasportů nelze otevřít."));
        // The units are read out in full before the first update, since the updates go to the same
        // table.
        QList<QPair<int, QVariant>> passports;
        for (; !rs->isEOF(); rs->MoveNext())
            passports.append({rs->value(QStringLiteral("ID")).toInt(), rs->value(QStringLiteral("Najemce"))});
        rs->Close();
        // Sized by all units, so Step is called for unchanged ones too.
        cLongWork progress(int(passports.size()));
        for (const auto& [id, have] : passports) {
            // A unit without any tenancy row is not in the hash and yields an invalid value, which
            // counts as no tenant; a tenant still recorded there is then cleared.
            const QVariant want = current.value(id);
            const bool wantNull = vb::isNull(want) || !want.isValid();
            const bool haveNull = vb::isNull(have) || !have.isValid();
            // Emptiness is compared before the numbers, because toInt would turn a missing tenant
            // into 0. Wanted 12 against Null is written, 12 against 12 or Null against Null is
            // not.
            if (wantNull != haveNull || (!wantNull && want.toInt() != have.toInt())) {
                Update(QStringLiteral("UPDATE Pasporty SET Najemce = ? WHERE ID = ?"), {wantNull ? QVariant() : want, id});
                ++changed;
            }
            progress.Step();
        }
        return true;
    });
    return Report(done, QStringLiteral("Přiřazení aktuálního nájemce dokončeno."), changed, QStringLiteral("Nástroje"));
}

// The shared course of the corrections done by IPredpisyBulkUpdates. The call fills count through
// the reference and returns whether it succeeded; an error raised in it is trapped and ends as
// false, and Report then gives -1 whatever count holds.
template <class Call>
int cAgendaDataCorrections::RunPredpisy(const QString& source, const QString& question, const QString& doneText, const QString& title, Call&& call)
{
    if (!MayRun(question, title))
        return -1;
    int count = 0;
    // The library runs its own transaction and reports its own failure.
    const bool done = datafiles::Trap(kSource + source, false, [&] {
        cLongWork work;
        return call(count);
    }, true);
    return Report(done, doneText, count, title);
}

int cAgendaDataCorrections::UhradyPredpisuPodlePlateb(IPredpisyBulkUpdates& predpisy)
{
    return RunPredpisy(QStringLiteral("UhradyPredpisuPodlePlateb"), QStringLiteral("Přepočítat úhrady všech předpisů podle přijatých plateb ?"),
                       QStringLiteral("Aktualizace úhrad předpisů nájemného byla dokončena."),
                       QStringLiteral("Aktualizace úhrad"), [&](int& count) { return predpisy.AktualizujUhradyVsech(count); });
}

// Splatnost is handed on as given, without a range check here.
int cAgendaDataCorrections::DoplnitDatumSplatnostiKPredpisum(IPredpisyBulkUpdates& predpisy, int Splatnost)
{
    return RunPredpisy(QStringLiteral("DoplnitDatumSplatnostiKPredpisum"), QStringLiteral("Doplnit datum splatnosti k předpisům nájemného, které ho nemají ?"),
                       QStringLiteral("Aktualizace byla dokončena."), QStringLiteral("Aktualizace předpisů"),
                       [&](int& count) { return predpisy.AktualizujDatumySplatnosti(Splatnost, count); });
}

// BankovniUcet is likewise passed on unchecked; the caller chooses the account before the clerk is
// asked.
int cAgendaDataCorrections::DoplnitBankovniUcetKPredpisum(IPredpisyBulkUpdates& predpisy, int BankovniUcet)
{
    return RunPredpisy(QStringLiteral("DoplnitBankovniUcetKPredpisum"), QStringLiteral("Doplnit bankovní účet k předpisům, které ho nemají ?"),
                       QStringLiteral("Aktualizace byla dokončena."), QStringLiteral("Aktualizace předpisů"),
                       [&](int& count) { return predpisy.AktualizujBankovniUcet(BankovniUcet, count); });
}
