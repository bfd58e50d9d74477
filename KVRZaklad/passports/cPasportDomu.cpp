/*
 * Carries one row of PasportyDum between the database and the members, and passes region choices
 * on to the passport's address values. A load fills the members and then hands them to m_Precteno
 * as the row last read; a save asks m_Precteno which columns to write, writes those and reads the
 * row back. The database must be set before a load or save, and the code book before a choice of
 * region. LoadDataFromPasport reaches the same load by way of a passport node, whose source is the
 * row's ID.
 */
#include "KVRZaklad/passports/cPasportDomu.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/IRegionyAdresa.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {


// Closes the recordset whichever way the procedure ends.
struct Closing {
    std::shared_ptr<jet::Recordset> rs;
    ~Closing()
    {
        if (rs)
            rs->Close();
    }
};

QString RowSQL(int id)
{
    return QStringLiteral("SELECT * FROM PasportyDum WHERE ((ID)=%1)").arg(id);
}

QString Text(const QVariant& value)
{
    // Null and Empty both become an empty string, so CStr never meets a Null.
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

// Null for a value whose text is empty (Empty, Null, ""), else the value.
QVariant NullWhenBlank(const QVariant& value)
{
    // The value itself is returned with its type: 0 has the text "0" and stays 0, while "" becomes
    // Null.
    return Text(value).isEmpty() ? QVariant() : value;
}

// A column a generator left empty reads as 0.
qint32 Whole(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0 : vb::CLng(value);
}

// Never returns null: a missing database or recordset raises ObjectNotSet, so callers use the
// result unchecked.
std::shared_ptr<jet::Recordset> Open(cDAODBServices* db, int id, int type)
{
    if (!db)
        throw vb::VbError(vb::err::ObjectNotSet);
    auto rs = db->OpenRecordset(RowSQL(id), type);
    if (!rs)
        throw vb::VbError(vb::err::ObjectNotSet);
    return rs;
}

// Turns a false result of a recordset call into an exception with the recordset's own error, which
// ends the save at the first failed step.
void Require(bool ok, const jet::Recordset& rs)
{
    if (!ok)
        throw vb::VbError(rs.lastError().number, rs.lastError().description);
}

} // namespace

cPasportDomu::cPasportDomu()
    : m_Kraj(vb::Empty()), m_Okres(vb::Empty()), m_Obec(vb::Empty()), m_TypDomu(vb::Empty()),
      m_Vlastnictvi(vb::Empty()), m_Ulice(vb::Empty()), m_CisloPopisne(vb::Empty()), m_CisloOrientacni(vb::Empty()),
      m_Poznamka(vb::Empty())
{
    modMain::Started();
}

cPasportDomu::~cPasportDomu() = default;

void cPasportDomu::setDAODB(std::shared_ptr<cDAODBServices> value)
{
    m_DAODB = std::move(value);
    // Without a database a later choice of region raises ObjectNotSet until setRegiony is called
    // again. m_Connection is kept.
    if (!m_DAODB) {
        m_Pasport.reset();
        m_Regiony.reset();
    }
}

bool cPasportDomu::LoadData(int RecordID)
{
    m_ID = RecordID;
    return modMain::Trap(QStringLiteral("cPasportDomu.LoadData"), false, [&] {
        const Closing rs{Open(m_DAODB.get(), m_ID, cDAODBServices::dbOpenSnapshot)};
        // With no row the members keep their earlier values; just the remembered row is dropped.
        if (rs.rs->isEOF()) {
            m_Precteno.Zapomen();
            return false;
        }
        const auto col = [&](const char* name) { return rs.rs->value(QString::fromLatin1(name)); };
        m_Nazev = Text(col("Nazev"));
        // Nz comes first because CBool raises on Null; a Null flag reads as false.
        m_Group = vb::CBool(vb::Nz(col("Group"), false));
        // Kept as variants, so a Null column stays distinct from 0 or empty text.
        m_Kraj = col("Kraj");
        m_Okres = col("Okres");
        m_Obec = col("Obec");
        m_TypDomu = col("TypDomu");
        m_Vlastnictvi = col("Vlastnictvi");
        m_Ulice = col("Ulice");
        m_CisloPopisne = col("CisloPopisne");
        m_CisloOrientacni = col("CisloOrientacni");
        m_PocetBudov = Whole(col("PocetBudov"));
        m_Kategorie = Whole(col("Kategorie"));
        m_Poznamka = col("Poznamka");
        m_CisloDomu = Text(col("CisloDomu"));
        m_PSC = Text(col("PSC"));
        // Has to follow the last assignment, since Hodnoty() reads the members, and has to run
        // while the recordset is open, since the reader fetches raw columns from it.
        m_Precteno.Zapamatuj(Hodnoty(), [&](const QString& column) { return rs.rs->value(column); });
        return true;
    });
}

EntityRadekKarty::Hodnoty cPasportDomu::Hodnoty() const
{
    // The names are used as column names in SaveData, so they must match the table. A new column
    // needs an entry here and a line in LoadData. ID is left out because it selects the row.
    return {
        {QStringLiteral("Nazev"), NullWhenBlank(m_Nazev)},
        {QStringLiteral("Group"), m_Group},
        {QStringLiteral("Kraj"), NullWhenBlank(m_Kraj)},
        {QStringLiteral("Okres"), NullWhenBlank(m_Okres)},
        {QStringLiteral("Obec"), NullWhenBlank(m_Obec)},
        {QStringLiteral("TypDomu"), NullWhenBlank(m_TypDomu)},
        {QStringLiteral("Vlastnictvi"), NullWhenBlank(m_Vlastnictvi)},
        {QStringLiteral("Ulice"), NullWhenBlank(m_Ulice)},
        {QStringLiteral("CisloPopisne"), NullWhenBlank(m_CisloPopisne)},
        {QStringLiteral("CisloOrientacni"), NullWhenBlank(m_CisloOrientacni)},
        {QStringLiteral("PocetBudov"), m_PocetBudov},
        {QStringLiteral("Kategorie"), m_Kategorie},
        {QStringLiteral("Poznamka"), NullWhenBlank(m_Poznamka)},
        {QStringLiteral("CisloDomu"), NullWhenBlank(m_CisloDomu)},
        {QStringLiteral("PSC"), NullWhenBlank(m_PSC)},
    };
}

bool cPasportDomu::SaveData()
{
    return modMain::Trap(QStringLiteral("cPasportDomu.SaveData"), false, [&] {
        const EntityRadekKarty::Hodnoty hodnoty = Hodnoty();
        // Read again where it is written: the caller's transaction holds the write lock.
        const Closing rs{Open(m_DAODB.get(), m_ID, cDAODBServices::dbOpenDynaset)};
        if (rs.rs->isEOF()) {
            m_Precteno.Zmeny(hodnoty, false, {});
            return false;
        }
        jet::Recordset& row = *rs.rs;
        const auto changed = m_Precteno.Zmeny(hodnoty, true, [&](const QString& column) { return row.value(column); });
        // With no column to write, the row is not put into edit mode and the save still succeeds.
        if (!changed.isEmpty()) {
            // The order is fixed: values can be set after Edit, and they reach the table with
            // Update.
            Require(row.Edit(), row);
            for (const auto& [name, value] : changed)
                Require(row.setValue(name, value), row);
            Require(row.Update(), row);
        }
        // The row is read back through a second recordset, so what is remembered is what the
        // database stored, not what was sent.
        const Closing zapsany{Open(m_DAODB.get(), m_ID, cDAODBServices::dbOpenSnapshot)};
        if (!zapsany.rs->isEOF())
            m_Precteno.Zapamatuj(hodnoty, [&](const QString& column) { return zapsany.rs->value(column); });
        return true;
    });
}

// Common part of the three choices. Field refers to the member itself, so a new choice is held at
// once and reaches the table with the next SaveData.
QString cPasportDomu::Vyber(int Kind, QVariant& Field, const QString& ValueName, const QString& Procedure)
{
    return modMain::Trap(QStringLiteral("cPasportDomu.") + Procedure, QString(), [&] {
        if (!m_Regiony)
            throw vb::VbError(vb::err::ObjectNotSet);
        const QVariant chosen = m_Regiony->SelectRegion(Kind, Field);
        // Compares as numbers with Null as 0: Null against 0, or a whole 5 against 5.0, is no
        // change and leaves both Field and the passport alone.
        const auto number = [](const QVariant& v) { return vb::CDbl(vb::Nz(v, 0)); };
        if (number(chosen) != number(Field)) {
            Field = chosen;
            if (!m_Pasport)
                throw vb::VbError(vb::err::ObjectNotSet);
            // For VyberKraj the path is ADRESY\ADR_KRAJ. A passport is needed just for a changed
            // choice.
            m_Pasport->setValue(QStringLiteral("ADRESY\\") + ValueName, chosen);
        }
        return m_Regiony->FindName(Field);
    });
}

QString cPasportDomu::VyberKraj()
{
    return Vyber(1, m_Kraj, QStringLiteral("ADR_KRAJ"), QStringLiteral("VyberKraj"));
}

QString cPasportDomu::VyberOkres()
{
    return Vyber(2, m_Okres, QStringLiteral("ADR_OKRES"), QStringLiteral("VyberOkres"));
}

QString cPasportDomu::VyberObec()
{
    return Vyber(3, m_Obec, QStringLiteral("ADR_OBEC"), QStringLiteral("VyberObec"));
}

bool cPasportDomu::LoadDataFromPasport(int PasportID)
{
    // Replaces a passport given by setPasport, and stays in place even when the load below fails.
    m_Pasport = std::make_shared<cPasport>();
    m_Pasport->setConnection(m_Connection);
    if (!m_Pasport->LoadData(PasportID, false))
        return false;
    const QVariant source = m_Pasport->PasportSource();
    int id = 0;
    const bool named = modMain::Trap(QStringLiteral("cPasportDomu.LoadDataFromPasport"), false, [&] {
        // Checked before CLng, which would turn an Empty source into 0 and send LoadData after row
        // 0.
        if (vb::isNullOrEmpty(source))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        id = vb::CLng(source);
        return true;
    });
    // When the source could not be converted, LoadData is not called and the members and m_ID stay
    // as they were.
    return named && LoadData(id);
}
