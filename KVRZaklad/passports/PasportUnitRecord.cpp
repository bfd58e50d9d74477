/*
 * Holds one unit's row in memory, writes it back, and makes the collections and prescriptions that
 * hang on the unit. LoadData fills the members and remembers the row in m_Precteno; SaveData
 * compares against that memory, writes the changes and remembers the row again. The connection and
 * the node must be set before the collections are asked for. Once made, the rooms collection
 * stores the areas itself when it changes, even after the record is gone. The derived record joins
 * in through its own columns and the wiring of the rent.
 */
#include "KVRZaklad/passports/PasportUnitRecord.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cConnection.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cReadScope.h"
#include "KVRZaklad/core/ErrorCapture.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vberror/VbError.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/modPasportJednotky.h"
#include "platform/core/jet/Database.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/rent/cNajemne.h"

// The value in m_Alive has no meaning; what counts is that the record is its sole owner, as the
// collections get weak pointers, which expire with the record.
PasportUnitRecord::PasportUnitRecord(QString className, QString table)
    : m_ClassName(std::move(className)), m_Table(std::move(table)), m_Alive(std::make_shared<int>(0))
{
    modMain::Started();
}

PasportUnitRecord::~PasportUnitRecord() = default;

QString PasportUnitRecord::Where(const QString& procedure) const
{
    return m_ClassName + u'.' + procedure;
}

bool PasportUnitRecord::LoadData(int RecordID)
{
    return modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        // The ID is set before the read, so it names the requested row even when none is found.
        // With RecordID 0 a missing node raises here, inside the trap, and the old ID stays.
        m_ID = RecordID != 0 ? RecordID : PasportRecord::SourceID(m_Pasport);
        const bool found = PasportRecord::Load(m_Connection, m_Table, m_ID, [this](cADODBRecordset& rs) {
            ReadRow(rs);
            // This must follow ReadRow, because Hodnoty takes its values from the members just
            // filled. The row's own values are remembered beside them.
            m_Precteno.Zapamatuj(Hodnoty(), [&rs](const QString& column) { return rs.Fields()->Item(column).Value(); });
        });
        // Forgetting the earlier row keeps a later save from comparing against a row that does not
        // belong to this ID.
        if (!found)
            m_Precteno.Zapomen();
        return found;
    });
}

void PasportUnitRecord::ReadRow(cADODBRecordset& rs)
{
    using namespace EntityRows;
    m_ID = Long(rs, QStringLiteral("ID"));
    m_Nazev = Text(rs, QStringLiteral("Nazev"));
    m_CisloPasportu = Text(rs, QStringLiteral("CisloPasportu"));
    m_VariabilniSymbol = Text(rs, QStringLiteral("VariabilniSymbol"));
    m_Poznamka = Text(rs, QStringLiteral("Poznamka"));
    m_LevelID = Long(rs, QStringLiteral("LevelID"));
    m_Cislo = Long(rs, QStringLiteral("Cislo"));
    m_Celkova_plocha = Single(rs, QStringLiteral("Celkova_plocha"));
    m_Podlahova_plocha = Single(rs, QStringLiteral("Podlahova_plocha"));
    m_Zapocitatelna_tuv = Single(rs, QStringLiteral("Zapocitatelna_tuv"));
    m_Zapocitatelna_teplo = Single(rs, QStringLiteral("Zapocitatelna_teplo"));
    m_PocetMistnosti = Single(rs, QStringLiteral("PocetMistnosti"));
    ReadOwnColumns(rs);
}

EntityRadekKarty::Hodnoty PasportUnitRecord::Hodnoty() const
{
    using EntityRows::TextValue;
    // Columns and values are paired by position, so both lists must keep the same order: LevelID
    // is second here and m_LevelID is second below. ID is left out because it selects the row and
    // is not written.
    QVariantList columns{QStringLiteral("Nazev"),
                         QStringLiteral("LevelID"),
                         QStringLiteral("Cislo"),
                         QStringLiteral("Celkova_plocha"),
                         QStringLiteral("Podlahova_plocha"),
                         QStringLiteral("Zapocitatelna_tuv"),
                         QStringLiteral("Zapocitatelna_teplo"),
                         QStringLiteral("PocetMistnosti"),
                         QStringLiteral("CisloPasportu"),
                         QStringLiteral("VariabilniSymbol"),
                         QStringLiteral("Poznamka")};
    QVariantList values{TextValue(m_Nazev),
                        m_LevelID,
                        m_Cislo,
                        m_Celkova_plocha,
                        m_Podlahova_plocha,
                        m_Zapocitatelna_tuv,
                        m_Zapocitatelna_teplo,
                        m_PocetMistnosti,
                        TextValue(m_CisloPasportu),
                        TextValue(m_VariabilniSymbol),
                        TextValue(m_Poznamka)};
    // The derived record must append as many values as columns, in the same order, or the pairs
    // below shift.
    AppendOwnColumns(columns, values);
    EntityRadekKarty::Hodnoty hodnoty;
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        hodnoty.append({columns.at(i).toString(), values.at(i)});
    return hodnoty;
}

bool PasportUnitRecord::SaveData()
{
    return modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        // The row is read again and written under the write lock.
        EntityTransaction transaction(m_Connection);
        // The values are taken once, so what is compared, written and remembered is the same set.
        const EntityRadekKarty::Hodnoty hodnoty = Hodnoty();
        // Without a row the method leaves before the commit.
        if (!PasportRecord::Save(m_Connection, m_Table, m_ID, m_Precteno, hodnoty))
            return false;
        // The row is read back past any preload and still inside the transaction, so the next save
        // compares against what the table now holds.
        PasportRecord::Read(m_Connection, m_Table, m_ID, [&](cADODBRecordset& rs) {
            m_Precteno.Zapamatuj(hodnoty, [&rs](const QString& column) { return rs.Fields()->Item(column).Value(); },
                                 m_Connection.get());
        });
        // A refused commit is raised with the connection's error, and the trap turns it into
        // False.
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return true;
    });
}

std::shared_ptr<cMistnosti> PasportUnitRecord::Mistnosti()
{
    if (oMistnosti)
        return oMistnosti;
    // Unit also loads the rooms, so the handler below is set after the load and answers later
    // changes.
    Unit(oMistnosti, &MistnostiChanged, &cMistnosti::setPasportID);
    // A stored change of the rooms stores the areas that follow from it, also from a rooms
    // window that outlives the card; the living record takes them too.
    oMistnosti->setPriZmene([this, alive = std::weak_ptr<int>(m_Alive), connection = m_Connection, table = m_Table,
                             id = m_ID](cMistnosti& Mistnosti) {
        // Once the record is gone its members may not be touched, so the captured connection,
        // table and ID are used. They are those the record had when the rooms were first asked
        // for.
        if (alive.expired()) {
            ZapisPlochy(connection, table, id, Mistnosti);
            return true;
        }
        // The living record uses its present connection and ID. Its members change after the write
        // has succeeded; a failed write raises first, and an empty result leaves them as they
        // were.
        if (const auto plochy = ZapisPlochy(m_Connection, m_Table, m_ID, Mistnosti)) {
            m_Celkova_plocha = plochy->Celkova;
            m_Podlahova_plocha = plochy->Podlahova;
            m_Zapocitatelna_tuv = plochy->Tuv;
            m_Zapocitatelna_teplo = plochy->Teplo;
            m_PocetMistnosti = float(plochy->PocetMistnosti);
        }
        return true;
    });
    return oMistnosti;
}

std::optional<modPasportJednotky::PlochyJednotky> PasportUnitRecord::ZapisPlochy(const std::shared_ptr<cConnection>& Connection,
                                                                                 const QString& Table, int ID,
                                                                                 cMistnosti& Mistnosti)
{
    // The second argument is true for the table PasportyByty and false for any other.
    const auto plochy = modPasportJednotky::PlochyZMistnosti(Mistnosti, Table == QLatin1String("PasportyByty"));
    // ID 0 stands for a record without a row, so there is nothing to update.
    if (!plochy || ID == 0)
        return std::nullopt;
    jet::Database& database = BulkDatabase::Of(Connection);
    // The values follow the order of the question marks, with ID last for the condition. The table
    // name is put into the text because a parameter cannot stand for a name.
    EntityCheck::Require(database.execute(QStringLiteral("UPDATE %1 SET Celkova_plocha = ?, Podlahova_plocha = ?, "
                                                         "Zapocitatelna_tuv = ?, Zapocitatelna_teplo = ?, PocetMistnosti = ? "
                                                         "WHERE ID = ?;")
                                              .arg(Table),
                                          {plochy->Celkova, plochy->Podlahova, plochy->Tuv, plochy->Teplo,
                                           float(plochy->PocetMistnosti), ID},
                                          jet::Dialect::Ado),
                         database.lastError());
    return plochy;
}

std::shared_ptr<cVztahNajemceKBytu> PasportUnitRecord::VztahNajemceKBytu()
{
    // Despite its name, the setter receives the node's ID, which Make passes to it.
    return Unit(oVztahNajemceKBytu, &VztahNajemceChanged, &cVztahNajemceKBytu::setPasport);
}

// By default there is nothing to wire; a record whose rent depends on its other collections
// overrides this.
void PasportUnitRecord::WireNajemne(cNajemne&)
{
}

std::shared_ptr<cNajemne> PasportUnitRecord::Najemne()
{
    if (oNajemne)
        return oNajemne;
    Unit(oNajemne, &NajemneChanged, &cNajemne::setPasport);
    WireNajemne(*oNajemne);
    // The node can be used without a check, as Unit has raised by now if there is none.
    oNajemne->setPocetObyvatel(m_Pasport->PocetObyvatel());
    return oNajemne;
}

std::shared_ptr<cPredpisyItem> PasportUnitRecord::VytvorPredpis(const QString& Obdobi, cNajemnici* Najemnici,
                                                                QString* Chyba)
{
    const auto body = [&] {
        // The unit's row, rent and tenants read under one lock.
        const cReadScope scope(m_Connection);
        // The row must be loaded before the variable symbol is used below; ID 0 means that no row
        // has been chosen yet.
        if (m_ID == 0)
            LoadData(0);
        const auto najemne = Najemne();
        // The tenant is set at every call, not just when the rent is made, so a kept rent
        // collection gets the node's present one.
        najemne->setNajemce(m_Pasport->NajemceObj());
        if (!Chyba)
            return najemne->VytvorPredpis(Obdobi, m_VariabilniSymbol, Najemnici);
        QString chyba;
        auto predpis = najemne->VytvorPredpis(Obdobi, m_VariabilniSymbol, Najemnici, &chyba);
        // The description is raised as an error so that it takes the same way out as any other
        // failure: CaptureError puts it into Chyba and null is returned.
        if (!chyba.isEmpty())
            throw vb::VbError(vb::err::InvalidProcedureCall, chyba);
        return predpis;
    };
    // The same body runs in two frames: with Chyba the caller gets the description, without it the
    // trap handles the failure under this method's name.
    if (Chyba)
        return CaptureError(*Chyba, std::shared_ptr<cPredpisyItem>(), body);
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyItem>(), body);
}
