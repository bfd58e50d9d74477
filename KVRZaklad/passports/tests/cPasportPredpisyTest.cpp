/*
 * Tests the passport templates, first as single objects and then as a tree read from the table
 * PasportyPolozky. ReadTemplates turns each row of one level into a template keyed by its Key,
 * then calls itself for the rows marked as having children and hangs the result on them. The tests
 * check the order, the links between parent and child, the treatment of Null and the collection's
 * errors.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// Reads the templates of one kind under a parent (Null: the top level) in Poradi order, as
// the wizards do, descending into groups.
std::shared_ptr<cPasportPredpisy> ReadTemplates(const std::shared_ptr<cConnection>& connection, int typ,
                                                const QVariant& parent)
{
    auto list = std::make_shared<cPasportPredpisy>();
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    // The top level needs its own condition, since in SQL a comparison with Null is never true and
    // Parent = Null would find no rows.
    rs.OpenRecordset(QStringLiteral("SELECT * FROM PasportyPolozky WHERE TypPasportu = %1 AND %2 ORDER BY Poradi;")
                         .arg(typ)
                         .arg(vb::isNull(parent) ? QStringLiteral("Parent Is Null")
                                                 : QStringLiteral("Parent = %1").arg(parent.toInt())),
                     adoOpenStatic, adoLockReadOnly);
    EXPECT_EQ(rs.State(), adoStateOpen);
    while (!rs.isEOF()) {
        // Reads from the current row at the time of the call, so it has to be used before
        // MoveNext.
        const auto field = [&](const char* name) { return rs.Fields()->Item(QLatin1String(name)).Value(); };
        auto predpis = std::make_shared<cPasportPredpis>();
        predpis->setTypPasportu(typ);
        predpis->setKey(field("Key").toString());
        predpis->setNazev(field("Nazev").toString());
        predpis->setParentID(field("Parent"));
        predpis->setPoradi(vb::CLng(field("Poradi")));
        predpis->setRecordID(vb::CLng(field("ID")));
        predpis->setValueType(VarType_Const(vb::CLng(field("ValueType"))));
        predpis->setPoznamka(field("Poznamka"));
        predpis->setShow(vb::CBool(field("Show")));
        predpis->setChild(vb::CBool(field("Child")));
        predpis->setRozmer(field("Rozmer"));
        // Items are added in Poradi order, and the collection keeps that order for positions and
        // iteration.
        list->Add(predpis, predpis->Key());
        rs.MoveNext(true);
    }
    // The recordset is closed before the descent, so nested levels do not hold one open recordset
    // each.
    rs.CloseMe();
    for (const auto& predpis : *list) {
        // A template without the Child mark keeps a null Predpisy, not an empty list; callers have
        // to test the pointer.
        if (predpis->Child())
            predpis->setPredpisy(ReadTemplates(connection, typ, predpis->RecordID()));
    }
    return list;
}

QStringList Keys(const cPasportPredpisy& list)
{
    QStringList keys;
    for (const auto& predpis : list)
        keys << predpis->Key();
    return keys;
}

} // namespace

TEST(cPasportPredpisTest, NewTemplateHoldsNothing)
{
    const cPasportPredpis predpis;
    EXPECT_EQ(predpis.Predpisy(), nullptr);
    EXPECT_EQ(predpis.TypPasportu(), 0);
    EXPECT_EQ(predpis.RecordID(), 0);
    EXPECT_EQ(predpis.Poradi(), 0);
    EXPECT_EQ(predpis.Key(), QString());
    EXPECT_EQ(predpis.Nazev(), QString());
    EXPECT_FALSE(predpis.Show());
    EXPECT_FALSE(predpis.Child());
    // A new template's parent is Empty, which differs from the Null that a top-level row brings
    // from the table.
    EXPECT_TRUE(vb::isEmpty(predpis.ParentID()));
    EXPECT_TRUE(vb::isEmpty(predpis.Poznamka()));
    EXPECT_EQ(predpis.Rozmer().toString(), QString());
}

// Whatever is set comes back as a string: the number 12 as the text 12, and Null as an empty
// string. ParentID next to it keeps Null as Null.
TEST(cPasportPredpisTest, RozmerIsHeldAsText)
{
    cPasportPredpis predpis;
    predpis.setRozmer(QStringLiteral("m2"));
    EXPECT_EQ(predpis.Rozmer(), QVariant(QStringLiteral("m2")));
    predpis.setRozmer(QVariant());
    EXPECT_EQ(predpis.Rozmer(), QVariant(QString()));
    predpis.setRozmer(12);
    EXPECT_EQ(predpis.Rozmer(), QVariant(QStringLiteral("12")));
    predpis.setParentID(QVariant());
    EXPECT_TRUE(vb::isNull(predpis.ParentID()));
}

TEST_F(PassportTest, TemplatesOfABuildingReadIntoATree)
{
    const auto tree = ReadTemplates(connection, 1, QVariant());
    // Only the top level is listed; the address fields are found under ADRESY.
    EXPECT_EQ(Keys(*tree),
              (QStringList{QStringLiteral("ADRESY"), QStringLiteral("POCET_BYTU"), QStringLiteral("PLOCHA"),
                           QStringLiteral("CENA"), QStringLiteral("KOLAUDACE"), QStringLiteral("VYTAH"),
                           QStringLiteral("POPIS"), QStringLiteral("MISTNOSTI")}));
    const auto adresy = tree->Item(QStringLiteral("adresy"));
    EXPECT_EQ(adresy->ValueType(), kvrGroup);
    EXPECT_TRUE(vb::isNull(adresy->ParentID()));
    ASSERT_NE(adresy->Predpisy(), nullptr);
    EXPECT_EQ(Keys(*adresy->Predpisy()), (QStringList{QStringLiteral("ADR_KRAJ"), QStringLiteral("ADR_ULICE")}));
    // The child's Parent column holds the table ID of the group, not its key.
    EXPECT_EQ(adresy->Predpisy()->Item(1)->ParentID().toInt(), adresy->RecordID());
    EXPECT_EQ(tree->Item(QStringLiteral("PLOCHA"))->Rozmer().toString(), QStringLiteral("m2"));
    EXPECT_EQ(tree->Item(QStringLiteral("KOLAUDACE"))->Rozmer().toString(), QString()); // Null column
    EXPECT_EQ(tree->Item(QStringLiteral("PLOCHA"))->Predpisy(), nullptr);

    EXPECT_EQ(vb::ErrorNumberOf([&] { tree->Item(QStringLiteral("PODLAZI")); }), vb::err::InvalidProcedureCall);
    // The key differs from the existing CENA only in case and is therefore refused.
    EXPECT_EQ(vb::ErrorNumberOf([&] { tree->Add(std::make_shared<cPasportPredpis>(), QStringLiteral("Cena")); }),
              vb::err::KeyAlreadyAssociated);
    tree->Remove(QStringLiteral("CENA"));
    EXPECT_EQ(tree->Count(), 7);
    // Eight templates less one; KOLAUDACE moves up from position 5 to 4, as positions close up
    // after a removal.
    EXPECT_EQ(tree->Item(4)->Key(), QStringLiteral("KOLAUDACE"));
}
