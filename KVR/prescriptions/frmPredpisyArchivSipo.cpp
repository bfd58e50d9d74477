/*
 * Collects the paths, period and text for SIPO files and has cSipoSoubory write them, or moves the
 * last report to a new organisation number. The caller chooses the job with setKodZmeny: 1 writes
 * the whole set, 2 the changes, 3 renumbers. The create button first checks that the needed fields
 * are filled, then Vytvorit runs the job, and the dialog is accepted only when that succeeds. On
 * refusal or failure it stays open with what was typed.
 */
#include "KVR/prescriptions/frmPredpisyArchivSipo.h"

#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRZaklad/prescriptions/cSipoSoubory.h"
#include "platform/core/codepage/CzechCount.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Title of the refusals and of the messages about the change file and the renumbering; the whole
// set is announced under its own title.
const QString kSipoDialogTitle = QStringLiteral("Změnový soubor SIPO");

// A maxLength of 0 leaves Qt's default limit in place, as for the two path fields.
QLineEdit* SipoDialogEdit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// The number labels and boxes take m_Cislo as their parent, so the group must be initialised
// before them. C++ follows the order of declaration in the class, not the order written here.
frmPredpisyArchivSipo::frmPredpisyArchivSipo(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_File(SipoDialogEdit(this, "txtFile")), m_Pruvodka(SipoDialogEdit(this, "txtPruvodka")),
      m_TextSipo(SipoDialogEdit(this, "txtTextSipo", 18)), m_Obdobi(new QComboBox(this)), m_Cislo(new QGroupBox(QStringLiteral("Číslo organizace"), this)),
      m_StareLabel(new QLabel(QStringLiteral("staré číslo:"), m_Cislo)), m_NoveLabel(new QLabel(QStringLiteral("nové číslo:"), m_Cislo)),
      m_StareCislo(SipoDialogEdit(m_Cislo, "txtStareCislo", 6)), m_NoveCislo(SipoDialogEdit(m_Cislo, "txtNoveCislo", 6)),
      m_FileWizard(new QPushButton(QStringLiteral("..."), this)), m_Create(new QPushButton(QStringLiteral("&Vytvoř soubor"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(cmd::frmPredpisyArchivSipo);
    setWindowTitle(QStringLiteral("Kmenové soubory SIPO"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("document-export")));
    m_FileWizard->setObjectName(QStringLiteral("cmdFileWizard"));
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Cislo->setObjectName(QStringLiteral("fraCislo"));
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_FileWizard->setFixedWidth(32);
    // Without autoDefault, Enter on this button does not open the file choice but goes to the
    // default button, which creates the file.
    m_FileWizard->setAutoDefault(false);
    m_Create->setDefault(true);
    for (QLineEdit* number : {m_StareCislo, m_NoveCislo})
        number->setAlignment(Qt::AlignCenter);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Výstupní soubor:"), this), 0, 0);
    fields->addWidget(m_File, 0, 1);
    fields->addWidget(m_FileWizard, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Průvodka:"), this), 1, 0);
    fields->addWidget(m_Pruvodka, 1, 1, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Období předpisů:"), this), 2, 0);
    fields->addWidget(m_Obdobi, 2, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Text dokladu SIPO:"), this), 3, 0);
    fields->addWidget(m_TextSipo, 3, 1, 1, 2);
    auto* note = new QLabel(QStringLiteral("Tento text bude vytištěn na platebním dokladu V-SIPO v položce detail"), this);
    fields->addWidget(note, 4, 1, 1, 2);
    fields->setColumnStretch(1, 1);

    auto* numbers = new QHBoxLayout(m_Cislo);
    numbers->addWidget(m_StareLabel);
    numbers->addWidget(m_StareCislo);
    numbers->addSpacing(12);
    numbers->addWidget(m_NoveLabel);
    numbers->addWidget(m_NoveCislo);
    // The group is off unless setKodZmeny(3) turns it on. cmdCreate_Click reads this same state to
    // decide whether the two numbers are required.
    m_Cislo->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Cislo, 1);
    buttons->addWidget(m_Create, 0, Qt::AlignBottom);
    buttons->addWidget(m_Storno, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(qMax(620, sizeHint().width()), sizeHint().height());

    setTabOrder(m_File, m_FileWizard);
    setTabOrder(m_FileWizard, m_Pruvodka);
    setTabOrder(m_Pruvodka, m_Obdobi);
    setTabOrder(m_Obdobi, m_TextSipo);
    // The new number comes before the old one, against their places on the screen; the checks in
    // cmdCreate_Click go in the same order.
    setTabOrder(m_TextSipo, m_NoveCislo);
    setTabOrder(m_NoveCislo, m_StareCislo);
    setTabOrder(m_StareCislo, m_Create);
    setTabOrder(m_Create, m_Storno);

    connect(m_FileWizard, &QPushButton::clicked, this, [this] { cmdFileWizard_Click(); });
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);

    // With no folder in the settings, the program folder serves as the start for both default
    // paths and for the file choice.
    m_Folder = Property(QStringLiteral("SIPOPATH"));
    if (m_Folder.isEmpty())
        m_Folder = home::programFolder();
    SetPaths(m_Folder);
    m_TextSipo->setText(Property(QStringLiteral("SIPOText")));
    LeaveCheck::Attach(
        m_TextSipo, [this] { return cSipoSoubory::ChybaTextu(m_TextSipo->text()).isEmpty(); },
        [this] { Refuse(cSipoSoubory::ChybaTextu(m_TextSipo->text())); });
    // The latest period is the usual one, but a month made for some buildings only is not.
    for (const QString& obdobi : cSipoSoubory(m_Agenda.DataDBConnection()).ObdobiPredpisu())
        m_Obdobi->addItem(reports::ReportFormat::periodText(obdobi), obdobi);
}

QString frmPredpisyArchivSipo::Property(const QString& name) const
{
    return m_Agenda.NastaveniText(name);
}

// Call it once, before the dialog is shown: the suffix is added to the present title, so a second
// call would append another. Code 2 takes suffixes[1]; a code outside 1 to 3 leaves the title
// alone, and Vytvorit then does nothing.
void frmPredpisyArchivSipo::setKodZmeny(int value)
{
    m_KodZmeny = value;
    static const char* const suffixes[] = {" - Celý kmen SIPO", " - Změny kmene SIPO", " - Přečíslování organizace"};
    if (value >= 1 && value <= 3)
        setWindowTitle(windowTitle() + QString::fromUtf8(suffixes[value - 1]));
    // Renumbering concerns no period, so that choice is switched off. The new number is filled in
    // from the settings because Precislovat accepts no other.
    if (value == 3) {
        m_Obdobi->setEnabled(false);
        m_Cislo->setEnabled(true);
        m_NoveCislo->setText(Property(QStringLiteral("SIPO")));
    }
}

// The organisation number names the files; one that holds a path gives no default name.
void frmPredpisyArchivSipo::SetPaths(const QString& folder)
{
    const QString cisOrg = Property(QStringLiteral("SIPO"));
    // Both names are built from the same folder and number and differ in the prefix: ZM for the
    // output file, OP for its cover sheet. Paths typed by hand are replaced.
    m_File->setText(cSipoSoubory::VychoziCesta(folder, home::programFolder(), QStringLiteral("ZM"), cisOrg));
    m_Pruvodka->setText(cSipoSoubory::VychoziCesta(folder, home::programFolder(), QStringLiteral("OP"), cisOrg));
}

void frmPredpisyArchivSipo::cmdFileWizard_Click()
{
    prompt::FileDialog dialog;
    dialog.directory = m_Folder;
    dialog.filter = QStringLiteral("Změnový soubor (ZM%1.txt);;Všechny soubory (*)").arg(Property(QStringLiteral("SIPO")));
    const QString chosen = prompt::service().openFileName(dialog);
    if (chosen.isEmpty())
        return;
    // Only the folder of the chosen file counts. Picking old.txt in a folder sets the default ZM
    // and OP names there, not old.txt. A cancelled choice returns empty and leaves the paths as
    // they were.
    SetPaths(QFileInfo(chosen).absolutePath());
}

// The result is always false, so a check can show its message and fail in one statement.
bool frmPredpisyArchivSipo::Refuse(const QString& message)
{
    prompt::msgBox(message, prompt::Buttons::Ok, prompt::Icon::Exclamation, kSipoDialogTitle);
    return false;
}

void frmPredpisyArchivSipo::cmdCreate_Click()
{
    // A missing path leads straight to the file choice, which fills both paths. The click ends
    // there in either case, so the clerk sees the names before pressing the button again.
    if (m_File->text().isEmpty()) {
        Refuse(QStringLiteral("Musí být zadán výstupní soubor !"));
        cmdFileWizard_Click();
        return;
    }
    if (m_Pruvodka->text().isEmpty()) {
        Refuse(QStringLiteral("Musí být zadán soubor průvodky změnového souboru !"));
        cmdFileWizard_Click();
        return;
    }
    if (m_Cislo->isEnabled()) {
        // Stops at the first empty number and puts the cursor in it, so one message appears at a
        // time.
        for (QLineEdit* number : {m_NoveCislo, m_StareCislo}) {
            if (!number->text().isEmpty())
                continue;
            Refuse(number == m_NoveCislo ? QStringLiteral("Musí být uvedeno nové číslo organizace !")
                                         : QStringLiteral("Musí být uvedeno staré číslo organizace !"));
            number->setFocus();
            return;
        }
    }
    if (Vytvorit())
        accept();
}

bool frmPredpisyArchivSipo::Vytvorit()
{
    if (m_KodZmeny == 3)
        return Precislovat();
    if (m_KodZmeny != 1 && m_KodZmeny != 2)
        return false;
    // The text is checked here too, because Enter starts the default button without the cursor
    // leaving the field.
    const QString chyba = cSipoSoubory::ChybaTextu(m_TextSipo->text());
    if (!chyba.isEmpty()) {
        Refuse(chyba);
        m_TextSipo->setFocus();
        return false;
    }
    // The values are matched to the fields of Vstup by position, and most are plain strings, so a
    // swapped pair would compile unnoticed. The period is the item's data, not the formatted text
    // the clerk sees.
    const cSipoSoubory::Vstup vstup{Property(QStringLiteral("SIPOKODOZ")), Property(QStringLiteral("SIPO")), m_TextSipo->text(),
                                    m_File->text(), m_Pruvodka->text(), QDate::currentDate(), m_Obdobi->currentData().toString()};
    const cSipoSoubory soubory(m_Agenda.DataDBConnection());
    const bool kmen = m_KodZmeny == 1;
    std::optional<QString> obdobi;
    QStringList upozorneni;
    {
        // The busy cursor lasts only for this block and is gone before a message waits for the
        // clerk. Warnings are gathered only once the file has been made.
        const cBusyCursor busy;
        obdobi = kmen ? soubory.VytvoritCelyKmen(vstup) : soubory.VytvoritZmenovySoubor(vstup);
        if (obdobi)
            upozorneni = soubory.Upozorneni(vstup);
    }
    // No period means no file was made; false keeps the dialog open.
    if (!obdobi)
        return false;
    // Names the period the job returned, not the one selected in the box.
    QString text = (kmen ? QStringLiteral("Kmenový soubor pro období ") : QStringLiteral("Kmenový změnový soubor pro období "))
                   + reports::ReportFormat::periodText(*obdobi)
                   + QStringLiteral(" byl úspěšně vytvořen a byl uložen do souboru:\r\n") + vstup.Soubor;
    if (!upozorneni.isEmpty())
        text += QStringLiteral("\r\n\r\nPřed odesláním souboru poště zkontrolujte:\r\n") + cSipoSoubory::Vycet(upozorneni);
    // Warnings do not undo the result: the file exists and the dialog closes, but the exclamation
    // icon draws attention to the list.
    prompt::msgBox(text, prompt::Buttons::Ok, upozorneni.isEmpty() ? prompt::Icon::Information : prompt::Icon::Exclamation,
                   kmen ? QStringLiteral("Kmenový soubor SIPO") : kSipoDialogTitle);
    return true;
}

bool frmPredpisyArchivSipo::Precislovat()
{
    const QString nastaveno = Property(QStringLiteral("SIPO"));
    // Compared as text, so 012 and 12 count as different numbers. The cursor is placed before the
    // message and is waiting there once it is closed.
    if (m_NoveCislo->text() != nastaveno) {
        m_NoveCislo->setFocus();
        return Refuse(QStringLiteral("Nové číslo organizace musí být číslo nastavené v Možnostech na stránce SIPO (%1): "
                                     "pod ním se vytvoří další změnový soubor.")
                          .arg(nastaveno));
    }
    const std::optional<int> radku =
        cSipoSoubory(m_Agenda.DataDBConnection()).Precislovat(m_StareCislo->text(), m_NoveCislo->text());
    // Tests whether there is a result, not its size: a count of 0 lines still passes as success
    // and is announced.
    if (!radku)
        return false;
    // The three word forms follow the Czech count: 1 řádek, 3 řádky, 5 řádků.
    prompt::msgBox(QStringLiteral("Poslední hlášení poště (%1) bylo převedeno z čísla organizace %2 na číslo %3. "
                                  "Další změnový soubor je oznámí pod novým číslem.")
                       .arg(codepage::CzechCount(*radku, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků")),
                            m_StareCislo->text(), m_NoveCislo->text()),
                   prompt::Buttons::Ok, prompt::Icon::Information, kSipoDialogTitle);
    return true;
}
