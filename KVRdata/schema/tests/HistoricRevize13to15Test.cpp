/*
 * Drives the schema steps to revisions 13, 14 and 15 over an Access data file and then checks its
 * rows, columns, relations, saved queries and settings. The number given to upgrade() is the
 * revision to start from and its result is the revision reached, so a test repeats a step by
 * passing a lower number. Two tests first halt the chain at 12 with a tenant text that cannot be
 * converted, add rows of the old model while its columns still exist, mend the text and go on. The
 * messages shown form one shared list, which must be emptied after a stage that is meant to fail,
 * or a later check for silence would trip over them.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "KVRdata/schema/tests/HistoricFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/QueryDefs.h"
#include "KVRdata/schema/TemplateQueries.h"

namespace {

using vb::Currency;

QVariant money(int units, int hundredths = 0)
{
    // Currency counts in ten-thousandths, so a whole unit is 10000 and a hundredth is 100:
    // money(33, 33) gives 330000 + 3300 = 333300, that is 33.33. Integer arithmetic keeps the
    // expected values exact, with no rounding from a double.
    return QVariant::fromValue(Currency::fromRaw(qint64(units) * 10000 + qint64(hundredths) * 100));
}

// A tenant and the path of unit 4: group, building, floor.
const char* const kPassportTree[] = {
    "INSERT INTO Najemnici (ID, TypPoplatnika, Prijmeni, Jmeno) VALUES (1, 1, 'Novák', 'Jan');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (1, 2, 1, 'Blok');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (2, 3, 1, 1, 'Dům');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (3, 4, 2, 1, 'Přízemí');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption, Najemce) VALUES (4, 5, 3, 2, 'Byt 1', '1');",
};

// A new data file; rows of the old payment model are put in once the chain stands at 12.
class HistoricRevize13to15 : public HistoricFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the template queries are created in the db it
        // provides. They have to be there before the chain runs, since some steps rewrite saved
        // queries.
        HistoricFixture::SetUp();
        jet::Error error;
        ASSERT_TRUE(kvrdata::CreateTemplateQueries(*db, &error)) << error.description.toStdString();
    }

    // The step to revision 13 stops at a tenant text beyond any ID, before it drops anything
    // of the old model.
    void upgradeTo12()
    {
        // The tree must be in place before the UPDATE below, which needs unit 4; on an empty table
        // it would succeed and change no row, and the chain would not stop. An ASSERT here leaves
        // only this helper, so a caller has to test HasFatalFailure() before it relies on revision
        // 12.
        insert(kPassportTree);
        // The column is still text at this point, so it accepts eleven digits. As a number,
        // 99999999999 is far above 2147483647, the largest Long, and the conversion cannot store
        // it.
        ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Pasporty SET Najemce = '99999999999' WHERE ID = 4;")));
        ASSERT_EQ(upgrade(7), 12);
        // Exactly one message is expected: the chain ends at the first failing step and does not
        // try the later ones. The size is asserted because the next line reads element 0.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        const QString line = kvrtest::prompt().shown().at(0).text;
        // The message has to quote the offending text, so that a user can find the row to mend,
        // and the same line has to be the last one in the log.
        EXPECT_TRUE(line.startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.: 6 - "))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("99999999999"))) << line.toStdString();
        EXPECT_EQ(accesstest::logMessages().last(), line);
        // The expected message is taken away here, so that expectNoMessages() after the resumed
        // run reports only what that run shows.
        kvrtest::prompt().clear();
    }

    // Taking the array by reference to its own type keeps its length, which the range loop needs;
    // a plain pointer parameter would lose it. The rows run one by one in array order, so parents
    // must stand before their children.
    template <class Rows>
    void insert(const Rows& statements)
    {
        for (const char* sql : statements)
            exec({sql});
    }

    void expectNoMessages()
    {
        // Each unexpected message becomes a failure of its own with its text, which says more than
        // a wrong count would. The failures are not fatal, so the checks after the call still run.
        for (const auto& shown : kvrtest::prompt().shown())
            ADD_FAILURE() << "shown: " << shown.text.toStdString();
        kvrtest::prompt().clear();
    }
};

// The old model at revision 12: prescriptions with what their pairing recorded as paid, and
// payments naming their prescriptions by their own columns and by the old link table.
const char* const kOldPaymentModel[] = {
    // 1: paired and paid in full by payment 1.
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (1, 4, '202601', 1, 1500, 1500);",
    // 2: never paired, named by payment 2 of 600.
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (2, 4, '202602', 1, 1000, 0);",
    // 3: paired for 300 through the old link table; 4: never paired, named by the same payment.
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (3, 4, '202603', 1, 800, 300);",
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (4, 4, '202604', 1, 500, 0);",
    // 5: paid by pairing with no payment naming it; 6: no total; 7: second prescription of payment 4.
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (5, 4, '202605', 1, 700, 700);",
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Uhrada) VALUES (6, 4, '202606', 1, 0);",
    "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, Uhrada) VALUES (7, 4, '202607', 1, 200, 0);",
    "INSERT INTO PrijatePlatby (ID, PredpisID, Castka, Datum) VALUES (1, 1, 1500, #1/10/2026#);",
    "INSERT INTO PrijatePlatby (ID, PredpisID, Castka, Datum) VALUES (2, 2, 600, #2/10/2026#);",
    "INSERT INTO PrijatePlatby (ID, PredpisID, Castka, Datum, PredpisPolozky) VALUES (3, 4, 1000, #3/10/2026#, "
    "True);",
    "INSERT INTO PrijatePlatby (ID, PredpisID, Predpis2, Castka, Datum) VALUES (4, 99, 7, 150, #4/10/2026#);",
    "INSERT INTO PrijatePlatbyVazby (PrijataPlatba, Predpis) VALUES (3, 3);",
};

// Rent rows, equipment, kinds of service and tenant texts for the conversions of revision 13.
const char* const kRentRows[] = {
    "INSERT INTO DruhySluzeb (ID, Kod, Nazev) VALUES (101, 'VODA', 'Vodné a stočné podle vodoměrů');",
    "INSERT INTO DruhySluzeb (ID, Kod, Nazev) VALUES (102, 'TV', 'Teplá voda');",
    "INSERT INTO NajemZakladni (ID, Pasport, PlatiOd, ZapPlocha) VALUES (1, 4, #1/1/2026#, 64.5);",
    "INSERT INTO NajemZakladni (ID, Pasport, PlatiOd, ZapPlocha) VALUES (2, 77, #1/1/2026#, 10);",
    "INSERT INTO VybaveniBytu (ID, Pasport, Pocet, Najemne) VALUES (1, 4, 3, 100);",
    "INSERT INTO VybaveniBytu (ID, Pasport, Pocet, Najemne) VALUES (2, 4, 0, 50);",
    "INSERT INTO VybaveniBytu (ID, Pasport, Pocet) VALUES (3, 4, 2);",
    "INSERT INTO NajemneSlevy (ID, Pasport, PlatiOd) VALUES (1, 4, #1/1/2026#);",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption, Najemce) VALUES (5, 5, 3, 2, 'Byt 2', ' 15 ');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption, Najemce) VALUES (6, 5, 3, 2, 'Byt 3', "
    "'Novák');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption, Najemce) VALUES (7, 5, 3, 2, 'Byt 4', '  ');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (8, 5, 3, 2, 'Byt 5');",
};

// Every saved query that the steps to revisions 13 to 15 make or rewrite.
const char* const kStepQueries[] = {
    "sqlNajemniciObjekt",  "sqlPasporFullPath", "sqlPasportyDomy",   "sqlPredpisyArchiv", "sqlNajemcePohyby",
    "sqlPrijatePlatbySum", "sqlPrijatePlatby",  "sqlSlozenkyCiSoft", "sqlRevizePrehled",
};

} // namespace

// Follows payments from the old columns and link table into PredpisyPlatby, across a stopped run,
// a resumed run and a repeated one.
TEST_F(HistoricRevize13to15, PaidPrescriptionsKeepTheirCoverageInTheNewLinks)
{
    upgradeTo12();
    ASSERT_FALSE(HasFatalFailure());
    // Nothing of the old model has been dropped by the stopped run.
    EXPECT_TRUE(hasTable(QStringLiteral("PrijatePlatbyVazby")));
    // Uhrada is the only record of what earlier pairing covered. Had the stopped run dropped it,
    // the resumed one could not work out the links.
    EXPECT_TRUE(hasColumn(QStringLiteral("Predpisy"), QStringLiteral("Uhrada")));
    EXPECT_EQ(column(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID = 4")),
              QVariantList{QStringLiteral("99999999999")});
    // The rows go in only now, at revision 12, while Uhrada, Predpis2 and PrijatePlatbyVazby still
    // exist to receive them. Payment 4 names prescription 99, which does not exist, to show that
    // such a reference yields no link and does not stop the step.
    insert(kOldPaymentModel);

    // Mended, the step resumes with the column the stopped run added and completes.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Pasporty SET Najemce = '1' WHERE ID = 4;")));
    // Starting again from 12 repeats the whole step to 13, including the parts the stopped run had
    // finished, so those parts have to accept their own earlier results.
    EXPECT_EQ(upgrade(12), 15);
    expectNoMessages();
    // The tenant comes back as the number 1, no longer as the text '1'.
    EXPECT_EQ(column(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID = 4")), QVariantList{1});

    // (payment, prescription, amount): recorded pairings first, then what is left covers the
    // prescriptions never paired, up to their total.
    const QString links = QStringLiteral("SELECT Platba & '/' & Predpis & '/' & Uhrada FROM PredpisyPlatby "
                                         "ORDER BY Platba, Predpis");
    // Payment 3 shows both rules. Of its 1000, the recorded 300 goes to prescription 3, which
    // leaves 700; prescription 4 was never paired and takes its total of 500, and 200 stays
    // unassigned. Payment 2 has only 600 for a total of 1000, so the link carries 600. Payment 4
    // puts its 150 on prescription 7.
    EXPECT_EQ(column(links),
              (QVariantList{QStringLiteral("1/1/1500"), QStringLiteral("2/2/600"), QStringLiteral("3/3/300"),
                            QStringLiteral("3/4/500"), QStringLiteral("4/7/150")}));
    // What is still due is the total less what is covered: 1000 - 600 = 400 for prescription 2,
    // 800 - 300 = 500 for 3 and 200 - 150 = 50 for 7. Prescription 5 is due 0 although no link
    // exists for it, so its recorded 700 must be counted from Uhrada and not from the links.
    // Prescription 6 has no total and stays Null, which is not the same as 0.
    EXPECT_EQ(column(QStringLiteral("SELECT KUhrade FROM Predpisy ORDER BY ID")),
              (QVariantList{money(0), money(400), money(500), money(0), money(0), QVariant(), money(50)}));
    // The paid amount must still be readable through the saved query once the column Uhrada is
    // gone.
    EXPECT_EQ(column(QStringLiteral("SELECT JizUhrazeno FROM sqlPredpisyArchiv WHERE ID = 3")),
              QVariantList{money(300)});
    // An empty result means that each link row has its RowGUID.
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM PredpisyPlatby WHERE RowGUID Is Null")), QVariantList());

    // The old model is gone only now that its coverage is carried.
    EXPECT_FALSE(hasTable(QStringLiteral("PrijatePlatbyVazby")));
    EXPECT_FALSE(hasRelation(QStringLiteral("PrijatePlatbyPrijatePlatbyVazby")));
    EXPECT_FALSE(hasColumn(QStringLiteral("Predpisy"), QStringLiteral("Uhrada")));
    // Only the extra references go. PredpisID, checked below, stays in the payment table beside
    // the new links.
    for (const char* gone : {"Predpis2", "Predpis3", "PredpisPolozky"})
        EXPECT_FALSE(hasColumn(QStringLiteral("PrijatePlatby"), QString::fromUtf8(gone))) << gone;
    EXPECT_TRUE(hasColumn(QStringLiteral("PrijatePlatby"), QStringLiteral("PredpisID")));

    // A prescription or payment takes its links with it.
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM Predpisy WHERE ID = 4;")));
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM PrijatePlatby WHERE ID = 1;")));
    // Deleting prescription 4 removes link 3/4 and deleting payment 1 removes link 1/1, which
    // leaves the links to prescriptions 2, 3 and 7.
    EXPECT_EQ(column(QStringLiteral("SELECT Predpis FROM PredpisyPlatby ORDER BY Predpis")), (QVariantList{2, 3, 7}));
    // Prescription 99 does not exist, so the relation has to refuse this link even though payment
    // 2 does.
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO PredpisyPlatby (Predpis, Platba) VALUES (99, 2);")));
    // Drops whatever the refused insert may have shown, so that the check below judges the second
    // run alone.
    kvrtest::prompt().clear();

    // A second run finds everything in place and changes nothing.
    EXPECT_EQ(upgrade(12), 15);
    expectNoMessages();
    // Three links and seven types, as before: the repeated steps neither build the links anew nor
    // add the fixed types twice.
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby")), QVariantList{3});
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM PredpisyTypy")), QVariantList{7});
}

// Takes rows with awkward values from revision 7 to 15 in one go, with no stop on the way, and
// checks what each conversion makes of them.
TEST_F(HistoricRevize13to15, Revision13ConvertsRentRowsAndTenantTexts)
{
    insert(kPassportTree);
    insert(kRentRows);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(upgrade(7), 15);
    expectNoMessages();

    // The short name is the first 20 characters of the long one: 'Vodné a stočné podle' is exactly
    // 20 long, and 'Teplá voda' fits whole. The condition on ID picks out the two kinds inserted
    // by this test.
    EXPECT_EQ(column(QStringLiteral("SELECT NazevShort FROM DruhySluzeb WHERE ID > 100 ORDER BY ID")),
              (QVariantList{QStringLiteral("Vodné a stočné podle"), QStringLiteral("Teplá voda")}));
    // The area moves; the row of no passport goes with the new relation.
    EXPECT_EQ(column(QStringLiteral("SELECT PodlahovaPlocha FROM NajemZakladni")), QVariantList{64.5f});
    EXPECT_FALSE(hasColumn(QStringLiteral("NajemZakladni"), QStringLiteral("ZapPlocha")));
    EXPECT_EQ(property(QStringLiteral("NajemZakladni"), QStringLiteral("PodlahovaPlocha"), QStringLiteral("Format")),
              QStringLiteral("Standard"));
    // The rent per piece is the rent divided by the count, to two places: 100 / 3 gives 33.33, not
    // 33.3333. The row with a count of 0 cannot be divided and gets 1, and the row with no rent
    // gets 0.
    EXPECT_EQ(column(QStringLiteral("SELECT NajemneKS FROM VybaveniBytu ORDER BY ID")),
              (QVariantList{money(33, 33), money(1), money(0)}));
    EXPECT_EQ(column(QStringLiteral("SELECT UrceniSlevy FROM NajemneSlevy")), QVariantList{1});
    // Rows that were there before the step need a RowGUID too, not just rows added later.
    for (const char* table : {"NajemZakladni", "NajemneSlevy", "VybaveniBytu"})
        EXPECT_EQ(column(QStringLiteral("SELECT ID FROM %1 WHERE RowGUID Is Null").arg(QString::fromUtf8(table))),
                  QVariantList())
            << table;

    // The tenant is a number now: a number stays, any other text is none.
    EXPECT_EQ(column(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID >= 4 ORDER BY ID")),
              (QVariantList{1, 15, QVariant(), QVariant(), QVariant()}));
    // NajemceID carries the numbers while the text column is replaced, and must not outlive the
    // step.
    EXPECT_FALSE(hasColumn(QStringLiteral("Pasporty"), QStringLiteral("NajemceID")));
    EXPECT_EQ(column(QStringLiteral("SELECT Najemce FROM sqlPasporFullPath WHERE ID = 4")), QVariantList{1});

    // The area row of passport 77 went during the upgrade, so the row of unit 4 is the only one
    // left. Deleting the unit must take it along through the new relation.
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM Pasporty WHERE ID = 4;")));
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM NajemZakladni")), QVariantList());
}

TEST_F(HistoricRevize13to15, ANewDataFileReaches15WithEveryObjectAndItsSavedQueriesOpen)
{
    // Present before the steps: a settings row of another user and a query of the same name.
    exec({"INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (5, 'CiSoftKodovani', 3, 2);",
          "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'CiSoftTransKod', 1, "
          "'220');"});
    // This query shares its name with one the steps would make, but has a different text, so it
    // shows whether an existing query is kept or overwritten.
    ASSERT_TRUE(db->CreateQueryDef(QStringLiteral("sqlRevizePrehled"), QStringLiteral("SELECT ID FROM Pasporty;")));

    EXPECT_EQ(upgrade(7), 15);
    expectNoMessages();

    for (const char* table :
         {"PredpisyPlatby", "PredpisyTypy", "tmpPredpisyUhrady", "VyuctovaniZaverka", "VyuctovaniZaverkaPolozky",
          "Upominky", "UpominkyPredpisy", "BankovniUcty", "Dokumenty", "RevizeTypy", "Revize", "RevizePolozky"})
        EXPECT_TRUE(hasTable(QString::fromUtf8(table))) << table;
    for (const char* relation :
         {"PasportyNajemZakladni", "PredpisyPredpisyPlatby", "PrijatePlatbyPredpisyPlatby", "PredpisyTypyPredpisy",
          "VyuctovaniZaverkaVyuctovani", "VyuctovaniZaverkaVyuctovaniZaverkaPolozky", "UpominkyUpominkyPredpisy",
          "RevizeRevizePolozky", "PasportyRevize", "RevizeTypyRevize", "AdresarRevize"})
        EXPECT_TRUE(hasRelation(QString::fromUtf8(relation))) << relation;
    // The first entry is written as std::pair because the list takes its element type from it;
    // bare braces alone would give none. The pair holds pointers, so names of different lengths
    // fit in one list.
    for (const auto& [table, column] : {std::pair{"Predpisy", "TypPredpisu"},
                                        {"Predpisy", "CastecneDeleni"},
                                        {"Predpisy", "PohodaFA"},
                                        {"Predpisy", "BankovniUcet"},
                                        {"Pasporty", "BankovniUcet"},
                                        {"PasportyDum", "PSC"},
                                        {"Vyuctovani", "Zaverka"},
                                        {"Dokumenty", "Kopie"},
                                        {"PrijatePlatby", "PohodaUhrada"},
                                        {"VybaveniBytu", "VlastniHodnota"}})
        EXPECT_TRUE(hasColumn(QString::fromUtf8(table), QString::fromUtf8(column))) << table << "." << column;

    // Both the order and the ID values matter here: the next check reads the type with ID 2, which
    // is 'PS'.
    EXPECT_EQ(column(QStringLiteral("SELECT Kod FROM PredpisyTypy ORDER BY ID")),
              (QVariantList{QStringLiteral("NAJ"), QStringLiteral("PS"), QStringLiteral("VYC"), QStringLiteral("PO"),
                            QStringLiteral("PEN"), QStringLiteral("POK"), QStringLiteral("OST")}));
    EXPECT_EQ(column(QStringLiteral("SELECT Popis FROM PredpisyTypy WHERE ID = 2")),
              QVariantList{QStringLiteral("Počátační stav")});
    EXPECT_EQ(property(QStringLiteral("Revize"), QStringLiteral("Alert"), QStringLiteral("DisplayControl")),
              QStringLiteral("106"));
    EXPECT_EQ(property(QStringLiteral("Predpisy"), QStringLiteral("Upominka"), QStringLiteral("Description")),
              QStringLiteral("Počet vystavencýh upomínek k předpisu"));

    // Settings: missing names added for the data file, present ones kept whoever owns them.
    EXPECT_EQ(column(QStringLiteral("SELECT UserID & ':' & ValueLong FROM ParametryKVR WHERE "
                                    "ValueName='CiSoftKodovani'")),
              QVariantList{QStringLiteral("5:2")});
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='CiSoftTransKod'")),
              QVariantList{QStringLiteral("220")});
    // This name was not there before, so it must have been added with its default. It is kept as
    // text, since a number would lose the leading zero.
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='CiSoftKonstSymbol'")),
              QVariantList{QStringLiteral("0179")});
    const QVariantList letter =
        column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='UpominkaText' AND UserID=0"));
    // Asserted because the next line reads element 0; it also catches a letter that was added
    // twice.
    ASSERT_EQ(letter.size(), 1);
    EXPECT_TRUE(letter.at(0).toString().startsWith(QStringLiteral("Vážený nájemce,\r\n\r\npodle")));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='DokumentyAdresare'")),
              QVariantList{0});
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM ParametryKVR WHERE ValueName Like 'Dokumenty*'")),
              QVariantList{5});

    // Every query the steps make opens, and a rewritten one carries its new columns.
    for (const char* query : kStepQueries) {
        // Opening a query makes the engine resolve the tables and fields it names, which merely
        // finding it by name would not. For sqlRevizePrehled this opens the query made at the
        // start of the test.
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM %1;").arg(QString::fromUtf8(query)), 4);
        EXPECT_TRUE(rs) << query;
    }
    // The text is unchanged, so the steps left the existing query alone.
    EXPECT_EQ(db->QueryDefs()->Item(QStringLiteral("sqlRevizePrehled"))->SQL(),
              QStringLiteral("SELECT ID FROM Pasporty;"));
    EXPECT_TRUE(db->QueryDefs()->Item(QStringLiteral("sqlNajemcePohyby"))->SQL().contains(QStringLiteral("UNION ALL")));
    for (const auto& [query, field] : {std::pair{"sqlPasporFullPath", "PodlaziPoradi"},
                                       {"sqlPredpisyArchiv", "KodPopis"},
                                       {"sqlNajemniciObjekt", "DumID"},
                                       {"sqlSlozenkyCiSoft", "DumPSC"}}) {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM %1;").arg(QString::fromUtf8(query)), 4);
        // Asserted and not just expected, because rs is dereferenced on the next line. There a
        // missing field shows up as a negative index.
        ASSERT_TRUE(rs) << query;
        EXPECT_GE(rs->fieldIndex(QString::fromUtf8(field)), 0) << query << "." << field;
    }
    expectNoMessages();
}

// Damages a finished data file so that the step to 15 fails, then checks that going back one
// revision further repairs it.
TEST_F(HistoricRevize13to15, AFailedStepKeepsItsRevisionAndTheNextRunCompletesIt)
{
    ASSERT_EQ(upgrade(7), 15);
    // The table is the one the step to 15 depends on, and the deleted setting is one it would add.
    // Together they show both that the step fails and whether it leaves part of its work behind.
    ASSERT_TRUE(db->Execute(QStringLiteral("DROP TABLE Dokumenty;")));
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = 'DokumentyVzory';")));

    // Starting at 14 runs only the step to 15, and the result stays 14, so the next run will
    // attempt that step again.
    EXPECT_EQ(upgrade(14), 14);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown().at(0).text.startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_15: ")))
        << kvrtest::prompt().shown().at(0).text.toStdString();
    kvrtest::prompt().clear();
    // The setting is still absent, so the failed step has left no row of it behind.
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName = 'DokumentyVzory'")).isEmpty());

    // Revision 14 makes the register again; 15 then adds only what is missing.
    EXPECT_EQ(upgrade(13), 15);
    expectNoMessages();
    EXPECT_TRUE(hasColumn(QStringLiteral("Dokumenty"), QStringLiteral("Kopie")));
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM ParametryKVR WHERE ValueName = 'DokumentyVzory'")),
              QVariantList{1});
    // This setting was never deleted, so a count of 1 shows that it was not added a second time.
    EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM ParametryKVR WHERE ValueName = 'CiSoftKodovani'")),
              QVariantList{1});
}

// Covers new columns that already exist, made by hand here. A step that took an existing column as
// a sign of finished work would drop the old column and lose the values not yet copied.
TEST_F(HistoricRevize13to15, ColumnsLeftByAnInterruptedRunAreFilledBeforeTheirSourcesGo)
{
    // As an earlier run left them: the new area column beside the old one.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE NajemZakladni ADD COLUMN PodlahovaPlocha SINGLE;")));
    // Row 1 has only the old area, while row 2 has 10 in the old column and 70 in the new. Both
    // name unit 4 before it exists, which works because the relation is not there yet;
    // upgradeTo12() inserts the unit before the chain runs, so the rows are not removed as
    // orphans.
    exec({"INSERT INTO NajemZakladni (ID, Pasport, PlatiOd, ZapPlocha) VALUES (1, 4, #1/1/2026#, 50);",
          "INSERT INTO NajemZakladni (ID, Pasport, PlatiOd, ZapPlocha, PodlahovaPlocha) VALUES (2, 4, #1/1/2026#, 10, "
          "70);"});
    upgradeTo12();
    ASSERT_FALSE(HasFatalFailure());
    // Row 1 gets 50 from the old column and row 2 keeps its own 70, so only empty values are
    // filled. This holds already at 12, because the step converts the area before it stops at the
    // tenant text.
    EXPECT_EQ(column(QStringLiteral("SELECT PodlahovaPlocha FROM NajemZakladni ORDER BY ID")),
              (QVariantList{50.0f, 70.0f}));
    EXPECT_FALSE(hasColumn(QStringLiteral("NajemZakladni"), QStringLiteral("ZapPlocha")));

    // The amount still due added, the amount paid not yet dropped.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Predpisy ADD COLUMN KUhrade CURRENCY;")));
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Predpisy ADD COLUMN Splatno DATETIME;")));
    // These rows do not name KUhrade, so it is Null in each of them although the column exists.
    // The step must fill it from Celkem and Uhrada before it drops Uhrada.
    insert(kOldPaymentModel);
    // Without this the resumed run would stop at the same text and stay at 12.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Pasporty SET Najemce = '1' WHERE ID = 4;")));
    EXPECT_EQ(upgrade(12), 15);
    expectNoMessages();
    // The same amounts as when the step adds the column itself: 1500 - 1500, 1000 - 600 and 800 -
    // 300.
    EXPECT_EQ(column(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID <= 3 ORDER BY ID")),
              (QVariantList{money(0), money(400), money(500)}));
    EXPECT_FALSE(hasColumn(QStringLiteral("Predpisy"), QStringLiteral("Uhrada")));
}

TEST_F(HistoricRevize13to15, ATenantColumnDroppedByAnInterruptedRunIsRebuiltFromItsCarrier)
{
    // The tree has to go in first, as its last row names the text column Najemce that is dropped
    // below.
    insert(kPassportTree);
    // As a run left it that stopped between dropping the text column and adding the number.
    exec({"ALTER TABLE Pasporty ADD COLUMN NajemceID LONG;", "UPDATE Pasporty SET NajemceID = 1 WHERE ID = 4;",
          "ALTER TABLE Pasporty DROP COLUMN Najemce;"});
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(upgrade(7), 15);
    expectNoMessages();
    // Unit 4 gets its tenant back from the carrier, and floor 3, which never had one, stays Null.
    EXPECT_EQ(column(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID >= 3 ORDER BY ID")),
              (QVariantList{QVariant(), 1}));
    EXPECT_FALSE(hasColumn(QStringLiteral("Pasporty"), QStringLiteral("NajemceID")));
}
