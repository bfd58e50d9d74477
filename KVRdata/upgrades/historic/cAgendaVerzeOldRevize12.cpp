// Revision 12: path, dated-prescription and account-movement queries, order columns, co-ownership
// shares, the tenant's relation and rooms of spaces, and row GUIDs of the tenant tables.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace {

using S = HistoricStep::ColumnSetting;

// In sqlNajemcePohyby, Typ tells the two sources apart: 1 for prescriptions and 2 for received
// payments.
void Queries(HistoricStep& step)
{
    // Climbs from a node of level 5 through ParentID to levels 4 and 3, which must exist or the
    // node is left out. The block at level 2 is optional: the LEFT JOIN together with Is Null
    // keeps houses that have no parent.
    step.CreateQuery(
        QStringLiteral("sqlPasporFullPath"),
        QStringLiteral(
            "SELECT Pasporty.ID, Pasporty.Caption AS Objekt, Pasporty_1.Caption AS Podlazi, Pasporty_2.Caption AS Dum, "
            "Pasporty_3.Caption AS Blok FROM ((Pasporty INNER JOIN Pasporty AS Pasporty_1 ON Pasporty.ParentID = "
            "Pasporty_1.ID) INNER JOIN Pasporty AS Pasporty_2 ON Pasporty_1.ParentID = Pasporty_2.ID) LEFT JOIN "
            "Pasporty AS Pasporty_3 ON Pasporty_2.ParentID = Pasporty_3.ID Where (((Pasporty.Level) = 5) And "
            "((Pasporty_1.Level) = 4) And ((Pasporty_2.Level) = 3) And ((Pasporty_3.Level) = 2 Or (Pasporty_3.Level) "
            "Is Null)) ORDER BY Pasporty.ID;"));
    // Turns the period into the first day of its month: 200203 becomes 2002/03/01. Obdobi
    // therefore has to hold a four-digit year followed by the month.
    step.CreateQuery(QStringLiteral("sqlPredpisyDatum"),
                     QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, CDate(Left([Obdobi],4) & \"/\" & "
                                    "Mid([Obdobi],5) & \"/01\") AS Datum, Predpisy.Celkem AS Castka, Predpisy.Obdobi "
                                    "FROM Predpisy;"));
    // Reads sqlPredpisyDatum, so it comes after it.
    step.CreateQuery(QStringLiteral("sqlNajemcePohyby"),
                     QStringLiteral("SELECT Pasport, Najemnik, Datum, Castka, Obdobi, 1 As Typ FROM sqlPredpisyDatum "
                                    "UNION SELECT PasportID As Pasport, NajemnikID As Najemnik, Datum, Castka, Obdobi, "
                                    "2 As Typ FROM PrijatePlatby ORDER BY Najemnik, Obdobi, Datum;"));
}

// Numbers the nodes 1, 2, 3 ... in caption order within each parent; no parent counts as 0.
void NumberPassportNodes(HistoricStep& step)
{
    // Rows of one parent must come together, because the counter restarts whenever the parent
    // changes. With parents 7, 7, 9 the nodes get 1, 2, 1. Poradi is not part of the sorting, so
    // writing it does not disturb the walk.
    const auto rs = step.Open(QStringLiteral("SELECT Pasporty.ParentID, Pasporty.Caption, Pasporty.Poradi From "
                                             "Pasporty ORDER BY Pasporty.ParentID, Pasporty.Caption;"));
    int counter = 0;
    // Differs from the 0 that a missing parent reads as, so the first group is recognised as new.
    qint64 parent = -1;
    while (!rs->isEOF()) {
        const qint64 id = rs->value(QStringLiteral("ParentID")).toLongLong();
        if (id != parent) {
            counter = 0;
            parent = id;
        }
        step.Check(*rs, rs->Edit());
        step.Check(*rs, rs->setValue(QStringLiteral("Poradi"), ++counter));
        // Has to come before MoveNext(), since DAO discards an edit that is still pending when the
        // record changes.
        step.Check(*rs, rs->Update());
        step.Check(*rs, rs->MoveNext());
    }
    rs->Close();
}

// Items in NakladyPolozky take their ID as the order, which keeps the sequence of their entry.
void OrderColumns(HistoricStep& step)
{
    // Numbers the nodes only when the column is new, so an order changed later is not reset to the
    // alphabet.
    if (!step.HasColumn(QStringLiteral("Pasporty"), QStringLiteral("Poradi"))) {
        step.ExecuteAll({"ALTER TABLE Pasporty ADD COLUMN Poradi LONG;", "CREATE INDEX Poradi ON Pasporty (Poradi);"});
        NumberPassportNodes(step);
    }
    // Nothing looks the column up: a failed ALTER leaves the step going.
    if (!step.HasColumn(QStringLiteral("NakladyPolozky"), QStringLiteral("Poradi")))
        step.ExecuteAll({"ALTER TABLE NakladyPolozky ADD COLUMN Poradi LONG NOT NULL;",
                         "CREATE INDEX Poradi ON NakladyPolozky (Poradi);",
                         "UPDATE NakladyPolozky SET NakladyPolozky.Poradi=ID;"});
    // Existing relations keep Null as the share, since the default of 0 applies only to new rows.
    step.AddColumns({"VztahNajemce",
                     "VlastnickyPodil",
                     {"ALTER TABLE VztahNajemce ADD COLUMN VlastnickyPodil SINGLE;"},
                     {S{"VlastnickyPodil", "DefaultValue", 0}, S{"VlastnickyPodil", "DecimalPlaces", 0},
                      S{"VlastnickyPodil", "Format", QStringLiteral("Standard")},
                      S{"VlastnickyPodil", "Description", QStringLiteral("Spoluvlastnický podíl na celém objektu")}}});
}

void SpaceTemplate(HistoricStep& step)
{
    const auto spaces = step.Open(QStringLiteral("SELECT * FROM PasportyPolozky WHERE TypPasportu=3;"));
    step.AddSpaceTemplateItem(*spaces, QStringLiteral("VZTAH"), QStringLiteral("Vztah nájemce k objektu"), 4);
    // The answer for this item decides about the values of both keys, VZTAH and MISTNOSTI.
    if (step.AddSpaceTemplateItem(*spaces, QStringLiteral("MISTNOSTI"), QStringLiteral("Místnosti"), 5)) {
        // Revize_10 put the property group at order 4. It moves to 6 to stay behind the two new
        // items, which are given 4 and 5; where the item is absent, nothing is moved.
        step.Check(*spaces, spaces->FindFirst(QStringLiteral("KEY='MAJETKOVASKUPINA'")));
        if (!spaces->NoMatch()) {
            step.Check(*spaces, spaces->Edit());
            step.Check(*spaces, spaces->setValue(QStringLiteral("Poradi"), 6));
            step.Check(*spaces, spaces->Update());
        }
        step.AddSpaceValues(QStringLiteral("VZTAH"));
        step.AddSpaceValues(QStringLiteral("MISTNOSTI"));
    }
    spaces->Close();
}

} // namespace

bool cAgendaVerzeOld::Revize_12()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_12"));
    // OrderColumns and SpaceTemplate work on tables and template rows that earlier revisions set
    // up, so this revision has to run after them.
    return step.RunChecked([&] {
        Queries(step);
        step.AddSettings({{"CISLOUCTU", 1}});
        OrderColumns(step);
        SpaceTemplate(step);
        // The result of adding the GUID columns becomes the result of the body that RunChecked
        // evaluates.
        return step.TableAddFieldGUIDs({"Najemce", "PocetObyvatel", "Spolubydlici", "Kategorie", "FormaNajemneho"});
    });
}
