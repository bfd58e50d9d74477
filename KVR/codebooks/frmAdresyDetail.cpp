/*
 * Edits one address row through a clone of the caller's recordset, with the form and the name
 * check borrowed from frmAdresyDlg. The caller sets the record ID first and then the data source,
 * which looks the ID up and fills the fields. OK writes the fields back and accepts the dialog
 * only when the update succeeded.
 */
#include "KVR/codebooks/frmAdresyDetail.h"

#include "KVR/codebooks/CardFields.h"
#include "KVR/codebooks/frmAdresyDlg.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/shell/CommandNames.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

frmAdresyDetail::frmAdresyDetail(QWidget* parent) : cStavDialog(parent)
{
    setObjectName(cmd::frmAdresyDetail);
    setWindowTitle(QStringLiteral("Form1"));
    m_OK = new QPushButton(QStringLiteral("OK"), this);
    setPotvrzeni(m_OK);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno = new QPushButton(QStringLiteral("Storno"), this);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    for (QPushButton* button : {m_OK, m_Storno}) {
        button->setFixedSize(twips::toPixels(1215), twips::toPixels(375));
        button->setAutoDefault(false);
    }
    // The buttons must exist by now, as BuildForm lays them out and puts them in the tab order;
    // the fixed size below is taken from the finished form.
    m_Nazev = frmAdresyDlg::BuildForm(this, m_OK, m_Storno);
    if (QLineEdit* line = DoCmd::TextField(m_Nazev))
        connect(line, &QLineEdit::textChanged, this, [this] { RefreshCaption(); });
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

frmAdresyDetail::~frmAdresyDetail()
{
    Release();
}

bool frmAdresyDetail::setDataSource(std::shared_ptr<cADODBRecordset> value)
{
    m_Source = std::move(value);
    // The search moves the clone, not the recordset the caller passed in.
    m_Card = m_Source ? m_Source->Clone(adoLockUnspecified) : nullptr;
    const auto rows = m_Card ? m_Card->innerRecordset() : nullptr;
    if (!rows)
        return false;
    m_Card->MoveFirst();
    m_Card->Find(QStringLiteral("ID=%1").arg(m_RecordID), 0, 1);
    // No row with that ID: the fields stay unfilled and the caller gets false.
    if (rows->isEOF() || rows->isBOF())
        return false;
    CardFields::Load(this, *rows);
    RefreshCaption();
    return true;
}

void frmAdresyDetail::RefreshCaption()
{
    setWindowTitle(QStringLiteral("Adresa: ") + CardFields::Text(m_Nazev));
}

bool frmAdresyDetail::cmdOK_Click()
{
    QString message;
    if (!frmAdresyDlg::NameMissing(m_Nazev, &message).isEmpty()) {
        prompt::msgBox(message, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Adresa"));
        m_Nazev->setFocus();
        return false;
    }
    QString failure;
    try {
        const auto rows = m_Card ? m_Card->innerRecordset() : nullptr;
        // A missing row is thrown as an error of its own, so it takes the same path as a failed
        // update: log, message, dialog left open.
        if (!rows || rows->isEOF() || rows->isBOF())
            throw jet::Error{3021, QStringLiteral("Adresa nebyla nalezena.")};
        CardFields::Store(this, *rows);
        // Update reports failure by its result; throwing the recordset's error brings it into the
        // handler below.
        if (!m_Card->Update())
            throw m_Card->CallError();
    } catch (const jet::Error& error) {
        failure = QStringLiteral("%1 - %2").arg(error.number).arg(error.description);
    }
    if (!failure.isEmpty()) {
        // Drops the pending edit of the row only. The boxes keep their text, so a further OK
        // stores them anew.
        if (m_Card && m_Card->EditMode() != adoEditNone)
            m_Card->Cancel();
        modUtils::WriteLog(QStringLiteral("KVR.frmAdresyDetail.cmdOK_Click: ") + failure, false, 48);
        prompt::msgBox(QStringLiteral("Adresu nelze uložit: %1\nZadané údaje zůstávají v okně.").arg(failure),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return false;
    }
    accept();
    return true;
}

// Runs from closeEvent and again from the destructor; the second call finds the pointers empty and
// does nothing.
void frmAdresyDetail::Release()
{
    if (m_Card)
        m_Card->CloseMe();
    m_Card.reset();
    m_Source.reset();
}

void frmAdresyDetail::closeEvent(QCloseEvent* event)
{
    // Asked first: Ano stores through the recordset.
    QDialog::closeEvent(event);
    // When the close was refused the dialog lives on and still needs its recordset.
    if (event->isAccepted())
        Release();
}
