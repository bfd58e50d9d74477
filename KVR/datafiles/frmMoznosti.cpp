#include "KVR/datafiles/frmMoznosti.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/frmSelectPath.h"
#include "KVR/shell/modAPI.h"
#include "KVR/shell/modUtils.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "platform/core/prompt/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const kTag = "Tag";
const QString kSource = QStringLiteral("KVR.frmMoznosti.");
const QString kNotInstalled = QStringLiteral("xxx");

QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

int Flag(const QVariant& value, int absent)
{
    return std::abs(modUtils::Nz(value, absent).toInt());
}

QLabel* Note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

const QString& frmMoznosti::CiSoftKey(int version)
{
    static const QString keys[] = {QStringLiteral("Software\\iNet\\Složenky\\1.0\\Jet\\3.5\\Engines"),
                                   QStringLiteral("Software\\iNet\\Složenky\\2.0\\Jet\\3.5\\Engines")};
    return keys[version == 2 ? 1 : 0];
}

frmMoznosti::frmMoznosti(cPropertyFields* DataProperties, BankAccountsSource BankovniUcty, QWidget* parent)
    : QDialog(parent)
    , m_DataProperties(DataProperties)
    , m_BankAccountsSource(std::move(BankovniUcty))
    , m_tsMoznosti(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmMoznosti"));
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
    m_tsMoznosti->addTab(PageSlozenky(), QStringLiteral("Složenky ČiSoft"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(false);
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
    connect(m_tsMoznosti, &QTabWidget::currentChanged, this, &frmMoznosti::tsMoznosti_Click);
    // Wide enough for every tab and the longest option without scrolling.
    resize(760, 460);

    FillTree();
    DetectCiSoft();
    LoadData();
}

ucTextBox* frmMoznosti::BoundBox(const QString& tag, const char* name, int maxLength, bool numeric)
{
    auto* box = new ucTextBox(this);
    box->setObjectName(QLatin1String(name));
    box->setProperty(kTag, tag);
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

QWidget* frmMoznosti::PageObecne()
{
    auto* page = new QWidget(this);
    auto* general = new QGroupBox(QStringLiteral("Obecné údaje"), page);
    auto* form = new QFormLayout(general);
    form->addRow(QStringLiteral("Název:"), BoundBox(QStringLiteral("NazevKVR"), "txtObecne0"));
    form->addRow(QStringLiteral("IČO:"), BoundBox(QStringLiteral("ICO"), "txtObecne1", 8));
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
    connect(m_tvwMoznosti, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) { tvwMoznosti_NodeCheck(node); });
    connect(m_tvwMoznosti, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) {
        if (node->data(0, Qt::UserRole).toString() == QLatin1String("Program"))
            node->setExpanded(true);   // the program's node stays open
    });
    return page;
}

QWidget* frmMoznosti::PageBankovniUcty()
{
    auto* page = new QWidget(this);
    m_lvwUcty = new QTreeWidget(page);
    m_lvwUcty->setObjectName(QStringLiteral("lvwUcty"));
    m_lvwUcty->setRootIsDecorated(false);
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
        if (!m_bItemClickedUcty)
            return;
        m_bItemClickedUcty = false;
        cmdUctyEdit_Click();
    });
    return page;
}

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
    form->addRow(QStringLiteral("Text dokladu SIPO:"), BoundBox(QStringLiteral("SIPOText"), "txtSIPO3", 18));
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
    auto* text = new QPlainTextEdit(frame);
    text->setObjectName(QStringLiteral("txtUpominkaText"));
    text->setProperty(kTag, QStringLiteral("UpominkaText"));
    form->addRow(QStringLiteral("Text upomínky:"), text);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    return page;
}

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
        const QByteArray boxName = "txtDokumentyAdresar" + QByteArray::number(i + 1);
        auto* box = BoundBox(QLatin1String(folders[i].tag), boxName.constData(), 240);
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
    m_optCiSoftKodovani[0] = new QRadioButton(QStringLiteral("Win 1250"), coding);
    m_optCiSoftKodovani[1] = new QRadioButton(QStringLiteral("Latin 2"), coding);
    m_optCiSoftKodovani[0]->setObjectName(QStringLiteral("optCiSoftKodovani1"));
    m_optCiSoftKodovani[1]->setObjectName(QStringLiteral("optCiSoftKodovani2"));
    codingLayout->addWidget(m_optCiSoftKodovani[0]);
    codingLayout->addWidget(m_optCiSoftKodovani[1]);
    codingLayout->addStretch(1);
    m_SlozenkyControls << m_txtSlozenkyAdresar << m_cmdSlozenkyAdresar << coding;
    connect(m_chkSlozenkyCiSoft, &QCheckBox::clicked, this, &frmMoznosti::chkSlozenkyCiSoft_Click);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_chkSlozenkyCiSoft);
    layout->addLayout(form);
    layout->addWidget(coding);
    layout->addStretch(1);
    return page;
}

QTreeWidgetItem* frmMoznosti::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwMoznosti);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, key);
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

QTreeWidgetItem* frmMoznosti::Node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(m_tvwMoznosti); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

void frmMoznosti::FillTree()
{
    const QSignalBlocker quiet(m_tvwMoznosti);
    auto* program = AddNode(nullptr, QStringLiteral("Program"), QStringLiteral("Nastavení programu"));
    AddNode(program, QStringLiteral("PasShowNajemce"), QStringLiteral("Zobrazit nájemce v kmeni pasportu"));
    AddNode(program, QStringLiteral("ShowWelcomeStartup"), QStringLiteral("Zobrazit úvodní dialog"));
    AddNode(program, QStringLiteral("PredpisFilterStartSelect"),
            QStringLiteral("Zobrazit úvodní výběr období pro archiv předepsaného nájemného"));
    AddNode(program, QStringLiteral("RevizeStartup"),
            QStringLiteral("Kontrolovat lhůty revizí tech. zařízení při spuštění programu"));
    auto* station = AddNode(nullptr, QStringLiteral("STANICE"), QStringLiteral("Nastavení místního počítače"));
    AddNode(station, QStringLiteral("PredpisyPotvrzeno"),
            QStringLiteral("Povolit funkci \"Peníze na cestě\" v archivu předpisů"));
    program->setExpanded(true);
    station->setExpanded(true);
}

void frmMoznosti::tvwMoznosti_NodeCheck(QTreeWidgetItem* node)
{
    if (node->data(0, Qt::UserRole).toString() == QLatin1String("Program") && node->checkState(0) != Qt::Unchecked) {
        const QSignalBlocker quiet(m_tvwMoznosti);
        node->setCheckState(0, Qt::Unchecked);   // a heading, not a setting
    }
}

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
    for (auto* box : findChildren<ucTextBox*>())
        if (const QString tag = box->property(kTag).toString(); !tag.isEmpty())
            box->setText(m_DataProperties->Value(tag).toString());
    for (auto* text : findChildren<QPlainTextEdit*>())
        if (const QString tag = text->property(kTag).toString(); !tag.isEmpty())
            text->setPlainText(m_DataProperties->Value(tag).toString());
}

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
    const char* key;
    int absent;
    int whenChecked;
};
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

void frmMoznosti::LoadTree()
{
    const QSignalBlocker quiet(m_tvwMoznosti);
    Node(QStringLiteral("PasShowNajemce"))->setCheckState(0, Check(modUtils::Nz(m_DataProperties->Value(QStringLiteral("PasShowNajemce")), 0).toInt() != 0));
    for (const ConfigNode& config : kConfigNodes) {
        const int value = modAPI::GetRegSetting(modAPI::ConfigKey, QLatin1String(config.key), config.absent).toInt();
        Node(NodeKey(config))->setCheckState(0, Check(value == config.whenChecked));
    }
}

void frmMoznosti::SaveTree()
{
    m_DataProperties->setValue(QStringLiteral("PasShowNajemce"),
                               Node(QStringLiteral("PasShowNajemce"))->checkState(0) == Qt::Checked ? -1 : 0);
    for (const ConfigNode& config : kConfigNodes) {
        const bool checked = Node(NodeKey(config))->checkState(0) == Qt::Checked;
        const int value = checked ? config.whenChecked : 1 - config.whenChecked;
        modAPI::SaveRegValue(modAPI::ConfigKey, QLatin1String(config.key), value, modAPI::REG_DWORD);
    }
}

void frmMoznosti::LoadData()
{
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
    step([this] {
        m_chkSlozenkyCiSoft->setChecked(Flag(m_DataProperties->Value(QStringLiteral("CiSoftJoin")), 0) != 0);
        const int coding = Flag(m_DataProperties->Value(QStringLiteral("CiSoftKodovani")), 1);
        m_optCiSoftKodovani[coding == 2 ? 1 : 0]->setChecked(true);
        chkSlozenkyCiSoft_Click();
    });
}

bool frmMoznosti::SaveData()
{
    return datafiles::Trap(kSource + QStringLiteral("SaveData"), false, [this] {
        SaveBound();
        const auto state = [](const QCheckBox* box) { return box->isChecked() ? 1 : 0; };
        m_DataProperties->setValue(QStringLiteral("Druzstvo"), state(m_chkDruzstvo));
        m_DataProperties->setValue(QStringLiteral("DokumentyAdresare"), state(m_chkDokumenty));
        m_DataProperties->setValue(QStringLiteral("CiSoftJoin"), state(m_chkSlozenkyCiSoft));
        m_DataProperties->setValue(QStringLiteral("CiSoftKodovani"), m_optCiSoftKodovani[0]->isChecked() ? 1 : 2);
        SaveTree();
        if (!m_DataProperties->UpdateInTable())
            datafiles::Raise(3000, QStringLiteral("Nastavení se nepodařilo uložit do datového souboru."));
        return true;
    }, true);
}

void frmMoznosti::cmdOK_Click()
{
    if (SaveData())
        accept();
}

// ---- enabling rules and pages ----

void frmMoznosti::chkDokumenty_Click()
{
    for (QWidget* control : std::as_const(m_DokumentyControls))
        control->setEnabled(m_chkDokumenty->isChecked());
}

void frmMoznosti::chkSlozenkyCiSoft_Click()
{
    const bool enabled = m_chkSlozenkyCiSoft->isChecked() && m_chkSlozenkyCiSoft->isEnabled();
    for (QWidget* control : std::as_const(m_SlozenkyControls))
        control->setEnabled(enabled);
}

void frmMoznosti::tsMoznosti_Click(int index)
{
    if (index == m_PageShown)
        return;
    m_PageShown = index;
    if (m_tsMoznosti->widget(index) != m_lvwUcty->parentWidget() || m_oBankovniUcty)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_oBankovniUcty = m_BankAccountsSource ? m_BankAccountsSource() : nullptr;
    if (m_oBankovniUcty) {
        ConnectBankAccounts();
        m_oBankovniUcty->LoadData();
    }
    QApplication::restoreOverrideCursor();
}

// ---- folders ----

bool frmMoznosti::ChooseFolder(ucTextBox* box, QPushButton* besideButton)
{
    frmSelectPath picker(this);
    if (besideButton) {
        // The picker's right edge meets the button's left edge, a little above its top.
        const QPoint corner = besideButton->mapToGlobal(QPoint(0, 0));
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
    const auto guarded = [alive, this](auto action) {
        return [alive, this, action](auto&&... args) {
            if (alive.lock())
                action(this, args...);
        };
    };
    m_oBankovniUcty->DataLoad.Connect(guarded([](frmMoznosti* self) {
        if (self->m_lvwUcty->topLevelItemCount() == 0)
            for (const auto& item : *self->m_oBankovniUcty)
                self->AddAccountRow(item);
    }));
    m_oBankovniUcty->NewRecord.Connect(guarded([](frmMoznosti* self, const auto& item, const auto&) { self->AddAccountRow(item); }));
    m_oBankovniUcty->ItemChanged.Connect(guarded([](frmMoznosti* self, const auto& item) {
        if (const int row = self->AccountRow(item->Key()); row >= 0)
            self->ShowAccount(row, static_cast<const cBankovniUctyItem&>(*item));
    }));
    m_oBankovniUcty->ItemDeleted.Connect(guarded([](frmMoznosti* self, const auto& item) {
        if (const int row = self->AccountRow(item->Key()); row >= 0)
            delete self->m_lvwUcty->takeTopLevelItem(row);
    }));
    m_oBankovniUcty->Cleared.Connect(guarded([](frmMoznosti* self) { self->m_lvwUcty->clear(); }));
}

void frmMoznosti::AddAccountRow(const std::shared_ptr<cEntityItem>& item)
{
    auto* row = new QTreeWidgetItem(m_lvwUcty);
    row->setData(0, Qt::UserRole, item->Key());
    ShowAccount(m_lvwUcty->topLevelItemCount() - 1, static_cast<const cBankovniUctyItem&>(*item));
}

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
    const QString values[] = {item.Ucet(), item.SmerovyKod(), item.NazevUctu(), item.NazevBanky(), item.SidloBanky()};
    for (int column = 0; column < 5; ++column)
        line->setText(column, values[column]);
}

QString frmMoznosti::SelectedAccountKey() const
{
    const QTreeWidgetItem* row = m_lvwUcty->currentItem();
    return row && row->isSelected() ? row->data(0, Qt::UserRole).toString() : QString();
}

void frmMoznosti::cmdUctyAdd_Click()
{
    if (!m_oBankovniUcty)
        return;
    datafiles::Trap(kSource + QStringLiteral("cmdUctyAdd_Click"), false, [this] {
        const auto item = m_oBankovniUcty->CreateItem();
        frmMoznostiUcetDlg dialog(this);
        dialog.setUcetItem(item.get());
        dialog.exec();
        dialog.setUcetItem(nullptr);
        if (dialog.CloseStyle() == frmMoznostiUcetDlg::Confirmed)
            m_oBankovniUcty->SaveData(QString(), item);
        return true;
    }, true);
}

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

void frmMoznosti::cmdUctyDelete_Click()
{
    const QString key = SelectedAccountKey();
    if (key.isEmpty() || !m_oBankovniUcty)
        return;
    datafiles::Trap(kSource + QStringLiteral("cmdUctyDelete_Click"), false, [&] {
        if (prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Bankovní účty"), 2) == prompt::Answer::Yes)
            m_oBankovniUcty->DeleteRecord(key);
        return true;
    }, true);
}
