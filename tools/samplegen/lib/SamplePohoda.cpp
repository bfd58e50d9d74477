// The Pohoda stage of the sample's peers: the stand-in data file and pohoda.ini in the folder,
// the agenda linked to them, and the rent of the month of the sample's SIPO payments exported
// as invoices, so that those payments are ready to be transferred.
#include "tools/samplegen/lib/SamplePeers.h"

#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace samplegen {

namespace {

bool PohodaChyba(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The month of the sample's SIPO payments; empty when it has none.
QString PohodaMesicSipo(const QString& agendaPath)
{
    const auto db = jet::Database::open(agendaPath);
    auto rows = db ? db->query(QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby WHERE ImportSIPO = True;")) : nullptr;
    return rows && rows->next() ? rows->value(0).toString() : QString();
}

// A large administrator's series hold six digits: a month of the large sample is 10,000 invoices.
bool PohodaRady(const QString& data)
{
    const auto db = jet::Database::open(data);
    return db && db->execute(QStringLiteral("UPDATE sCRady SET Cislo = ? WHERE RelCrAg = 24 OR RelCrAg = 7;"), {QStringLiteral("000001")},
                             jet::Dialect::Ado);
}

bool PohodaNastaveni(const QString& agendaPath, const QString& ini, const QString& data, int rok)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(agendaPath))
        return false;
    cPropertyFields vlastnosti;
    bool ok = vlastnosti.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true);
    if (ok) {
        vlastnosti.setValue(QStringLiteral("POHODAJOIN"), -1);
        vlastnosti.setValue(QStringLiteral("POHODAINI"), ini);
        vlastnosti.setValue(QStringLiteral("POHODA"), data);
        vlastnosti.setValue(QStringLiteral("POHODA%1").arg(rok), data);
        ok = vlastnosti.UpdateInTable();
    }
    dao->CloseDatabase();
    return ok;
}

// The rent of the month as invoices of the series "Nájemné" with the rent pre-posting.
bool PohodaFaktury(const QString& agendaPath, const QString& data, const QString& obdobi)
{
    auto agenda = std::make_shared<cConnection>();
    agenda->setFileName(agendaPath);
    auto pohoda = std::make_shared<cConnection>();
    pohoda->setFileName(data);
    if (!agenda->Connection() || !pohoda->Connection())
        return false;
    const int y = obdobi.left(4).toInt();
    const int m = obdobi.mid(4).toInt();
    cPredpisyExportPohoda engine;
    engine.setConnectionKVR(agenda);
    engine.setConnectionPohoda(pohoda);
    engine.setObdobi(obdobi);
    engine.setOnlyNew(true);
    engine.setDokladovaRada(1);
    engine.setPredkontace(1);
    engine.setVystaveno(QDate(y, m, 1));
    engine.setPlneni(QDate(y, m, 1));
    engine.setSplatno(QDate(y, m, 15));
    engine.setZpravaNaKonci(false);
    engine.ExportujPredpisy();
    agenda->CloseConnection();
    pohoda->CloseConnection();
    return engine.Dokonceno();
}

} // namespace

bool PripojPohodu(const QString& agendaPath, const QString& folder, QString* error)
{
    const QString data = QDir(folder).filePath(QStringLiteral("Pohoda.mdb"));
    const QString ini = QDir(folder).filePath(QStringLiteral("pohoda.ini"));
    QFile::remove(data);
    jet::Error written;
    if (!kvrfixtures::WritePohodaDatabase(data, &written))
        return PohodaChyba(error, QStringLiteral("Nelze vytvořit %1: %2").arg(data, written.description));
    if (!PohodaRady(data))
        return PohodaChyba(error, QStringLiteral("Nelze nastavit číselné řady v %1.").arg(data));
    if (!kvrfixtures::WritePohodaIni(ini, kvrfixtures::PohodaIni::Access2000, data))
        return PohodaChyba(error, QStringLiteral("Nelze zapsat %1.").arg(ini));
    const QString obdobi = PohodaMesicSipo(agendaPath);
    const int rok = obdobi.isEmpty() ? QDate::currentDate().year() : obdobi.left(4).toInt();
    if (!PohodaNastaveni(agendaPath, ini, data, rok))
        return PohodaChyba(error, QStringLiteral("Nelze propojit %1 s účetnictvím Pohoda.").arg(agendaPath));
    if (!obdobi.isEmpty() && !PohodaFaktury(agendaPath, data, obdobi))
        return PohodaChyba(error, QStringLiteral("Export předpisů %1 do účetnictví Pohoda selhal.").arg(obdobi));
    return true;
}

} // namespace samplegen
