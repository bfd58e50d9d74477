#pragma once
// A data file at the current revision with a small passport tree, built through the passport
// classes: a group with one building, a building in no group, their floors, flats and a space,
// building templates with values of every type, and two persons.
//
//   "Skupina Sever" (group)
//     "Dům Lipová 1" (building, values)
//       "1. patro" (Poradi 1): "Byt 2" (tenant Novák), "Byt 1"
//       "Přízemí" (Poradi 2): "Obchod" (space)
//   "Dům Jabloňová 7" (building, no group)
//     "1. patro": "Byt 3" (tenant Dvořák)
#include "KVRdata/access/cConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

namespace passporttest {

struct PassportIds {
    int skupina = 0;
    int dum1 = 0;
    int patro11 = 0;
    int prizemi1 = 0;
    int byt1 = 0;
    int byt2 = 0;
    int obchod = 0;
    int dum2 = 0;
    int patro21 = 0;
    int byt3 = 0;
    int novak = 0;
    int dvorak = 0;
    // Value rows of the first building.
    int adresy = 0;
    int adrKraj = 0;
};

// A new data file (KVR.MDB in the test's home) and a connection that has opened it.
std::shared_ptr<cConnection> NewDataFile();
// Runs an action statement; fails the test when it is refused.
void Execute(cConnection& connection, const QString& sql);
// The first column of the first row of a query; Null when there is no row.
QVariant Scalar(cConnection& connection, const QString& sql);
// Inserts a Pasporty row and returns its ID.
int InsertPasport(cConnection& connection, int level, const QVariant& parentId, int type, const QString& caption,
                  int poradi);
// Inserts a PasportyHodnoty row with its value in the column of its type; returns its ID.
int InsertValue(cConnection& connection, int pasportId, const QVariant& groupId, const QString& name, int type,
                const QVariant& value);
// Inserts an attribute template; returns its ID.
int InsertTemplate(cConnection& connection, int typPasportu, const QVariant& parent, const QString& key,
                   const QString& nazev, int valueType, int poradi, const QString& rozmer = QString());
// Builds the tree above into the data file.
PassportIds BuildPassportTree(const std::shared_ptr<cConnection>& connection);

// Each test on its own data file with the tree.
class PassportTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::shared_ptr<cConnection> connection;
    PassportIds ids;
};

} // namespace passporttest

class cPredpisyItem;

namespace passporttest {

// The lines of a prescription as "Popis Castka KodSIPO", in order.
QStringList PrescriptionLines(const cPredpisyItem& predpis);
// Inserts a row into a table with a new RowGUID and the given columns; returns its ID.
int InsertRow(cConnection& connection, const QString& table, const QVariantMap& values);
// Inserts the detail row of a flat or space (PasportyByty, PasportyProstory) and names it in
// the node's PasportSource; returns its ID.
int InsertDetail(cConnection& connection, const QString& table, int pasportId, const QVariantMap& values);

// The passport tree with the unit-record tables ready.
class UnitRecordTest : public PassportTest {
protected:
    void SetUp() override;
};

} // namespace passporttest
