/*
 * Edits the program's settings on ten tabs, from two stores: the data file through
 * m_DataProperties, and the registry of this computer. The constructor builds the pages, then
 * fills the tree, detects the installed ČiSoft program and loads the values, in that order because
 * loading relies on the other two. Text boxes are tied to settings by a tag and travel in bulk
 * through LoadBound and SaveBound, while check boxes, lists and the tree have their own steps. OK
 * leads to SaveData, which writes the registry values first and the data file afterwards, unless
 * the data file part is locked. Bank accounts stand apart: they are loaded when their tab is first
 * shown, and their changes go to the collection at once, not with OK.
 */
#include "KVR/datafiles/frmMoznosti.h"

#include "KVR/datafiles/cAccountingYearList.h"
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/frmSelectPath.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/prescriptions/cSipoSoubory.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Name of the dynamic property that holds a box's setting name; LoadBound and SaveBound find their
// fields by it.
const char* const kTag = "Tag";
const QString kSource = QStringLiteral("KVR.frmMoznosti.");
// Serves as the default for a registry read, so getting it back means that the value is not there.
const QString kNotInstalled = QStringLiteral("xxx");

// An emptied box is stored as a null value, not as an empty string.
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Reads a stored flag whatever its sign: -1 and 1 both give 1, and null gives the value of absent.
// Numbers above 1 survive, which the coding choice needs: a stored 2 stays 2.
int Flag(const QVariant& value, int absent)
{
    return std::abs(vb::Nz(value, absent).toInt());
}

QLabel* Note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // In a QDialog an auto-default button is pressed by Enter. Here Enter moves between the
    // fields, so the buttons of this window switch that off.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The folder of a chosen file, where its file dialog opens again.
QString FolderOf(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

// Describes one accounting page whose links are files, so that PageFileLinks can build Zelor and
// POHODA with the same code. The member pointers say which fields of the dialog receive the
// created widgets and which handlers the buttons call. The captions are UTF-8 literals and have to
// be read with fromUtf8. A fileLength of 0 sets no limit on the box.
struct frmMoznosti::FileLinkPageText {
    const char* tabCaption;
    const char* tabTip;
    AccountingPage frmMoznosti::*page;
    const char* prefix;
    const char* joinName;
    const char* joinCaption;
    const char* listName;
    const char* chooseYearName;
    void (frmMoznosti::*editYear)();
    ucTextBox* frmMoznosti::*fileBox;
    const char* fileTag;
    const char* fileBoxName;
    int fileLength;
    const char* fileLabelName;
    const char* fileCaption;
    const char* fileButtonName;
    void (frmMoznosti::*chooseFile)();
    const char* linkBoxName;   // hidden: carries the default link through the tag binding
};

// Returns the registry path for version 2 when asked for 2, and the path of version 1 for any
// other number. The strings are static, so the returned reference stays valid after the call.
const QString& frmMoznosti::CiSoftKey(int version)
{
    static const QString keys[] = {QStringLiteral("Software\\iNet\\Složenky\\1.0\\Jet\\3.5\\Engines"),
                                   QStringLiteral("Software\\iNet\\Složenky\\2.0\\Jet\\3.5\\Engines")};
    return keys[version == 2 ? 1 : 0];
}

// Defined here and not in the class, because destroying m_OwnDoubleReader needs the complete type
// cDoubleDatabase, which this file includes.
frmMoznosti::~frmMoznosti() = default;

// The two data pointers are borrowed: they must outlive the dialog, and either may be null, in
// which case TellConnectors skips it. With an empty DoubleData the dialog creates a reader of its
// own in DoubleReader. Call it before the user can press OK or choose a company, since both use
// these values.
void frmMoznosti::setAccountingLinks(cZelorData* ZelorData, cPohodaData* PohodaData, DoubleReaderSource DoubleData)
{
    m_ZelorData = ZelorData;
    m_PohodaData = PohodaData;
    m_DoubleReaderSource = std::move(DoubleData);
}

// Builds everything and loads the stored values, so the dialog is complete when the constructor
// returns. ApplyReadOnly and ApplyRights can only come after that, and they lock fields which
// already show their values. The bank accounts are not loaded here; the source is merely kept
// until their tab is opened.
frmMoznosti::frmMoznosti(cPropertyFields* DataProperties, BankAccountsSource BankovniUcty, QWidget* parent)
    : cStavDialog(parent)
    , m_DataProperties(DataProperties)
    , m_BankAccountsSource(std::move(BankovniUcty))
    , m_tsMoznosti(new QTabWidget(this))
{
    setObjectName(cmd::frmMoznosti);
    setWindowTitle(QStringLiteral("Nastavení"));
    m_tsMoznosti->setObjectName(QStringLiteral("tsMoznosti"));
    m_tsMoznosti->addTab(PageObecne(), QStringLiteral("Obecné"));
    m_tsMoznosti->addTab(PageNastaveni(), QStringLiteral("&Nastavení"));
    m_tsMoznosti->setTabToolTip(1, QStringLiteral("Nastavení programu a prostředí"));
    m_tsMoznosti->addTab(PageBankovniUcty(), QStringLiteral("&Bankovní účty"));
    m_tsMoznosti->setTabToolTip(2, QStringLiteral("Definice bankovních účtů používaných správcem"));
    m_tsMoznosti->addTab(PageSIPO(), QStringLiteral("&SIPO 2000"));
    m_tsMoznosti->addTab(PageUpominky(), QStringLiteral("&Upomínky"));
    m_tsMoznosti->addTab(PageDokumenty(), QStringLiteral("&Dokumenty"));
    // The entries follow the order of the struct's fields, and the order of the rows is the order
    // of the tabs. The table is static because its text pointers and member pointers are constant
    // for all dialogs.
    static const FileLinkPageText fileLinks[] = {
        {"&Zelor", "Podvojné účetnictví Zelor", &frmMoznosti::m_Zelor, "ZELOR", "chkZelorJoin",
         "Propojit na účetnictví Zelor", "lvwUcetnictvi", "cmdVyberUcetnictvi", &frmMoznosti::mnuUcetnictviUprav_Click,
         &frmMoznosti::m_txtZelorSystem, "ZELOR_SYSTEM", "txtZelorSystem", 250, "lblZelorSystem", "systémová data:",
         "cmdZelorSystem", &frmMoznosti::cmdZelorSystem_Click, "txtZelorData"},
        {"&POHODA", "Podvojné účetnictví POHODA", &frmMoznosti::m_Pohoda, "POHODA", "chkPohodaJoin",
         "Propojit na účetnictví POHODA", "lvwPohoda", "cmdVyberUcetnictviPohoda", &frmMoznosti::mnuPohodaUprav_Click,
         &frmMoznosti::m_txtPohodaINI, "POHODAINI", "txtPohodaINI", 0, "lblPohodaINI", "nastavení POHODA:",
         "cmdPohodaINI", &frmMoznosti::cmdPohodaINI_Click, "Text2"}};
    for (const FileLinkPageText& text : fileLinks) {
        m_tsMoznosti->addTab(PageFileLinks(text), QString::fromUtf8(text.tabCaption));
        // The tab just added is the last one, so its index is count - 1: 6 for Zelor and 7 for
        // POHODA. DOUBLE then gets the fixed index 8 below, which has to change if a tab is
        // inserted before it.
        m_tsMoznosti->setTabToolTip(m_tsMoznosti->count() - 1, QString::fromUtf8(text.tabTip));
    }
    m_tsMoznosti->addTab(PageDouble(), QStringLiteral("DOUB&LE"));
    m_tsMoznosti->setTabToolTip(8, QStringLiteral("Podvojné účetnictví DOUBLE"));
    m_tsMoznosti->addTab(PageSlozenky(), QStringLiteral("Složenky ČiSoft"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(false);
    setPotvrzeni(ok);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    storno->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tsMoznosti);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmMoznosti::cmdOK_Click);
    connect(storno, &QPushButton::clicked, this, &frmMoznosti::reject);
    // Connected after the tabs were added. Adding the first tab makes it current and emits
    // currentChanged, which would otherwise reach tsMoznosti_Click during construction.
    connect(m_tsMoznosti, &QTabWidget::currentChanged, this, &frmMoznosti::tsMoznosti_Click);
    // Enter moves on from the check box, the code page, the lists and the tab strip too.
    for (QWidget* field : {static_cast<QWidget*>(m_chkDruzstvo), static_cast<QWidget*>(m_cboDoubleCodePage),
                           static_cast<QWidget*>(m_tsMoznosti->tabBar()), static_cast<QWidget*>(m_Zelor.List),
                           static_cast<QWidget*>(m_Pohoda.List), static_cast<QWidget*>(m_Double.List)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    // Every tab stays in sight, and the longest option fits without scrolling.
    m_tsMoznosti->setUsesScrollButtons(false);
    // The size hint is read after the scroll buttons were switched off, so it includes the full
    // width of the tab strip. 760 is the lower limit for the width.
    resize(std::max(760, sizeHint().width()), 460);

    // LoadData must come last. It looks up tree nodes by key, and they exist only after FillTree;
    // it also greys the ČiSoft fields by the enabled state of their check box, which DetectCiSoft
    // sets.
    FillTree();
    DetectCiSoft();
    LoadData();
}

// Creates a text box tied to the setting named by tag; loading and saving need no further code for
// it. The box starts as a child of the dialog and moves to its page when a layout takes it in, so
// it is found by findChildren in either place. A maxLength of 0 leaves the length unlimited.
ucTextBox* frmMoznosti::BoundBox(const QString& tag, const char* name, int maxLength, bool numeric)
{
    auto* box = new ucTextBox(this);
    box->setObjectName(QLatin1String(name));
    box->setProperty(kTag, tag);
    // Setting 0 would allow no text at all, so the limit is set only when there is one.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (numeric) {
        box->setNumericOnly(true);
        box->setAlignment(2);
    }
    // Short codes get a box of their size, so that a clerk sees at once how much belongs there.
    if (maxLength > 0 && maxLength <= 20)
        box->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * (maxLength + 1) + 16);
    return box;
}

// The name and address boxes are bound by tag and need no members. The IČO box is kept, because
// mnuPohodaUprav_Click builds a file name from it, and the Družstvo check box is kept because
// LoadData and SaveData handle it by hand.
QWidget* frmMoznosti::PageObecne()
{
    auto* page = new QWidget(this);
    auto* general = new QGroupBox(QStringLiteral("Obecné údaje"), page);
    auto* form = new QFormLayout(general);
    form->addRow(QStringLiteral("Název:"), BoundBox(QStringLiteral("NazevKVR"), "txtObecne0"));
    m_txtObecneICO = BoundBox(QStringLiteral("ICO"), "txtObecne1", 8);
    form->addRow(QStringLiteral("IČO:"), m_txtObecneICO);
    form->addRow(QStringLiteral("DIČ:"), BoundBox(QStringLiteral("DIC"), "txtObecne2", 14));
    form->addRow(QStringLiteral("Registr.:"), BoundBox(QStringLiteral("ObchRejstrik"), "txtObchRejstrik"));
    m_chkDruzstvo = new QCheckBox(QStringLiteral("Družstvo"), general);
    m_chkDruzstvo->setObjectName(QStringLiteral("chkDruzstvo"));
    m_chkDruzstvo->setToolTip(QStringLiteral("Zobrazovat položky charakteristické pro družstevní vlastnictví bytů"));
    form->addRow(QString(), m_chkDruzstvo);
    auto* address = new QGroupBox(QStringLiteral("Adresa"), page);
    auto* addressForm = new QFormLayout(address);
    addressForm->addRow(QStringLiteral("Ulice:"), BoundBox(QStringLiteral("Ulice"), "txtAdresa0"));
    addressForm->addRow(QStringLiteral("Město:"), BoundBox(QStringLiteral("Mesto"), "txtAdresa1"));
    addressForm->addRow(QStringLiteral("PSČ:"), BoundBox(QStringLiteral("PSC"), "txtAdresa2", 6));
    addressForm->addRow(QStringLiteral("Telefon:"), BoundBox(QStringLiteral("Telefon"), "ucTextBox1"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(general);
    layout->addWidget(address);
    layout->addStretch(1);
    return page;
}

// This page mixes two stores: most of the tree's nodes belong to the registry, while the tenants
// node and the number of days belong to the data file. DataFileParts therefore must not lock the
// page as a whole.
QWidget* frmMoznosti::PageNastaveni()
{
    auto* page = new QWidget(this);
    m_tvwMoznosti = new QTreeWidget(page);
    m_tvwMoznosti->setObjectName(QStringLiteral("tvwMoznosti"));
    m_tvwMoznosti->setHeaderHidden(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Počet dnů splatnosti předpisů nájemného:"),
                 BoundBox(QStringLiteral("PredpisySplatnost"), "txtPredpisySplatnost", 3, true));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_tvwMoznosti, 1);
    layout->addLayout(form);
    // itemChanged also fires for changes made by code. FillTree, LoadTree and the handler itself
    // block the tree's signals for that reason.
    connect(m_tvwMoznosti, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) { tvwMoznosti_NodeCheck(node); });
    connect(m_tvwMoznosti, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) {
        if (node->data(0, Qt::UserRole).toString() == QLatin1String("Program"))
            node->setExpanded(true);   // the program's node stays open
    });
    return page;
}

// Builds an empty list; the rows arrive through the events wired in ConnectBankAccounts. The
// list's parent is the page itself, which is how tsMoznosti_Click recognises this tab, so wrapping
// the list in another widget would break the test there.
QWidget* frmMoznosti::PageBankovniUcty()
{
    auto* page = new QWidget(this);
    m_lvwUcty = new QTreeWidget(page);
    m_lvwUcty->setObjectName(QStringLiteral("lvwUcty"));
    m_lvwUcty->setRootIsDecorated(false);
    // The order of these headings is repeated by the values in ShowAccount.
    m_lvwUcty->setHeaderLabels({QStringLiteral("Účet"), QStringLiteral("Kód"), QStringLiteral("Název účtu"),
                                QStringLiteral("Název banky"), QStringLiteral("Sídlo banky")});
    m_lvwUcty->header()->resizeSection(0, 150);
    m_lvwUcty->header()->resizeSection(1, 50);
    const struct {
        const char* name;
        QString text;
        void (frmMoznosti::*handler)();
    } commands[] = {{"cmdUctyAdd", QStringLiteral("Přidej"), &frmMoznosti::cmdUctyAdd_Click},
                    {"cmdUctyEdit", QStringLiteral("Uprav"), &frmMoznosti::cmdUctyEdit_Click},
                    {"cmdUctyDelete", QStringLiteral("Odstranit"), &frmMoznosti::cmdUctyDelete_Click}};
    auto* buttons = new QHBoxLayout;
    for (const auto& command : commands) {
        auto* button = new QPushButton(command.text, page);
        button->setObjectName(QLatin1String(command.name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, command.handler);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_lvwUcty, 1);
    layout->addLayout(buttons);
    connect(m_lvwUcty, &QTreeWidget::itemClicked, this, [this] { m_bItemClickedUcty = true; });
    connect(m_lvwUcty, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click opens the editor only after a click on an item was noted, and the note is
        // used up by it. The read-only test is needed here because this way in does not go through
        // the edit button.
        if (!m_bItemClickedUcty || m_ReadOnly)
            return;
        m_bItemClickedUcty = false;
        cmdUctyEdit_Click();
    });
    return page;
}

// Apart from the folder box, the fields here live only through their tags. The folder may be typed
// or chosen, as its box is not locked, unlike those for the documents.
QWidget* frmMoznosti::PageSIPO()
{
    auto* page = new QWidget(this);
    auto* sipo = new QGroupBox(QStringLiteral("SIPO 2000"), page);
    auto* form = new QFormLayout(sipo);
    form->addRow(QStringLiteral("číslo organizace:"), BoundBox(QStringLiteral("SIPO"), "txtSIPO0", 6));
    form->addRow(QStringLiteral("odštěpný závod:"), BoundBox(QStringLiteral("SIPOKODOZ"), "txtSIPO2", 2));
    m_txtSIPOPath = BoundBox(QStringLiteral("SIPOPATH"), "txtSIPO1");
    auto* choose = new QPushButton(QStringLiteral("Vyber"), sipo);
    choose->setObjectName(QStringLiteral("cmdSIPOPath"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &frmMoznosti::cmdSIPOPath_Click);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_txtSIPOPath, 1);
    pathRow->addWidget(choose);
    form->addRow(QStringLiteral("vstupní adresář:"), pathRow);
    // The limit of 18 characters is enforced while typing; the check below deals with the
    // characters themselves. ChybaTextu returns the reason for a refusal, and an empty result lets
    // the user leave the box.
    ucTextBox* text = BoundBox(QStringLiteral("SIPOText"), "txtSIPO3", 18);
    // The text goes into every line of the Post's fixed layout: only what its code page holds.
    LeaveCheck::Attach(
        text->findChild<QLineEdit*>(), [text] { return cSipoSoubory::ChybaTextu(text->Text()).isEmpty(); },
        [text] {
            prompt::msgBox(cSipoSoubory::ChybaTextu(text->Text()), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("SIPO"));
        });
    form->addRow(QStringLiteral("Text dokladu SIPO:"), text);
    auto* orders = new QGroupBox(QStringLiteral("Složenky"), page);
    auto* ordersForm = new QFormLayout(orders);
    ordersForm->addRow(QStringLiteral("číslo klienta:"), BoundBox(QStringLiteral("SlozenkyKlient"), "txtSlozenkyKlient", 6));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sipo);
    layout->addWidget(orders);
    layout->addStretch(1);
    return page;
}

QWidget* frmMoznosti::PageUpominky()
{
    auto* page = new QWidget(this);
    auto* frame = new QGroupBox(QStringLiteral("Upomínky"), page);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Nadpis:"), BoundBox(QStringLiteral("UpominkaNadpis"), "txtUpominkaNadpis", 50));
    // A plain text edit carries the same tag property as the boxes, but it is a different class,
    // so LoadBound and SaveBound have a second loop for it.
    auto* text = new QPlainTextEdit(frame);
    text->setObjectName(QStringLiteral("txtUpominkaText"));
    text->setProperty(kTag, QStringLiteral("UpominkaText"));
    form->addRow(QStringLiteral("Text upomínky:"), text);
    // Empty boxes stand for the regulation in force, shown greyed.
    const auto greyed = [](ucTextBox* box, const QString& text) {
        // A placeholder is not part of the text. A box left empty is therefore saved as null and
        // the default value is not written into the data file.
        if (auto* edit = box->findChild<QLineEdit*>())
            edit->setPlaceholderText(text);
    };
    auto* penale = new QGroupBox(QStringLiteral("Poplatek z prodlení"), page);
    auto* penaleForm = new QFormLayout(penale);
    ucTextBox* predpis = BoundBox(cPoplatekZProdleni::NastaveniPredpis(), "txtPenalePredpis", 100);
    greyed(predpis, cPoplatekZProdleni::VychoziPredpis());
    penaleForm->addRow(QStringLiteral("Právní úprava:"), predpis);
    // A short figure with its unit after it.
    const auto figure = [&](const QString& caption, const QString& tag, const char* name, const QString& vychozi,
                            const QString& unit) -> ucTextBox* {
        ucTextBox* box = BoundBox(tag, name, 6);
        greyed(box, vychozi);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(unit, penale));
        row->addStretch(1);
        penaleForm->addRow(caption, row);
        return box;
    };
    figure(QStringLiteral("Sazba:"), cPoplatekZProdleni::NastaveniPromile(), "txtPenalePromile", cPoplatekZProdleni::VychoziPromile(),
           QStringLiteral("‰ dlužné částky za každý den prodlení"));
    ucTextBox* minimum = figure(QStringLiteral("Nejméně:"), cPoplatekZProdleni::NastaveniMinimum(), "txtPenaleMinimum",
                                cPoplatekZProdleni::VychoziMinimum(), QStringLiteral("Kč za každý i započatý měsíc prodlení"));
    // Refused as it is left, never read as the regulation's minimum in silence.
    LeaveCheck::Attach(minimum, [minimum] { return cPoplatekZProdleni::PlatneMinimum(minimum->Text()); }, [this] { OdmitniMinimum(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addWidget(penale);
    return page;
}

// Makes four folder rows that differ only in tag and caption. The widgets go into lists: boxes and
// buttons in row order for the handler, and everything that follows the check box into
// m_DokumentyControls.
QWidget* frmMoznosti::PageDokumenty()
{
    auto* page = new QWidget(this);
    auto* frame = new QGroupBox(QStringLiteral("Dokumenty"), page);
    auto* form = new QFormLayout(frame);
    m_chkDokumenty = new QCheckBox(QStringLiteral("Vkládané dokumenty kopírovat do adresáře:"), frame);
    m_chkDokumenty->setObjectName(QStringLiteral("chkDokumenty"));
    form->addRow(m_chkDokumenty);
    const struct {
        const char* tag;
        const char* caption;
    } folders[] = {{"DokumentyTexty", "texty:"}, {"DokumentyTabulky", "tabulky:"},
                   {"DokumentyObrazky", "obrázky:"}, {"DokumentyVzory", "vzory:"}};
    for (int i = 0; i < 4; ++i) {
        // The object names count from 1 while the loop counts from 0: i = 0 makes
        // txtDokumentyAdresar1 and a click handler called with 1.
        const QByteArray boxName = "txtDokumentyAdresar" + QByteArray::number(i + 1);
        auto* box = BoundBox(QLatin1String(folders[i].tag), boxName.constData(), 240);
        // Locked against typing, so a folder gets in through the picker or through the filling in
        // cmdDokumentyAdresar_Click.
        box->setLocked(true);
        auto* button = new QPushButton(QStringLiteral("..."), frame);
        button->setObjectName(QStringLiteral("cmdDokumentyAdresar%1").arg(i + 1));
        button->setAutoDefault(false);
        button->setFixedWidth(32);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdDokumentyAdresar_Click(i + 1); });
        auto* label = new QLabel(QString::fromUtf8(folders[i].caption), frame);
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(button);
        form->addRow(label, row);
        m_txtDokumentyAdresar << box;
        m_cmdDokumentyAdresar << button;
        m_DokumentyControls << label << box << button;
    }
    form->addRow(Note(QStringLiteral("Pokud nejsou adresáře uvedeny, budou vkládané dokumenty ponechány  ve svém "
                                     "adresáři a uložena bude celá cesta."), frame));
    connect(m_chkDokumenty, &QCheckBox::clicked, this, &frmMoznosti::chkDokumenty_Click);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}


// Creates the parts which the three accounting pages share and stores them in target; the callers
// place them in a layout. The click handler keeps a reference to target, so target has to live as
// long as the dialog. It does, because the callers pass members of the dialog.
void frmMoznosti::MakeAccountingPage(AccountingPage& target, QWidget* page, const QString& prefix, bool withStatus,
                                     const char* joinName, const QString& joinCaption, const char* listName)
{
    target.Join = new QCheckBox(joinCaption, page);
    target.Join->setObjectName(QLatin1String(joinName));
    target.List = new cAccountingYearList(prefix, withStatus, page);
    target.List->setObjectName(QLatin1String(listName));
    connect(target.Join, &QCheckBox::clicked, this, [this, &target] { chkJoin_Click(target); });
}

// Builds the Zelor or the POHODA page from its description. The year list can be edited from its
// own menu or by the button beside it, and both call the same handler.
QWidget* frmMoznosti::PageFileLinks(const FileLinkPageText& text)
{
    AccountingPage& target = this->*text.page;
    // Copied out of text so that the lambdas hold the member pointer by value and no reference to
    // the description.
    const auto editYear = text.editYear;
    auto* page = new QWidget(this);
    MakeAccountingPage(target, page, QLatin1String(text.prefix), false, text.joinName,
                       QString::fromUtf8(text.joinCaption), text.listName);
    target.List->setEditCommand(QStringLiteral("Upravit ..."), [this, editYear] { (this->*editYear)(); });
    auto* chooseYear = NamedButton(QStringLiteral("&Vyber"), text.chooseYearName, page);
    connect(chooseYear, &QPushButton::clicked, this, [this, &target, editYear] {
        if (target.List->SelectedRow())
            (this->*editYear)();
    });
    ucTextBox* fileBox = BoundBox(QLatin1String(text.fileTag), text.fileBoxName, text.fileLength);
    // Stores the new box in the member named by the description, m_txtZelorSystem or
    // m_txtPohodaINI, where the file handlers look for it.
    this->*text.fileBox = fileBox;
    auto* fileLabel = Label(QString::fromUtf8(text.fileCaption), text.fileLabelName, page);
    auto* fileButton = NamedButton(QStringLiteral("Vyb&er"), text.fileButtonName, page);
    connect(fileButton, &QPushButton::clicked, this, text.chooseFile);
    // The box is in no layout and stays a hidden child of the dialog. Its tag alone matters:
    // LoadBound fills it and SaveBound writes it back under the plain prefix, such as "ZELOR".
    BoundBox(QLatin1String(text.prefix), text.linkBoxName, 250)->setVisible(false);
    // These widgets are enabled and disabled with the check box in chkJoin_Click. The list is not
    // among them, as it is told through setLinked.
    target.Controls << chooseYear << fileBox << fileLabel << fileButton;

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(target.List, 1);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(chooseYear);
    listButtons->addStretch(1);
    listRow->addLayout(listButtons);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(fileBox, 1);
    fileRow->addWidget(fileButton);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(target.Join);
    layout->addLayout(listRow, 1);
    layout->addLayout(fileRow);
    return page;
}

// This page also mixes two stores: the folder belongs to this computer, while the link, the years
// and the code page belong to the data file.
QWidget* frmMoznosti::PageDouble()
{
    auto* page = new QWidget(this);
    MakeAccountingPage(m_Double, page, QStringLiteral("DOUBLE"), true, "chkDoubleJoin",
                       QStringLiteral("Propojit na podvojné účetnictví DOUBLE"), "lvDouble");
    m_Double.List->setEditCommand(QStringLiteral("Vyber firmu ..."), [this] { mnuDoubleSelect_Click(); });
    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("fraDouble"));
    auto* pathLabel = Label(QStringLiteral("Adresář DOUBLE:"), "lblDoublePath", frame);
    // Created without BoundBox and so without a tag: the bulk loading and saving pass it by.
    // LoadDouble and SaveStation move its text from and to the registry.
    m_txtDoublePath = new ucTextBox(frame);
    m_txtDoublePath->setObjectName(QStringLiteral("txtDoublePath"));
    m_cmdDoublePath = NamedButton(QStringLiteral("..."), "cmdDoublePath", frame);
    m_cmdDoublePath->setFixedWidth(32);
    connect(m_cmdDoublePath, &QPushButton::clicked, this, &frmMoznosti::cmdDoublePath_Click);
    auto* codeLabel = Label(QStringLiteral("Kódování databáze:"), "lblDoubleCodePage", frame);
    m_cboDoubleCodePage = new QComboBox(frame);
    m_cboDoubleCodePage->setObjectName(QStringLiteral("cboDoubleCodePage"));
    // The number of each code page is kept as item data. Loading and saving go by it, so the order
    // of the entries can change without touching stored values. The first entry is what LoadDouble
    // falls back to.
    m_cboDoubleCodePage->addItem(QStringLiteral("Kamenický (DOS)"), int(DoubleCodePage_Kamenicky));
    m_cboDoubleCodePage->addItem(QStringLiteral("Latin 2 (DOS)"), int(DoubleCodePage_Latin));
    m_cboDoubleCodePage->addItem(QStringLiteral("Windows"), int(DoubleCodePage_Windows));
    m_Double.Controls << pathLabel << m_txtDoublePath << m_cmdDoublePath << codeLabel << m_cboDoubleCodePage;

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pathLabel, 0, 0);
    grid->addWidget(m_txtDoublePath, 0, 1);
    grid->addWidget(m_cmdDoublePath, 0, 2);
    grid->addWidget(codeLabel, 1, 0);
    grid->addWidget(m_cboDoubleCodePage, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_Double.Join);
    layout->addWidget(frame);
    layout->addWidget(m_Double.List, 1);
    layout->addWidget(Note(QStringLiteral("Klikněte pravým tlačítkem na letopočet a vyberte funkci z nabídky."), page));
    return page;
}

// Everything below the check box is collected in m_SlozenkyControls, which chkSlozenkyCiSoft_Click
// enables or greys together. A field added here must join that list, or it stays usable without
// the link.
QWidget* frmMoznosti::PageSlozenky()
{
    auto* page = new QWidget(this);
    m_chkSlozenkyCiSoft = new QCheckBox(QStringLiteral("Propojit na program Složenky ČiSoft"), page);
    m_chkSlozenkyCiSoft->setObjectName(QStringLiteral("chkSlozenkyCiSoft"));
    m_chkSlozenkyCiSoft->setToolTip(QStringLiteral("Povolit propojení na program Složenky ČiSoft"));
    auto* form = new QFormLayout;
    m_txtSlozenkyAdresar = BoundBox(QStringLiteral("CiSoftAdresar"), "txtSlozenkyAdresar");
    m_txtSlozenkyAdresar->setLocked(true);
    m_cmdSlozenkyAdresar = new QPushButton(QStringLiteral("..."), page);
    m_cmdSlozenkyAdresar->setObjectName(QStringLiteral("cmdSlozenkyAdresar"));
    m_cmdSlozenkyAdresar->setAutoDefault(false);
    m_cmdSlozenkyAdresar->setFixedWidth(32);
    connect(m_cmdSlozenkyAdresar, &QPushButton::clicked, this, &frmMoznosti::cmdSlozenkyAdresar_Click);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_txtSlozenkyAdresar, 1);
    folderRow->addWidget(m_cmdSlozenkyAdresar);
    // The field may be a widget or a layout, hence the generic parameter. Only the label is
    // collected here, because a layout cannot be disabled; the callers add the widgets themselves.
    const auto addRow = [&](const QString& caption, auto* field) {
        auto* label = new QLabel(caption, page);
        form->addRow(label, field);
        m_SlozenkyControls << label;
    };
    addRow(QStringLiteral("Výstupní adresář:"), folderRow);
    const struct {
        const char* tag;
        const char* caption;
        int length;
    } codes[] = {{"CiSoftTransKod", "Transakční kód:", 3}, {"CiSoftSmerovyKod", "Směrový kód:", 2},
                 {"CiSoftKonstSymbol", "Konstantní symbol:", 4}};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "txtSlozenkyCiSoft" + QByteArray::number(i);
        auto* box = BoundBox(QLatin1String(codes[i].tag), name.constData(), codes[i].length, true);
        addRow(QString::fromUtf8(codes[i].caption), box);
        m_SlozenkyControls << box;
    }
    auto* coding = new QGroupBox(QStringLiteral("Kódování češtiny"), page);
    auto* codingLayout = new QHBoxLayout(coding);
    // The array counts from 0, but the stored values and the object names count from 1: index 0 is
    // stored as 1 and index 1 as 2.
    m_optCiSoftKodovani[0] = new QRadioButton(QStringLiteral("Win 1250"), coding);
    m_optCiSoftKodovani[1] = new QRadioButton(QStringLiteral("Latin 2"), coding);
    m_optCiSoftKodovani[0]->setObjectName(QStringLiteral("optCiSoftKodovani1"));
    m_optCiSoftKodovani[1]->setObjectName(QStringLiteral("optCiSoftKodovani2"));
    codingLayout->addWidget(m_optCiSoftKodovani[0]);
    codingLayout->addWidget(m_optCiSoftKodovani[1]);
    codingLayout->addStretch(1);
    // Disabling the group box also disables both radio buttons in it, so they are not listed one
    // by one.
    m_SlozenkyControls << m_txtSlozenkyAdresar << m_cmdSlozenkyAdresar << coding;
    connect(m_chkSlozenkyCiSoft, &QCheckBox::clicked, this, &frmMoznosti::chkSlozenkyCiSoft_Click);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_chkSlozenkyCiSoft);
    layout->addLayout(form);
    layout->addWidget(coding);
    layout->addStretch(1);
    return page;
}

// Adds a node at the top level when parent is null, otherwise under parent. The key in the user
// role is what Node searches for and is independent of the shown text. Setting a check state is
// what makes the tree draw a check box.
QTreeWidgetItem* frmMoznosti::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwMoznosti);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, key);
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

// Searches all levels of the tree and returns the first match, or null. LoadTree and SaveStation
// use the result without a test, so every key they ask for must have been added in FillTree.
QTreeWidgetItem* frmMoznosti::Node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(m_tvwMoznosti); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

void frmMoznosti::FillTree()
{
    // The nodes set their check state while they are being built; the blocker keeps
    // tvwMoznosti_NodeCheck from running for each of them.
    const QSignalBlocker quiet(m_tvwMoznosti);
    auto* program = AddNode(nullptr, QStringLiteral("Program"), QStringLiteral("Nastavení programu"));
    AddNode(program, QStringLiteral("PasShowNajemce"), QStringLiteral("Zobrazit nájemce v kmeni pasportu"));
    AddNode(program, QStringLiteral("ShowWelcomeStartup"), QStringLiteral("Zobrazit úvodní dialog"));
    AddNode(program, QStringLiteral("PredpisFilterStartSelect"),
            QStringLiteral("Zobrazit úvodní výběr období pro archiv předepsaného nájemného"));
    AddNode(program, QStringLiteral("RevizeStartup"),
            QStringLiteral("Kontrolovat lhůty revizí tech. zařízení při spuštění programu"));
    // The children of this node are registry settings, but so are three of the four under
    // "Program". Only PasShowNajemce goes to the data file.
    auto* station = AddNode(nullptr, QStringLiteral("STANICE"), QStringLiteral("Nastavení místního počítače"));
    AddNode(station, QStringLiteral("PredpisyPotvrzeno"),
            QStringLiteral("Povolit funkci \"Peníze na cestě\" v archivu předpisů"));
    program->setExpanded(true);
    station->setExpanded(true);
}

void frmMoznosti::tvwMoznosti_NodeCheck(QTreeWidgetItem* node)
{
    if (node->data(0, Qt::UserRole).toString() == QLatin1String("Program") && node->checkState(0) != Qt::Unchecked) {
        // Clearing the tick is a change of the item too; without the blocker the handler would be
        // called again from inside itself.
        const QSignalBlocker quiet(m_tvwMoznosti);
        node->setCheckState(0, Qt::Unchecked);   // a heading, not a setting
    }
}

// Disables the ČiSoft check box when neither version's registry key has a SystemDB value. The
// stored setting is not touched: LoadData may still tick the disabled box, and SaveData writes
// that tick back unchanged.
void frmMoznosti::DetectCiSoft()
{
    const auto installed = [](int version) {
        const QString value = modAPI::GetRegSetting(CiSoftKey(version), QStringLiteral("SystemDB"), kNotInstalled).toString();
        return value.compare(kNotInstalled, Qt::CaseInsensitive) != 0;
    };
    if (!installed(1) && !installed(2))
        m_chkSlozenkyCiSoft->setEnabled(false);
}

// ---- loading and saving ----

void frmMoznosti::LoadBound()
{
    // Searches the whole dialog, not one page, so a box is covered wherever it stands. Boxes
    // without a tag, such as the DOUBLE folder, are skipped. A null setting becomes an empty text.
    for (auto* box : findChildren<ucTextBox*>())
        if (const QString tag = box->property(kTag).toString(); !tag.isEmpty())
            box->setText(m_DataProperties->Value(tag).toString());
    for (auto* text : findChildren<QPlainTextEdit*>())
        if (const QString tag = text->property(kTag).toString(); !tag.isEmpty())
            text->setPlainText(m_DataProperties->Value(tag).toString());
}

// The mirror of LoadBound with the same two searches. It changes only the values held in
// m_DataProperties; UpdateInTable, called later in SaveData, does the writing.
void frmMoznosti::SaveBound()
{
    for (auto* box : findChildren<ucTextBox*>())
        if (const QString tag = box->property(kTag).toString(); !tag.isEmpty())
            m_DataProperties->setValue(tag, NullWhenEmpty(box->Text()));
    for (auto* text : findChildren<QPlainTextEdit*>())
        if (const QString tag = text->property(kTag).toString(); !tag.isEmpty())
            m_DataProperties->setValue(tag, NullWhenEmpty(text->toPlainText()));
}

namespace {

// The tree's station settings: the registry value, its default and the value of a checked node.
struct ConfigNode {
    // Name of the registry value. NodeKey turns it into the key of the tree node.
    const char* key;
    // Used when the registry has no such value; together with whenChecked it decides whether the
    // node starts ticked.
    int absent;
    // Must be 0 or 1, because SaveStation stores 1 - whenChecked for a node without a tick.
    int whenChecked;
};
// Without stored values the first two nodes start ticked, since absent equals whenChecked (0 and
// 0, 1 and 1), and the last two start clear, since 0 is not 1. A new row also needs a node with a
// matching key in FillTree.
const ConfigNode kConfigNodes[] = {{"NotWelcomeStartup", 0, 0},
                                   {"PredpisFilterStartSelect", 1, 1},
                                   {"RevizeStartup", 0, 1},
                                   {"PredpisyPotvrzeno", 0, 1}};

QString NodeKey(const ConfigNode& node)
{
    // The welcome node is named for what it shows; its setting for what it suppresses.
    return qstrcmp(node.key, "NotWelcomeStartup") == 0 ? QStringLiteral("ShowWelcomeStartup") : QLatin1String(node.key);
}

Qt::CheckState Check(bool checked)
{
    return checked ? Qt::Checked : Qt::Unchecked;
}

} // namespace

// PasShowNajemce comes from the data file, where any value other than 0 means ticked and null
// counts as 0. The other nodes come from the registry and are ticked when the value equals
// whenChecked.
void frmMoznosti::LoadTree()
{
    const QSignalBlocker quiet(m_tvwMoznosti);
    Node(QStringLiteral("PasShowNajemce"))->setCheckState(0, Check(vb::Nz(m_DataProperties->Value(QStringLiteral("PasShowNajemce")), 0).toInt() != 0));
    for (const ConfigNode& config : kConfigNodes) {
        const int value = modAPI::GetRegSetting(modAPI::ConfigKey, QLatin1String(config.key), config.absent).toInt();
        Node(NodeKey(config))->setCheckState(0, Check(value == config.whenChecked));
    }
}

// Writes the settings of this computer. They do not depend on the data file, so SaveData calls
// this even when the data file is locked.
void frmMoznosti::SaveStation()
{
    for (const ConfigNode& config : kConfigNodes) {
        const bool checked = Node(NodeKey(config))->checkState(0) == Qt::Checked;
        // For NotWelcomeStartup, whenChecked is 0: a tick stores 0 and no tick stores 1 - 0 = 1.
        // For RevizeStartup it is 1, so a tick stores 1 and no tick stores 0.
        const int value = checked ? config.whenChecked : 1 - config.whenChecked;
        modAPI::SaveRegValue(modAPI::ConfigKey, QLatin1String(config.key), value, modAPI::REG_DWORD);
    }
    modAPI::SaveRegValue(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), m_txtDoublePath->Text(), modAPI::REG_SZ);
}

// Lists what has to be locked when the data file must not change. Pages that hold only data file
// settings go in whole; from the two mixed pages just the single fields are taken, so that the
// settings of this computer stay editable.
QList<QWidget*> frmMoznosti::DataFileParts() const
{
    // The parents of these two widgets are the pages added to the tab widget, which makes the
    // comparison with widget(i) work. A new page with registry settings would have to be added
    // here.
    const QWidget* mixed[] = {m_tvwMoznosti->parentWidget(), m_Double.Join->parentWidget()};
    QList<QWidget*> parts;
    for (int i = 0; i < m_tsMoznosti->count(); ++i)
        if (!std::ranges::count(mixed, m_tsMoznosti->widget(i)))
            parts << m_tsMoznosti->widget(i);
    // The parts of the mixed pages that cannot be locked as plain widgets, the year list of DOUBLE
    // and the tenants node, are handled in KeepDataFileAsStored.
    parts << findChild<ucTextBox*>(QStringLiteral("txtPredpisySplatnost")) << m_Double.Join << m_cboDoubleCodePage;
    return parts;
}

// Locks the data file part when the agenda calls for it. The result of ApplyToParts tells whether
// that happened, and only then are the lists and the save locked as well.
void frmMoznosti::ApplyReadOnly(cAgenda* Agenda)
{
    if (cReadOnlyCard::ApplyToParts(Agenda, this, DataFileParts()))
        KeepDataFileAsStored();
}

// Does the same for a user without the right to system settings and says so in the title. If the
// dialog is already read-only it returns at once, so after ApplyReadOnly has locked it the title
// gets no second explanation.
void frmMoznosti::ApplyRights(bool SystemSettings)
{
    if (SystemSettings || m_ReadOnly)
        return;
    cReadOnlyCard::LockParts(DataFileParts());
    setWindowTitle(windowTitle() + QStringLiteral(" – nastavení souboru dat jen pro čtení (bez oprávnění „Systémová nastavení“)"));
    KeepDataFileAsStored();
}

// Completes a lock already put on the widgets. The flag makes SaveData stop after the registry and
// blocks the double click on an account; the year lists are switched to unlinked, and the tenants
// node is disabled on its own because its tree stays usable.
void frmMoznosti::KeepDataFileAsStored()
{
    m_ReadOnly = true;
    for (AccountingPage* page : {&m_Zelor, &m_Pohoda, &m_Double})
        page->List->setLinked(false);
    QTreeWidgetItem* tenants = Node(QStringLiteral("PasShowNajemce"));
    // The other flags are kept, so the node still shows its stored tick.
    tenants->setFlags(tenants->flags() & ~Qt::ItemIsEnabled);
}

// Fills the pages from both stores. Setting a check box by code does not emit clicked, so each
// group calls its click handler itself to bring the dependent fields into line.
void frmMoznosti::LoadData()
{
    // Each group of settings runs in a Trap call of its own, not in one around them all, so the
    // groups are separate units for error handling.
    const auto step = [](auto&& body) {
        datafiles::Trap(kSource + QStringLiteral("LoadData"), false, [&] { body(); return true; }, true);
    };
    step([this] { LoadBound(); });
    step([this] { m_chkDruzstvo->setChecked(Flag(m_DataProperties->Value(QStringLiteral("Druzstvo")), 0) != 0); });
    step([this] { LoadTree(); });
    step([this] {
        m_chkDokumenty->setChecked(Flag(m_DataProperties->Value(QStringLiteral("DokumentyAdresare")), 0) != 0);
        chkDokumenty_Click();
    });
    step([this] { LoadAccounting(m_Zelor, QStringLiteral("ZELORJOIN")); });
    step([this] { LoadAccounting(m_Pohoda, QStringLiteral("POHODAJOIN")); });
    step([this] { LoadDouble(); });
    step([this] {
        m_chkSlozenkyCiSoft->setChecked(Flag(m_DataProperties->Value(QStringLiteral("CiSoftJoin")), 0) != 0);
        // A missing value counts as 1 and selects Win 1250. Only 2 selects Latin 2; any other
        // number falls back to the first button.
        const int coding = Flag(m_DataProperties->Value(QStringLiteral("CiSoftKodovani")), 1);
        m_optCiSoftKodovani[coding == 2 ? 1 : 0]->setChecked(true);
        chkSlozenkyCiSoft_Click();
    });
}

// Writes the registry, then collects the data file's values in m_DataProperties and stores them
// with one UpdateInTable. True lets cmdOK_Click close the dialog.
bool frmMoznosti::SaveData()
{
    return datafiles::Trap(kSource + QStringLiteral("SaveData"), false, [this] {
        SaveStation();
        if (m_ReadOnly)
            return true;   // the data file's settings stay as stored, in memory too
        SaveBound();
        const auto state = [](const QCheckBox* box) { return box->isChecked() ? 1 : 0; };
        m_DataProperties->setValue(QStringLiteral("Druzstvo"), state(m_chkDruzstvo));
        m_DataProperties->setValue(QStringLiteral("DokumentyAdresare"), state(m_chkDokumenty));
        m_DataProperties->setValue(QStringLiteral("CiSoftJoin"), state(m_chkSlozenkyCiSoft));
        // One radio button is enough to decide: LoadData ticks one of the two, so if the first is
        // off, 2 is meant.
        m_DataProperties->setValue(QStringLiteral("CiSoftKodovani"), m_optCiSoftKodovani[0]->isChecked() ? 1 : 2);
        // This flag is stored as -1 and 0, while the check boxes above use 1 and 0. The readers in
        // this window accept either form, as they test for a value other than 0.
        m_DataProperties->setValue(QStringLiteral("PasShowNajemce"),
                                   Node(QStringLiteral("PasShowNajemce"))->checkState(0) == Qt::Checked ? -1 : 0);
        SaveAccounting(m_Zelor, QStringLiteral("ZELORJOIN"));
        SaveAccounting(m_Pohoda, QStringLiteral("POHODAJOIN"));
        SaveAccounting(m_Double, QStringLiteral("DOUBLEJOIN"));
        m_DataProperties->setValue(QStringLiteral("DOUBLECODEPAGE"), m_cboDoubleCodePage->currentData().toInt());
        // A refused update is raised as an error and leaves the body here, so the lines below run
        // only after a successful write.
        if (!m_DataProperties->UpdateInTable())
            datafiles::Raise(3000, QStringLiteral("Nastavení se nepodařilo uložit do datového souboru."));
        // The connectors follow only what reached the data file.
        TellConnectors();
        return true;
    }, true);
}

void frmMoznosti::OdmitniMinimum() const
{
    prompt::msgBox(QStringLiteral("Zadejte částku v Kč, například 25"), prompt::Buttons::Ok, prompt::Icon::Exclamation, windowTitle());
}

void frmMoznosti::cmdOK_Click()
{
    // Saved with Enter while still in the box, the minimum is checked as when it is left.
    if (auto* minimum = findChild<ucTextBox*>(QStringLiteral("txtPenaleMinimum"));
        minimum && !cPoplatekZProdleni::PlatneMinimum(minimum->Text())) {
        // The box may be on a tab that is not in front. The loop looks for the page that contains
        // it and shows it first, because a field on a hidden page could not take the focus
        // visibly.
        for (int i = 0; i < m_tsMoznosti->count(); ++i)
            if (m_tsMoznosti->widget(i)->isAncestorOf(minimum))
                m_tsMoznosti->setCurrentIndex(i);
        OdmitniMinimum();
        minimum->setFocus();
        return;
    }
    // After a failed save the dialog stays open with all entries, so the user can try again or
    // cancel.
    if (SaveData())
        accept();
}

// ---- enabling rules and pages ----

void frmMoznosti::chkDokumenty_Click()
{
    // Greys labels, boxes and buttons alike. The folder texts stay in their boxes and are still
    // saved when the check box is off.
    for (QWidget* control : std::as_const(m_DokumentyControls))
        control->setEnabled(m_chkDokumenty->isChecked());
}

void frmMoznosti::chkSlozenkyCiSoft_Click()
{
    // A tick alone is not enough. If the data file says 1 but neither ČiSoft version was found,
    // the box is ticked but disabled, and its fields stay grey too.
    const bool enabled = m_chkSlozenkyCiSoft->isChecked() && m_chkSlozenkyCiSoft->isEnabled();
    for (QWidget* control : std::as_const(m_SlozenkyControls))
        control->setEnabled(enabled);
}

// Loads the bank accounts when their tab is first opened, which spares the work when the user
// never goes there. Once the collection is held, later visits return early.
void frmMoznosti::tsMoznosti_Click(int index)
{
    if (index == m_PageShown)
        return;
    m_PageShown = index;
    if (m_tsMoznosti->widget(index) != m_lvwUcty->parentWidget() || m_oBankovniUcty)
        return;
    const cBusyCursor busy;
    // The source may be missing or may deliver null. The member then stays null, the account
    // buttons do nothing, and the next visit to the tab asks again.
    m_oBankovniUcty = m_BankAccountsSource ? m_BankAccountsSource() : nullptr;
    if (m_oBankovniUcty) {
        // The handlers must be connected before loading, because the list is filled by the
        // DataLoad event and not from a return value.
        ConnectBankAccounts();
        m_oBankovniUcty->LoadData();
    }
}

// ---- accounting links ----

void frmMoznosti::chkJoin_Click(const AccountingPage& page)
{
    // The check box is the single source for the state of the page. This runs after a click and
    // also from LoadAccounting, as a tick set by code sends no clicked signal.
    const bool linked = page.Join->isChecked();
    page.List->setLinked(linked);
    for (QWidget* control : page.Controls)
        control->setEnabled(linked);
}

// The check box is set before the last line, which reads it. The years are loaded even when the
// link is off, so they are at hand if the user switches it on.
void frmMoznosti::LoadAccounting(AccountingPage& page, const QString& joinSetting)
{
    page.Join->setChecked(Flag(m_DataProperties->Value(joinSetting), 0) != 0);
    page.List->LoadData(*m_DataProperties);
    chkJoin_Click(page);
}

// The years are saved together with the flag even when the link is off, so switching it off does
// not skip them.
void frmMoznosti::SaveAccounting(const AccountingPage& page, const QString& joinSetting)
{
    m_DataProperties->setValue(joinSetting, page.Join->isChecked() ? 1 : 0);
    page.List->SaveData(*m_DataProperties);
}

void frmMoznosti::LoadDouble()
{
    m_txtDoublePath->setText(modAPI::GetRegSetting(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), QString()).toString());
    const int codePage = m_cboDoubleCodePage->findData(m_DataProperties->Value(QStringLiteral("DOUBLECODEPAGE")).toInt());
    // findData gives -1 for a number that is not in the list; max turns that into 0, so the first
    // entry, Kamenický, is selected and the box is never without a choice.
    m_cboDoubleCodePage->setCurrentIndex(std::max(0, codePage));
    LoadAccounting(m_Double, QStringLiteral("DOUBLEJOIN"));
}

// Passes the saved links to the running program, so that they take effect without a restart. It
// reads m_DataProperties and not the widgets, and SaveData calls it only after the data file was
// written. DOUBLE has no object here to be told.
void frmMoznosti::TellConnectors()
{
    const auto tell = [this](cAccountingLink& link, const QString& prefix) {
        // Index 0 stands for the default link, stored under the bare prefix. The loop below takes
        // the years with both ends included; for 2004 the setting is "ZELOR2004" or "POHODA2004".
        link.setSource(0, m_DataProperties->Value(prefix).toString());
        for (int year = modStartup::YearBegin(); year <= modStartup::YearEnd(); ++year)
            link.setSource(year, m_DataProperties->Value(prefix + QString::number(year)));
    };
    if (m_ZelorData)
        tell(*m_ZelorData, QStringLiteral("ZELOR"));
    if (m_PohodaData) {
        // The settings file is passed on before the links that belong to the same program.
        m_PohodaData->setIniFile(m_DataProperties->Value(QStringLiteral("POHODAINI")).toString());
        tell(*m_PohodaData, QStringLiteral("POHODA"));
    }
}

// Opens the file dialog in the folder of the present file; without one the folder is left empty.
// Both callers treat an empty result as nothing chosen and keep the old value.
QString frmMoznosti::ChooseFile(const FileChoice& choice, const QString& current)
{
    prompt::FileDialog dialog;
    dialog.title = choice.Title;
    dialog.directory = FolderOf(current);
    dialog.fileName = choice.FileName;
    dialog.filter = choice.Filter;
    return prompt::service().openFileName(dialog);
}

// Puts the chosen file into a row of a year list. Like the boxes, the row is only edited here;
// SaveAccounting stores it when OK is pressed.
void frmMoznosti::ChooseRowFile(QTreeWidgetItem* row, const FileChoice& choice)
{
    if (const QString chosen = ChooseFile(choice, cAccountingYearList::Databaze(row)); !chosen.isEmpty())
        cAccountingYearList::setDatabaze(row, chosen);
}

void frmMoznosti::ChooseBoxFile(ucTextBox* box, const FileChoice& choice)
{
    if (const QString chosen = ChooseFile(choice, box->Text()); !chosen.isEmpty())
        box->setText(chosen);
}

void frmMoznosti::mnuUcetnictviUprav_Click()
{
    // The escaped question marks are deliberate: two of them followed by a closing bracket form a
    // trigraph, which compilers that support trigraphs would replace by another character.
    if (QTreeWidgetItem* row = m_Zelor.List->SelectedRow())
        ChooseRowFile(row, {QStringLiteral("Účetnictví Zelor (%1)").arg(row->text(0)),
                            QStringLiteral("Účetnictví Zelor (*.u\?\?)|*.u\?\?|Všechny soubory (*.*)|*.*"), QString()});
}

// Suggests a file name made of the IČO, an underscore and the first column of the row. With
// 12345678 and 2004 this gives "12345678_2004.mdb". The IČO is read from the box on the first tab,
// so a number typed there counts before it is saved.
void frmMoznosti::mnuPohodaUprav_Click()
{
    if (QTreeWidgetItem* row = m_Pohoda.List->SelectedRow())
        ChooseRowFile(row, {QStringLiteral("Účetnictví POHODA (%1)").arg(row->text(0)),
                            QStringLiteral("Účetnictví Pohoda (*.mdb)|*.mdb|Všechny soubory (*.*)|*.*"),
                            m_txtObecneICO->Text() + QLatin1Char('_') + row->text(0) + QStringLiteral(".mdb")});
}

void frmMoznosti::cmdZelorSystem_Click()
{
    ChooseBoxFile(m_txtZelorSystem, {QStringLiteral("Systémová databáze Zelor"),
                                     QStringLiteral("Databáze MS Access (*.mdb)|*.mdb|Všechny soubory (*.*)|*.*"),
                                     QStringLiteral("zelordta.mdb")});
}

void frmMoznosti::cmdPohodaINI_Click()
{
    ChooseBoxFile(m_txtPohodaINI, {QStringLiteral("Konfigurační soubor programu POHODA"),
                                   QStringLiteral("Konfigurační soubory (*.ini)|*.ini|Všechny soubory (*.*)|*.*"),
                                   QStringLiteral("pohoda.ini")});
}

// Also called from ChooseDoubleCompany when the folder is missing; that caller looks at the box
// afterwards, since nothing is returned here.
void frmMoznosti::cmdDoublePath_Click()
{
    datafiles::Trap(kSource + QStringLiteral("cmdDoublePath_Click"), false,
                    [this] { return ChooseFolder(m_txtDoublePath, m_cmdDoublePath); }, true);
}

void frmMoznosti::mnuDoubleSelect_Click()
{
    datafiles::Trap(kSource + QStringLiteral("mnuDoubleSelect_Click"), false, [this] { return ChooseDoubleCompany(); }, true);
}

// Returns the reader of the opener when a source was given, even if that is null, so callers have
// to test the result. Otherwise a reader is made at the first call, on ConnectDouble.mdb in the
// program folder, and kept for later calls. The pointer is borrowed in both cases.
cDoubleDatabase* frmMoznosti::DoubleReader()
{
    if (m_DoubleReaderSource)
        return m_DoubleReaderSource();
    if (!m_OwnDoubleReader) {
        m_OwnDoubleReader = std::make_unique<cDoubleDatabase>();
        m_OwnDoubleReader->InitDatabase(kvrdata::AddSlash(home::programFolder()) + QStringLiteral("ConnectDouble.mdb"));
    }
    return m_OwnDoubleReader.get();
}

// Lets the user pick a company for the selected year from the tables in the DOUBLE folder. It
// needs a row, a folder, a CONFIG.DBF in it and at least one company for the year, and it gives up
// at the first one missing. The row changes only at the very end, after a choice.
bool frmMoznosti::ChooseDoubleCompany()
{
    QTreeWidgetItem* row = m_Double.List->SelectedRow();
    if (!row)
        return false;
    const QString title = QStringLiteral("Výběr firmy");
    if (m_txtDoublePath->Text().isEmpty()) {
        prompt::msgBox(QStringLiteral("Musí být nejdříve nastavena cesta k adresáři s aplikací DOUBLE9x"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, title);
        cmdDoublePath_Click();
        // The user may have cancelled the picker, so the box is tested again before the folder is
        // used.
        if (m_txtDoublePath->Text().isEmpty())
            return false;
    }
    if (!QFileInfo::exists(kvrdata::AddSlash(m_txtDoublePath->Text()) + QStringLiteral("CONFIG.DBF"))) {
        prompt::msgBox(QStringLiteral("Cesta k adresáři s aplikací DOUBLE9x není platná!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, title);
        return false;
    }
    cDoubleDatabase* reader = DoubleReader();
    if (!reader)
        return false;
    // Set before the tables are joined and read, so that the reader knows the coding when the
    // names are fetched. The choice in the combo box counts at once, even if it has not been
    // saved.
    reader->setCodePage(enmDoubleCodePage(m_cboDoubleCodePage->currentData().toInt()));
    if (!reader->JoinConfigTable(m_txtDoublePath->Text()))
        return false;
    DoubleRows companies;
    // The companies are those of the year that belongs to the row; the count returned is the upper
    // bound of the loop below.
    const int count = reader->FirmyRok(companies, short(cAccountingYearList::Year(row)));
    if (count == 0) {
        prompt::msgBox(QStringLiteral("Pro požadovaný rok není vytvořena žádná firma!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("DOUBLE"));
        return false;
    }
    QMenu menu(m_Double.List);
    menu.setObjectName(QStringLiteral("mnuDoubleFirmy"));
    menu.addAction(QStringLiteral("Vyberte firmu"))->setEnabled(false);
    menu.addSeparator();
    for (int i = 1; i <= count; ++i) {
        // The row index starts at 1. Column 2 is shown to the user, and column 1 travels with it
        // in the data of the menu entry.
        const QString name = companies.at(2, i).toString();
        // In a menu text a single & marks the shortcut key and is not shown. "A & B" therefore
        // becomes "A && B" on the menu, while the data below keeps the name unchanged.
        QAction* entry = menu.addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setData(QStringList{companies.at(1, i).toString(), name});
    }
    const QAction* chosen = menu.exec(m_Double.List->viewport()->mapToGlobal(QPoint(64, 16)));
    // Null means that the menu was closed without a choice. An entry without data is no company
    // either, such as the heading.
    if (!chosen || !chosen->data().isValid())
        return false;
    const QStringList company = chosen->data().toStringList();
    // The order matches the list stored in the entry: position 0 goes to the status column and
    // position 1 to the database column.
    cAccountingYearList::setStatus(row, company.value(0));
    cAccountingYearList::setDatabaze(row, company.value(1));
    return true;
}

// ---- folders ----

bool frmMoznosti::ChooseFolder(ucTextBox* box, QPushButton* besideButton)
{
    frmSelectPath picker(this);
    if (besideButton) {
        // The picker's right edge meets the button's left edge, a little above its top.
        const QPoint corner = besideButton->mapToGlobal(QPoint(0, 0));
        // With the button at x = 500 and a picker 300 wide, the window starts at 200. With the
        // button at 200 the result would be -100, which max raises to 0.
        picker.move(std::max(0, corner.x() - picker.width()), std::max(0, corner.y() - 4));
    }
    if (!box->Text().isEmpty())
        picker.setSelectPath(box->Text());
    picker.exec();
    if (picker.CloseStyle() != frmSelectPath::Confirmed)
        return false;
    box->setText(picker.SelectPath());
    return true;
}

void frmMoznosti::cmdDokumentyAdresar_Click(int index)
{
    // The index counts from 1 and the lists from 0. That is also why the loop can start at j =
    // index: for button 2 the box is [1], and the loop looks at [2] and [3]. Folders already
    // filled in are not overwritten.
    ucTextBox* chosen = m_txtDokumentyAdresar[index - 1];
    if (!ChooseFolder(chosen, m_cmdDokumentyAdresar[index - 1]))
        return;
    // Later folders that are still empty take the same folder.
    for (int j = index; j < m_txtDokumentyAdresar.size(); ++j)
        if (m_txtDokumentyAdresar[j]->Text().isEmpty())
            m_txtDokumentyAdresar[j]->setText(chosen->Text());
}

void frmMoznosti::cmdSlozenkyAdresar_Click()
{
    ChooseFolder(m_txtSlozenkyAdresar, m_cmdSlozenkyAdresar);
}

void frmMoznosti::cmdSIPOPath_Click()
{
    ChooseFolder(m_txtSIPOPath, nullptr);
}

// ---- bank accounts ----

void frmMoznosti::ConnectBankAccounts()
{
    // The collection outlives the window and keeps its handlers: they go quiet once it is gone.
    const std::weak_ptr<bool> alive = m_Alive;
    // Wraps an action so that it runs only while the dialog exists. The wrapper holds a weak
    // pointer and not a shared one, which would keep the flag alive for ever. The pointer to the
    // dialog is passed on only after the test, because it may be dangling once the flag is gone.
    const auto guarded = [alive, this](auto action) {
        return [alive, this, action](auto&&... args) {
            if (alive.lock())
                action(this, args...);
        };
    };
    // The list is filled only while it is empty, so a second load without a Cleared event in
    // between does not double the rows.
    m_oBankovniUcty->DataLoad.Connect(guarded([](frmMoznosti* self) {
        if (self->m_lvwUcty->topLevelItemCount() == 0)
            for (const auto& item : *self->m_oBankovniUcty)
                self->AddAccountRow(item);
    }));
    m_oBankovniUcty->NewRecord.Connect(guarded([](frmMoznosti* self, const auto& item, const auto&) { self->AddAccountRow(item); }));
    // The row is found by its key, not by position. A change to an account that is not in the list
    // is ignored.
    m_oBankovniUcty->ItemChanged.Connect(guarded([](frmMoznosti* self, const auto& item) {
        if (const int row = self->AccountRow(item->Key()); row >= 0)
            self->ShowAccount(row, static_cast<const cBankovniUctyItem&>(*item));
    }));
    // takeTopLevelItem removes the row from the tree and gives up its ownership, so it has to be
    // deleted here.
    m_oBankovniUcty->ItemDeleted.Connect(guarded([](frmMoznosti* self, const auto& item) {
        if (const int row = self->AccountRow(item->Key()); row >= 0)
            delete self->m_lvwUcty->takeTopLevelItem(row);
    }));
    m_oBankovniUcty->Cleared.Connect(guarded([](frmMoznosti* self) { self->m_lvwUcty->clear(); }));
}

// The constructor of the row appends it at the end, which is why its index is count - 1. The key
// is stored in the row, where AccountRow and SelectedAccountKey look for it.
void frmMoznosti::AddAccountRow(const std::shared_ptr<cEntityItem>& item)
{
    auto* row = new QTreeWidgetItem(m_lvwUcty);
    row->setData(0, Qt::UserRole, item->Key());
    ShowAccount(m_lvwUcty->topLevelItemCount() - 1, static_cast<const cBankovniUctyItem&>(*item));
}

// Returns the position of the account with this key, or -1 when no row has it; the callers test
// for a value of at least 0.
int frmMoznosti::AccountRow(const QString& key) const
{
    for (int row = 0; row < m_lvwUcty->topLevelItemCount(); ++row)
        if (m_lvwUcty->topLevelItem(row)->data(0, Qt::UserRole).toString() == key)
            return row;
    return -1;
}

void frmMoznosti::ShowAccount(int row, const cBankovniUctyItem& item)
{
    QTreeWidgetItem* line = m_lvwUcty->topLevelItem(row);
    // Must have the order and the number of the column headings set in PageBankovniUcty.
    const QString values[] = {item.Ucet(), item.SmerovyKod(), item.NazevUctu(), item.NazevBanky(), item.SidloBanky()};
    for (int column = 0; column < 5; ++column)
        line->setText(column, values[column]);
}

// The current row of a tree can exist without being selected, so both are tested. Otherwise an
// account that is not highlighted could be edited or deleted. An empty result means no selection.
QString frmMoznosti::SelectedAccountKey() const
{
    const QTreeWidgetItem* row = m_lvwUcty->currentItem();
    return row && row->isSelected() ? row->data(0, Qt::UserRole).toString() : QString();
}

// The new account belongs to the collection only after SaveData with an empty key; a cancelled
// dialog just lets the item go. The list is not touched here, since its row comes from the
// NewRecord handler.
void frmMoznosti::cmdUctyAdd_Click()
{
    if (!m_oBankovniUcty)
        return;
    datafiles::Trap(kSource + QStringLiteral("cmdUctyAdd_Click"), false, [this] {
        const auto item = m_oBankovniUcty->CreateItem();
        frmMoznostiUcetDlg dialog(this);
        dialog.setUcetItem(item.get());
        dialog.exec();
        // The dialog was lent a plain pointer, while item holds the object. The loan ends before
        // the item is saved.
        dialog.setUcetItem(nullptr);
        if (dialog.CloseStyle() == frmMoznostiUcetDlg::Confirmed)
            m_oBankovniUcty->SaveData(QString(), item);
        return true;
    }, true);
}

// Works on the collection's own item, found by the key of the selected row. An account that is no
// longer there ends the command. After confirmation the item is saved under its key, and the
// ItemChanged handler refreshes the row.
void frmMoznosti::cmdUctyEdit_Click()
{
    const QString key = SelectedAccountKey();
    if (key.isEmpty() || !m_oBankovniUcty)
        return;
    datafiles::Trap(kSource + QStringLiteral("cmdUctyEdit_Click"), false, [&] {
        const auto item = m_oBankovniUcty->Item(key);
        if (!item)
            return false;
        frmMoznostiUcetDlg dialog(this);
        dialog.setUcetItem(item.get());
        dialog.exec();
        dialog.setUcetItem(nullptr);
        if (dialog.CloseStyle() == frmMoznostiUcetDlg::Confirmed)
            m_oBankovniUcty->SaveData(item->Key());
        return true;
    }, true);
}

// Asks the collection first whether the account may go, so the user is not asked to confirm
// something that will be refused. The row disappears through the ItemDeleted handler.
void frmMoznosti::cmdUctyDelete_Click()
{
    const QString key = SelectedAccountKey();
    if (key.isEmpty() || !m_oBankovniUcty)
        return;
    datafiles::Trap(kSource + QStringLiteral("cmdUctyDelete_Click"), false, [&] {
        // Blokace gives the reason as a text to show; an empty text means that nothing stands in
        // the way.
        if (const QString blokace = m_oBankovniUcty->Blokace(key); !blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Bankovní účty"));
            return true;
        }
        if (prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Bankovní účty"), 2) == prompt::Answer::Yes)
            m_oBankovniUcty->DeleteRecord(key);
        return true;
    }, true);
}
