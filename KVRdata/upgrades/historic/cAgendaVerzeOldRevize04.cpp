// Revision 4: co-residents and equipment of a flat, with the flat's attribute "Vybavení bytu".
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Creates Spolubydlici, then its three indexes, then ties the table to the passports. The index
// statements run only when AddTable answers true, because CREATE INDEX fails on a table that
// already has an index of that name. "Short Date" changes only how a date is shown, while
// AllowZeroLength lets a text column take an empty string besides Null.
void CoResidents(HistoricStep& step)
{
    // Here the indexes follow the column settings.
    if (step.AddTable({"Spolubydlici",
                       {"CREATE TABLE Spolubydlici (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Jmeno TEXT(50), RC "
                        "TEXT(12), PlatiOd DATETIME, PlatiDo DATETIME, Poznamka LONGTEXT);"},
                       {S{"Jmeno", "AllowZeroLength", true}, S{"RC", "AllowZeroLength", true},
                        S{"PlatiOd", "Format", QStringLiteral("Short Date")},
                        S{"PlatiDo", "Format", QStringLiteral("Short Date")}, S{"Poznamka", "AllowZeroLength", true}}}))
        step.ExecuteAll({"CREATE INDEX ID ON Spolubydlici (ID) WITH PRIMARY;",
                         "CREATE INDEX Pasport ON Spolubydlici (Pasport);",
                         "CREATE INDEX PlatiOd ON Spolubydlici (PlatiOd);"});
    // Outside the if, so the relation is asked for whatever AddTable answered.
    step.CreatePassportRelation(QStringLiteral("Spolubydlici"));
}

// Here the indexes travel in the same list as CREATE TABLE and stand after it, since each names a
// table that has to exist first. Pocet, TypVybaveni, Opotrebeni and the two amounts may be Null by
// their declaration; the default 0 keeps new rows from starting that way.
void Equipment(HistoricStep& step)
{
    step.AddTable(
        {"VybaveniBytu",
         {"CREATE TABLE VybaveniBytu (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Popis TEXT(50), Porizeni "
          "DATETIME, Pocet SINGLE, PorCena CURRENCY, TypVybaveni LONG, Opotrebeni SINGLE, Najemne CURRENCY, "
          "PlatiOd DATETIME, PlatiDo DATETIME, Poznamka LONGTEXT);",
          "CREATE INDEX ID ON VybaveniBytu (ID) WITH PRIMARY;", "CREATE INDEX Pasport ON VybaveniBytu (Pasport);",
          "CREATE INDEX PlatiOd ON VybaveniBytu (PlatiOd);", "CREATE INDEX Porizeni ON VybaveniBytu (Porizeni);"},
         {S{"Popis", "AllowZeroLength", true}, S{"Porizeni", "Format", QStringLiteral("Short Date")},
          S{"Pocet", "DefaultValue", 0}, S{"PorCena", "Format", QStringLiteral("Standard")},
          S{"PorCena", "DefaultValue", 0}, S{"TypVybaveni", "DefaultValue", 0}, S{"Opotrebeni", "DefaultValue", 0},
          S{"Opotrebeni", "DecimalPlaces", 1}, S{"Najemne", "DefaultValue", 0},
          S{"Najemne", "Format", QStringLiteral("Standard")}, S{"PlatiOd", "Format", QStringLiteral("Short Date")},
          S{"PlatiDo", "Format", QStringLiteral("Short Date")}, S{"Poznamka", "AllowZeroLength", true}}});
    step.CreatePassportRelation(QStringLiteral("VybaveniBytu"));
}

// The template row and the value rows of the flats go in together: a template without its
// values would never get them, since the values are added only with the template.
void EquipmentAttribute(HistoricStep& step)
{
    const auto rs = step.Open(
        QStringLiteral("SELECT * FROM PasportyPolozky WHERE (((TypPasportu)=2) AND ((Key)='VYBAVENIBYTU'));"));
    // With a row already present both inserts are skipped, so running this again adds no second
    // template item.
    if (rs->isEOF()) {
        step.InTransaction([&] {
            step.AddRecord(*rs,
                           {{QStringLiteral("TypPasportu"), 2},
                            {QStringLiteral("Parent"), 470},
                            {QStringLiteral("Nazev"), QStringLiteral("Vybavení bytu")},
                            {QStringLiteral("Key"), QStringLiteral("VYBAVENIBYTU")},
                            {QStringLiteral("ValueType"), 64},
                            {QStringLiteral("Poradi"), 9},
                            {QStringLiteral("Show"), true}});
            // The INSERT fills its columns by position, so the aliases have no effect. Despite the
            // LEFT JOIN, the test on ValueName drops flats that have no NAJEMNE value. A flat 15
            // whose NAJEMNE row has ID 830 gets the row (15, 830, 'VYBAVENIBYTU', 64).
            step.Require(QStringLiteral(
                "INSERT INTO PasportyHodnoty ( PasportID, GroupID, ValueName, ValueType ) SELECT Pasporty.ID, "
                "PasportyHodnoty.ID AS HodnotaID, 'VYBAVENIBYTU' AS [Key], 64 AS ValType FROM Pasporty LEFT JOIN "
                "PasportyHodnoty ON Pasporty.ID = PasportyHodnoty.PasportID WHERE (((Pasporty.PasportType)=2) AND "
                "((PasportyHodnoty.ValueName)='NAJEMNE'));"));
        });
    }
    // The recordset has to stay open until here, because AddRecord writes the template row through
    // it.
    rs->Close();
}

} // namespace

bool cAgendaVerzeOld::Revize_04()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_04"));
    return step.Run([&] {
        CoResidents(step);
        Equipment(step);
        EquipmentAttribute(step);
    });
}
