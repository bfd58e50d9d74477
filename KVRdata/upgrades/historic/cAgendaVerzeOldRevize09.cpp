// Revision 9: lift persons, the persons attribute of spaces, space areas and settlement flags.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Edits the caption of the template row found by the criterion, when it differs.
void SetCaption(HistoricStep& step, jet::Recordset& rs, const QString& criterion, const QString& caption)
{
    // DAO leaves the current record undefined after a failed search, so NoMatch() has to be asked
    // before a field is read; the || below keeps that order.
    step.Check(rs, rs.FindFirst(criterion));
    if (rs.NoMatch() || rs.value(QStringLiteral("Nazev")).toString() == caption)
        return;
    // Edit() opens the copy buffer for the found record, and only Update() writes it back. Without
    // Update() the new caption would be lost as soon as the recordset moves or closes.
    step.Check(rs, rs.Edit());
    step.Check(rs, rs.setValue(QStringLiteral("Nazev"), caption));
    step.Check(rs, rs.Update());
}

void PassportTemplates(HistoricStep& step)
{
    // FindFirst searches only the rows of the open recordset, so the TypPasportu filter keeps a
    // caption change within one passport kind.
    const auto spaces = step.Open(QStringLiteral("SELECT * FROM PasportyPolozky WHERE TypPasportu=3;"));
    // Values for the new key are added only after a true answer, so a repeated run does not add
    // them again.
    if (step.AddSpaceTemplateItem(*spaces, QStringLiteral("OSOBY"), QStringLiteral("Počet osob"), 3))
        step.AddSpaceValues(QStringLiteral("OSOBY"));
    SetCaption(step, *spaces, QStringLiteral("KEY='PLYN'"), QStringLiteral("Plynoměry"));
    spaces->Close();
    const auto flats = step.Open(QStringLiteral("SELECT * FROM PasportyPolozky WHERE TypPasportu=2;"));
    SetCaption(step, *flats, QStringLiteral("KEY='VZTAH'"), QStringLiteral("Vztah nájemce k bytu"));
    flats->Close();
}

// A yes/no column shown as a check box, False in every existing row.
void CheckBoxColumn(HistoricStep& step, const char* table, const char* column)
{
    const QString name = QString::fromUtf8(column);
    const QString t = QString::fromUtf8(table);
    // Leaving here also skips the UPDATE below, so flags that users have already set survive a
    // second run.
    if (step.HasColumn(t, name))
        return;
    step.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 BIT;").arg(t, name));
    // DefaultValue acts only on rows inserted later; the rows already in the table need the UPDATE
    // that follows.
    step.Apply(t, {S{column, "Format", QStringLiteral("Yes/No")}, S{column, "DisplayControl", 106},
                   S{column, "DefaultValue", QVariant(false)}});
    step.Execute(QStringLiteral("UPDATE %1 SET %1.%2 = FALSE;").arg(t, name));
}

} // namespace

bool cAgendaVerzeOld::Revize_09()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_09"));
    return step.Run([&] {
        // The copy of the counts runs only where the column is new; nothing looks it up.
        if (!step.HasColumn(QStringLiteral("PocetObyvatel"), QStringLiteral("OsobyVytah"))) {
            step.Execute(QStringLiteral("ALTER TABLE PocetObyvatel ADD COLUMN OsobyVytah SINGLE;"));
            // Has no WHERE, so it reaches the whole table: a row with 3 in PocetObyvatel gets 3 in
            // OsobyVytah. Run outside the column test, it would overwrite lift counts entered
            // since.
            step.Execute(QStringLiteral(
                "UPDATE PocetObyvatel SET PocetObyvatel.OsobyVytah = PocetObyvatel.PocetObyvatel;"));
        }
        PassportTemplates(step);
        // The four numeric columns are set to 0 in existing rows, while VariabilniSymbol is left
        // out of the UPDATE and stays Null there. Readers of it must expect both Null and empty
        // text.
        step.AddColumns({"PasportyProstory", "PodlahovaPlocha",
                         {"ALTER TABLE PasportyProstory ADD COLUMN PodlahovaPlocha SINGLE;",
                          "ALTER TABLE PasportyProstory ADD COLUMN OtapenaPlocha SINGLE;",
                          "ALTER TABLE PasportyProstory ADD COLUMN CelkovaPlocha SINGLE;",
                          "ALTER TABLE PasportyProstory ADD COLUMN PocetMistnosti SINGLE;",
                          "ALTER TABLE PasportyProstory ADD COLUMN VariabilniSymbol TEXT(20);"},
                         {S{"PodlahovaPlocha", "DefaultValue", 0}, S{"OtapenaPlocha", "DefaultValue", 0},
                          S{"CelkovaPlocha", "DefaultValue", 0}, S{"PocetMistnosti", "DefaultValue", 0},
                          S{"VariabilniSymbol", "AllowZeroLength", true}},
                         "UPDATE PasportyProstory SET PodlahovaPlocha=0, OtapenaPlocha=0, CelkovaPlocha=0, "
                         "PocetMistnosti=0;"});
        // Each call tests its own column, so a database that already has one of the three flags
        // still gets the others.
        CheckBoxColumn(step, "Vyuctovani", "OsobyVytah");
        CheckBoxColumn(step, "VyuctovaniPolozky", "VynechatVypocet");
        CheckBoxColumn(step, "VyuctovaniPolozkyObdobi", "VynechatVypocet");
    });
}
