/*
 * Builds the dialog for one document record and moves data between its fields and a shared
 * cDokumentyItem. The constructor lays out empty fields, setDokumentItem fills them and decides
 * which controls may be used, and cmdOK_Click writes the description, the note and the copy choice
 * back. Until an item is set, OK and the open button do nothing. Storno, Esc and the window frame
 * all end in reject(), where the base class may still refuse to close. The caller reads the
 * outcome from CloseStyle and does the saving itself.
 */
#include "KVR/persons/frmDokumentyDlg.h"

#include "KVR/persons/frmVlastnostiSouboru.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cDokumentyItem.h"
#include "KVRZaklad/persons/cDokumentySoubory.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/DateFormat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmDokumentyDlg::frmDokumentyDlg(QWidget* parent)
    : cStavDialog(parent)
{
    setObjectName(QStringLiteral("frmDokumentyDlg"));
    setWindowTitle(QStringLiteral("Vložený dokument"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("SVITEK"), style()));
    auto* frame = new QGroupBox(QStringLiteral("Dokument"), this);
    auto* grid = new QGridLayout(frame);
    m_Typ = new QLineEdit(frame);
    m_Typ->setObjectName(QStringLiteral("txtTypDokumentu"));
    m_Typ->setReadOnly(true);
    m_Popis = new ucTextBox(frame);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(100);
    m_Popis->setToolTip(QStringLiteral("Popis vloženého dokumentu"));
    m_FileName = LockedField(false);
    m_FileName->setObjectName(QStringLiteral("txtFileName"));
    m_InsertDate = LockedField(true);
    m_InsertDate->setObjectName(QStringLiteral("txtInsertData"));
    m_LastUse = LockedField(true);
    m_LastUse->setObjectName(QStringLiteral("txtLastUseDate"));
    m_Poznamka = new QPlainTextEdit(frame);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    // Tab leaves the note for the next control, so a tab character cannot be typed here.
    m_Poznamka->setTabChangesFocus(true);
    m_Ponechat = new QCheckBox(QStringLiteral("&Ponechat na původním umístění"), frame);
    m_Ponechat->setObjectName(QStringLiteral("chkPonechat"));
    // Stays hidden until setDokumentItem finds a new record whose file is to be copied.
    m_Ponechat->setVisible(false);
    m_Open = new QToolButton(frame);
    m_Open->setObjectName(QStringLiteral("cmdOpen"));
    m_Open->setIcon(ToolButtonIcon(QStringLiteral("OPEN"), style()));
    m_Open->setToolTip(QStringLiteral("Otevře dokument přiřazeným programem"));
    m_Properties = new QToolButton(frame);
    m_Properties->setObjectName(QStringLiteral("cmdProperties"));
    m_Properties->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    m_Properties->setToolTip(QStringLiteral("Zobrazí systémové vlastnosti dokumentu"));

    const auto label = [frame](const char* text) { return new QLabel(QString::fromUtf8(text), frame); };
    grid->addWidget(label("Typ dokumentu:"), 0, 0);
    grid->addWidget(m_Typ, 0, 1, 1, 2);
    grid->addWidget(label("Popis:"), 1, 0);
    grid->addWidget(m_Popis, 1, 1, 1, 2);
    grid->addWidget(label("Vložený soubor:"), 2, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_FileName, 1);
    fileRow->addWidget(m_Open);
    fileRow->addWidget(m_Properties);
    grid->addLayout(fileRow, 2, 1, 1, 2);
    grid->addWidget(label("Datum vložení:"), 3, 0);
    grid->addWidget(m_InsertDate, 3, 1);
    grid->addWidget(label("Poslední použití:"), 4, 0);
    grid->addWidget(m_LastUse, 4, 1);
    grid->addWidget(label("Stručná charakteristika vloženého dokumentu:"), 5, 0, 1, 3);
    grid->addWidget(m_Poznamka, 6, 0, 1, 3);
    grid->addWidget(m_Ponechat, 7, 0, 1, 3);
    // The spare width goes to the third column. The date fields sit in the second column alone and
    // stay narrow, while the type, description and file row span both.
    grid->setColumnStretch(2, 1);

    m_OK = new QPushButton(QStringLiteral("&OK"), this);
    setPotvrzeni(m_OK);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_OK->setDefault(true);
    m_Storno = new QPushButton(QStringLiteral("Storno"), this);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setFixedSize(560, 400);

    connect(m_OK, &QPushButton::clicked, this, &frmDokumentyDlg::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, &frmDokumentyDlg::reject);
    connect(m_Open, &QToolButton::clicked, this, &frmDokumentyDlg::cmdOpen_Click);
    connect(m_Properties, &QToolButton::clicked, this, &frmDokumentyDlg::cmdProperties_Click);
}

// Makes a field for showing text: locked, and painted in the window's colour so that it does not
// look editable. It starts as a child of the dialog; the layout of the group box takes it over
// when it is added there.
ucTextBox* frmDokumentyDlg::LockedField(bool Centred)
{
    auto* field = new ucTextBox(this);
    field->setLocked(true);
    if (Centred)
        field->setAlignment(2);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

// Shares the item with the caller, so what OK writes is seen there without a further step. A null
// item returns early and leaves the fields and buttons as they were.
void frmDokumentyDlg::setDokumentItem(std::shared_ptr<cDokumentyItem> Item, const QString& Umisteni)
{
    m_Item = std::move(Item);
    if (!m_Item)
        return;
    m_Typ->setText(cDokumentySoubory::NazevTypu(m_Item->TypDokumentu()));
    m_Popis->setText(m_Item->Popis());
    m_FileName->setText(Umisteni);
    // Puts the cursor at the start, so that a path longer than the field shows its beginning.
    m_FileName->setSelStart(0);
    m_InsertDate->setText(vb::DateFormat::shortDate(m_Item->InsertDate().date()));
    m_LastUse->setText(vb::DateFormat::generalDate(m_Item->LastUseDate()));
    m_Poznamka->setPlainText(m_Item->Poznamka());
    m_Ponechat->setVisible(m_Item->NewRecord() && m_Item->Kopie());
    // A missing file, or a path that names a folder, switches off OK as well as the two file
    // buttons; the texts can then be read but not confirmed.
    const bool exists = QFileInfo(Umisteni).isFile();
    m_OK->setEnabled(exists);
    m_Open->setEnabled(exists);
    m_Properties->setEnabled(exists);
}

void frmDokumentyDlg::cmdOK_Click()
{
    if (!m_Item)
        return;
    // The check comes before the first write, so a refused OK leaves the item untouched and the
    // dialog open.
    if (m_Popis->Text().isEmpty()) {
        prompt::msgBox(QStringLiteral("Musí být zadán popis vloženého dokumentu !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Dokument"));
        m_Popis->setFocus();
        return;
    }
    m_Item->setPopis(m_Popis->Text());
    m_Item->setPoznamka(m_Poznamka->toPlainText());
    // isHidden() asks about the box's own state, whereas isVisible() would also depend on the
    // dialog being on screen. A box that was not offered therefore never changes the copy flag.
    if (!m_Ponechat->isHidden() && m_Ponechat->isChecked())
        m_Item->setKopie(false);
    m_CloseStyle = 1;
    hide();
    QDialog::accept();
}

void frmDokumentyDlg::cmdOpen_Click()
{
    if (!m_Item)
        return;
    if (!modDokumenty::OtevriSeZpravou(m_FileName->Text(),
                                       QStringLiteral("Nebyla nalezena aplikace, která otevírá zvolený dokument !")))
        return;
    // The time of use goes into the item as soon as the file has opened, without waiting for OK. A
    // failed opening returns above and keeps the old time.
    m_Item->setLastUseDate(QDateTime::currentDateTime());
    m_LastUse->setText(vb::DateFormat::generalDate(m_Item->LastUseDate()));
}

void frmDokumentyDlg::cmdProperties_Click()
{
    frmVlastnostiSouboru sheet(m_FileName->Text(), this);
    sheet.exec();
}

void frmDokumentyDlg::reject()
{
    // A refusal leaves the dialog open and the close style as it was.
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}

void frmDokumentyDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter in the check box moves on instead of confirming the dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // OK is the default button, so without this branch Enter in the check box would reach QDialog
    // and press it.
    if (enter && focusWidget() == m_Ponechat) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDokumentyDlg::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls the virtual reject(), so closing by the frame passes the same
    // question as Storno and can be refused too.
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
