/*
 * Edits the card of one device: general data, inspections done and a note, on three pages. The
 * opener hands over the suppliers, the source and the device; the controls then hold the changes
 * until SaveData checks them and writes them through the collection. Inspection records are read
 * when their page is first shown, and their events keep the list and the card's dates in step with
 * the newest record. Records of a saved device are written at once, those of a new one wait in
 * memory for the card. Closing asks about unsaved changes, then drops the pointers and silences
 * the handlers.
 */
#include "KVR/inspections/frmRevizeDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/inspections/cRevizeCombo.h"
#include "KVR/inspections/cRevizeZdroj.h"
#include "KVR/inspections/frmRevizeDlgObjekt.h"
#include "KVR/inspections/frmRevizePolozka.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cChildPosition.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/inspections/cRevizePolozky.h"
#include "KVRVystupy/inspections/cRevizeTerminy.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kRevizeDlgCaption = QStringLiteral("Technické zařízení");
// The window's corner is kept under these two names; placing and saving must use the same pair.
const QString kRevizeDlgTop = QStringLiteral("RevizeDlgTop");
const QString kRevizeDlgLeft = QStringLiteral("RevizeDlgLeft");

// An empty box or a value that is no date gives an invalid QDate, so callers need to test
// isValid() alone.
QDate RevizeDlgDate(const ucDateBox* box)
{
    const QVariant value = box->Value();
    return value.canConvert<QDate>() ? value.toDate() : QDate();
}

// The form for records and for cRevizeTerminy: a date, or an empty QVariant where the box holds
// none.
QVariant RevizeDlgValue(const ucDateBox* box)
{
    const QDate date = RevizeDlgDate(box);
    return date.isValid() ? QVariant(date) : QVariant();
}

void RevizeDlgWarn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

} // namespace

frmRevizeDlg::frmRevizeDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Tabs(new QTabWidget(this)),
      m_Print(new QPushButton(this)), m_OK(new QPushButton(QStringLiteral("OK"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)), m_Kalendar(new cRevizeKalendar(this, false))
{
    setObjectName(cmd::frmRevizeDlg);
    setWindowTitle(kRevizeDlgCaption);
    m_Tabs->setObjectName(QStringLiteral("tsRevize"));
    auto* page1 = new QWidget(m_Tabs);
    auto* page2 = new QWidget(m_Tabs);
    auto* page3 = new QWidget(m_Tabs);
    // The pages make the controls that the connections below refer to, so they have to be built
    // first.
    BuildPage1(page1);
    BuildPage2(page2);
    m_Poznamka = new QPlainTextEdit(page3);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    (new QVBoxLayout(page3))->addWidget(m_Poznamka);
    m_Tabs->addTab(page1, QStringLiteral("Obecné"));
    m_Tabs->addTab(page2, QStringLiteral("Provedené revize"));
    m_Tabs->addTab(page3, QStringLiteral("Poznámka"));

    m_Print->setObjectName(QStringLiteral("cmdPrint"));
    m_Print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_Print->setToolTip(QStringLiteral("Tisk karty zařízení"));
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Print);
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    layout->addLayout(buttons);
    setFixedSize(twips::toPixels(7455), twips::toPixels(5070));

    // Connected after the pages are added, so building the card does not move the focus or read
    // the records.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { SelectTab(index + 1); });
    connect(m_Nazev, &ucTextBox::Change, this, [this] { UpdateCaption(); });
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { Zavrit(); });
    ListWindowParts::EscapePresses(this, m_Storno);
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    // The agenda's cached types; the list raises DataLoad whether it reads or not.
    m_Typy = m_Agenda.Data().RevizeTypy();
    if (m_Typy) {
        // The combo must be listening before LoadData, because DataLoad is what fills it.
        cRevizeCombo::SledujTypy(m_Typ, m_Typy, this);
        m_Typy->LoadData();
    }
    // The check is kept, not just attached: SaveData runs it again for text typed and not yet
    // left.
    m_TypCheck = cRevizeCombo::Attach(m_Typ, [this](QComboBox* box) { return cRevizeCombo::VyberTyp(box, windowTitle()); });
}

frmRevizeDlg::~frmRevizeDlg()
{
    *m_Alive = false;
}

void frmRevizeDlg::BuildPage1(QWidget* Page)
{
    auto* zarizeni = new QGroupBox(QStringLiteral("Zařízení"), Page);
    m_Nazev = new ucTextBox(zarizeni);
    m_Nazev->setObjectName(QStringLiteral("txtNazev"));
    // The same limit as the cut to 50 characters in SaveData; the location below likewise has 200
    // in both places.
    m_Nazev->setMaxLength(50);
    m_Typ = cRevizeCombo::Create(zarizeni, "cboTypZarizeni");
    m_Umisteni = new ucTextBox(zarizeni);
    m_Umisteni->setObjectName(QStringLiteral("txtUmisteni"));
    m_Umisteni->setMaxLength(200);
    // Shows the path of the chosen object. Its passport number is kept in the property "Tag",
    // which Checks and SaveData read; text and Tag must change together.
    m_Objekt = new QLineEdit(zarizeni);
    m_Objekt->setObjectName(QStringLiteral("txtObjekt"));
    m_Objekt->setReadOnly(true);
    m_ObjektButton = new QPushButton(QStringLiteral("..."), zarizeni);
    m_ObjektButton->setObjectName(QStringLiteral("cmdObjekt"));
    m_ObjektButton->setFixedWidth(twips::toPixels(400));
    connect(m_ObjektButton, &QPushButton::clicked, this, [this] { cmdObjekt_Click(); });
    auto* grid = new QGridLayout(zarizeni);
    grid->addWidget(new QLabel(QStringLiteral("Název zařízení:"), zarizeni), 0, 0);
    grid->addWidget(m_Nazev, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Typ zařízení:"), zarizeni), 1, 0);
    grid->addWidget(m_Typ, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Umístění:"), zarizeni), 2, 0);
    grid->addWidget(m_Umisteni, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Objekt:"), zarizeni), 3, 0);
    grid->addWidget(m_Objekt, 3, 1);
    grid->addWidget(m_ObjektButton, 3, 2);
    grid->setColumnStretch(1, 1);

    auto* odpovednost = new QGroupBox(QStringLiteral("Odpovědnost"), Page);
    m_Adresa = cRevizeCombo::Create(odpovednost, "dcAdresa");
    m_Osoba = cRevizeCombo::Create(odpovednost, "cboOsoba");
    auto* grid2 = new QGridLayout(odpovednost);
    grid2->addWidget(new QLabel(QStringLiteral("Revizní firma:"), odpovednost), 0, 0);
    grid2->addWidget(m_Adresa, 0, 1);
    grid2->addWidget(new QLabel(QStringLiteral("Odpovědná osoba:"), odpovednost), 1, 0);
    grid2->addWidget(m_Osoba, 1, 1);
    grid2->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(Page);
    layout->addWidget(zarizeni);
    layout->addWidget(odpovednost);
    layout->addStretch(1);
}

void frmRevizeDlg::BuildPage2(QWidget* Page)
{
    m_Seznam = new QTreeWidget(Page);
    m_Seznam->setObjectName(QStringLiteral("lvRevize"));
    m_Seznam->setRootIsDecorated(false);
    m_Seznam->setHeaderLabels({QStringLiteral("Datum revize"), QStringLiteral("Příští revize"), QStringLiteral("Protokol")});
    const int widths[] = {1440, 1440, 3000};
    for (int i = 0; i < 3; ++i)
        m_Seznam->setColumnWidth(i, twips::toPixels(widths[i]));
    // The protocol is read whole: the card grows to show it.
    m_Seznam->setProperty(fit::ColumnFit::ShowsAll, true);
    m_Add = new QPushButton(QStringLiteral("&Přidej"), Page);
    m_Edit = new QPushButton(QStringLiteral("&Uprav"), Page);
    m_Delete = new QPushButton(QStringLiteral("&Odstranit"), Page);
    m_Add->setObjectName(QStringLiteral("cmdAdd"));
    m_Edit->setObjectName(QStringLiteral("cmdEdit"));
    m_Delete->setObjectName(QStringLiteral("cmdDelete"));
    // Both wait for a click on a row, and go back to disabled when a record is deleted.
    m_Edit->setEnabled(false);
    m_Delete->setEnabled(false);

    auto* datum = new QGroupBox(QStringLiteral("Datum revize"), Page);
    datum->setObjectName(QStringLiteral("fraDatum"));
    m_Posledni = new ucDateBox(datum);
    m_Posledni->setObjectName(QStringLiteral("txtDatumPosledni"));
    m_Pristi = new ucDateBox(datum);
    m_Pristi->setObjectName(QStringLiteral("txtDatumPristi"));
    m_Lhuta = new ucTextBox(datum);
    m_Lhuta->setObjectName(QStringLiteral("txtLhuta"));
    m_Lhuta->setNumericOnly(true);
    // Three characters, so the period is at most 999.
    m_Lhuta->setMaxLength(3);
    m_Lhuta->setAlignment(2);
    m_Lhuta->setToolTip(QStringLiteral("Lhůta do příští revize"));
    m_Lhuta->setFixedWidth(twips::toPixels(500));
    m_Alert = new QCheckBox(QStringLiteral("zobrazit upozornění na termín revize od:"), datum);
    m_Alert->setObjectName(QStringLiteral("chkAlert"));
    m_DatumAlert = new ucDateBox(datum);
    m_DatumAlert->setObjectName(QStringLiteral("txtDatumAlert"));
    m_DatumAlert->setEnabled(false);
    // The three date boxes share one calendar. Ten characters hold a full date: two for the day,
    // two for the month, four for the year and two separators.
    for (ucDateBox* box : {m_Posledni, m_Pristi, m_DatumAlert}) {
        box->setMaxLength(10);
        box->setFixedWidth(twips::toPixels(1200));
        m_Kalendar->Attach(box);
    }
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("poslední:"), datum));
    dates->addWidget(m_Posledni);
    dates->addSpacing(twips::toPixels(240));
    dates->addWidget(new QLabel(QStringLiteral("příští:"), datum));
    dates->addWidget(m_Pristi);
    dates->addWidget(m_Lhuta);
    dates->addStretch(1);
    auto* alert = new QHBoxLayout;
    alert->addWidget(m_Alert);
    alert->addWidget(m_DatumAlert);
    alert->addStretch(1);
    auto* rows = new QVBoxLayout(datum);
    rows->addLayout(dates);
    rows->addLayout(alert);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Add);
    buttons->addWidget(m_Edit);
    buttons->addWidget(m_Delete);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_Seznam, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(Page);
    layout->addLayout(top, 1);
    layout->addWidget(datum);

    // Listens to toggled, not clicked, so a tick set or taken away by code switches the date box
    // as well.
    connect(m_Alert, &QCheckBox::toggled, m_DatumAlert, &QWidget::setEnabled);
    connect(m_Add, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_Edit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(m_Delete, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(m_Seznam, &QTreeWidget::itemClicked, this, [this] {
        m_RowClicked = true;
        m_Edit->setEnabled(true);
        // A card open for reading lets a record be viewed through Edit but not deleted.
        m_Delete->setEnabled(!m_ForReading);
    });
    connect(m_Seznam, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click acts after a click on a row and while Edit is enabled. The mark is used
        // up either way.
        if (m_Edit->isEnabled() && m_RowClicked)
            cmdEdit_Click();
        m_RowClicked = false;
    });
}

// ---- what the opener hands over

void frmRevizeDlg::setDodavatel(std::shared_ptr<cADODBRecordset> value)
{
    m_Dodavatel = std::move(value);
    if (!m_Dodavatel)
        return;
    cRevizeCombo::NaplnFirmy(m_Adresa, *m_Dodavatel);
    // Attached once. The handler looks at m_Dodavatel when it runs, so a recordset handed over
    // later is used without attaching again.
    if (!m_AdresaCheck)
        m_AdresaCheck = cRevizeCombo::Attach(m_Adresa, [this](QComboBox* box) {
            return !m_Dodavatel || cRevizeCombo::VyberFirmu(box, *m_Dodavatel);
        });
}

void frmRevizeDlg::setRevize(std::shared_ptr<IRevize> value)
{
    // A null source, or one that is not a cRevizeZdroj, leaves m_Revize empty; SaveData then
    // refuses to write.
    m_Zdroj = std::dynamic_pointer_cast<cRevizeZdroj>(value);
    m_Revize = m_Zdroj ? m_Zdroj->Model() : nullptr;
    if (!m_Revize)
        return;
    cRevizeOsoby& osoby = m_Revize->Osoby();
    // The combo listens before the persons are loaded, or it would miss the event that fills it.
    cRevizeCombo::SledujOsoby(m_Osoba, osoby, this);
    // Persons the collection already holds are loaded from it; with none there they are read
    // first.
    if (osoby.Count() > 0)
        osoby.LoadData();
    else
        m_Revize->NactiOdpovedneOsoby();
    if (!m_OsobaCheck)
        m_OsobaCheck = cRevizeCombo::Attach(m_Osoba, [this](QComboBox* box) {
            return !m_Revize || cRevizeCombo::VyberOsobu(box, m_Revize->Osoby());
        });
}

void frmRevizeDlg::setRevizeItem(IRevize::ItemPtr value)
{
    // Copies the device into the controls. Nothing goes back to it before SaveData, apart from
    // inspection records, which are edited on their own.
    m_Item = cRevizeZdroj::Device(value);
    // Makes SelectTab or the Add button load the records of this device.
    m_Polozky = nullptr;
    if (!m_Item)
        return;
    m_Nazev->setText(m_Item->Nazev());
    UpdateCaption();
    // Needs the types already in the combo, which the constructor sees to. A type not found gives
    // index -1, and the edit text is then cleared so that no stray name is left.
    m_Typ->setCurrentIndex(m_Typ->findData(m_Item->TypZarizeni()));
    if (m_Typ->currentIndex() < 0)
        m_Typ->setEditText(QString());
    m_Umisteni->setText(m_Item->Umisteni());
    // Passport 0 means no object: the text stays empty, and Checks will ask for one.
    m_Objekt->setProperty("Tag", QString::number(m_Item->Pasport()));
    m_Objekt->setText(m_Item->Pasport() == 0
                          ? QString()
                          : cAgendaDataCorrections(m_Agenda.DAODataDB(), nullptr).PasportName(m_Item->Pasport(), true));
    cRevizeCombo::NastavFirmu(m_Adresa, m_Item->Adresa());
    // Without an address ID the firm is shown by the name stored on the device.
    if (m_Item->Adresa() == 0)
        m_Adresa->setEditText(m_Item->NazevAdresa());
    m_Osoba->setEditText(m_Item->Osoba());
    m_Posledni->setValue(m_Item->DatumPosledni());
    m_Pristi->setValue(m_Item->DatumPristi());
    m_DatumAlert->setValue(m_Item->DatumAlert());
    m_Alert->setChecked(m_Item->Alert());
    // setChecked raises toggled just on a change, so the date box is set here for the case where
    // the tick stays as it was.
    m_DatumAlert->setEnabled(m_Item->Alert());
    // A period of 0 means none set. The box stays empty and LhutaRevize goes on to the period of
    // the type.
    if (m_Item->Lhuta() != 0)
        m_Lhuta->setText(QString::number(m_Item->Lhuta()));
    m_Poznamka->setPlainText(m_Item->Poznamka());
}

// Fixes the object of the device. Checks looks at this button too and does not open the picker
// while it is disabled.
void frmRevizeDlg::LockObjekt()
{
    m_ObjektButton->setEnabled(false);
}

// A device named "Kotel" gives "Kotel - Technické zařízení"; without a name the bare caption
// stays. The warnings of Checks carry this title as well.
void frmRevizeDlg::UpdateCaption()
{
    const QString name = m_Nazev->Text();
    setWindowTitle(name.isEmpty() ? kRevizeDlgCaption : name + QStringLiteral(" - ") + kRevizeDlgCaption);
}

// ---- the pages

void frmRevizeDlg::SelectTab(int Page)
{
    // Setting the index raises currentChanged, which calls this method again with the same page;
    // the second call sets the focus and loads the records.
    if (m_Tabs->currentIndex() != Page - 1) {
        m_Tabs->setCurrentIndex(Page - 1);
        return;   // the tab's signal comes back here
    }
    QWidget* focus[] = {m_Nazev, m_Posledni, m_Poznamka};
    // Focus is moved just on a visible card, not while the opener is still preparing it.
    if (Page >= 1 && Page <= 3 && isVisible())
        focus[Page - 1]->setFocus();
    // The records are read on the first visit to their page, so a card opened for its general data
    // does not wait for them.
    if (Page == 2 && !m_Polozky)
        LoadPolozky();
}

void frmRevizeDlg::LoadPolozky()
{
    if (!m_Item)
        return;
    const cBusyCursor busy;
    // Lets the page be painted before the reading starts, while clicks and keys wait, so none can
    // arrive halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Points into the device, which owns the collection. The pointer must not be used after m_Item
    // is let go.
    m_Polozky = &m_Item->Polozky();
    m_Polozky->setConnection(m_Revize ? m_Revize->Connection() : m_Agenda.DataDBConnection());
    // The handlers must be in place before LoadData, whose events build the rows.
    ConnectPolozky();
    // While this is set, a new row does not take over the dates; DataLoad does it once for the
    // whole list instead of once for each record.
    m_LoadingPolozky = true;
    m_Polozky->LoadData(0);
    m_LoadingPolozky = false;
}

void frmRevizeDlg::ConnectPolozky()
{
    // The collection lives with the device and can outlast the card, so each handler first asks
    // whether the card is still there.
    const std::weak_ptr<bool> alive = m_Alive;
    const auto typed = [](const cEntityCollectionBase::ItemPtr& item) { return cRevizePolozky::Typed(item); };
    m_Polozky->NewRecord.Connect([this, alive, typed](const cEntityCollectionBase::ItemPtr& item,
                                                      const cEntityCollectionBase::ItemPtr& before) {
        if (!alive.lock() || !*alive.lock())
            return;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, item->Key());
        // The event may name the record the new one goes in front of. Without it, or when that
        // record has no row, the new row goes to the end.
        QTreeWidgetItem* next = before ? Row(before->Key()) : nullptr;
        if (next)
            m_Seznam->insertTopLevelItem(m_Seznam->indexOfTopLevelItem(next), row);
        else
            m_Seznam->addTopLevelItem(row);
        FillRow(row, *typed(item));
        if (!m_LoadingPolozky)
            PrevezmiTerminy();
    });
    m_Polozky->ItemChanged.Connect([this, alive, typed](const cEntityCollectionBase::ItemPtr& item) {
        if (!alive.lock() || !*alive.lock())
            return;
        if (QTreeWidgetItem* row = Row(item->Key()))
            FillRow(row, *typed(item));
        // A changed date may move the record in the list and make another one the newest, so order
        // and dates are both renewed.
        SeradSeznam();
        PrevezmiTerminy();
    });
    m_Polozky->ItemDeleted.Connect([this, alive](const cEntityCollectionBase::ItemPtr& item) {
        if (!alive.lock() || !*alive.lock())
            return;
        // Row gives null for a record without a row, and deleting null does nothing. The card's
        // dates are left to cmdRemove_Click, which still knows the dates of the deleted record.
        delete Row(item->Key());
        m_Edit->setEnabled(false);
        m_Delete->setEnabled(false);
    });
    m_Polozky->DataLoad.Connect([this, alive, typed] {
        if (!alive.lock() || !*alive.lock())
            return;
        // Fills just an empty list, so rows already made by NewRecord are not doubled.
        if (m_Polozky->Count() > 0 && m_Seznam->topLevelItemCount() == 0) {
            for (const auto& item : *m_Polozky) {
                auto* row = new QTreeWidgetItem(m_Seznam);
                row->setData(0, Qt::UserRole, item->Key());
                FillRow(row, *typed(item));
            }
        }
        PrevezmiTerminy();
    });
}

void frmRevizeDlg::FillRow(QTreeWidgetItem* Row, const cRevizePolozkyItem& Item) const
{
    Row->setText(0, vb::Format(Item.DatumRevize(), QStringLiteral("Short Date")));
    Row->setText(1, vb::Format(Item.DatumPristi(), QStringLiteral("Short Date")));
    Row->setText(2, Item.Protokol());
}

QTreeWidgetItem* frmRevizeDlg::Row(const QString& Key) const
{
    // Finds the row by the key stored in its first column; null when the list has none.
    for (int i = 0; i < m_Seznam->topLevelItemCount(); ++i)
        if (m_Seznam->topLevelItem(i)->data(0, Qt::UserRole).toString() == Key)
            return m_Seznam->topLevelItem(i);
    return nullptr;
}

void frmRevizeDlg::PrevezmiTerminy()
{
    // Without a record there is nothing to take over, and the dates on the card stay as they are.
    const auto newest = m_Polozky ? m_Polozky->Nejnovejsi() : nullptr;
    if (!newest)
        return;
    cRevizeTerminy::Stav boxes{RevizeDlgValue(m_Posledni), RevizeDlgValue(m_Pristi), m_Alert->isChecked(),
                               RevizeDlgValue(m_DatumAlert)};
    // Prevezmi works on a copy of the boxes' values and reports whether it changed something. The
    // copy is then written back to the boxes, not to the device, which is why the message asks the
    // user to save.
    const bool changed = cRevizeTerminy::Prevezmi(boxes, newest->DatumRevize(), newest->DatumPristi(), vb::Date());
    m_Posledni->setValue(boxes.Posledni);
    m_Pristi->setValue(boxes.Pristi);
    m_Alert->setChecked(boxes.Alert);
    m_DatumAlert->setValue(boxes.DatumAlert);
    if (changed)
        prompt::msgBox(QStringLiteral("Upozornění! Došlo ke změně termínů revizí a upozornění na příští revizi! "
                                      "Nezapomeňte provedené změny uložit !"),
                       prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Změny termínů"));
}

// ---- the records

int frmRevizeDlg::LhutaRevize() const
{
    // The period offered for a record comes from the card, then from the type, then 1. With "12"
    // in the box it is 12; with an empty box and a type of 24 it is 24. A typed 0 counts as a
    // value and is returned.
    const QString text = m_Lhuta->Text().trimmed();
    if (!text.isEmpty() && vb::IsNumeric(text))
        return vb::CLng(text);
    const int typ = m_Typ->currentIndex() >= 0 ? m_Typ->itemData(m_Typ->currentIndex()).toInt() : 0;
    if (typ != 0 && m_Typy)
        if (const auto type = m_Typy->FindItem(typ))
            return type->Lhuta();
    return 1;
}

// Lets the user edit one record in a modal dialog and tells whether it was confirmed, which is
// close style 1. Saving or adding the record is left to the caller.
bool frmRevizeDlg::EditPolozka(const std::shared_ptr<cRevizePolozkyItem>& Polozka)
{
    frmRevizePolozka dialog(this);
    dialog.setLhutaRevize(LhutaRevize());
    dialog.setPolozkaRevize(Polozka);
    if (m_ForReading)
        cReadOnlyCard::ShowForReading(&dialog, {dialog.cmdStorno()});
    dialog.exec();
    const bool confirmed = dialog.CloseStyle() == 1;
    // The dialog lets go of the record before it is destroyed; the close style has been read by
    // then.
    dialog.setPolozkaRevize(nullptr);
    return confirmed;
}

void frmRevizeDlg::OpenForReading()
{
    m_ForReading = true;
    // KeepButtons is told to keep Storno alone. The state of Edit is remembered and put back, so a
    // record can still be opened and read.
    const bool edit = m_Edit->isEnabled();
    cReadOnlyCard::KeepButtons(this, {m_Storno});
    m_Edit->setEnabled(edit);
}

void frmRevizeDlg::cmdAdd_Click()
{
    if (!m_Polozky)
        LoadPolozky();
    if (!m_Polozky)
        return;
    const auto polozka = m_Polozky->CreateItem(QString());
    // A cancelled dialog ends here, before the record is saved or added.
    if (!EditPolozka(polozka))
        return;
    if (m_Item->ID() != 0) {
        // The record is now written and leaving the card will not take it back, so the button
        // reads "close" instead of "cancel".
        if (m_Polozky->SaveData(QString(), polozka, false))
            m_Storno->setText(QStringLiteral("Zavří&t"));
    } else {
        // The new device has no ID to store the record under. It waits in the collection until
        // UlozKartu writes the card.
        m_Polozky->Add(polozka, polozka->Key(), true);
    }
}

void frmRevizeDlg::cmdEdit_Click()
{
    const QTreeWidgetItem* row = m_Seznam->currentItem();
    const auto polozka = row && m_Polozky ? m_Polozky->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (!polozka || !EditPolozka(polozka))
        return;
    if (m_Item->ID() != 0) {
        if (m_Polozky->SaveData(polozka->Key(), nullptr, false))
            m_Storno->setText(QStringLiteral("Zavří&t"));
        // The row and the dates of a stored record are renewed by the ItemChanged handler. A
        // record in memory is not saved here, so the lines below take the same steps themselves.
        return;
    }
    if (QTreeWidgetItem* shown = Row(polozka->Key()))
        FillRow(shown, *polozka);
    SeradSeznam();
    PrevezmiTerminy();
}

void frmRevizeDlg::cmdRemove_Click()
{
    const QTreeWidgetItem* row = m_Seznam->currentItem();
    if (!row || !m_Polozky)
        return;
    const prompt::HelpTopic help(911);
    if (prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Revize"))
        != prompt::Answer::Yes)
        return;
    const auto polozka = m_Polozky->Item(row->data(0, Qt::UserRole).toString());
    if (!polozka)
        return;
    // The dates are copied before the removal, as ZrusTerminy compares the card with them
    // afterwards.
    const cRevizeTerminy::Stav odstranena{polozka->DatumRevize(), polozka->DatumPristi(), false, QVariant()};
    if (polozka->ID() != 0) {
        // When the deletion fails, list and dates stay untouched. When it succeeds, the
        // ItemDeleted handler removes the row.
        if (!m_Polozky->DeleteRecord(polozka->Key()))
            return;
        m_Storno->setText(QStringLiteral("Zavří&t"));
    } else {
        // A record held in memory has its row removed here. The local pointer keeps the record
        // after Remove, so its key still finds the row.
        m_Polozky->Remove(polozka->Key());
        delete Row(polozka->Key());
        m_Edit->setEnabled(false);
        m_Delete->setEnabled(false);
    }
    // With records left the card takes the dates of the newest; after the last one is gone its own
    // dates are cleared.
    if (m_Polozky->Nejnovejsi())
        PrevezmiTerminy();
    else
        ZrusTerminy(odstranena);
}

// Last and next date are judged separately. If the next date was retyped on the card, it stays
// together with its reminder even when the last date is cleared; the reminder goes just with the
// next date.
void frmRevizeDlg::ZrusTerminy(const cRevizeTerminy::Stav& Odstranena)
{
    // The card keeps no dates of an inspection that is gone; dates typed on the card stay.
    const auto same = [](const QVariant& box, const QVariant& date) {
        // Both must be dates, so two empty values do not count as the same. The time of day is
        // left out of the comparison.
        return vb::IsDate(box) && vb::IsDate(date) && vb::CDate(box).date() == vb::CDate(date).date();
    };
    if (same(RevizeDlgValue(m_Posledni), Odstranena.Posledni))
        m_Posledni->setValue(QVariant());
    if (same(RevizeDlgValue(m_Pristi), Odstranena.Pristi)) {
        m_Pristi->setValue(QVariant());
        m_DatumAlert->setValue(QVariant());
        m_Alert->setChecked(false);
    }
}

void frmRevizeDlg::SeradSeznam()
{
    // The rows follow the dates of their records, however a record's date was changed.
    QList<QTreeWidgetItem*> rows;
    // Taking the rows out loses the current one, so it is remembered and set again at the end. The
    // rows themselves are not deleted.
    QTreeWidgetItem* current = m_Seznam->currentItem();
    while (m_Seznam->topLevelItemCount() > 0)
        rows << m_Seznam->takeTopLevelItem(0);
    const auto date = [this](const QTreeWidgetItem* row) {
        const auto item = m_Polozky ? m_Polozky->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
        // A missing record or one without a date gives an invalid date, which the comparison puts
        // last.
        return item && vb::IsDate(item->DatumRevize()) ? vb::CDate(item->DatumRevize()).date() : QDate();
    };
    // Oldest first, undated rows at the end: none, May, January becomes January, May, none. Being
    // stable, the sort keeps the order of rows with the same date, and two undated rows compare as
    // equal.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const QDate da = date(a);
        const QDate db = date(b);
        return da.isValid() && (!db.isValid() || da < db);
    });
    m_Seznam->addTopLevelItems(rows);
    if (current)
        m_Seznam->setCurrentItem(current);
}

// ---- saving

bool frmRevizeDlg::Checks()
{
    const auto refuse = [this](const QString& text, QWidget* focus) {
        RevizeDlgWarn(text, windowTitle());
        SelectTab(1);
        if (focus)
            focus->setFocus();
        return false;
    };
    if (m_Nazev->Text().isEmpty())
        return refuse(QStringLiteral("Musí být uveden název zařízení!"), m_Nazev);
    // The combo can be typed into, and its index may still point to a type while the text says
    // something else. Both have to agree.
    if (m_Typ->currentIndex() < 0 || m_Typ->currentText() != m_Typ->itemText(m_Typ->currentIndex()))
        return refuse(QStringLiteral("Musí být zvolen typ zařízení!"), m_Typ);
    const QString lhuta = m_Lhuta->Text().trimmed();
    // Text that is not a number passes here and is saved as a period of 0.
    if (!lhuta.isEmpty() && vb::IsNumeric(lhuta) && vb::CDbl(lhuta) < 0)
        return refuse(QStringLiteral("Lhůta mezi jednotlivými revizemi nesmí být záporná !"), m_Lhuta);
    // The card's dates meet the rule of an inspection record's; a reminder not wanted checks nothing.
    const QDate pristi = RevizeDlgDate(m_Pristi);
    // Chyba returns the text of the error, empty when the dates are in order.
    if (const QString chyba = cRevizeTerminy::Chyba(RevizeDlgDate(m_Posledni), pristi); !chyba.isEmpty())
        return refuse(chyba, m_Pristi);
    const QDate upozorneni = m_Alert->isChecked() ? RevizeDlgDate(m_DatumAlert) : QDate();
    if (const QString chyba = cRevizeTerminy::Chyba(QDate(), pristi, upozorneni); !chyba.isEmpty())
        return refuse(chyba, m_DatumAlert);
    bool numeric = false;
    const int objekt = m_Objekt->property("Tag").toString().toInt(&numeric);
    if (m_Objekt->text().isEmpty() || !numeric || objekt == 0) {
        // An empty Tag is not numeric, so a cleared object is refused like passport 0. The picker
        // opens at once, but this attempt still fails; the user confirms the card again after
        // choosing.
        refuse(QStringLiteral("Musí být zvolen objekt, ke kterému zařízení náleží!"), nullptr);
        if (m_ObjektButton->isEnabled())
            cmdObjekt_Click();
        return false;
    }
    return true;
}

bool frmRevizeDlg::SaveData()
{
    // Checks the card, copies the controls to the device and writes it. It returns true just when
    // the write succeeded; OK, printing and the question on closing depend on that.
    if (!m_Item || !m_Revize)
        return false;
    // Typed text still waiting for its check is checked first, as leaving the box would.
    for (cRevizeCombo* check : {m_TypCheck, m_OsobaCheck, m_AdresaCheck})
        if (check && !check->Leave())
            return false;
    if (!Checks())
        return false;
    // A reminder without a valid date is switched off, so the device is not stored with a reminder
    // that has no day.
    if (m_Alert->isChecked() && !RevizeDlgDate(m_DatumAlert).isValid())
        m_Alert->setChecked(false);
    try {
        m_Item->setNazev(m_Nazev->Text().left(50));
        m_Item->setTypZarizeni(m_Typ->itemData(m_Typ->currentIndex()).toInt());
        m_Item->setNazevTypu(cRevizeCombo::TypNazev(m_Typ));
        m_Item->setUmisteni(m_Umisteni->Text().left(200));
        m_Item->setPasport(m_Objekt->property("Tag").toString().toInt());
        const int firma = cRevizeCombo::FirmaID(m_Adresa);
        m_Item->setAdresa(firma);
        // The name is stored together with a firm's ID; without an ID it is stored empty.
        m_Item->setNazevAdresa(firma != 0 ? m_Adresa->currentText() : QString());
        m_Item->setOsoba(m_Osoba->currentText().left(50));
        m_Item->setDatumPosledni(RevizeDlgValue(m_Posledni));
        m_Item->setDatumPristi(RevizeDlgValue(m_Pristi));
        m_Item->setDatumAlert(RevizeDlgValue(m_DatumAlert));
        m_Item->setAlert(m_Alert->isChecked());
        const QString lhuta = m_Lhuta->Text().trimmed();
        // An empty or non-numeric period is stored as 0, which setRevizeItem shows as an empty
        // box.
        m_Item->setLhuta(!lhuta.isEmpty() && vb::IsNumeric(lhuta) ? vb::CLng(lhuta) : 0);
        m_Item->setPoznamka(m_Poznamka->toPlainText());
        // Records kept in memory for a new device follow it once it has its ID, in the same write.
        if (!m_Revize->UlozKartu(m_Item))
            return false;
        // The saved state becomes the one to compare with, so closing does not ask about changes
        // already written.
        m_Stav.Zapamatuj(this);
        return true;
    } catch (const std::exception& e) {
        // An exception is logged and counts as a failed save, so the card stays open with its
        // contents.
        ReportError(QStringLiteral("SaveData"), QString::fromUtf8(e.what()));
        return false;
    }
}

void frmRevizeDlg::ReportError(const QString& Procedure, const QString& Description) const
{
    modUtils::WriteLog(QStringLiteral("KVR.frmRevizeDlg.%1: %2").arg(Procedure, Description), true, 48);
}

// ---- the buttons

void frmRevizeDlg::cmdOK_Click()
{
    // A refused or failed save leaves the card open for correction.
    if (SaveData())
        Zavrit();
}

void frmRevizeDlg::cmdPrint_Click()
{
    // The report finds the device by its ID, which a new card does not have yet.
    if (!m_Item || m_Item->ID() == 0) {
        RevizeDlgWarn(QStringLiteral("Novou kartu zařízení není možné před jejím uložením vytisknout !"), QStringLiteral("Tisk"));
        return;
    }
    // The report selects by ID alone, so changes on the card have to be written first. A device
    // with ID 17 gives the filter ID=17.
    if (!SaveData())
        return;
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("FILTER"), QStringLiteral("ID=%1").arg(m_Item->ID()));
    m_Agenda.Sestavy().Show(Sestava::RevizeKarta, Zobrazeni::Nahled, parameters);
}

void frmRevizeDlg::cmdObjekt_Click()
{
    // Held in an optional so that the busy cursor can be ended before exec: it covers the making
    // of the picker, not the time the user spends choosing.
    std::optional<cBusyCursor> busy(std::in_place);
    frmRevizeDlgObjekt picker(m_Agenda, this);
    bool numeric = false;
    const int pasport = m_Objekt->property("Tag").toString().toInt(&numeric);
    // With an empty Tag no object is preselected in the picker.
    if (numeric)
        picker.setPasport(pasport);
    busy.reset();
    picker.exec();
    // Style 1 takes the chosen object and style 7 clears it; closing in another way leaves the
    // card as it was.
    if (picker.CloseStyle() == 1) {
        m_Objekt->setProperty("Tag", QString::number(picker.Pasport()));
        m_Objekt->setText(picker.FullPath());
        // The path fills an empty location as a first suggestion; a location already typed is not
        // overwritten.
        if (m_Umisteni->Text().isEmpty())
            m_Umisteni->setText(picker.FullPath());
    } else if (picker.CloseStyle() == 7) {
        m_Objekt->setProperty("Tag", QString());
        m_Objekt->clear();
    }
}

// An open calendar closes first (Escape pressed in it), then the card.
void frmRevizeDlg::Zavrit()
{
    if (m_Kalendar->Close())
        return;
    ListWindowParts::CloseFrame(this);
}

// ---- placing and closing

void frmRevizeDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    // Remembers the controls as the opener filled them, before the user can change something.
    // Closing compares with this state.
    m_Stav.Zapamatuj(this);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub)
        return;
    cChildPosition::PlaceCorner(sub, m_Main.MdiArea()->viewport()->rect(), kRevizeDlgTop, kRevizeDlgLeft, 1335, 1410);
    // Turned on with the first showing and off again in closeEvent.
    m_Main.SetToolBar(QStringLiteral("FIND"), true);
}

void frmRevizeDlg::closeEvent(QCloseEvent* event)
{
    // A card for reading closes without a question. Otherwise SaveData is passed along for the
    // user who wants to save, and a refusal keeps the card open.
    if (!m_ForReading && !m_Stav.MuzeZavrit(this, [this] { return SaveData(); })) {
        event->ignore();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cChildPosition::SaveCorner(sub, kRevizeDlgTop, kRevizeDlgLeft);
    m_Main.SetToolBar(QStringLiteral("FIND"), false);
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    // Some openers want the device out of the collection once its card closes. This comes before
    // m_Item is reset, since the key is read from it.
    if (m_Revize && m_Item && m_RemoveOnClose)
        m_Revize->Remove(m_Item->Key());
    // The pointer leads into the device, so it is cleared before the device is released.
    m_Polozky = nullptr;
    m_Item.reset();
    *m_Alive = false;
    event->accept();
}
