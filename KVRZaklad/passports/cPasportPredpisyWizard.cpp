/*
 * Reads the rows of PasportyPolozky level by level into a tree of templates and finds a template
 * in it by path. Load reads the top level first and then the children of each top-level template;
 * below that, ReadLevel and LoadPredpisyPredpis call each other, one level per query. The tree is
 * built in place, so whatever was read before an error stays reachable. The service object must be
 * set before a load, otherwise the load fails with a logged error.
 */
#include "KVRZaklad/passports/cPasportPredpisyWizard.h"
#include "KVRZaklad/passports/cPasportRows.h"

#include "KVRZaklad/passports/QuietTrap.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace {


// A column that every template row must fill.
QVariant Required(const jet::Recordset& rs, const QString& column)
{
    const QVariant value = rs.value(column);
    if (vb::isNullOrEmpty(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return value;
}

// Parent, Poznamka and Rozmer may be Null; any other column without a value raises, which ends the
// reading of that level at this row.
std::shared_ptr<cPasportPredpis> FromRow(const jet::Recordset& rs)
{
    auto predpis = std::make_shared<cPasportPredpis>();
    predpis->setKey(vb::CStr(Required(rs, QStringLiteral("Key"))));
    predpis->setNazev(vb::CStr(Required(rs, QStringLiteral("Nazev"))));
    predpis->setParentID(rs.value(QStringLiteral("Parent")));
    predpis->setPoradi(vb::CLng(Required(rs, QStringLiteral("Poradi"))));
    predpis->setRecordID(vb::CLng(Required(rs, QStringLiteral("ID"))));
    predpis->setUserDefine(vb::CLng(Required(rs, QStringLiteral("UserDefine"))));
    predpis->setValueType(VarType_Const(vb::CLng(Required(rs, QStringLiteral("ValueType")))));
    predpis->setPoznamka(rs.value(QStringLiteral("Poznamka")));
    predpis->setShow(vb::CBool(Required(rs, QStringLiteral("Show"))));
    predpis->setChild(vb::CBool(Required(rs, QStringLiteral("Child"))));
    predpis->setRozmer(rs.value(QStringLiteral("Rozmer")));
    return predpis;
}

} // namespace

cPasportPredpisyWizard::~cPasportPredpisyWizard() = default;

std::shared_ptr<cPasportPredpis> cPasportPredpisyWizard::PREDPIS(const QString& Key) const
{
    if (!m_Predpisy)
        throw vb::VbError(vb::err::ObjectNotSet);
    // With "ADRESY\ADR_CPOP" the slash is at 6: "ADRESY" is looked up at the top and "ADR_CPOP" in
    // its children. A key without a slash is a top-level key.
    const int slash = int(Key.indexOf(u'\\'));
    if (slash < 0)
        return m_Predpisy->Item(Key);
    std::shared_ptr<cPasportPredpis> predpis = m_Predpisy->Item(Key.left(slash));
    QString rest = Key.mid(slash + 1);
    for (;;) {
        // A template whose children were never loaded has no list at all, which is different from
        // an empty list, where Item raises instead.
        if (!predpis->Predpisy())
            throw vb::VbError(vb::err::ObjectNotSet);
        const int next = int(rest.indexOf(u'\\'));
        if (next < 0)
            return predpis->Predpisy()->Item(rest);
        predpis = predpis->Predpisy()->Item(rest.left(next));
        rest = rest.mid(next + 1);
    }
}

bool cPasportPredpisyWizard::Load(int TypPasportu)
{
    // A fresh list replaces the old tree, so callers still holding the old one keep it unchanged.
    m_Predpisy = std::make_shared<cPasportPredpisy>();
    const QString top =
        QStringLiteral("SELECT PasportyPolozky.* FROM PasportyPolozky WHERE (((PasportyPolozky.TypPasportu)=%1) "
                       "AND ((PasportyPolozky.Parent) Is Null)) ORDER BY Poradi")
            .arg(TypPasportu);
    // Deeper is false here because the loop below loads the children itself; with true, flagged
    // templates would be read twice. When the top level fails, no children are read.
    if (!ReadLevel(top, *m_Predpisy, false, QStringLiteral("LoadPredpisy")))
        return false;
    // Every top-level template gets its children, whatever its flag says.
    bool complete = true;
    for (const auto& predpis : *m_Predpisy)
        complete = LoadPredpisyPredpis(*predpis) && complete;
    return complete;
}

// The list is set before the query runs, so a template without child rows, or with a failed read,
// has a list rather than null.
bool cPasportPredpisyWizard::LoadPredpisyPredpis(cPasportPredpis& Predpis)
{
    Predpis.setPredpisy(std::make_shared<cPasportPredpisy>());
    const QString sql =
        QStringLiteral("SELECT PasportyPolozky.* FROM PasportyPolozky WHERE (((PasportyPolozky.Parent)=%1)) "
                       "ORDER BY PasportyPolozky.Poradi")
            .arg(Predpis.RecordID());
    return ReadLevel(sql, *Predpis.Predpisy(), true, QStringLiteral("LoadPredpisyPredpis"));
}

bool cPasportPredpisyWizard::ReadLevel(const QString& Sql, cPasportPredpisy& Into, bool Deeper, const QString& Where)
{
    // Declared outside the trap so that the recordset can still be closed after a row has raised.
    std::shared_ptr<jet::Recordset> rs;
    bool complete = true;
    const bool read = QuietTrap(m_Source + QLatin1Char('.') + Where, [&] {
        if (!m_DAODB)
            throw vb::VbError(vb::err::ObjectNotSet);
        rs = m_DAODB->OpenRecordset(Sql, cDAODBServices::dbOpenSnapshot);
        if (!rs)
            throw vb::VbError(vb::err::ObjectNotSet);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const auto predpis = FromRow(*rs);
            // The template joins its level before its children are read, so a failure further down
            // does not lose it.
            Into.Add(predpis, predpis->Key());
            // A failed deeper level is logged there; this level goes on with the next row.
            if (Deeper && predpis->Child())
                complete = LoadPredpisyPredpis(*predpis) && complete;
        }
    });
    if (rs)
        rs->Close();
    // False when this level broke off or when a level below it was incomplete.
    return read && complete;
}

bool cPasportDomuWizard::LoadPredpisy()
{
    return Load(1);
}

bool cPasportJednotkaWizard::LoadPredpisy(int TypPasportu)
{
    return Load(TypPasportu);
}
