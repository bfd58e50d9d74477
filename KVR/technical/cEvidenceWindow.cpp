/*
 * Runs the life of a record list over one dynaset: open, list, add, edit, remove, close. The
 * passport ID has to be set before LoadData, which builds the statement from it, opens the
 * recordset and appends a row per record. Adding and editing share RunDialog, which shows the
 * member's dialog and stores after a confirmation; removing goes past the dynaset with a DELETE.
 * Row functions read whatever record is current, so callers position m_Recordset first.
 * AfterChange lets a member react to each stored change.
 */
#include "KVR/technical/cEvidenceWindow.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/technical/cEvidenceDialog.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

[[noreturn]] void RaiseJet(const jet::Error& error)
{
    // An error without a number is raised as an invalid procedure call, so the exception does not
    // carry 0 as its number.
    throw vb::VbError(error.number ? error.number : vb::err::InvalidProcedureCall, error.description);
}

// Has to wrap the engine call directly, because it reads the recordset's last error.
void Require(bool done, const jet::Recordset& Record)
{
    if (!done)
        RaiseJet(Record.lastError());
}

} // namespace

QList<cEvidenceWindow::Column> cEvidenceWindow::PlatiColumns()
{
    return {{QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
            {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}};
}

cEvidenceFrame::Layout cEvidenceWindow::FrameOf(const Member& Definition)
{
    // Dropping the first three letters of the name gives the list's name: "frmKategorie" becomes
    // "lvwKategorie". HeightThreshold keeps its default.
    return {Definition.Name, QStringLiteral("lvw") + Definition.Name.mid(3), Definition.Columns, Definition.HeightTwips,
            Definition.WidthTwips, Definition.EscCloses};
}

// The base is initialised before m_Definition, so FrameOf still sees the whole Definition before
// it is moved away.
cEvidenceWindow::cEvidenceWindow(IMainWindow& Main, cAgenda& Agenda, Member Definition, QWidget* parent)
    : cEvidenceFrame(Main, FrameOf(Definition), parent), m_Agenda(Agenda), m_Definition(std::move(Definition))
{
}

// After a normal close Release has already emptied m_Recordset; this serves a window destroyed
// without a close event.
cEvidenceWindow::~cEvidenceWindow()
{
    // The main window may be going down with its children: only the recordset is let go here.
    if (m_Recordset)
        m_Recordset->Close();
}

QString cEvidenceWindow::Statement() const
{
    // The names go in together and the number after them. Table Dodavatele, column Pasport, order
    // PlatiOd and passport 17 give "SELECT * FROM Dodavatele WHERE ((Pasport)=17) ORDER BY
    // PlatiOd;".
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE ((%2)=%3)").arg(m_Definition.Table, m_Definition.PasportColumn).arg(m_PasportID);
    if (!m_Definition.OrderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_Definition.OrderBy;
    return sql + u';';
}

// Needs a record in AddNew or Edit. An unknown column raises 3265 before anything is set, and a
// refused value raises the engine's own error.
void cEvidenceWindow::Write(jet::Recordset& Record, const QString& Column, const QVariant& Value)
{
    const int index = Record.fieldIndex(Column);
    if (index < 0)
        throw vb::VbError(3265, QStringLiteral("Položka %1 nebyla v kolekci nalezena.").arg(Column));
    Require(Record.setValue(index, Value), Record);
}

bool cEvidenceWindow::LoadData()
{
    return modUtils::Log().Frame(Source("LoadData"), false, [&] {
        cDAODBServices* db = m_Agenda.DAODataDB().get();
        m_Recordset = db ? db->OpenRecordset(Statement(), cDAODBServices::dbOpenDynaset) : nullptr;
        if (!m_Recordset)
            return false;
        // Comes before the rows because RowTexts may need what Opened prepares, as the address
        // book in frmDodavatel.
        if (!Opened())
            return false;
        while (!m_Recordset->isEOF()) {
            AppendRow();
            m_Recordset->MoveNext();
        }
        // Selecting in code emits no itemClicked, so the row buttons are enabled here by hand.
        if (List()->topLevelItemCount() > 0) {
            List()->setCurrentItem(List()->topLevelItem(0));
            EnableRowButtons(true);
        }
        return true;
    });
}

void cEvidenceWindow::FillRow(QTreeWidgetItem* Row)
{
    SetTexts(Row, RowTexts(*m_Recordset));
}

void cEvidenceWindow::AppendRow()
{
    auto* row = new QTreeWidgetItem(List());
    FillRow(row);
    // The tag, such as "ID=12;", is the row's sole link to its record; SelectedID reads it back.
    row->setData(0, Qt::UserRole, QStringLiteral("ID=%1;").arg(vb::CStr(m_Recordset->value(QStringLiteral("ID")))));
}

qint32 cEvidenceWindow::SelectedID() const
{
    const QTreeWidgetItem* row = List()->currentItem();
    if (!row)
        return 0;
    // The tag holds the ID as written by the list; it reaches SQL only as a number.
    const QVariant id = GetStringItem(row->data(0, Qt::UserRole).toString(), QStringLiteral("ID"), 0);
    const std::optional<double> number = vb::TryCDbl(id);
    // A fraction is turned away: 12.5 differs from its integer part 12 and gives 0, the value on
    // which edit and remove stop.
    return number && *number == qint32(*number) ? qint32(*number) : 0;
}

void cEvidenceWindow::RunDialog(const char* Procedure, const std::function<void(cEvidenceDialog&)>& fill,
                                const std::function<void(cEvidenceDialog&)>& store)
{
    // Declared outside the logged frame, so the dialog outlives it and is destroyed after the
    // pending edit is cancelled.
    std::unique_ptr<cEvidenceDialog> dialog;
    modUtils::Log().Frame(Source(Procedure), [&] {
        dialog = NewDialog();
        fill(*dialog);
        // Applied after filling and before showing, so it meets the controls with their final
        // contents.
        cReadOnlyCard::ApplyDialog(m_Main, *dialog);
        dialog->exec();
        if (dialog->CloseStyle() == 1)
            store(*dialog);
    });
    // A store that fails between AddNew or Edit and Update leaves the record in edit; cancelling
    // makes the recordset usable for the next command.
    if (m_Recordset && m_Recordset->EditMode() != jet::EditModeEnum::None)
        m_Recordset->CancelUpdate();
    dialog.reset();
}

void cEvidenceWindow::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    RunDialog("cmdAdd_Click", [](cEvidenceDialog&) {}, [this](cEvidenceDialog& dialog) {
        Require(m_Recordset->AddNew(), *m_Recordset);
        Write(*m_Recordset, m_Definition.PasportColumn, m_PasportID);
        WriteRecord(dialog, *m_Recordset);
        Require(m_Recordset->Update(), *m_Recordset);
        // In DAO the record current before AddNew is current again after Update, so AppendRow
        // would list the wrong one without this move.
        m_Recordset->setBookmark(m_Recordset->LastModified());
        AppendRow();
        AfterChange();
    });
}

void cEvidenceWindow::cmdEdit_Click()
{
    QTreeWidgetItem* row = List()->currentItem();
    const qint32 id = SelectedID();
    if (!row || id == 0 || !m_Recordset)
        return;
    // Loading left the dynaset at its end, so the record is looked up by ID. It stays current
    // through the dialog, for FillDialog and for the store alike.
    if (!m_Recordset->FindFirst(QStringLiteral("ID=%1").arg(id)) || m_Recordset->NoMatch())
        return;
    RunDialog("cmdEdit_Click", [this](cEvidenceDialog& dialog) { FillDialog(dialog, *m_Recordset); },
              [this, row](cEvidenceDialog& dialog) {
                  Require(m_Recordset->Edit(), *m_Recordset);
                  WriteRecord(dialog, *m_Recordset);
                  Require(m_Recordset->Update(), *m_Recordset);
                  FillRow(row);
                  AfterChange();
              });
}

void cEvidenceWindow::cmdRemove_Click()
{
    if (!List()->currentItem() || cReadOnlyCard::Refuses(m_Main))
        return;
    if (!AskRemove(m_Definition.RemoveQuestion, m_Definition.RemoveTitle))
        return;
    // The row leaves the list after the DELETE has succeeded, so a failure keeps list and table in
    // step. The row buttons then stay off until a row is clicked, even if Qt makes a neighbour
    // current.
    modUtils::Log().Frame(Source("cmdRemove_Click"), [&] {
        const qint32 id = SelectedID();
        cDAODBServices* db = m_Agenda.DAODataDB().get();
        if (id == 0 || !db)
            return;
        if (!db->Execute(QStringLiteral("DELETE * FROM %1 WHERE ((ID)=%2);").arg(m_Definition.Table).arg(id)))
            return;
        delete List()->currentItem();
        EnableRowButtons(false);
        if (!m_Definition.RemovedText.isEmpty())
            prompt::msgBox(m_Definition.RemovedText, prompt::Buttons::Ok, prompt::Icon::Information, m_Definition.RemoveTitle);
        AfterChange();
    });
}

void cEvidenceWindow::Release()
{
    if (m_Recordset)
        m_Recordset->Close();
    // The empty pointer tells the destructor and RunDialog that there is nothing left to close or
    // cancel.
    m_Recordset.reset();
}
