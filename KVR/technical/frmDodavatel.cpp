/*
 * Lists the Dodavatele records of one passport and one m_TypDodavatele, with names looked up in
 * the agenda's address book. The passport ID and the type must be in place before LoadData, as
 * Statement filters by both. Opened joins the address book before the rows are built, and closing
 * or destroying the window leaves it. After each stored change the window that m_ParentID names is
 * told the address of the record that started last.
 */
#include "KVR/technical/frmDodavatel.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/technical/frmDodavatelDlg.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"

#include <QCloseEvent>

using namespace modTechnickeUdaje;

// Table and passport column are still needed although Statement is overridden: the base uses them
// for the DELETE and for new records.
frmDodavatel::frmDodavatel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cEvidenceWindow(Main, Agenda,
                      {cmd::frmDodavatel,
                       QStringLiteral("Dodavatele"),
                       QStringLiteral("Pasport"),
                       QStringLiteral("PlatiOd"),
                       QList<Column>{{QStringLiteral("Dodavatel"), QStringLiteral("Dodavatel"), 3360, false}} + PlatiColumns(),
                       QStringLiteral("Odstranit zvolený záznam z evidence ?"),
                       QStringLiteral("Dodavatelé"),
                       QString(),
                       4140,
                       6405,
                       false},
                      parent)
{
    setWindowTitle(QStringLiteral("Dodavatel"));
}

frmDodavatel::~frmDodavatel()
{
    // Covers a window destroyed without being closed; after a close it does nothing, as m_Adresar
    // is already null.
    LeaveAdresar();
}

// Replaces the base statement, which knows no second condition. The ascending PlatiOd is also what
// UpdateParentStatus relies on when it takes the last record.
QString frmDodavatel::Statement() const
{
    return QStringLiteral("SELECT * FROM Dodavatele WHERE (((Pasport)=%1) AND ((TypDodavky)=%2)) ORDER BY PlatiOd;")
        .arg(PasportID())
        .arg(m_TypDodavatele);
}

bool frmDodavatel::Opened()
{
    m_Adresar = m_Agenda.Adresar();
    // The membership keeps the address book's lookup open while the window lives.
    m_Member = MultiFormID().isEmpty() ? QStringLiteral("frmDodavatel%1").arg(quintptr(this)) : MultiFormID();
    // The same m_Member is handed to RemoveMember later. A window without a form ID uses its own
    // address in the key, so two such windows open at once do not share a membership.
    if (m_Adresar)
        m_Adresar->AddMember(m_Member);
    return true;
}

QStringList frmDodavatel::RowTexts(const jet::Recordset& Record) const
{
    // Without an address book the name stays blank and the dates are still listed.
    return {m_Adresar ? m_Adresar->FindName(Record.value(QStringLiteral("Adresa"))) : QString(),
            DatumText(Record.value(QStringLiteral("PlatiOd"))), DatumText(Record.value(QStringLiteral("PlatiDo")))};
}

// FillDialog and WriteRecord cast to this type without a check, so the three must change together.
std::unique_ptr<cEvidenceDialog> frmDodavatel::NewDialog()
{
    return std::make_unique<frmDodavatelDlg>(m_Main, m_Agenda, this);
}

void frmDodavatel::FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record)
{
    auto& dialog = static_cast<frmDodavatelDlg&>(Dialog);
    dialog.setAdresaID(Record.value(QStringLiteral("Adresa")));
    dialog.setPlati(Record.value(QStringLiteral("PlatiOd")), Record.value(QStringLiteral("PlatiDo")));
    dialog.setPoznamka(Record.value(QStringLiteral("Poznamka")));
}

void frmDodavatel::WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record)
{
    const auto& dialog = static_cast<const frmDodavatelDlg&>(Dialog);
    // The type is written for a new record alone; without it the record would not match Statement
    // and would be gone at the next query. An edit leaves the stored type as it is.
    if (Record.EditMode() == jet::EditModeEnum::Add)
        Write(Record, QStringLiteral("TypDodavky"), m_TypDodavatele);
    Write(Record, QStringLiteral("Adresa"), dialog.AdresaID());
    Write(Record, QStringLiteral("PlatiOd"), dialog.PlatiOd());
    Write(Record, QStringLiteral("PlatiDo"), dialog.PlatiDo());
    Write(Record, QStringLiteral("Poznamka"), dialog.PoznamkaHodnota());
}

// The base calls this after adding, editing and removing, so the parent also hears when the last
// record is gone.
void frmDodavatel::AfterChange()
{
    UpdateParentStatus();
}

void frmDodavatel::UpdateParentStatus()
{
    if (m_ParentID.isEmpty())
        return;
    QVariant adresa;
    const bool read = modUtils::Log().Frame(QStringLiteral("frmDodavatel.UpdateParentStatus"), false, [&] {
        jet::Recordset& rows = *Recordset();
        // The dynaset is run again because a removal went past it by a DELETE, and a new or
        // changed start date may alter the order.
        if (!rows.Requery())
            throw vb::VbError(rows.lastError().number, rows.lastError().description);
        // The supplier in force is the one that started last, whatever its end.
        if (!rows.isEOF() || !rows.isBOF()) {
            rows.MoveLast();
            adresa = rows.value(QStringLiteral("Adresa"));
        }
        return true;
    });
    // A failed read leaves the card as it was. An empty list is no failure: the card then gets an
    // empty variant as the address.
    if (!read)
        return;
    // The cast gives null when the window found does not take address updates, and the update is
    // then skipped.
    auto* card = dynamic_cast<IAktualizujAdresu*>(m_Main.MultiForms().Item(m_ParentID));
    if (card)
        card->AktualizujAdresu(adresa, m_TypDodavatele);
}

void frmDodavatel::closeEvent(QCloseEvent* event)
{
    // The base first removes the form's key and closes the recordset; the address book membership
    // is given up last.
    cEvidenceWindow::closeEvent(event);
    LeaveAdresar();
}

void frmDodavatel::LeaveAdresar()
{
    if (m_Adresar && !m_Member.isEmpty())
        m_Adresar->RemoveMember(m_Member);
    // Makes a second call harmless, since both closeEvent and the destructor come here.
    m_Adresar = nullptr;
}
