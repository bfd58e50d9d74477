#include "PassportFixture.h"

#include "TestHome.h"
#include "access/cADODBRecordset.h"
#include "core/cUtils.h"
#include "core/modMain.h"
#include "currency/Currency.h"
#include "jet/Database.h"
#include "jet/QueryDefs.h"
#include "jet/TableDefs.h"
#include "modGUID.h"
#include "passports/cPasport.h"
#include "passports/cPasportValue.h"
#include "schema/CreateDataFile.h"
#include "vb/VbVariant.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace passporttest {

namespace {

// Saved queries that the creation code does not make yet, written from the columns the
// passport classes read.
struct SavedQuery {
    const char* name;
    const char* sql;
};

const SavedQuery kQueries[] = {
    // until the creation code makes it
    {"sqlPasportPolozky",
     "SELECT PasportyHodnoty.PasportID, PasportyHodnoty.GroupID, PasportyHodnoty.ID, PasportyHodnoty.ValueName, "
     "PasportyHodnoty.ValueType, PasportyHodnoty.ValueLong, PasportyHodnoty.ValueDouble, PasportyHodnoty.ValueString, "
     "PasportyHodnoty.ValueCurrency, PasportyHodnoty.ValueDate, PasportyHodnoty.ValueMemo, PasportyPolozky.TypPasportu, "
     "PasportyPolozky.Nazev, PasportyPolozky.Rozmer, PasportyPolozky.Show, PasportyPolozky.ID AS SourceID "
     "FROM PasportyHodnoty INNER JOIN PasportyPolozky ON PasportyHodnoty.ValueName = PasportyPolozky.[Key] "
     "ORDER BY PasportyPolozky.Poradi;"},
    // until the creation code makes it
    {"sqlPasporFullPath",
     "SELECT U.ID, U.Caption AS Objekt, F.Caption AS Podlazi, D.Caption AS Dum, B.Caption AS Blok, D.ID AS DumID, "
     "U.Najemce FROM ((Pasporty AS U INNER JOIN Pasporty AS F ON U.ParentID = F.ID) INNER JOIN Pasporty AS D ON "
     "F.ParentID = D.ID) LEFT JOIN Pasporty AS B ON D.ParentID = B.ID WHERE U.Level=5 AND F.Level=4 AND D.Level=3;"},
    // until the creation code makes it
    {"sqlPasportyDomy",
     "SELECT Pasporty.ID AS DumID, Pasporty.Caption AS Dum, Pasporty.ParentID AS BlokID, Pasporty.Caption AS FullName "
     "FROM Pasporty WHERE Pasporty.Level=3;"},
    // until the creation code makes it
    {"sqlNajemnici",
     "SELECT Najemnici.*, Najemnici.Prijmeni & ' ' & Najemnici.Jmeno AS Nazev FROM Najemnici;"},
};

void CreateMissingQueries(const QString& path)
{
    const auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    for (const SavedQuery& query : kQueries) {
        if (!db->queryDefs().contains(QLatin1String(query.name))) {
            ASSERT_TRUE(db->createQueryDef(QLatin1String(query.name), QLatin1String(query.sql))) << query.name;
        }
    }
}

QString Literal(const QVariant& value)
{
    if (vb::isNull(value))
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return modMain::Utils().SQLStringNull(value);
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return modMain::Utils().SQLDate(value);
    return modMain::Utils().SQLNumber(value);
}

int LastID(cConnection& connection, const QString& table)
{
    return Scalar(connection, QStringLiteral("SELECT Max(ID) FROM %1;").arg(table)).toInt();
}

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
    ASSERT_TRUE(unit.LoadData(unitId, false));
    unit.setNajemce(personId);
    unit.setCislo(QString::number(unitId));
    ASSERT_TRUE(unit.SaveData(true));
}

void InsertTemplates(cConnection& connection)
{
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
    InsertTemplate(connection, 4, QVariant(), QStringLiteral("PODLAZI"), QStringLiteral("Podlaží"), kvrLong, 1);
}

void InsertBuildingValues(cConnection& connection, PassportIds& ids)
{
    const int dum = ids.dum1;
    ids.adresy = InsertValue(connection, dum, QVariant(), QStringLiteral("ADRESY"), kvrGroup, QVariant());
    ids.adrKraj = InsertValue(connection, dum, ids.adresy, QStringLiteral("ADR_KRAJ"), kvrString,
                              QStringLiteral("Jihomoravský"));
    InsertValue(connection, dum, ids.adresy, QStringLiteral("ADR_ULICE"), kvrString, QStringLiteral("Lipová"));
    InsertValue(connection, dum, QVariant(), QStringLiteral("POCET_BYTU"), kvrLong, 2);
    InsertValue(connection, dum, QVariant(), QStringLiteral("PLOCHA"), kvrDouble, 412.75);
    InsertValue(connection, dum, QVariant(), QStringLiteral("CENA"), kvrCurrency,
                QVariant::fromValue(vb::Currency::fromRaw(12345678)));
    InsertValue(connection, dum, QVariant(), QStringLiteral("KOLAUDACE"), kvrDate, QDate(1998, 5, 14));
    InsertValue(connection, dum, QVariant(), QStringLiteral("VYTAH"), kvrBoolean, -1);
    InsertValue(connection, dum, QVariant(), QStringLiteral("POPIS"), kvrMemo, QStringLiteral("Cihlový dům"));
    InsertValue(connection, dum, QVariant(), QStringLiteral("MISTNOSTI"), kvrTable, QVariant());
    // A value of the floor templates on the building is not loaded for it.
    InsertValue(connection, dum, QVariant(), QStringLiteral("PODLAZI"), kvrLong, 9);
    InsertValue(connection, ids.patro11, QVariant(), QStringLiteral("PODLAZI"), kvrLong, 1);
}

} // namespace

namespace {

// One new data file per run, copied for each test: making one takes seconds.
QString TemplateFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("vzor.mdb"));
        jet::Error error;
        EXPECT_TRUE(kvrdata::CreateDataFile(file, &error)) << error.description.toStdString();
        CreateMissingQueries(file);
        return file;
    }();
    return path;
}

} // namespace

std::shared_ptr<cConnection> NewDataFile()
{
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    EXPECT_TRUE(QFile::copy(TemplateFile(), path));
    // What the creation of the file reported is not the test's business.
    kvrtest::prompt().clear();
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    EXPECT_TRUE(connection->Connection());
    return connection;
}

void Execute(cConnection& connection, const QString& sql)
{
    ASSERT_TRUE(connection.Execute(sql)) << sql.toStdString() << ": "
                                         << connection.CallError().description.toStdString();
}

QVariant Scalar(cConnection& connection, const QString& sql)
{
    cADODBRecordset rs;
    rs.setMainConnection(std::shared_ptr<cConnection>(&connection, [](cConnection*) {}));
    rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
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

void PassportTest::SetUp()
{
    connection = NewDataFile();
    ids = BuildPassportTree(connection);
}

} // namespace passporttest

namespace passporttest {

namespace {

struct UnitColumn {
    const char* table;
    const char* column;
    const char* type;
};

// until the creation code makes them
const UnitColumn kUnitColumns[] = {
    {"Mistnosti", "RowGUID", "TEXT(32)"},
    {"Mistnosti", "Celkova_plocha", "SINGLE"},
    {"Mistnosti", "Podlahova_plocha", "SINGLE"},
    {"Mistnosti", "Zapocitatelna_tuv", "SINGLE"},
    {"Mistnosti", "Zapocitatelna_teplo", "SINGLE"},
    {"Mistnosti", "Pouziti", "LONG"},
    {"Mistnosti", "VlivPolohy", "LONG"},
    {"Kategorie", "RowGUID", "TEXT(32)"},
    {"VybaveniBytu", "RowGUID", "TEXT(32)"},
    {"Najemce", "RowGUID", "TEXT(32)"},
    {"PocetObyvatel", "RowGUID", "TEXT(32)"},
    {"PocetObyvatel", "OsobyVytah", "SINGLE"},
    {"PocetObyvatel", "Protokol", "LONG"},
    {"FormaNajemneho", "RowGUID", "TEXT(32)"},
    {"VztahNajemce", "RowGUID", "TEXT(32)"},
    {"VztahNajemce", "VlastnickyPodil", "SINGLE"},
    {"Najemne", "Jednotkove", "BIT"},
    {"NajemneSlozky", "Jednotkove", "BIT"},
    {"NajemneSlevy", "RowGUID", "TEXT(32)"},
    {"NajemneSlevy", "UrceniSlevy", "LONG"},
    {"NajemZakladni", "RowGUID", "TEXT(32)"},
    {"NajemZakladni", "PodlahovaPlocha", "SINGLE"},
    {"Najemnici", "RowGUID", "TEXT(32)"},
    {"Predpisy", "RowGUID", "TEXT(32)"},
    {"Predpisy", "Jednotkove", "BIT"},
    {"Predpisy", "PocetObyvatel", "SINGLE"},
    {"Predpisy", "KUhrade", "CURRENCY"},
    {"Predpisy", "TypPredpisu", "LONG"},
    {"Predpisy", "Splatno", "DATETIME"},
    {"Predpisy", "BankovniUcet", "LONG"},
    {"PredpisyPolozky", "RowGUID", "TEXT(32)"},
    {"PredpisyPolozky", "Jednotkove", "BIT"},
    {"PredpisyPolozky", "CastkaJednotka", "CURRENCY"},
    {"PasportyByty", "Celkova_plocha", "SINGLE"},
    {"PasportyByty", "Podlahova_plocha", "SINGLE"},
    {"PasportyByty", "Zapocitatelna_tuv", "SINGLE"},
    {"PasportyByty", "Zapocitatelna_teplo", "SINGLE"},
    {"PasportyProstory", "Celkova_plocha", "SINGLE"},
    {"PasportyProstory", "Podlahova_plocha", "SINGLE"},
    {"PasportyProstory", "Zapocitatelna_tuv", "SINGLE"},
    {"PasportyProstory", "Zapocitatelna_teplo", "SINGLE"},
    {"PasportyProstory", "PocetMistnosti", "SINGLE"},
    {"PasportyProstory", "VariabilniSymbol", "TEXT(20)"},
    {"PasportyProstory", "CisloProstoru", "TEXT(20)"},
};

// until the creation code makes it
const char* const kMajetkovaSkupina =
    "CREATE TABLE MajetkovaSkupina (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Pasport LONG NOT NULL, "
    "Skupina LONG NOT NULL, Kod TEXT(6) NOT NULL, PlatiOd DATETIME, PlatiDo DATETIME, Popis TEXT(50), Poznamka MEMO);";

} // namespace

void EnsureUnitTables()
{
    const auto db = jet::Database::open(kvrtest::path(QStringLiteral("KVR.MDB")));
    ASSERT_TRUE(db);
    if (!db->tableDefs().contains(QStringLiteral("MajetkovaSkupina"))) {
        ASSERT_TRUE(db->execute(QLatin1String(kMajetkovaSkupina)));
    }
    for (const UnitColumn& column : kUnitColumns) {
        const auto table = db->tableDefs().Item(QLatin1String(column.table));
        ASSERT_TRUE(table) << column.table;
        if (table->Fields().contains(QLatin1String(column.column)))
            continue;
        ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                                    .arg(QLatin1String(column.table), QLatin1String(column.column),
                                         QLatin1String(column.type))))
            << column.table << "." << column.column;
        db->tableDefs().Refresh();
    }
}

int InsertRow(cConnection& connection, const QString& table, const QVariantMap& values)
{
    QStringList columns{QStringLiteral("RowGUID")};
    QStringList literals{Literal(NewGuidString())};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        literals << (it.value().typeId() == QMetaType::Bool ? (it.value().toBool() ? QStringLiteral("TRUE")
                                                                                     : QStringLiteral("FALSE"))
                                                             : Literal(it.value()));
    }
    Execute(connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", "))));
    return LastID(connection, table);
}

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
    EnsureUnitTables();
    // What the making of the file showed is no concern of the tests.
    kvrtest::prompt().clear();
}

} // namespace passporttest
