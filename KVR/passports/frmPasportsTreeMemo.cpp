/*
 * Loads the Note column of one passport into a rich text editor, writes it back and prints it.
 * Setting the passport ID triggers the load, so data access has to be supplied earlier; without it
 * the editor stays empty and saving reports failure. Reading accepts both RTF and plain text,
 * while saving writes RTF, so a plain note changes its format with its first save. The print
 * dialog is reached through a replaceable function shared by all instances.
 */
#include "KVR/passports/frmPasportsTreeMemo.h"

#include "KVR/helpers/modUtils.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/rtf/RtfReader.h"
#include "platform/core/rtf/RtfWriter.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/rtf/RtfTextDocument.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {


bool QtPrintDialog(QPrinter& printer, bool selection, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Printing a selection is offered when text is selected, and is then also the preset choice.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    return dialog.exec() == QDialog::Accepted;
}

frmPasportsTreeMemo::PrintDialog& PrintDialogHook()
{
    // A local static is created at first use; returning a reference lets setPrintDialog() replace
    // the function in place.
    static frmPasportsTreeMemo::PrintDialog dialog = QtPrintDialog;
    return dialog;
}

} // namespace

frmPasportsTreeMemo::frmPasportsTreeMemo(QWidget* parent)
    : cStavDialog(parent), m_Memo(new QTextEdit(this)), m_OK(new QPushButton(QStringLiteral("OK"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)), m_Print(new QPushButton(QStringLiteral("Tisk"), this))
{
    setPotvrzeni(m_OK);
    setObjectName(QStringLiteral("frmPasportsTreeMemo"));
    setWindowTitle(QStringLiteral("Poznámka"));
    m_Memo->setObjectName(QStringLiteral("rtbMemo"));
    m_Memo->setAcceptRichText(true);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Print->setObjectName(QStringLiteral("cmdPrint"));
    m_Print->setToolTip(QStringLiteral("Tisk poznámky"));
    m_OK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Print);
    buttons->addStretch();
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Memo);
    layout->addLayout(buttons);
    setFixedSize(480, 320);
    // A failed save keeps the dialog open, so the typed text is not lost and the clerk can try
    // again or copy it.
    connect(m_OK, &QPushButton::clicked, this, [this] {
        if (SaveData())
            accept();
        else
            prompt::msgBox(QStringLiteral("Zadaný text nelze uložit !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Chyba"));
    });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Print, &QPushButton::clicked, this, &frmPasportsTreeMemo::Print);
}

void frmPasportsTreeMemo::setPrintDialog(PrintDialog dialog)
{
    // An empty function restores the Qt dialog, so the hook can be called without a check.
    PrintDialogHook() = dialog ? std::move(dialog) : PrintDialog(QtPrintDialog);
}

void frmPasportsTreeMemo::setPasportID(int value)
{
    m_PasportID = value;
    LoadData();
}

void frmPasportsTreeMemo::setPasportCaption(const QString& value)
{
    // Appends to the present title, so it is meant to be called once: captions "A" and then "B"
    // would give "Poznámka: A: B".
    setWindowTitle(windowTitle() + QStringLiteral(": ") + value);
}

QString frmPasportsTreeMemo::SelectSql() const
{
    // Loading and saving share this statement and so address the same row; the ID is an int, so no
    // quoting is needed.
    return QStringLiteral("SELECT * FROM Pasporty WHERE (((ID)=%1));").arg(m_PasportID);
}

// A missing row (deleted meanwhile) leaves the note empty.
void frmPasportsTreeMemo::LoadData()
{
    // Cleared first, so a failed open cannot leave the note of a previously set passport on show.
    m_Memo->clear();
    const auto rs = m_DAODB ? m_DAODB->OpenRecordset(SelectSql(), cDAODBServices::dbOpenSnapshot) : nullptr;
    if (!rs)
        return;
    if (!rs->isEOF()) {
        const QVariant note = rs->value(QStringLiteral("Note"));
        const QString text = vb::isNull(note) ? QString() : note.toString();
        rtf::RtfDocument document;
        // Text that starts like RTF but cannot be parsed falls through to the plain branch and is
        // shown raw, instead of vanishing. Latin-1 matches the conversion used in SaveData(),
        // which keeps the bytes unchanged both ways.
        if (text.startsWith(QLatin1String("{\\rtf")) && rtf::RtfReader::read(text.toLatin1(), &document))
            rtf::RtfTextDocument::toTextDocument(document, m_Memo->document());
        else
            m_Memo->setPlainText(text);
    }
    rs->Close();
}

bool frmPasportsTreeMemo::SaveData()
{
    // The load is content with a snapshot; Edit() and Update() need an updatable dynaset.
    const auto rs = m_DAODB ? m_DAODB->OpenRecordset(SelectSql(), cDAODBServices::dbOpenDynaset) : nullptr;
    if (!rs)
        return false;
    const QByteArray note = rtf::RtfWriter::write(rtf::RtfTextDocument::fromTextDocument(*m_Memo->document()));
    // The chain stops at the first failure: a row deleted meanwhile is never edited, and Update()
    // runs only after the value was set.
    const bool saved = !rs->isEOF() && rs->Edit() && rs->setValue(QStringLiteral("Note"), QString::fromLatin1(note))
        && rs->Update();
    if (!saved)
        modUtils::WriteLog(QStringLiteral("KVR.frmPasportsTreeMemo.SaveData: %1").arg(rs->lastError().description), false, 48);
    rs->Close();
    return saved;
}

void frmPasportsTreeMemo::Print()
{
    const bool selection = m_Memo->textCursor().hasSelection();
    QPrinter printer;
    // A cancelled dialog prints nothing.
    if (!PrintDialogHook()(printer, selection, this))
        return;
    if (selection) {
        // The selection is copied into a temporary document because QTextDocument prints as a
        // whole. The default font is carried over, since a fragment does not bring it along and
        // unformatted text would print in another one.
        QTextDocument part;
        part.setDefaultFont(m_Memo->document()->defaultFont());
        QTextCursor(&part).insertFragment(m_Memo->textCursor().selection());
        part.print(&printer);
    } else {
        m_Memo->document()->print(&printer);
    }
}
