/*
 * Fills a fresh copy of a data file with a fixed passport tree and gives tests short helpers for
 * adding rows and reading single values. SetUp runs NewDataFile, then BuildPassportTree, which
 * inserts parents before children because each row stores the ID its parent was given. The insert
 * helpers turn values into SQL text through Literal, run it through Execute and read the new ID
 * back with LastID. Tenants are the exception: they are set by loading and saving the unit's node.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/guid/modGUID.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QFile>

namespace passporttest {

namespace {

// Picks the SQL form by the variant's own type, so callers must pass the type the column expects:
// a QDate, for instance, and not its text. Null is tested first because a Null has no type to
// choose by.
QString Literal(const QVariant& value)
{
    if (vb::isNull(value))
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return modMain::Utils().SQLStringNull(value);
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return modMain::Utils().SQLDate(value);
    // Everything else goes out as a number, which covers int and double as well as the Currency
    // value that InsertBuildingValues passes.
    return modMain::Utils().SQLNumber(value);
}

// Takes the highest ID as that of the row just inserted. This holds only while IDs grow and
// nothing else adds to the table between the insert and this query. On an empty table Max gives
// Null, which becomes 0.
int LastID(cConnection& connection, const QString& table)
{
    return Scalar(connection, QStringLiteral("SELECT Max(ID) FROM %1;").arg(table)).toInt();
}

// Both texts go into one arg call, which fills its markers in a single pass, so a percent sign in
// a name is not taken for a marker.
int InsertPerson(cConnection& connection, const QString& prijmeni, const QString& jmeno)
{
    Execute(connection, QStringLiteral("INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno) VALUES (1, %1, %2);")
                            .arg(Literal(prijmeni), Literal(jmeno)));
    return LastID(connection, QStringLiteral("Najemnici"));
}

// Sets the tenant of a unit through its node, as the unit cards do.
void SetTenant(const std::shared_ptr<cConnection>& connection, int unitId, int personId)
{
    cPasport unit;
    unit.setConnection(connection);
    // A failed ASSERT leaves only this helper. The test is marked as failed, but BuildPassportTree
    // carries on with its next step.
    ASSERT_TRUE(unit.LoadData(unitId, false));
    unit.setNajemce(personId);
    // The row ID doubles as the unit number, which gives each unit a different one.
    unit.setCislo(QString::number(unitId));
    ASSERT_TRUE(unit.SaveData(true));
}

// Clears the table first, so the templates below are the only ones a test meets. The address group
// has to be inserted before its two members, since they carry its ID as their parent.
void InsertTemplates(cConnection& connection)
{
    // The tree's own small templates stand in for those a new data file comes with.
    Execute(connection, QStringLiteral("DELETE * FROM PasportyPolozky;"));
    const int adresy = InsertTemplate(connection, 1, QVariant(), QStringLiteral("ADRESY"), QStringLiteral("Adresa"),
                                      kvrGroup, 1);
    InsertTemplate(connection, 1, adresy, QStringLiteral("ADR_KRAJ"), QStringLiteral("Kraj"), kvrString, 2);
    InsertTemplate(connection, 1, adresy, QStringLiteral("ADR_ULICE"), QStringLiteral("Ulice"), kvrString, 3);
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("POCET_BYTU"), QStringLiteral("Počet bytů"), kvrLong, 4);
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("PLOCHA"), QStringLiteral("Plocha"), kvrDouble, 5,
                   QStringLiteral("m2"));
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("CENA"), QStringLiteral("Cena"), kvrCurrency, 6,
                   QStringLiteral("Kč"));
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("KOLAUDACE"), QStringLiteral("Kolaudace"), kvrDate, 7);
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("VYTAH"), QStringLiteral("Výtah"), kvrBoolean, 8);
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("POPIS"), QStringLiteral("Popis"), kvrMemo, 9);
    InsertTemplate(connection, 1, QVariant(), QStringLiteral("MISTNOSTI"), QStringLiteral("Místnosti"), kvrTable, 10);
    // The one template of passport type 4, the floors; its order number starts again at 1.
    InsertTemplate(connection, 4, QVariant(), QStringLiteral("PODLAZI"), QStringLiteral("Podlaží"), kvrLong, 1);
}

// Writes the building's values under the same keys as the templates. The IDs come in by reference
// because the group row and the region row are recorded in them for the tests.
void InsertBuildingValues(cConnection& connection, PassportIds& ids)
{
    const int dum = ids.dum1;
    // The group row has no value itself; its ID becomes the GroupID of the two address rows that
    // follow.
    ids.adresy = InsertValue(connection, dum, QVariant(), QStringLiteral("ADRESY"), kvrGroup, QVariant());
    ids.adrKraj = InsertValue(connection, dum, ids.adresy, QStringLiteral("ADR_KRAJ"), kvrString,
                              QStringLiteral("Jihomoravský"));
    InsertValue(connection, dum, ids.adresy, QStringLiteral("ADR_ULICE"), kvrString, QStringLiteral("Lipová"));
    InsertValue(connection, dum, QVariant(), QStringLiteral("POCET_BYTU"), kvrLong, 2);
    InsertValue(connection, dum, QVariant(), QStringLiteral("PLOCHA"), kvrDouble, 412.75);
    // Currency counts in ten-thousandths, so raw 12345678 is 1234.5678 and uses all four decimals.
    InsertValue(connection, dum, QVariant(), QStringLiteral("CENA"), kvrCurrency,
                QVariant::fromValue(vb::Currency::fromRaw(12345678)));
    InsertValue(connection, dum, QVariant(), QStringLiteral("KOLAUDACE"), kvrDate, QDate(1998, 5, 14));
    // Jet stores True as -1, so the flag is passed as that number.
    InsertValue(connection, dum, QVariant(), QStringLiteral("VYTAH"), kvrBoolean, -1);
    InsertValue(connection, dum, QVariant(), QStringLiteral("POPIS"), kvrMemo, QStringLiteral("Cihlový dům"));
    InsertValue(connection, dum, QVariant(), QStringLiteral("MISTNOSTI"), kvrTable, QVariant());
    // A value of the floor templates on the building is not loaded for it.
    InsertValue(connection, dum, QVariant(), QStringLiteral("PODLAZI"), kvrLong, 9);
    InsertValue(connection, ids.patro11, QVariant(), QStringLiteral("PODLAZI"), kvrLong, 1);
}

} // namespace

namespace {

// The template the build makes for new data files (making one takes seconds, and every
// test runs in a process of its own).
QString TemplateFile()
{
    return QStringLiteral(KVR_TEMPLATE_FILE);
}

} // namespace

// QFile::copy does not overwrite, so a second call in the same test home fails its check. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; a connection
// therefore comes back even after a failure.
std::shared_ptr<cConnection> NewDataFile()
{
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    EXPECT_TRUE(QFile::copy(TemplateFile(), path));
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    EXPECT_TRUE(connection->Connection());
    return connection;
}

// A refused statement marks the test as failed and ends only this function. The insert helpers
// still go on to LastID, which then gives the ID of an older row.
void Execute(cConnection& connection, const QString& sql)
{
    ASSERT_TRUE(connection.Execute(sql)) << sql.toStdString() << ": "
                                         << connection.CallError().description.toStdString();
}

// An invalid variant stands for no row, so converting the result with toInt gives 0 in that case.
QVariant Scalar(cConnection& connection, const QString& sql)
{
    cADODBRecordset rs;
    // The recordset wants a shared pointer, but the caller owns the connection. The empty deleter
    // keeps the connection alive when the recordset lets go of it.
    rs.setMainConnection(std::shared_ptr<cConnection>(&connection, [](cConnection*) {}));
    rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    // The value has to be taken out before the recordset is closed.
    const QVariant value = rs.isEOF() ? QVariant() : rs.Fields()->Item(0).Value();
    rs.CloseMe();
    return value;
}

int InsertPasport(cConnection& connection, int level, const QVariant& parentId, int type, const QString& caption,
                  int poradi)
{
    Execute(connection, QStringLiteral("INSERT INTO Pasporty (Level, ParentID, PasportType, Caption, Poradi) "
                                       "VALUES (%1, %2, %3, %4, %5);")
                            .arg(level)
                            .arg(Literal(parentId))
                            .arg(type)
                            .arg(Literal(caption))
                            .arg(poradi));
    return LastID(connection, QStringLiteral("Pasporty"));
}

// The column that receives the value depends on the type, so a cPasportValue is given the type and
// then asked for its FieldName. That name fills the first marker, and the other five take the
// row's data in order.
int InsertValue(cConnection& connection, int pasportId, const QVariant& groupId, const QString& name, int type,
                const QVariant& value)
{
    cPasportValue typed;
    typed.setValueTyp(VarType_Const(type));
    Execute(connection, QStringLiteral("INSERT INTO PasportyHodnoty (PasportID, GroupID, ValueName, ValueType, %1) "
                                       "VALUES (%2, %3, %4, %5, %6);")
                            .arg(typed.FieldName())
                            .arg(pasportId)
                            .arg(Literal(groupId), Literal(name))
                            .arg(type)
                            .arg(Literal(value)));
    return LastID(connection, QStringLiteral("PasportyHodnoty"));
}

// The Child flag follows from the type: TRUE for a group, FALSE for the rest. Key stands in
// brackets because it is a reserved word in Jet SQL. An empty unit of measure is stored as Null.
int InsertTemplate(cConnection& connection, int typPasportu, const QVariant& parent, const QString& key,
                   const QString& nazev, int valueType, int poradi, const QString& rozmer)
{
    Execute(connection, QStringLiteral("INSERT INTO PasportyPolozky (TypPasportu, Parent, Child, Nazev, [Key], ValueType, "
                                       "Rozmer, Poradi, Show) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, TRUE);")
                            .arg(typPasportu)
                            .arg(Literal(parent))
                            .arg(valueType == kvrGroup ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                            .arg(Literal(nazev), Literal(key))
                            .arg(valueType)
                            .arg(Literal(rozmer.isEmpty() ? QVariant() : QVariant(rozmer)))
                            .arg(poradi));
    return LastID(connection, QStringLiteral("PasportyPolozky"));
}

// Rows go in from the top down, as each needs its parent's ID. Order numbers deliberately disagree
// with captions: "Byt 2" has 1 and "Byt 1" has 2, so sorting by caption and sorting by Poradi give
// different results. At the top level the ungrouped building has 1 and the group 2, although the
// group is inserted first.
PassportIds BuildPassportTree(const std::shared_ptr<cConnection>& connection)
{
    cConnection& c = *connection;
    PassportIds ids;
    ids.novak = InsertPerson(c, QStringLiteral("Novák"), QStringLiteral("Jan"));
    ids.dvorak = InsertPerson(c, QStringLiteral("Dvořák"), QStringLiteral("Petr"));
    ids.skupina = InsertPasport(c, 2, QVariant(), kvrTypPasportuBlok, QStringLiteral("Skupina Sever"), 2);
    ids.dum1 = InsertPasport(c, 3, ids.skupina, kvrTypPasportuDum, QStringLiteral("Dům Lipová 1"), 1);
    ids.patro11 = InsertPasport(c, 4, ids.dum1, 4, QStringLiteral("1. patro"), 1);
    ids.prizemi1 = InsertPasport(c, 4, ids.dum1, 4, QStringLiteral("Přízemí"), 2);
    ids.byt2 = InsertPasport(c, 5, ids.patro11, kvrTypPasportuByt, QStringLiteral("Byt 2"), 1);
    ids.byt1 = InsertPasport(c, 5, ids.patro11, kvrTypPasportuByt, QStringLiteral("Byt 1"), 2);
    ids.obchod = InsertPasport(c, 5, ids.prizemi1, kvrTypPasportuProstor, QStringLiteral("Obchod"), 1);
    ids.dum2 = InsertPasport(c, 3, QVariant(), kvrTypPasportuDum, QStringLiteral("Dům Jabloňová 7"), 1);
    ids.patro21 = InsertPasport(c, 4, ids.dum2, 4, QStringLiteral("1. patro"), 1);
    ids.byt3 = InsertPasport(c, 5, ids.patro21, kvrTypPasportuByt, QStringLiteral("Byt 3"), 1);
    SetTenant(connection, ids.byt2, ids.novak);
    SetTenant(connection, ids.byt3, ids.dvorak);
    InsertTemplates(c);
    InsertBuildingValues(c, ids);
    return ids;
}

// The tree needs the open connection, so the file comes first.
void PassportTest::SetUp()
{
    connection = NewDataFile();
    ids = BuildPassportTree(connection);
}

// The map iterates in key order, and both lists grow in the same loop, so each column keeps its
// literal. Poradi and Popis, for example, give "RowGUID, Popis, Poradi". The map must not hold
// RowGUID itself, as the column would then be named twice.
int InsertRow(cConnection& connection, const QString& table, const QVariantMap& values)
{
    QStringList columns{QStringLiteral("RowGUID")};
    QStringList literals{Literal(NewGuidString())};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        // Booleans are written as words here because Literal would send them out as numbers.
        literals << (it.value().typeId() == QMetaType::Bool ? (it.value().toBool() ? QStringLiteral("TRUE")
                                                                                     : QStringLiteral("FALSE"))
                                                             : Literal(it.value()));
    }
    Execute(connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", "))));
    return LastID(connection, table);
}

// Adds no RowGUID, so the map must hold at least one column. A second call for the same node
// points PasportSource at the newer row and leaves the older one in the table.
int InsertDetail(cConnection& connection, const QString& table, int pasportId, const QVariantMap& values)
{
    QStringList columns;
    QStringList literals;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        literals << Literal(it.value());
    }
    Execute(connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", "))));
    const int id = LastID(connection, table);
    Execute(connection, QStringLiteral("UPDATE Pasporty SET PasportSource = %1 WHERE ID = %2;").arg(id).arg(pasportId));
    return id;
}

void UnitRecordTest::SetUp()
{
    PassportTest::SetUp();
}

} // namespace passporttest

namespace passporttest {

// Amounts appear without trailing zeros, so a line reads "Vodné 360.8 21" or "Správa 100 22".
QStringList PrescriptionLines(const cPredpisyItem& predpis)
{
    QStringList lines;
    for (const auto& item : *predpis.Polozky()) {
        const auto line = cPredpisyPolozky::Typed(item);
        lines << QStringLiteral("%1 %2 %3").arg(line->Popis(), line->Castka().toString(), line->KodSIPO());
    }
    return lines;
}

} // namespace passporttest
