/*
 * Runs one text export from a small modal dialog. setVystupyExport ties the window to an exporter,
 * offers its default file and subscribes to its events; cmdExport_Click then hands the path in the
 * field to the exporter and starts it. The event handlers hold weak copies of m_Alive, so they do
 * nothing once the destructor has run. Success closes the dialog with accept, while a refused
 * overwrite or a failed export leaves it open.
 */
#include "KVR/outputs/frmVystupyExport.h"

#include "KVR/windowparts/HouseIcon.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

frmVystupyExport::frmVystupyExport(QWidget* parent)
    : QDialog(parent),
      m_Soubor(new ucTextBox(this)),
      m_File(new QPushButton(QStringLiteral("..."), this)),
      m_ExportButton(new QPushButton(QStringLiteral("&Export"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)),
      m_Prubeh(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Export"));
    setWindowIcon(HouseIcon::Icon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* label = new QLabel(QStringLiteral("Výstupní soubor:"), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    m_Soubor->setObjectName(QStringLiteral("txtSoubor"));
    m_Soubor->setFont(bold);
    m_Soubor->setOwnLocalMenu(false);
    m_Soubor->setMinimumWidth(380);
    label->setBuddy(m_Soubor);
    m_File->setObjectName(QStringLiteral("cmdFile"));
    m_File->setFixedWidth(m_File->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    m_ExportButton->setObjectName(QStringLiteral("cmdExport"));
    m_ExportButton->setEnabled(false);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Prubeh->setObjectName(QStringLiteral("pbPrubeh"));
    m_Prubeh->setRange(0, 100);
    m_Prubeh->setValue(0);
    m_Prubeh->setTextVisible(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_Soubor, 0, 1);
    grid->addWidget(m_File, 0, 2);
    grid->addWidget(m_ExportButton, 0, 3);
    grid->addWidget(m_Prubeh, 1, 0, 1, 3);
    grid->addWidget(m_Storno, 1, 3);
    grid->setColumnStretch(1, 1);
    // The field's text decides whether Export can be pressed: the button starts disabled with the
    // empty field and follows typing from here on.
    connect(m_Soubor, &ucTextBox::Change, this, [this] { m_ExportButton->setEnabled(!m_Soubor->Text().isEmpty()); });
    connect(m_File, &QPushButton::clicked, this, &frmVystupyExport::cmdFile_Click);
    connect(m_ExportButton, &QPushButton::clicked, this, &frmVystupyExport::cmdExport_Click);
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    // Taken after the grid is filled, so that the hint counts the widgets laid out in it.
    setFixedSize(sizeHint());
}

frmVystupyExport::~frmVystupyExport()
{
    *m_Alive = false;
}

void frmVystupyExport::setVystupyExport(cVystupyExport* value)
{
    m_Export = value;
    // Null detaches the exporter, and a later click on Export then returns at once. The caption
    // and the subscriptions made before stay.
    if (!value)
        return;
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + cVystupyExport::KindName(value->ExportType()));
    const QString file = cVystupyExport::DefaultFile(value->ExportType());
    if (!file.isEmpty())
        setSoubor(home::programFolder() + u'/' + file);
    // The exporter outlives the window only by Action's own frame; the guard keeps late events out.
    const std::weak_ptr<bool> alive = m_Alive;
    value->MousePointer.Connect([this, alive](int pointer) {
        // Pointer 11 asks for the wait cursor; another value takes the window's own cursor off
        // again.
        if (alive.lock() && *alive.lock()) {
            if (pointer == 11)
                setCursor(Qt::WaitCursor);
            else
                unsetCursor();
        }
    });
    value->ValueBar.Connect([this, alive](int total) {
        if (alive.lock() && *alive.lock()) {
            // The value goes back to 0 before the new maximum is set. A total of 0 leaves the
            // range 0 to 0, which Qt draws as a busy bar.
            m_Prubeh->setMinimum(0);
            m_Prubeh->setValue(0);
            m_Prubeh->setMaximum(total);
        }
    });
    value->UpdateBar.Connect([this, alive](int done) {
        if (alive.lock() && *alive.lock() && m_Prubeh->maximum() >= done)
            m_Prubeh->setValue(done);
    });
}

QString frmVystupyExport::Soubor() const
{
    return m_Soubor->Text();
}

void frmVystupyExport::setSoubor(const QString& value)
{
    m_Soubor->setText(value);
    // Set here as well, so the button is right whether or not setText raises Change.
    m_ExportButton->setEnabled(!value.isEmpty());
}

void frmVystupyExport::cmdFile_Click()
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Výstupní soubor");
    dialog.filter = QStringLiteral("Soubory TXT (*.txt)");
    dialog.defaultSuffix = QStringLiteral("txt");
    // An empty field opens the dialog in the program folder, otherwise in the folder of the
    // present path; absolutePath resolves a relative one against the working directory.
    dialog.directory = Soubor().isEmpty() ? home::programFolder() : QFileInfo(Soubor()).absolutePath();
    const QString file = prompt::service().saveFileName(dialog);
    if (!file.isEmpty())
        setSoubor(file);
}

bool frmVystupyExport::MuzePrepsat(const QString& file) const
{
    // A file that does not exist yet needs no question: the left side ends the test.
    return !QFileInfo::exists(file)
        || prompt::msgBox(QStringLiteral("Soubor existuje! Přepsat ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                          QStringLiteral("Export dat"), 2)
        == prompt::Answer::Yes;
}

void frmVystupyExport::cmdExport_Click()
{
    if (!m_Export)
        return;
    const QString file = Soubor();
    if (!MuzePrepsat(file))
        return;
    // Disabled for the length of the run, so a click that arrives meanwhile cannot start a second
    // export.
    m_ExportButton->setEnabled(false);
    m_Export->setFileName(file);
    // The clerk learns what was written and where; a failed export (told already) keeps the
    // window, to choose another file.
    if (!m_Export->ExportujData()) {
        m_ExportButton->setEnabled(!m_Soubor->Text().isEmpty());
        return;
    }
    const QString poznamka = m_Export->Poznamka();
    // Both texts go in through one arg call, which replaces in a single pass: a path that itself
    // contains "%1" is printed as it is. A note from the exporter is added below and changes the
    // icon to an exclamation mark.
    prompt::msgBox(QStringLiteral("Export „%1“ je hotov.\nData jsou zapsána v souboru:\n%2")
                           .arg(cVystupyExport::KindName(m_Export->ExportType()), QDir::toNativeSeparators(file))
                       + (poznamka.isEmpty() ? QString() : QStringLiteral("\n\n") + poznamka),
                   prompt::Buttons::Ok, poznamka.isEmpty() ? prompt::Icon::Information : prompt::Icon::Exclamation,
                   QStringLiteral("Export dat"));
    accept();
}
