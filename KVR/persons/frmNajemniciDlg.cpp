/*
 * Shows one person in a card of four tabs, checks what is typed and writes it back to the
 * register. The opener calls AddNew or Edit first and setDataSource after it, because
 * setDataSource takes its own clone of the recordset and, by the mode set, either proposes a
 * member number or fills the boxes. The table m_Bound pairs boxes with columns for both
 * directions: Fill reads through it with Shown, Store writes through it with Stored. Saving runs
 * the checks, stores through the clone, has the open lists re-read and closes the card. The
 * payments and the units of a stored person are read when their tab is first opened.
 */
#include "KVR/persons/frmNajemniciDlg.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/persons/cClenskeCislo.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cNajemnik.h"
#include "KVRZaklad/persons/cNajemnikPrehledy.h"
#include "KVRZaklad/persons/cRodneCislo.h"
#include "KVRZaklad/persons/cRodneCisloShoda.h"
#include "KVRZaklad/persons/cSipoOsob.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Osoba");
// The birth number or postcode as the card read it.
const char* const kNactenyKod = "kvrNactenyKod";
// Marks an overview as read. While the marker of a tab is empty, TabChanged reads that tab's data
// when it is opened.
const QString kLoaded = QStringLiteral("OK");

void Warning(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

// The text a bound control shows and takes.
QString TextOf(const QWidget* control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (const auto* box = qobject_cast<const ucTextBox*>(control))
        return box->Text();
    if (const auto* date = qobject_cast<const ucDateBox*>(control))
        return date->Text();
    // A control of another kind gives an empty text, which Stored turns into Null. A new kind of
    // bound box therefore needs a branch here and in SetTextOf.
    return {};
}

void SetTextOf(QWidget* control, const QString& text)
{
    // QLineEdit::setText clears the modified flag, so filling the card does not count as typing
    // for the check that runs when a code box is left.
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* box = qobject_cast<ucTextBox*>(control))
        box->setText(text);
    else if (auto* date = qobject_cast<ucDateBox*>(control))
        date->setText(text);
}

QString Text(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

// A column's value as a box shows it: dates in the short date format.
QString Shown(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return {};
    // The 5th of March 2024 is shown as "5.3.2024", without leading zeros; a time of day in the
    // value is dropped.
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return vb::CDate(value).date().toString(QStringLiteral("d.M.yyyy"));
    return vb::CStr(value);
}

// A box's text as its column takes it: empty as Null, dates and amounts read from the text.
// Raises, as the engine would, for a text that is no value of the column's type.
QVariant Stored(const QString& text, jet::DataType type)
{
    // An emptied box empties its column, whatever the column's type: no zero and no empty string
    // is written.
    if (text.isEmpty())
        return QVariant();
    switch (type) {
    case jet::DataType::Date: return vb::CDate(text).date();
    case jet::DataType::Currency: {
        // An amount as shown, with its thousands apart.
        const auto amount = vb::Currency::fromText(text);
        // The amount is first read in the form FormatPodil writes, such as "12 500,00". A text
        // that form does not cover is left to CCur, which has the last word.
        return QVariant::fromValue(amount ? *amount : vb::CCur(text));
    }
    case jet::DataType::Long:
    case jet::DataType::Integer: return vb::CLng(text);
    // Text columns take the box's text as typed, outer spaces included.
    default: return text;
    }
}

// Widths come in twips, 1440 to the inch, so 1080 is three quarters of an inch. The zero-based
// column numbers in right and centre align the headers alone; the cells are aligned as the rows
// are added, so both places must name the same columns.
QTreeWidget* ReportList(QWidget* parent, const char* name, const QList<std::pair<const char*, int>>& columns,
                        const QList<int>& right = {}, const QList<int>& centre = {})
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    QStringList captions;
    for (const auto& column : columns)
        captions << QString::fromUtf8(column.first);
    list->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        list->setColumnWidth(i, twips::toPixels(columns.at(i).second));
        if (right.contains(i))
            list->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        if (centre.contains(i))
            list->headerItem()->setTextAlignment(i, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return list;
}

void AddLine(QTreeWidget* list, const QStringList& texts, const QList<int>& right = {}, const QList<int>& centre = {})
{
    // Made with the list as its parent, the item is appended to it and owned by it. The texts fall
    // into the columns in their order.
    auto* item = new QTreeWidgetItem(list, texts);
    for (int column : right)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    for (int column : centre)
        item->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
}

QLineEdit* Total(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(twips::toPixels(1500));
    return box;
}

} // namespace

frmNajemniciDlg::frmNajemniciDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(QStringLiteral("frmNajemniciDlg"));
    setWindowTitle(QStringLiteral("Osoba - nový záznam"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The layout comes first: Form_Load sets the current tab and fixes the card's size from the
    // finished layout's size hint.
    BuildLayout();
    Form_Load();
}

frmNajemniciDlg::~frmNajemniciDlg()
{
    // An ordinary close has already closed and dropped the clone in closeEvent. This covers a card
    // destroyed without having been closed.
    if (m_Card)
        m_Card->CloseMe();
}

// ---- layout

QWidget* frmNajemniciDlg::BuildObecne()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The length limits must not fall below what the columns hold: QLineEdit cuts a longer text,
    // and Store would then write the cut text back.
    const auto line = [&](const char* name, int length) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(length);
        cFieldKeys::Install(box, cFieldKeys::Mode::Text);
        return box;
    };
    auto* osoba = new QGroupBox(QStringLiteral("Osoba"), page);
    auto* osobaRows = new QHBoxLayout(osoba);
    m_Typ[0] = new QRadioButton(QStringLiteral("&fyzická osoba"), osoba);
    m_Typ[1] = new QRadioButton(QStringLiteral("&právnická osoba"), osoba);
    for (int i = 0; i < 2; ++i) {
        m_Typ[i]->setObjectName(QStringLiteral("optNajemce%1").arg(i));
        osobaRows->addWidget(m_Typ[i]);
        cFieldKeys::Install(m_Typ[i], cFieldKeys::Mode::Text);
        // The signal is clicked, not toggled, because setChecked does not emit it. The setChecked
        // below runs before the name boxes exist, and OptNajemce_Click uses them. Code that sets
        // the kind, as Fill does, therefore needs OptNajemce_Click called after it; setDataSource
        // does that.
        connect(m_Typ[i], &QRadioButton::clicked, this, [this] { OptNajemce_Click(); });
    }
    m_Typ[0]->setChecked(true);

    auto* ident = new QGroupBox(QStringLiteral("Identifikační údaje"), page);
    auto* identRows = new QFormLayout(ident);
    // Returns the caption so that it can be greyed together with its box. The caption takes the
    // box's parent, so a box has to be moved into its group before it is passed here.
    const auto labelled = [&](QFormLayout* rows, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, box->parentWidget());
        label->setBuddy(box);
        rows->addRow(label, box);
        return label;
    };
    m_Prijmeni = line("txtPrijmeni", 20);
    m_Jmeno = line("txtJmeno", 15);
    m_Titul = line("txtTitul", 15);
    m_ObchJmeno = line("txtObchJmeno", 35);
    for (QLineEdit* box : {m_Prijmeni, m_Jmeno, m_Titul, m_ObchJmeno})
        box->setParent(ident);
    m_FyzickaLabels << labelled(identRows, QStringLiteral("Příjmení:"), m_Prijmeni)
                    << labelled(identRows, QStringLiteral("Jméno:"), m_Jmeno)
                    << labelled(identRows, QStringLiteral("Titul:"), m_Titul);
    m_PravnickaLabels << labelled(identRows, QStringLiteral("Obch. jméno:"), m_ObchJmeno);

    auto* adresa = new QGroupBox(QStringLiteral("Adresa"), page);
    auto* adresaRows = new QFormLayout(adresa);
    // The index has one meaning throughout the card: 0 Ulice, 1 CisloPopisne, 2 CisloOrientacni, 3
    // Obec, 4 PSC. setNajemnikAdresa, m_Bound, the code checks and cmdOK_Click all count on it, so
    // the order cannot be changed here alone.
    const char* names[] = {"txtAdresa0", "txtAdresa1", "txtAdresa2", "txtAdresa3", "txtAdresa4"};
    const int lengths[] = {40, 6, 6, 45, 6};
    for (int i = 0; i < 5; ++i) {
        m_AdresaBox[i] = line(names[i], lengths[i]);
        m_AdresaBox[i]->setParent(adresa);
    }
    labelled(adresaRows, QStringLiteral("Ulice:"), m_AdresaBox[0]);
    auto* cisla = new QHBoxLayout;
    cisla->addWidget(m_AdresaBox[1]);
    auto* co = new QLabel(QStringLiteral("č.o.:"), adresa);
    co->setBuddy(m_AdresaBox[2]);
    cisla->addWidget(co);
    cisla->addWidget(m_AdresaBox[2]);
    auto* cp = new QLabel(QStringLiteral("č.p.:"), adresa);
    cp->setBuddy(m_AdresaBox[1]);
    adresaRows->addRow(cp, cisla);
    labelled(adresaRows, QStringLiteral("Město:"), m_AdresaBox[3]);
    labelled(adresaRows, QStringLiteral("PSČ:"), m_AdresaBox[4]);
    for (int i : {1, 2, 4})
        m_AdresaBox[i]->setMaximumWidth(twips::toPixels(900));

    auto* kody = new QGroupBox(QStringLiteral("Kódy"), page);
    auto* kodyRows = new QFormLayout(kody);
    m_RCICO = line("txtRCICO", 11);
    m_SIPO = line("txtSIPO", 10);
    m_DIC = line("txtDIC", 15);
    for (QLineEdit* box : {m_RCICO, m_SIPO, m_DIC})
        box->setParent(kody);
    m_RCICO->setToolTip(QStringLiteral("Rodné číslo fyzické osoby, IČO právnické osoby. Osobě bez rodného čísla zadejte 00000000."));
    labelled(kodyRows, QStringLiteral("RČ/IČO:"), m_RCICO);
    labelled(kodyRows, QStringLiteral("SIPO:"), m_SIPO);
    // This caption sits in another group than the company name, but is switched with it, since DIC
    // is open to legal persons alone.
    m_PravnickaLabels << labelled(kodyRows, QStringLiteral("DIČ:"), m_DIC);

    grid->addWidget(osoba, 0, 0);
    grid->addWidget(ident, 1, 0);
    grid->addWidget(adresa, 0, 1, 2, 1);
    grid->addWidget(kody, 2, 1);
    grid->setRowStretch(3, 1);
    // textChanged also comes from setText, so the caption follows both typing and Fill. The three
    // boxes left out in the condition do not appear in the caption.
    for (QLineEdit* box : {m_Prijmeni, m_Jmeno, m_Titul, m_ObchJmeno, m_RCICO, m_SIPO, m_DIC})
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (box != m_Titul && box != m_SIPO && box != m_DIC)
                UpdateCaption();
        });
    // A code that fails its check is said as the box is left, and again when the card is saved.
    for (QLineEdit* box : KontrolovaneKody())
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            // Modified means typed by the user since the last setText or the last check, so
            // passing through a stored code with the Tab key raises no message.
            if (box->isModified())
                if (const QString chyba = ChybaKodu(box); !chyba.isEmpty()) {
                    Warning(chyba, kTitle);
                    // The clerk mends the code where it was refused, not in the next box.
                    box->setFocus(Qt::OtherFocusReason);
                    box->selectAll();
                }
            // Cleared after a refusal too: leaving the box again without a further edit brings no
            // second message. The save still stops on the code, through MissingField.
            box->setModified(false);
        });
    // A box listed here is filled and saved without further code. Its column must exist in the
    // register, or Store stops the save with error 3265. The kind of person and the kind of
    // membership are no text boxes and are read and written separately.
    m_Bound << Bound{m_Prijmeni, QStringLiteral("Prijmeni")} << Bound{m_Jmeno, QStringLiteral("Jmeno")}
            << Bound{m_Titul, QStringLiteral("Titul")} << Bound{m_ObchJmeno, QStringLiteral("ObchJmeno")}
            << Bound{m_AdresaBox[0], QStringLiteral("Ulice")} << Bound{m_AdresaBox[1], QStringLiteral("CisloPopisne")}
            << Bound{m_AdresaBox[2], QStringLiteral("CisloOrientacni")} << Bound{m_AdresaBox[3], QStringLiteral("Obec")}
            << Bound{m_AdresaBox[4], QStringLiteral("PSC")} << Bound{m_RCICO, QStringLiteral("RCICO")}
            << Bound{m_SIPO, QStringLiteral("SIPO")} << Bound{m_DIC, QStringLiteral("DIC")};
    return page;
}

QWidget* frmNajemniciDlg::BuildDalsi()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const auto box = [&](QWidget* parent, const char* name, int length, bool numeric = false) {
        auto* field = new ucTextBox(parent);
        field->setObjectName(QString::fromLatin1(name));
        // Length 0 means no limit, as for the member's share, whose text grows when FormatPodil
        // adds spaces and decimals.
        if (length > 0)
            field->setMaxLength(length);
        field->setNumericOnly(numeric);
        return field;
    };
    auto* clen = new QWidget(page);
    auto* clenRows = new QFormLayout(clen);
    clenRows->setContentsMargins(0, 0, 0, 0);
    m_ClenskeCislo = box(clen, "txtClenskeCislo", 10, true);
    m_ClenskeCislo->setAlignment(2);
    m_DruhClenstvi = new QComboBox(clen);
    m_DruhClenstvi->setObjectName(QStringLiteral("cboDruhClenstvi"));
    // The position in this list is the stored value: 0 neurčeno, 1 bydlící, 2 nebydlící. Fill and
    // Store use the index as it is, so reordering the items would change the meaning of rows
    // already stored.
    m_DruhClenstvi->addItems({QStringLiteral("neurčeno"), QStringLiteral("bydlící"), QStringLiteral("nebydlící")});
    // Without a choice the index is -1. Store writes that number as it stands, and Fill shows it
    // as no choice again.
    m_DruhClenstvi->setCurrentIndex(-1);
    cFieldKeys::Install(m_DruhClenstvi, cFieldKeys::Mode::Combo);
    m_ClenskyPodil = box(clen, "txtClenskyPodil", 0, true);
    m_ClenskyPodil->setAlignment(1);
    m_VarSymbol = box(clen, "txtVarSymbol", 20);
    clenRows->addRow(QStringLiteral("Členské číslo:"), m_ClenskeCislo);
    clenRows->addRow(QStringLiteral("Druh členství:"), m_DruhClenstvi);
    clenRows->addRow(QStringLiteral("Členský podíl:"), m_ClenskyPodil);
    clenRows->addRow(QStringLiteral("Var. symbol:"), m_VarSymbol);
    auto* clenstvi = new QGroupBox(QStringLiteral("Členství"), page);
    auto* clenstviRows = new QHBoxLayout(clenstvi);
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the start of the membership and 1 its end; CheckClenstvi compares them in
        // that order.
        m_Datum[i] = new ucDateBox(clenstvi);
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setMaxLength(10);
        clenstviRows->addWidget(new QLabel(i == 0 ? QStringLiteral("od:") : QStringLiteral("do:"), clenstvi));
        clenstviRows->addWidget(m_Datum[i]);
    }

    auto* banka = new QGroupBox(QStringLiteral("&Bankovní účet"), page);
    auto* bankaRows = new QFormLayout(banka);
    m_Ucet = box(banka, "txtUcet", 20);
    m_SmerovyKod = box(banka, "txtSmerovyKod", 4, true);
    m_NazevBanky = box(banka, "txtNazevBanky", 50);
    m_SidloBanky = box(banka, "txtSidloBanky", 50);
    // The box holds the specific symbol: its caption and its column SpecifickySymbol go together,
    // whatever the name of the control.
    m_NazevUctu = box(banka, "txtNazevUctu", 20);
    bankaRows->addRow(QStringLiteral("Účet:"), m_Ucet);
    bankaRows->addRow(QStringLiteral("Směrový kód:"), m_SmerovyKod);
    bankaRows->addRow(QStringLiteral("Název banky:"), m_NazevBanky);
    bankaRows->addRow(QStringLiteral("Sídlo banky:"), m_SidloBanky);
    bankaRows->addRow(QStringLiteral("Specifický symbol:"), m_NazevUctu);
    connect(m_Ucet, &ucTextBox::AfterUpdate, this, [this] { CheckUcet(); });
    connect(m_ClenskyPodil, &ucTextBox::AfterUpdate, this, [this] { FormatPodil(); });

    m_Double = new QGroupBox(QStringLiteral("Číselník organizací - DOUBLE 9.x"), page);
    m_Double->setObjectName(QStringLiteral("fraDouble"));
    auto* doubleRow = new QHBoxLayout(m_Double);
    m_DoubleKlic = box(m_Double, "txtDouble_Klic", 10);
    doubleRow->addWidget(new QLabel(QStringLiteral("IČO:"), m_Double));
    doubleRow->addWidget(m_DoubleKlic);
    doubleRow->addWidget(new QLabel(QStringLiteral("<-- identifikační klíč"), m_Double));
    doubleRow->addStretch(1);
    // Hidden until setDoubleData(true). The box inside stays in m_Bound all the same, so a stored
    // key is read and written back unchanged while the group is not shown.
    m_Double->setVisible(false);

    grid->addWidget(clen, 0, 0);
    grid->addWidget(clenstvi, 1, 0);
    grid->addWidget(banka, 0, 1, 2, 1);
    grid->addWidget(m_Double, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    m_Bound << Bound{m_ClenskeCislo, QStringLiteral("ClenskeCislo")} << Bound{m_ClenskyPodil, QStringLiteral("ClenskyPodil")}
            << Bound{m_VarSymbol, QStringLiteral("VariabilniSymbol")} << Bound{m_Datum[0], QStringLiteral("DatumClenstviOd")}
            << Bound{m_Datum[1], QStringLiteral("DatumClenstviDo")} << Bound{m_Ucet, QStringLiteral("Ucet")}
            << Bound{m_SmerovyKod, QStringLiteral("SmerovyKod")} << Bound{m_NazevBanky, QStringLiteral("NazevBanky")}
            << Bound{m_SidloBanky, QStringLiteral("SidloBanky")} << Bound{m_NazevUctu, QStringLiteral("SpecifickySymbol")}
            << Bound{m_DoubleKlic, QStringLiteral("Double_Klic")};
    return page;
}

QWidget* frmNajemniciDlg::BuildPlatby()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The order of the columns has to match the texts in the rows from cNajemnikPrehledy, as
    // AddLine places them by position. Column 1, the amount, is set to the right here and again
    // for each row.
    m_Predpisy = ReportList(page, "lvwPredpisy", {{"Období", 1080}, {"Částka", 1200}, {"VS", 1200}}, {1});
    m_Platby = ReportList(page, "lvwPlatby", {{"Období", 1080}, {"Částka", 1200}, {"Datum", 1200}, {"Doklad", 1200}}, {1});
    m_PredpisCelkem = Total(page, "txtPredpisCelkem");
    m_PlatbyCelkem = Total(page, "txtPlatbyCelkem");
    m_Rozdil = Total(page, "txtRozdil");
    grid->addWidget(new QLabel(QStringLiteral("Předepsané platby:"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Přijaté platby:"), page), 0, 1);
    grid->addWidget(m_Predpisy, 1, 0);
    grid->addWidget(m_Platby, 1, 1);
    // Returns the row so that the caller can extend it: the row of received payments gets the
    // difference added behind its total.
    const auto sum = [&](const QString& caption, QLineEdit* box) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(new QLabel(caption, page));
        row->addWidget(box);
        return row;
    };
    grid->addLayout(sum(QStringLiteral("Celkem:"), m_PredpisCelkem), 2, 0);
    auto* right = sum(QStringLiteral("Celkem:"), m_PlatbyCelkem);
    right->addSpacing(twips::toPixels(240));
    right->addWidget(new QLabel(QStringLiteral("Rozdíl:"), page));
    right->addWidget(m_Rozdil);
    grid->addLayout(right, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    return page;
}

QWidget* frmNajemniciDlg::BuildObjekty()
{
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    m_Objekty = ReportList(page, "lvwObjekty",
                           {{"Dům", 1440}, {"Podlaží", 1440}, {"Objekt", 1440}, {"Užíván od", 960}, {"Užíván do", 960}}, {},
                           {3, 4});
    // An item view receives its mouse events at the viewport, so a filter on the list itself would
    // miss the presses on its rows.
    m_Objekty->viewport()->installEventFilter(this);
    rows->addWidget(new QLabel(QStringLiteral("Objekty v užívání:"), page));
    rows->addWidget(m_Objekty);
    return page;
}

void frmNajemniciDlg::BuildLayout()
{
    auto* rows = new QVBoxLayout(this);
    const int margin = twips::toPixels(120);
    rows->setContentsMargins(margin, margin, margin, margin);
    m_Tabs = new QTabWidget(this);
    m_Tabs->setObjectName(QStringLiteral("tsNajemnik"));
    // The order of the tabs is fixed elsewhere by number: TabChanged, SelectTab and SetPrintButton
    // count them from 1, and the checks go back to index 0 for the codes. A tab put in between
    // would shift all of these.
    m_Tabs->addTab(BuildObecne(), QStringLiteral("Obecné"));
    m_Tabs->addTab(BuildDalsi(), QStringLiteral("&Další údaje"));
    m_Tabs->addTab(BuildPlatby(), QStringLiteral("Předpisy a platby"));
    m_Tabs->addTab(BuildObjekty(), QStringLiteral("Objekty v užívání"));
    m_Tabs->setMinimumSize(twips::toPixels(9495), twips::toPixels(3975));
    cFieldKeys::Install(m_Tabs->tabBar(), cFieldKeys::Mode::Text);
    // Connected after the tabs are in: the first addTab already emits currentChanged, and
    // TabChanged works with m_Print, which is made further down.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });
    rows->addWidget(m_Tabs, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(twips::toPixels(1215), twips::toPixels(375));
        b->setAutoDefault(false);
        return b;
    };
    m_Print = button(QStringLiteral("&Tisk"), "cmdPrint");
    m_OK = button(QStringLiteral("OK"), "cmdOK");
    m_Storno = button(QStringLiteral("Storno"), "cmdStorno");
    m_Print->setVisible(false);
    buttons->addWidget(m_Print);
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    rows->addLayout(buttons);
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Storno closes the card by the same way as Esc, so closeEvent decides whether the closing
    // goes on.
    connect(m_Storno, &QPushButton::clicked, this, [this] { close(); });
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

void frmNajemniciDlg::OpenForReading()
{
    // Storno is named as the button to keep, so a card opened for reading can still be closed.
    cReadOnlyCard::KeepButtons(this, {m_Storno});
}

void frmNajemniciDlg::Form_Load()
{
    m_PopupFlag = false;
    // Counted from 1, while the tab widget counts from 0. Set before setCurrentIndex, so that
    // TabChanged finds the first tab already current and does nothing.
    m_CurrentTab = 1;
    m_Tabs->setCurrentIndex(0);
    setFixedSize(sizeHint());
}

QWidget* frmNajemniciDlg::Frame() const
{
    // In the workspace the subwindow carries the place on screen, and moving the card would shift
    // it inside its frame. Outside a subwindow the card is its own frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<frmNajemniciDlg*>(this);
}

// ---- the opener's members

void frmNajemniciDlg::setDoubleData(bool value)
{
    // False is ignored and does not hide a group already shown.
    if (!value)
        return;
    m_Double->setVisible(true);
    // The size was fixed in Form_Load without the hidden group and has to be worked out again now
    // that the group takes up room.
    setFixedSize(sizeHint());
}

void frmNajemniciDlg::setNajemnikAdresa(cNajemnik* value)
{
    // The template is kept, not just read: when a new person is saved, cmdOK_Click writes the
    // typed address into it, so the next card opened from the same template starts with that
    // address. It has to live as long as the card may save.
    m_Sablona = value;
    if (!value)
        return;
    const QVariant values[] = {value->Ulice(), value->CisloPopisne(), value->CisloOrientacni(), value->Obec(), value->PSC()};
    for (int i = 0; i < 5; ++i)
        m_AdresaBox[i]->setText(Text(values[i]));
}

void frmNajemniciDlg::AddNew()
{
    // Has to come before setDataSource, which acts by this mode. Without an ID, PersonID gives 0.
    m_NewMode = true;
    m_RecordID = QVariant();
}

void frmNajemniciDlg::Edit(int Position)
{
    m_NewMode = false;
    // The position is noted here and used when setDataSource calls Fill. It counts rows from 1; a
    // negative one makes Fill stay on the row the clone already stands on.
    m_Position = Position;
}

void frmNajemniciDlg::setDataSource(std::shared_ptr<cADODBRecordset> value)
{
    m_Register = std::move(value);
    // The clone has a current row of its own, so the card can move, edit and cancel without moving
    // the row in the list. Without a register the card stays empty and a save ends with message
    // 91.
    m_Card = m_Register ? m_Register->Clone() : nullptr;
    if (!m_Card) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.DataSource(PropertySet): 91 - Seznam osob není otevřen."), true, 48);
        return;
    }
    if (m_NewMode) {
        NavrhniClenskeCislo();
        // No birth number in advance: the clerk types it, or "00000000" when it is not known.
        m_DruhClenstvi->setCurrentIndex(1);
    } else {
        Fill();
    }
    // Called for both modes, because setting the radio buttons in code emits no click. It enables
    // the boxes of the right kind and sets the caption.
    OptNajemce_Click();
    // Last, so that the proposed number, the chosen kind and the formatted share belong to the
    // remembered state and are not taken for the clerk's changes.
    m_Stav.Zapamatuj(this);
}

void frmNajemniciDlg::Fill()
{
    if (m_Position >= 0) {
        // The first reading goes by position and notes the ID. A later one goes by the ID, which
        // still names the same person after rows were added, sorted or removed.
        if (vb::isNull(m_RecordID)) {
            m_Card->setAbsolutePosition(m_Position);
        } else {
            // Find searches forward from the current row, so without MoveFirst a person further up
            // would be missed.
            m_Card->MoveFirst();
            m_Card->Find(QStringLiteral("ID=%1").arg(vb::CLng(m_RecordID)), 0, 1);
        }
    }
    const auto rows = m_Card->innerRecordset();
    // A search without a match ends past the last row. The boxes then stay as they were and the
    // message says that the person was not found.
    if (!rows || m_Card->isEOF() || m_Card->AbsolutePosition() < 1) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.DataSource(PropertySet): 3021 - Osoba nebyla v seznamu nalezena."),
                           true, 48);
        return;
    }
    m_RecordID = rows->value(QStringLiteral("ID"));
    for (const Bound& bound : m_Bound)
        SetTextOf(bound.Control, Shown(rows->value(bound.Column)));
    // Keeps the codes as read, in the form the box shows. MissingField, SipoPonechat and
    // CheckShodaRC compare with it to leave untouched codes alone. A new card has no such
    // property, which reads as an empty text, so any code typed there counts as changed.
    for (QLineEdit* box : KontrolovaneKody())
        box->setProperty(kNactenyKod, box->text());
    FormatPodil();
    const QVariant typ = rows->value(QStringLiteral("TypPoplatnika"));
    // Only the value 1 gives a natural person; 2, Null, an unreadable text or another number gives
    // a legal one. Checking one button unchecks the other of the group.
    const auto kind = vb::isNullOrEmpty(typ) ? std::nullopt : vb::TryCDbl(typ);
    m_Typ[kind && *kind == 1 ? 0 : 1]->setChecked(true);
    const QVariant druh = rows->value(QStringLiteral("DruhClenstvi"));
    const auto index = vb::isNullOrEmpty(druh) ? std::nullopt : vb::TryCDbl(druh);
    // Null, a text that is no number, or a number outside 0 to 2, such as 7, leaves the combo
    // without a choice.
    m_DruhClenstvi->setCurrentIndex(index && *index >= 0 && *index <= 2 ? int(*index) : -1);
}

void frmNajemniciDlg::NavrhniClenskeCislo()
{
    const auto db = m_Agenda.DAODataDB();
    const auto navrh = db ? cClenskeCislo::ZRegistru(*db) : std::nullopt;
    // No database or no proposal is not reported: the box stays empty and the clerk may type a
    // number. A proposal without Cislo is the case reported below.
    if (!navrh)
        return;
    if (!navrh->Cislo) {
        // The stored value is a member number, not a personal datum; it may be logged.
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.DataSource(PropertySet)-převod čl.čísla: 13 - Type mismatch (%1)")
                               .arg(navrh->Chybne),
                           false, 48);
        Warning(QStringLiteral("Nelze přidělit nové členské číslo !"), QStringLiteral("Členové družstev"));
        return;
    }
    // The number is merely put into the box. The clerk can overwrite it, and it reaches the
    // register when the card is saved.
    m_ClenskeCislo->setText(*navrh->Cislo);
}

// ---- kind of person and caption

void frmNajemniciDlg::OptNajemce_Click()
{
    // Boxes of the other kind are disabled but keep their text, so switching there and back loses
    // nothing. Store writes them too, enabled or not, while MissingField does not ask for a name
    // in a disabled box.
    const bool fyzicka = m_Typ[0]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_Prijmeni), static_cast<QWidget*>(m_Jmeno), static_cast<QWidget*>(m_Titul)})
        w->setEnabled(fyzicka);
    for (QLabel* label : m_FyzickaLabels)
        label->setEnabled(fyzicka);
    m_ObchJmeno->setEnabled(!fyzicka);
    m_DIC->setEnabled(!fyzicka);
    for (QLabel* label : m_PravnickaLabels)
        label->setEnabled(!fyzicka);
    UpdateCaption();
}

void frmNajemniciDlg::UpdateCaption()
{
    QString name;
    if (m_Typ[0]->isChecked())
        name = m_Prijmeni->text() + (m_Prijmeni->text().isEmpty() ? QString() : QStringLiteral(" ")) + m_Jmeno->text();
    else
        name = m_ObchJmeno->text();
    // For a legal person with ObchJmeno "Bytovka" and code "00000000" the title is "Osoba -
    // Bytovka 00000000". An empty name adds no space before the code.
    QString text = name + (name.isEmpty() ? QString() : QStringLiteral(" ")) + m_RCICO->text();
    if (text.isEmpty() && m_NewMode)
        text = QStringLiteral("nový záznam");
    setWindowTitle(QStringLiteral("Osoba - ") + text);
}

// ---- tabs and their overviews

void frmNajemniciDlg::SelectTab(int Tab)
{
    // Tab counts from 1. The change of index sets off TabChanged, which moves the focus and reads
    // the data.
    m_Tabs->setCurrentIndex(Tab - 1);
}

void frmNajemniciDlg::TabChanged(int Index)
{
    const int tab = Index + 1;
    if (tab == m_CurrentTab)
        return;
    m_CurrentTab = tab;
    // For a legal person the surname box is disabled and cannot take the focus, so the focus is
    // left where it is.
    if (tab == 1 && m_Prijmeni->isEnabled())
        m_Prijmeni->setFocus();
    else if (tab == 2)
        m_ClenskeCislo->setFocus();
    if (tab == 3 && m_PlatbyLoaded.isEmpty())
        NactiPrehledPlateb();
    else if (tab == 4 && m_ObjektyLoaded.isEmpty())
        NactiPrehledObjektu();
    // After m_CurrentTab is set, since the button's visibility depends on it.
    SetPrintButton();
}

int frmNajemniciDlg::PersonID() const
{
    // 0 stands for a person not stored yet; the lookups for the same code in other persons get it
    // in that case.
    return vb::isNullOrEmpty(m_RecordID) ? 0 : vb::CLng(m_RecordID);
}

void frmNajemniciDlg::NactiPrehledPlateb()
{
    // A new person has no ID to read payments by. The marker is set all the same, so the lists are
    // left empty and are not tried again.
    if (m_NewMode) {
        m_PlatbyLoaded = kLoaded;
        return;
    }
    const cBusyCursor busy;
    cNajemnikPrehledy::Platby platby;
    const auto db = m_Agenda.DAODataDB();
    const bool ok = db && cNajemnikPrehledy::NactiPlatby(*db, PersonID(), platby);
    for (const QStringList& radek : platby.Predpisy)
        AddLine(m_Predpisy, radek, {1});
    for (const QStringList& radek : platby.Prijate)
        AddLine(m_Platby, radek, {1});
    m_PredpisCelkem->setText(cNajemnikPrehledy::Castka(platby.PredpisyCelkem));
    m_PlatbyCelkem->setText(cNajemnikPrehledy::Castka(platby.PlatbyCelkem));
    m_Rozdil->setText(cNajemnikPrehledy::Castka(platby.Rozdil()));
    QFont font = m_Rozdil->font();
    font.setBold(platby.Dluh());
    m_Rozdil->setFont(font);
    m_Rozdil->setStyleSheet(platby.Dluh() ? QStringLiteral("color: red;") : QString());
    if (!ok) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.NactiPrehledPlateb: 3078 - Předpisy a platby osoby nelze načíst."),
                           true, 48);
        return;
    }
    m_PlatbyLoaded = kLoaded;
}

void frmNajemniciDlg::NactiPrehledObjektu()
{
    if (m_NewMode)
        return;
    const cBusyCursor busy;
    // Emptied first: a failed read leaves m_ObjektyLoaded empty, the next visit to the tab reads
    // again, and the lines must not double.
    m_Objekty->clear();
    QList<cNajemnikPrehledy::Objekt> objekty;
    const auto db = m_Agenda.DAODataDB();
    if (!db || !cNajemnikPrehledy::NactiObjekty(*db, PersonID(), objekty)) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.NactiPrehledObjektu: 3078 - Objekty osoby nelze načíst."), true, 48);
        return;
    }
    for (const auto& objekt : objekty) {
        auto* item = new QTreeWidgetItem(m_Objekty, objekt.Texty);
        // The unit's identification travels with the line as an item string, from which
        // MainFormMenuAction takes the ID.
        item->setData(0, Qt::UserRole, objekt.Polozka());
        item->setTextAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (int column = 0; column < 3; ++column) {
        // Columns are widened to their content but never narrowed below the designed width: with
        // 96 designed, content of 130 pixels gives 130 and content of 60 stays at 96. The two date
        // columns keep their width.
        const int designed = m_Objekty->columnWidth(column);
        m_Objekty->resizeColumnToContents(column);
        m_Objekty->setColumnWidth(column, qMax(designed, m_Objekty->columnWidth(column)));
    }
    m_ObjektyLoaded = kLoaded;
}

void frmNajemniciDlg::SetPrintButton()
{
    // The printed report is filtered by the person's ID, so a new person gets no button even on
    // the payments tab.
    const bool shown = m_CurrentTab == 3 && !m_NewMode;
    m_Print->setText(QStringLiteral("&Tisk"));
    m_Print->setVisible(shown);
    m_Print->setEnabled(shown);
}

bool frmNajemniciDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool button = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // The type first: the list's own ending sends its viewport other events.
    if (button && watched == m_Objekty->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on a row arms the flag, a press on empty space does not. The event goes on to
        // the list, which makes the row current before the release opens the menu;
        // MainFormMenuAction then reads that current row.
        if (event->type() == QEvent::MouseButtonPress && m_Objekty->itemAt(mouse->position().toPoint()))
            m_PopupFlag = true;
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton && m_PopupFlag) {
            m_PopupFlag = false;
            m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalNajemnikDlgObjekt"));
            // The release that opened the menu is used up here and does not reach the list.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmNajemniciDlg::MainFormMenuAction(int Action)
{
    // True is returned here as well, for another action or an empty list, just as after the unit
    // was opened.
    if (Action != LMI_NajemniciDlg_Objekt_Open || m_Objekty->topLevelItemCount() == 0)
        return true;
    const QTreeWidgetItem* line = m_Objekty->currentItem();
    // Without a current line, without an ID item or with one that is no number, the ID is 0 and is
    // passed on as such.
    const int id = line ? GetStringItem(line->data(0, Qt::UserRole).toString(), QStringLiteral("ID"),
                                                     QStringLiteral("0")).toInt()
                        : 0;
    // The passports open their tree on the unit and its card.
    if (!cCommandRegistry::instance().RunAction(cmd::ZobrazObjekt, m_Main, {.RecordID = id}))
        modStartup::ShowNotAvailable();
    return true;
}

void frmNajemniciDlg::cmdPrint_Click()
{
    if (!m_Register || m_Register->RecordCount() <= 0)
        return;
    reports::ReportParameters parameters;
    // For the person with ID 125 the filter reads "Najemnik=125".
    parameters.set(QStringLiteral("Filter"), QStringLiteral("Najemnik=%1").arg(PersonID()));
    m_Agenda.Sestavy().Show(Sestava::NajemcePohyby, Zobrazeni::Nahled, parameters);
}

// The member's share shown as an amount of money, "12 500,00".
void frmNajemniciDlg::FormatPodil()
{
    // A text that is no amount stays as typed for the clerk to mend. It is Stored that refuses it,
    // when the card is saved.
    if (const auto podil = vb::Currency::fromText(m_ClenskyPodil->Text()))
        m_ClenskyPodil->setText(podil->toLocalString(2, true));
}

QList<QLineEdit*> frmNajemniciDlg::KontrolovaneKody() const
{
    // These boxes share three steps: their text is noted in Fill, checked when the box is left and
    // checked again in MissingField. All three lie on the first tab, where cmdOK_Click returns; a
    // code box from another tab could not simply be added.
    return {m_RCICO, m_SIPO, m_AdresaBox[4]};
}

QString frmNajemniciDlg::ChybaKodu(const QLineEdit* Box) const
{
    // The result is the message for the clerk, empty when the code passes. For RCICO the chosen
    // kind of person picks the check, so the same digits may pass as one kind and be refused as
    // the other. An empty birth number passes here, because MissingField asks for it.
    if (Box == m_AdresaBox[4])
        return cRodneCislo::ChybaPSC(Box->text());
    if (Box == m_SIPO)
        return cRodneCislo::ChybaSIPO(Box->text());
    // A firm's company number is not a birth number: it has its own check digit.
    if (Box == m_RCICO && m_Typ[0]->isChecked() && !Box->text().trimmed().isEmpty())
        return cRodneCislo::Chyba(Box->text(), QDate::currentDate());
    if (Box == m_RCICO && !m_Typ[0]->isChecked())
        return cRodneCislo::ChybaICO(Box->text());
    return QString();
}

bool frmNajemniciDlg::SipoPonechat()
{
    const QString sipo = m_SIPO->text().trimmed();
    // An empty or untouched number needs no search and no question, so saving another change to
    // the person does not ask about it again.
    if (sipo.isEmpty() || m_SIPO->text() == m_SIPO->property(kNactenyKod).toString())
        return true;
    QStringList jine;
    try {
        jine = cSipoOsob::Jine(m_Agenda.DataDBConnection(), sipo, m_NewMode ? 0 : PersonID());
    } catch (const vb::VbError&) {
        // The lookup failing leaves the number to its own check, as before.
        return true;
    }
    if (jine.isEmpty())
        return true;
    const prompt::Answer answer = prompt::msgBox(
        QStringLiteral("Spojové číslo SIPO %1 nese již %2. Platbu SIPO s tímto číslem program přidělí tomu z nich, kdo má ke "
                       "dni platby v nájmu jednotku, jinak zůstane bez plátce. Ponechat číslo i u této osoby?")
            .arg(sipo, jine.join(QStringLiteral(", "))),
        prompt::Buttons::YesNo, prompt::Icon::Question, kTitle);
    // Any other answer stops the save and brings the clerk back to the number on the first tab.
    if (answer == prompt::Answer::Yes)
        return true;
    m_Tabs->setCurrentIndex(0);
    m_SIPO->setFocus();
    return false;
}

void frmNajemniciDlg::CheckUcet()
{
    const QString ucet = m_Ucet->Text();
    if (ucet.isEmpty())
        return;
    QString message;
    // The message is a notice: the account stays as typed, and cmdOK_Click does not repeat this
    // check. An account refused without a message is passed over in silence.
    if (!modUtils::CheckBankAccount(ucet, message) && !message.isEmpty())
        Warning(message, QStringLiteral("Kontrola"));
}

// ---- saving

bool frmNajemniciDlg::CheckShodaRC()
{
    // Asked only for a number typed now: a stored one was asked about when it was typed.
    if (!m_NewMode && m_RCICO->text() == m_RCICO->property(kNactenyKod).toString())
        return true;
    const auto db = m_Agenda.DAODataDB();
    // Without a database the question is not asked and the save goes on to Store, which reports
    // its own failure.
    const QString jina = db ? cRodneCisloShoda::JinaOsoba(*db, m_RCICO->text(), PersonID()) : QString();
    if (jina.isEmpty())
        return true;
    const QString otazka = QStringLiteral("Stejné rodné číslo nebo IČO (%1) má v evidenci již osoba %2.\r\nUložit přesto ?")
                               .arg(m_RCICO->text().trimmed(), jina);
    if (prompt::msgBox(otazka, prompt::Buttons::YesNo, prompt::Icon::Question, kTitle, 2) == prompt::Answer::Yes)
        return true;
    m_Tabs->setCurrentIndex(0);
    m_RCICO->setFocus();
    return false;
}

bool frmNajemniciDlg::CheckClenstvi()
{
    if (PoradiDat::VPoradi(m_Datum[0]->Value().toDate(), m_Datum[1]->Value().toDate()))
        return true;
    Warning(QStringLiteral("Datum konce platnosti nesmí být dříve než datum počátku"), kTitle);
    // The tab is found through the box's ancestors, not by a fixed number, so the dates may move
    // to another tab. The focus is set after the switch, because TabChanged puts it into the
    // member number on the second tab.
    for (int i = 0; i < m_Tabs->count(); ++i)
        if (m_Tabs->widget(i)->isAncestorOf(m_Datum[1]))
            m_Tabs->setCurrentIndex(i);
    m_Datum[1]->setFocus();
    return false;
}

QWidget* frmNajemniciDlg::MissingField(QString* Message) const
{
    // OnlyEnabled ties a name to its kind of person: surname and first name for a natural person,
    // company name for a legal one. The code is asked of both. The order of the table is the order
    // of the messages, and one is shown per attempt.
    const struct {
        QLineEdit* Box;
        bool OnlyEnabled;
        const char* Text;
    } required[] = {
        {m_Prijmeni, true, "Musí být uvedeno příjmení osoby !"},
        {m_Jmeno, true, "Musí být uvedeno jméno osoby !"},
        {m_ObchJmeno, true, "Musí být uvedeno obchodní jméno právnické osoby !"},
        {m_RCICO, false, "Musí být uvedeno rodné číslo nebo IČO osoby !"},
    };
    for (const auto& field : required) {
        if ((!field.OnlyEnabled || field.Box->isEnabled()) && field.Box->text().isEmpty()) {
            *Message = QString::fromUtf8(field.Text);
            return field.Box;
        }
    }
    // A code stored so before stays as it is while the clerk does not change it.
    for (QLineEdit* box : KontrolovaneKody()) {
        *Message = box->text() == box->property(kNactenyKod).toString() ? QString() : ChybaKodu(box);
        if (!Message->isEmpty())
            return box;
    }
    return nullptr;
}

void frmNajemniciDlg::Store()
{
    // The new row is opened in the clone. It gets its RowGUID here, by which cmdOK_Click later has
    // the lists find the new person.
    if (m_NewMode) {
        if (!m_Card->AddNew())
            throw m_Card->CallError();
        m_Card->innerRecordset()->setValue(QStringLiteral("RowGUID"), NewGuidString(false));
    }
    const auto rows = m_Card->innerRecordset();
    // Turns a refused value into an exception, so the first failure ends the writing and
    // cmdOK_Click can cancel the row as a whole.
    const auto write = [&](const QString& column, const QVariant& value) {
        if (!rows->setValue(column, value))
            throw rows->lastError();
    };
    for (const Bound& bound : m_Bound) {
        const int column = rows->fieldIndex(bound.Column);
        if (column < 0)
            throw jet::Error{3265, QStringLiteral("Položka %1 nebyla v kolekci nalezena.").arg(bound.Column)};
        // The column's own type decides the conversion: "5.3.2024" becomes a date for a date
        // column and stays a text for a text column.
        write(bound.Column, Stored(TextOf(bound.Control), rows->fieldInfo(column).type));
    }
    // The counterpart of the reading in Fill, where 1 checks the natural person.
    write(QStringLiteral("TypPoplatnika"), m_Typ[0]->isChecked() ? 1 : 2);
    write(QStringLiteral("DruhClenstvi"), m_DruhClenstvi->currentIndex());
    if (!cNajemnici::UlozKartu(*m_Card))
        throw m_Card->CallError();
}

// Returns whether the person was saved. closeEvent hands this method over as the way to save, and
// false keeps the card open with the focus where something is to be mended.
bool frmNajemniciDlg::cmdOK_Click()
{
    QString message;
    if (QWidget* box = MissingField(&message)) {
        Warning(message, kTitle);
        // The tab first, the focus second: switching the tab makes TabChanged focus the surname,
        // which would otherwise override the box at fault.
        m_Tabs->setCurrentIndex(0);
        box->setFocus();
        return false;
    }
    // The order matters to the clerk: the dates are checked before the two questions, and the
    // first refusal ends the row. Each check shows its own message and sets the focus itself.
    if (!CheckClenstvi() || !CheckShodaRC() || !SipoPonechat())
        return false;
    if (m_NewMode && m_Sablona) {
        m_Sablona->setUlice(m_AdresaBox[0]->text());
        m_Sablona->setCisloPopisne(m_AdresaBox[1]->text());
        m_Sablona->setCisloOrientacni(m_AdresaBox[2]->text());
        m_Sablona->setObec(m_AdresaBox[3]->text());
        m_Sablona->setPSC(m_AdresaBox[4]->text());
    }
    QString failure;
    try {
        if (!m_Card)
            throw jet::Error{91, QStringLiteral("Seznam osob není otevřen.")};
        Store();
    } catch (const jet::Error& error) {
        failure = QStringLiteral("%1 - %2").arg(error.number).arg(error.description);
    } catch (...) {
        // A conversion in Stored may raise something other than a jet::Error. It is reported as a
        // type mismatch, and the card stays open as after an engine error.
        failure = QStringLiteral("13 - Zadaná hodnota neodpovídá typu pole.");
    }
    if (!failure.isEmpty()) {
        // A half-written row must not stay pending in the clone: the next OK begins again, for a
        // new person with another AddNew.
        if (m_Card && m_Card->EditMode() != 0)
            m_Card->Cancel();
        // What was typed stays in the card, so the user can mend it and save again. Names,
        // birth numbers and addresses stay out of the log.
        QString logged = failure;
        for (const Bound& bound : m_Bound) {
            const QString typed = TextOf(bound.Control);
            // Empty boxes are skipped, since replacing an empty text would scatter the asterisks
            // between all the characters of the message.
            if (!typed.isEmpty())
                logged.replace(typed, QStringLiteral("***"));
        }
        // The log gets the masked copy, while the clerk sees the failure in full.
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemniciDlg.cmdOK_Click: ") + logged, false, 48);
        Warning(QStringLiteral("Osobu nelze uložit: %1\nZadané údaje zůstávají v kartě.").arg(failure),
                QStringLiteral("Chyba"));
        return false;
    }
    // A new person becomes the register's current row; an edited one keeps the row shown.
    const QString keep = m_NewMode ? Text(m_Card->innerRecordset()->value(QStringLiteral("RowGUID"))) : QString();
    // The lists are found among the windows of the workspace, so the save works just as well when
    // none is open. An empty keep names no row to go to.
    for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList()) {
        if (auto* list = qobject_cast<frmNajemnici*>(sub->widget()))
            list->RequeryData(keep);
    }
    // A lookup that holds no members yet is left alone; one already filled would go on offering
    // the old data without this.
    if (cNajemnici* lookup = m_Agenda.Najemnici(); lookup && lookup->MembersCount() > 0)
        lookup->Requery();
    // Before close, so that closeEvent compares with the saved values and does not take them for
    // unsaved changes.
    m_Stav.Zapamatuj(this);
    close();
    return true;
}

// ---- closing

void frmNajemniciDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmNajemniciDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A card is shown again after being hidden or restored, too. It is placed the first time, and
    // later the user's own position stands.
    if (m_Placed)
        return;
    m_Placed = true;
    // Where the last card was left; a negative place opens at the edge.
    const registry::Store& store = registry::Store::instance();
    // The place is stored in twips, so it does not depend on the screen's resolution: 1440 is one
    // inch, 96 pixels at 96 dots per inch. A missing value gives 0.
    const int top = qMax(0, store.getLong(registry::formsKey(), QStringLiteral("NajemniciDlgTop"), 0));
    const int left = qMax(0, store.getLong(registry::formsKey(), QStringLiteral("NajemniciDlgLeft"), 0));
    QWidget* frame = Frame();
    // The card has a fixed size, and its frame has to fit it before it is moved.
    if (frame != this)
        frame->adjustSize();
    frame->move(twips::toPixels(left), twips::toPixels(top));
}

void frmNajemniciDlg::SavePosition()
{
    const QWidget* frame = Frame();
    registry::Store& store = registry::Store::instance();
    // Negative places are raised to 0 before the conversion to an unsigned number, where -15 would
    // become 4294967281.
    store.setDword(registry::formsKey(), QStringLiteral("NajemniciDlgTop"), quint32(qMax(0, twips::fromPixels(frame->y()))));
    store.setDword(registry::formsKey(), QStringLiteral("NajemniciDlgLeft"), quint32(qMax(0, twips::fromPixels(frame->x()))));
}

// Releases what the card holds once the closing is agreed. The frame is closed through a zero
// timer, after this event has ended, because closing it from here would come back to this card;
// with the frame as its context, the timer is dropped if the frame goes first.
void frmNajemniciDlg::closeEvent(QCloseEvent* event)
{
    // On a refusal nothing has been released yet, so the card goes on working with its clone and
    // its remembered state.
    if (!m_Stav.ZacniZavirat(this, event, m_Closing, [this] { return cmdOK_Click(); }))
        return;
    // The card's frame in the workspace closes with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, sub, &QWidget::close);
    if (m_Card)
        m_Card->CloseMe();
    // Dropped right after closing, so that the destructor does not close the clone a second time.
    m_Card.reset();
    m_Register.reset();
    SavePosition();
    // A card registered with the main window under a key gives the key up here, so it is no longer
    // found there as open.
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    event->accept();
}
