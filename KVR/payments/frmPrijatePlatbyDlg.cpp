/*
 * Shows one received payment on two pages and stores it: the document, the payer and the amount on
 * the first, the prescriptions it pays on the second. The opener hands over the buildings, the
 * payer rows and the payment collection, then the payment, which fills the card at once. The
 * variable symbol, the date and a typed amount lead to a proposed payer, and the symbol, unit or
 * payer to a list of prescriptions due. That list lives in m_Predpisy, whose events draw the tree,
 * while clicks and ticks write amounts back into it. Saving checks the fields, copies them with
 * the links into the payment and passes it to the shared collection.
 */
#include "KVR/payments/frmPrijatePlatbyDlg.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/cPredpisPickers.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cChildPosition.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/FieldRoom.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kKartaTitle = QStringLiteral("Přijatá platba");
const QString kKartaIntegrita = QStringLiteral("Integrita dat");
// Value of m_CastkaTag once the clerk has typed an amount other than zero: VyhledejNajemce then
// searches by that amount, and a click on a prescription no longer overwrites it.
const QString kKartaOwnValue = QStringLiteral("OWNVALUE");
// Value of m_CastkaTag after unlocking. It is not empty, so a click on a prescription keeps the
// stored amount, yet it differs from OWNVALUE, so the amount does not count as typed by the clerk.
const QString kKartaEdit = QStringLiteral("EDIT");
// Value of m_ObjektTag while code sets the unit; cboObjekt_Click then leaves the payer as it is.
const QString kKartaNoClick = QStringLiteral("NoClick");
const QString kKartaTop = QStringLiteral("PrijatePlatbyDlgTop");
const QString kKartaLeft = QStringLiteral("PrijatePlatbyDlgLeft");

QString KartaCastka(vb::Currency value)
{
    return value.toLocalString(2, true);
}

// The stored amount as the other amounts show it; a rare third or fourth decimal is kept, so that
// saving the card unchanged never rounds the payment.
QString KartaUlozenaCastka(vb::Currency value)
{
    // 100,50 equals its two-decimal rounding and is shown with two decimals; 100,125 differs from
    // its rounded 100,12 and is shown with four.
    return value == value.roundHalfEven(2) ? KartaCastka(value) : value.toLocalString(4, true);
}

QString KartaObdobi(const QString& obdobi)
{
    // "202403" becomes "2024 / 03": the first four characters and the last two. A shorter text, an
    // empty one included, comes back unchanged.
    return obdobi.size() >= 6 ? obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2) : obdobi;
}

// A combo entry's text for the field it stands for; the entry's own text.
QString KartaCombo(const QComboBox* combo)
{
    // Reads the chosen entry and not the edit line, so text typed into an editable combo without
    // choosing an entry gives an empty string.
    return combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
}

} // namespace

frmPrijatePlatbyDlg::frmPrijatePlatbyDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(cmd::frmPrijatePlatbyDlg);
    setWindowTitle(kKartaTitle);
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    // The collection must exist before the pages are built and filled, because their handlers and
    // the later steps of this constructor reach into it.
    m_Predpisy = std::make_shared<cPredpisy>();
    m_Predpisy->setConnection(m_Agenda.DataDBConnection());
    m_Tabs = new QTabWidget(this);
    m_Tabs->setObjectName(QStringLiteral("tsPlatba"));
    m_Tabs->addTab(BuildPlatba(), QStringLiteral("Pl&atba"));
    m_Tabs->setTabToolTip(0, QStringLiteral("Informace o přijaté platbě"));
    m_Tabs->addTab(BuildNajemne(), QStringLiteral("Ná&jemné"));
    m_Tabs->setTabToolTip(1, QStringLiteral("Informace o úhradě předepsaného nájemného"));
    // Connected after both pages are in: adding the first page makes it current and emits
    // currentChanged, which would run ZobrazStranku on a half-built card. The tab widget counts
    // pages from 0, ZobrazStranku from 1.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { ZobrazStranku(index + 1); });
    // Has to come before the layout below, which places these buttons, and before the first call
    // of Locked(), which reads the unlock button.
    BuildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips::toPixels(120), twips::toPixels(120), twips::toPixels(120), twips::toPixels(120));
    layout->addWidget(m_Tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdUnlock);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdOKPrint);
    buttons->addWidget(m_cmdStorno);
    layout->addLayout(buttons);
    setMinimumSize(twips::toPixels(8490), twips::toPixels(5040));
    m_Kalendar = new cRevizeKalendar(this, false);
    m_Kalendar->Attach(m_txtDatum);
    ConnectPredpisy();
    m_SIPOKody = m_Main.KVRAppl().SIPOKody();
    ConnectSIPO();
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    // A person's card that closes may have changed a payer.
    m_Agenda.Zmeny().Sleduj(enmZmena::Najemnik, this, [this](qint32, qint32) { RefreshNajemnik(); });
    m_Agenda.Zmeny().Sleduj(enmZmena::Predpis, this, [this](qint32 Predpis, qint32 Platba) { AktualizujPredpis(Predpis, Platba); });
    // Another payment stored or joined may have taken what this one's prescriptions had due:
    // read again at the next activation.
    m_Agenda.Zmeny().Sleduj(enmZmena::Platba, this, [this](qint32 Platba, qint32) {
        // The message of this card's own payment is passed over here; one from another payment
        // marks the list as out of date. The mark is cheap: however many messages come,
        // ActivationChanged reads once.
        if (!m_Item || Platba != m_Item->ID())
            m_OnActiveReload = true;
    });
    m_Agenda.Zmeny().Sleduj(enmZmena::PrirazeniPlateb, this, [this](qint32, qint32) { m_OnActiveReload = true; });
}

frmPrijatePlatbyDlg::~frmPrijatePlatbyDlg()
{
    // The last holder of the payer rows closes them (the list may have gone first).
    if (m_Najemnici && m_Najemnici.use_count() == 1)
        m_Najemnici->CloseMe();
}

// ---- building the window

QWidget* frmPrijatePlatbyDlg::BuildPlatba()
{
    // Made without a parent; addTab in the constructor takes the page into the tab widget, which
    // then owns it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraTable1"));
    auto* doklad = new QGroupBox(QStringLiteral("Doklad"), page);
    doklad->setObjectName(QStringLiteral("fraDoklad"));
    m_txtDatum = new ucDateBox(doklad);
    m_txtDatum->setObjectName(QStringLiteral("txtDatum"));
    m_txtDatum->setToolTip(QStringLiteral("Datum vystavení dokladu"));
    m_txtDatum->setMaxLength(10);
    m_cmdDatum = new QPushButton(QStringLiteral("..."), doklad);
    m_cmdDatum->setObjectName(QStringLiteral("cmdDatum"));
    m_cmdDatum->setFixedWidth(twips::toPixels(300));
    // The calendar is created after the pages, so the handler fetches m_Kalendar at the click and
    // must not capture its value here.
    connect(m_cmdDatum, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_txtDatum); });
    connect(m_txtDatum, &ucDateBox::AfterUpdate, this, [this] { txtDatum_AfterUpdate(); });
    m_txtDoklad = new ucTextBox(doklad);
    m_txtDoklad->setObjectName(QStringLiteral("txtDoklad"));
    m_txtDoklad->setToolTip(QStringLiteral("Číslo dokladu"));
    m_txtDoklad->setMaxLength(10);
    m_txtPopis = new ucTextBox(doklad);
    m_txtPopis->setObjectName(QStringLiteral("txtPopis"));
    m_txtVystavil = new ucTextBox(doklad);
    m_txtVystavil->setObjectName(QStringLiteral("txtVystavil"));
    auto* datum = new QHBoxLayout;
    datum->addWidget(m_txtDatum);
    datum->addWidget(m_cmdDatum);
    datum->addSpacing(twips::toPixels(240));
    auto* lblDoklad = new QLabel(QStringLiteral("Doklad:"), doklad);
    lblDoklad->setBuddy(m_txtDoklad);
    datum->addWidget(lblDoklad);
    datum->addWidget(m_txtDoklad, 1);
    auto* dokladForm = new QFormLayout(doklad);
    auto* lblDatum = new QLabel(QStringLiteral("&Datum:"), doklad);
    lblDatum->setBuddy(m_txtDatum);
    dokladForm->addRow(lblDatum, datum);
    dokladForm->addRow(QStringLiteral("Popis:"), m_txtPopis);
    dokladForm->addRow(QStringLiteral("Vystavil:"), m_txtVystavil);

    auto* vazba = new QGroupBox(QStringLiteral("Vazba"), page);
    vazba->setObjectName(QStringLiteral("Frame2"));
    m_cboDum = new QComboBox(vazba);
    m_cboDum->setObjectName(QStringLiteral("cboDum"));
    m_cboObjekt = new QComboBox(vazba);
    m_cboObjekt->setObjectName(QStringLiteral("cboObjekt"));
    m_txtVS = new ucTextBox(vazba);
    m_txtVS->setObjectName(QStringLiteral("txtVS"));
    m_txtVS->setMaxLength(10);
    m_cmdVSFind = new QPushButton(QStringLiteral("..."), vazba);
    m_cmdVSFind->setObjectName(QStringLiteral("cmdVSFind"));
    m_cmdVSFind->setFixedWidth(twips::toPixels(300));
    m_cboNajemnik = new QComboBox(vazba);
    m_cboNajemnik->setObjectName(QStringLiteral("cboNajemnik"));
    // Thousands of payers: the combos do not measure every entry for their width.
    for (QComboBox* combo : {m_cboDum, m_cboObjekt, m_cboNajemnik}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
    }
    // The pickers take the three combos as they are, so these must be created first. From here on
    // the building, unit and payer are read and set through the pickers, which give IDs where the
    // combos hold texts.
    m_Pickers = new cPredpisPickers(m_Main, m_cboDum, m_cboObjekt, m_cboNajemnik, QStringLiteral("KVR.frmPrijatePlatbyDlg"));
    // A payment is its day's tenant's: a unit is named by who rents it then.
    m_Pickers->setJmenovany([this](const cNajemciJednotek& Najmy, int Pasport, const QVariant& Ulozeny) {
        // The date is read when the pickers ask and not when the function is set, so that a date
        // changed later counts.
        return Najmy.JmenovanyKeDni(Pasport, m_txtDatum->Value().toDate(), Ulozeny);
    });
    m_Pickers->setWarnTitle(kKartaTitle);
    connect(m_cboObjekt, &QComboBox::currentIndexChanged, this, [this] { cboObjekt_Click(); });
    // Typing another payer empties the list of what the former one owes.
    connect(m_cboNajemnik, &QComboBox::editTextChanged, this, [this] {
        // The focus tells typing from text written by code: LoadPayment, VyhledejNajemce and
        // cboObjekt_Click also change the edit line, and the list is to survive that while the
        // focus is elsewhere.
        if (!m_Loading && m_cboNajemnik->hasFocus() && m_Predpisy->Count() > 0)
            m_Predpisy->Clear();
    });
    connect(m_txtVS, &ucTextBox::AfterUpdate, this, [this] { VyhledejNajemce(); });
    connect(m_cmdVSFind, &QPushButton::clicked, this, [this] { VyhledejNajemce(); });
    auto* vs = new QHBoxLayout;
    vs->addWidget(m_txtVS);
    vs->addWidget(m_cmdVSFind);
    vs->addStretch(1);
    m_lblNajemnik = new QLabel(QStringLiteral("&Nájemník:"), vazba);
    m_lblNajemnik->setObjectName(QStringLiteral("lblNajemnik"));
    m_lblNajemnik->setBuddy(m_cboNajemnik);
    // A label has no click signal of its own; the filter turns a right click on it into the
    // payer's popup menu.
    m_lblNajemnik->installEventFilter(this);
    auto* vazbaForm = new QFormLayout(vazba);
    vazbaForm->addRow(QStringLiteral("Dů&m:"), m_cboDum);
    vazbaForm->addRow(QStringLiteral("&Objekt:"), m_cboObjekt);
    auto* lblVS = new QLabel(QStringLiteral("&Var.symbol:"), vazba);
    lblVS->setBuddy(m_txtVS);
    vazbaForm->addRow(lblVS, vs);
    vazbaForm->addRow(m_lblNajemnik, m_cboNajemnik);
    // What a former tenant still owes under the symbol, when the payment went to the new one.
    m_lblPredchozi = new QLabel(vazba);
    m_lblPredchozi->setObjectName(QStringLiteral("lblPredchozi"));
    m_lblPredchozi->setWordWrap(true);
    m_lblPredchozi->setVisible(false);
    vazbaForm->addRow(m_lblPredchozi);

    auto* platba = new QGroupBox(QStringLiteral("&Platba"), page);
    platba->setObjectName(QStringLiteral("Frame3"));
    m_txtCastka = new ucTextBox(platba);
    m_txtCastka->setObjectName(QStringLiteral("txtCastka"));
    m_txtCastka->setNumericOnly(true);
    m_txtCastka->setAlignment(1);
    m_txtCastka->setFixedWidth(twips::toPixels(1500));
    fit::FieldRoom::SetLongest(*m_txtCastka, fit::FieldRoom::Amount());
    connect(m_txtCastka, &ucTextBox::AfterUpdate, this, [this] { txtCastka_AfterUpdate(); });
    m_cboSIPO = new QComboBox(platba);
    m_cboSIPO->setObjectName(QStringLiteral("cboSIPO"));
    m_cboSIPO->setEditable(true);
    m_cboSIPO->setInsertPolicy(QComboBox::NoInsert);
    // Without the completer the text stays exactly as typed until the field is left; ValidateSIPO
    // then does the completing.
    m_cboSIPO->setCompleter(nullptr);
    LeaveCheck::Attach(m_cboSIPO, [this] { return ValidateSIPO(); }, [] {
        prompt::msgBox(QStringLiteral("Musí být zadán platný kód SIPO !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("SIPO"));
    });
    m_cmdSIPOwiz = new QPushButton(QStringLiteral("..."), platba);
    m_cmdSIPOwiz->setObjectName(QStringLiteral("cmdSIPOwiz"));
    m_cmdSIPOwiz->setToolTip(QStringLiteral("Definice kódů SIPO"));
    m_cmdSIPOwiz->setFixedWidth(twips::toPixels(300));
    connect(m_cmdSIPOwiz, &QPushButton::clicked, this, [this] { cmdSIPOwiz_Click(); });
    m_txtPoznamka = new QLineEdit(platba);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    auto* castka = new QHBoxLayout;
    castka->addWidget(m_txtCastka);
    castka->addSpacing(twips::toPixels(240));
    auto* lblSIPO = new QLabel(QStringLiteral("Kód S&IPO:"), platba);
    lblSIPO->setBuddy(m_cboSIPO);
    castka->addWidget(lblSIPO);
    castka->addWidget(m_cboSIPO, 1);
    castka->addWidget(m_cmdSIPOwiz);
    auto* platbaForm = new QFormLayout(platba);
    platbaForm->addRow(QStringLiteral("Částka:"), castka);
    platbaForm->addRow(QStringLiteral("Poznámka:"), m_txtPoznamka);
    // Enter moves on in the combos and the note, as the text boxes do by themselves.
    for (QWidget* field : {static_cast<QWidget*>(m_cboDum), static_cast<QWidget*>(m_cboObjekt),
                           static_cast<QWidget*>(m_cboNajemnik), static_cast<QWidget*>(m_cboSIPO),
                           static_cast<QWidget*>(m_txtPoznamka)})
        field->installEventFilter(this);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(doklad);
    layout->addWidget(vazba);
    layout->addWidget(platba);
    layout->addStretch(1);
    return page;
}

QWidget* frmPrijatePlatbyDlg::BuildNajemne()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraTable2"));
    m_utxObdobi = new ucObdobi(page);
    m_utxObdobi->setObjectName(QStringLiteral("utxObdobi"));
    m_utxObdobi->setToolTip(QStringLiteral("Období, do kterého má být platba započtena"));
    m_lblObdobi = new QLabel(QStringLiteral("&Zúčtovací období:"), page);
    m_lblObdobi->setObjectName(QStringLiteral("lblObdobi"));
    m_lblObdobi->setBuddy(m_utxObdobi);
    m_lvwPredpisy = new QTreeWidget(page);
    m_lvwPredpisy->setObjectName(QStringLiteral("lvwPredpisy"));
    m_lvwPredpisy->setRootIsDecorated(false);
    m_lvwPredpisy->setAllColumnsShowFocus(true);
    m_lvwPredpisy->setUniformRowHeights(true);
    m_lvwPredpisy->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Období"), QStringLiteral("Předepsáno"),
                                    QStringLiteral("Zbývá"), QStringLiteral("Úhrada"), QStringLiteral("Typ"),
                                    QStringLiteral("Typ předpisu")});
    // Widths in twips, one for each of the seven headers above. A column added to the headers
    // needs a width here, a new loop bound and a place in ShowRow.
    const int widths[] = {2100, 1050, 1100, 1100, 1100, 550, 60};
    for (int i = 0; i < 7; ++i)
        m_lvwPredpisy->setColumnWidth(i, twips::toPixels(widths[i]));
    m_lvwPredpisy->header()->setStretchLastSection(false);
    // The amounts are read side by side: the card grows to show every column.
    m_lvwPredpisy->setProperty(fit::ColumnFit::ShowsAll, true);
    // Two filters for one list: mouse events reach the viewport, key presses the tree itself. The
    // right click is caught on the first and Enter on the second.
    m_lvwPredpisy->viewport()->installEventFilter(this);
    m_lvwPredpisy->installEventFilter(this);
    connect(m_lvwPredpisy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { lvwPredpisy_ItemClick(row); });
    // itemChanged also fires when ShowRow writes texts, fonts or colours. The column test and
    // m_Filling leave the clerk's own ticks, and without them drawing a row would assign money to
    // it.
    connect(m_lvwPredpisy, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == 0 && !m_Filling && MultiPay())
            lvwPredpisy_ItemCheck(row);
    });
    connect(m_lvwPredpisy, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click counts only after a click on a row has set the flag; opening uses the
        // flag up.
        if (m_ItemClicked) {
            OtevriPredpis();
            m_ItemClicked = false;
        }
    });
    m_chkNoSelect = new QCheckBox(QStringLiteral("Žádný z předpisů"), page);
    m_chkNoSelect->setObjectName(QStringLiteral("chkNoSelect"));
    m_chkMultiPay = new QCheckBox(QStringLiteral("Více&násobná platba"), page);
    m_chkMultiPay->setObjectName(QStringLiteral("chkMultiPay"));
    // toggled fires for changes made by code as well, so SetNoSelect and SetMultiPay run the same
    // handlers as the clerk's click.
    connect(m_chkNoSelect, &QCheckBox::toggled, this, [this] { chkNoSelect_Click(); });
    connect(m_chkMultiPay, &QCheckBox::toggled, this, [this] { chkMultiPay_Click(); });
    m_lblRozdel = new QLabel(QStringLiteral("Rozděleno: 0,00 Zbývá: 0,00"), page);
    m_lblRozdel->setObjectName(QStringLiteral("lblRozdel"));
    m_lblRozdel->setVisible(false);
    auto* top = new QHBoxLayout;
    top->addWidget(m_lblObdobi);
    top->addWidget(m_utxObdobi);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_chkNoSelect);
    bottom->addSpacing(twips::toPixels(240));
    bottom->addWidget(m_chkMultiPay);
    bottom->addStretch(1);
    bottom->addWidget(m_lblRozdel);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_lvwPredpisy, 1);
    // Overpaid prescriptions and credits: no payment pays them, so they stand apart.
    m_lblPreplatky = new QLabel(page);
    m_lblPreplatky->setObjectName(QStringLiteral("lblPreplatky"));
    m_lblPreplatky->setWordWrap(true);
    m_lblPreplatky->setVisible(false);
    layout->addWidget(m_lblPreplatky);
    layout->addLayout(bottom);
    // The accounting month starts hidden; chkNoSelect_Click shows it when the payment is to belong
    // to no prescription.
    m_lblObdobi->setVisible(false);
    m_utxObdobi->setVisible(false);
    return page;
}

void frmPrijatePlatbyDlg::BuildButtons()
{
    m_cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOKPrint = new QPushButton(QStringLiteral("OK + &Tisk"), this);
    m_cmdOKPrint->setObjectName(QStringLiteral("cmdOKPrint"));
    m_cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    m_cmdUnlock = new QToolButton(this);
    m_cmdUnlock->setObjectName(QStringLiteral("cmdUnlock"));
    m_cmdUnlock->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_cmdUnlock->setText(QStringLiteral("Odemknout"));
    m_cmdUnlock->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cmdUnlock->setToolTip(QStringLiteral("Odemknou pole nájemníka pro provedení změny"));
    m_cmdUnlock->setVisible(false);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(false); });
    connect(m_cmdOKPrint, &QPushButton::clicked, this, [this] { cmdOK_Click(true); });
    connect(m_cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });
    connect(m_cmdUnlock, &QToolButton::clicked, this, [this] { cmdUnlock_Click(); });
    auto* esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    // Esc works while the focus is inside this card, so several open cards do not compete for the
    // key.
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QAction::triggered, this, [this] {
        // Esc is the cancel button's only while it reads "Storno" or "&Zavřít".
        if (m_cmdStorno->text() != QLatin1String("Zavřít"))
            cmdStorno_Click();
    });
    addAction(esc);
}

// ---- the collections

void frmPrijatePlatbyDlg::ConnectPredpisy()
{
    // Everything connected here is collected in m_Connections and released together in closeEvent.
    // The tree has no other source of rows than these events and the redraw by hand in
    // NactiPredpisy.
    m_Connections.Add(m_Predpisy->Cleared.Connect([this] { Predpisy_Cleared(); }));
    m_Connections.Add(m_Predpisy->NewRecord.Connect([this](const auto& item, const auto&) {
        AddRow(*cPredpisy::Typed(item));
        // A new row makes the last click stale; without this a popup could offer the commands of a
        // row clicked before the list was read.
        m_ItemClicked = false;
    }));
    m_Connections.Add(m_Predpisy->ItemChanged.Connect([this](const auto& item) {
        // False marks a change to an existing row, which makes ShowRow deduct the part now being
        // paid from what remains.
        if (QTreeWidgetItem* row = Row(item->Key()))
            ShowRow(row, *cPredpisy::Typed(item), false);
        if (MultiPay())
            m_lblRozdel->setText(RozdelText());
    }));
    // Deleting a tree item also takes it out of the tree. When the key has no row, Row gives a
    // null pointer and the delete does nothing.
    m_Connections.Add(m_Predpisy->ItemRemoved.Connect([this](const auto& item) { delete Row(item->Key()); }));
    m_Connections.Add(m_Predpisy->DataLoad.Connect([this] { Predpisy_DataLoad(); }));
}

void frmPrijatePlatbyDlg::ConnectSIPO()
{
    if (!m_SIPOKody)
        return;
    const auto fill = [this] {
        // Clearing and refilling would otherwise report index changes that the clerk did not make.
        const QSignalBlocker quiet(m_cboSIPO);
        const QString chosen = m_cboSIPO->currentText();
        m_cboSIPO->clear();
        for (const auto& held : *m_SIPOKody) {
            const auto kod = cSipoKody::Typed(held);
            if (kod->Use())
                m_cboSIPO->addItem(kod->KodNazev(), kod->ID());
        }
        m_cboSIPO->setCurrentIndex(m_cboSIPO->findText(chosen));
        // The text is put back even when its code is no longer listed: findText then gives -1,
        // which clears the edit line, and this line restores what was there. For that reason the
        // index must be set first.
        m_cboSIPO->setEditText(chosen);
    };
    fill();
    m_Connections.Add(m_SIPOKody->DataLoad.Connect(fill));
    m_Connections.Add(m_SIPOKody->NewRecord.Connect([this](const auto& item, const auto& before) {
        const auto kod = cSipoKody::Typed(item);
        // The collection may name the item that the new one precedes. When it names none, or that
        // one is not listed in the combo, the new code goes to the end.
        const int at = before ? m_cboSIPO->findData(before->ID()) : -1;
        m_cboSIPO->insertItem(at >= 0 ? at : m_cboSIPO->count(), kod->KodNazev(), kod->ID());
    }));
    m_Connections.Add(m_SIPOKody->ItemChanged.Connect([this](const auto& item) {
        const auto kod = cSipoKody::Typed(item);
        const int at = m_cboSIPO->findData(kod->ID());
        // Three outcomes: a listed code still in use is renamed in place, a listed one out of use
        // is removed, and an unlisted one that is in use is appended. An unlisted code out of use
        // changes nothing.
        if (at >= 0 && kod->Use())
            m_cboSIPO->setItemText(at, kod->KodNazev());
        else if (at >= 0)
            m_cboSIPO->removeItem(at);
        else if (kod->Use())
            m_cboSIPO->addItem(kod->KodNazev(), kod->ID());
    }));
    m_Connections.Add(m_SIPOKody->ItemDeleted.Connect([this](const auto& item) {
        const int at = m_cboSIPO->findData(item->ID());
        if (at >= 0)
            m_cboSIPO->removeItem(at);
    }));
}

// ---- the opening protocol

void frmPrijatePlatbyDlg::setPasportyDomy(cPasporty* value)
{
    m_PasportyDomy = value;
    m_Pickers->setPasportyDomy(value);
}

void frmPrijatePlatbyDlg::setNajemnici(std::shared_ptr<cADODBRecordset> value)
{
    m_Najemnici = value;
    m_Pickers->setNajemnici(std::move(value));
}

void frmPrijatePlatbyDlg::setPrijatePlatby(std::shared_ptr<cPrijatePlatby> value)
{
    m_PrijatePlatby = std::move(value);
}

void frmPrijatePlatbyDlg::setPrijatePlatbyItem(std::shared_ptr<cPrijatePlatbyItem> value)
{
    // Setting the payment loads the card at once, so it has to be the last of the setters:
    // LoadPayment asks the pickers for the building, unit and payer, and these work on the
    // buildings and payer rows given before.
    m_Item = std::move(value);
    if (m_Item)
        LoadPayment();
}

void frmPrijatePlatbyDlg::LoadPayment()
{
    const cBusyCursor busy;
    // While this is set, the handlers of the unit, payer, date and amount do not react to the
    // values being filled in; otherwise they could look up another payer or replace the stored
    // one.
    m_Loading = true;
    const cPrijatePlatbyItem& p = *m_Item;
    m_txtDatum->setValue(p.Datum());
    m_txtDoklad->setText(p.Doklad());
    m_txtPopis->setText(p.Popis());
    m_txtVystavil->setText(p.Vystavil());
    m_txtVS->setText(p.VS());
    m_txtCastka->setText(KartaUlozenaCastka(p.Castka()));
    const QString kod = p.KodSIPO().trimmed();
    m_cboSIPO->setCurrentIndex(-1);
    for (int i = 0; !kod.isEmpty() && i < m_cboSIPO->count(); ++i) {
        // The entry's text begins with the code, and the payment stores just that beginning. An
        // unknown or empty code leaves the combo without a choice.
        if (m_cboSIPO->itemText(i).trimmed().startsWith(kod, Qt::CaseInsensitive)) {
            m_cboSIPO->setCurrentIndex(i);
            break;
        }
    }
    // The payment writes "none" as 0, the pickers as -1; the same translation is needed for the
    // unit.
    m_Pickers->setDumID(p.DumID() != 0 ? p.DumID() : -1);
    m_Pickers->setObjektID(p.PasportID() != 0 ? p.PasportID() : -1);
    if (p.NajemnikID() != 0)
        m_Pickers->setNajemceID(p.NajemnikID());
    // A payer who has no ID or is missing from the payer rows is still shown by the stored name.
    // The name alone does not pass Validate, so on an editable card the clerk has to choose a
    // listed payer or empty the field.
    if (m_Pickers->NajemceID().isNull())
        m_cboNajemnik->setEditText(p.Nazev());
    m_utxObdobi->setObdobi(p.Obdobi());
    m_txtPoznamka->setText(p.Poznamka());
    if (p.NewRecord()) {
        // A date that came with the new payment is kept; today's is filled in where there is none.
        if (!m_txtDatum->Value().canConvert<QDate>())
            m_txtDatum->setValue(QDate::currentDate());
        SetLocked(false);
    } else {
        SetLocked(true);
        // A stored payment lists what it has paid, not what is due. A new one reads nothing here;
        // its list is read when the second page is opened.
        m_Predpisy->NactiPrirazenePlatby(p.ID());
    }
    m_Loading = false;
    // Taken after the last field is filled, so that the remembered state contains the loaded
    // values and closing an untouched card starts from them.
    m_Stav.Zapamatuj(this);
}

// New and unlocked cards edit; a locked one only shows.
void frmPrijatePlatbyDlg::SetLocked(bool Locked)
{
    for (ucTextBox* box : {m_txtDoklad, m_txtPopis, m_txtVystavil, m_txtVS, m_txtCastka})
        box->setLocked(Locked);
    m_txtDatum->setEnabled(!Locked);
    for (QWidget* control : {static_cast<QWidget*>(m_cmdDatum), static_cast<QWidget*>(m_cmdSIPOwiz),
                             static_cast<QWidget*>(m_cboDum), static_cast<QWidget*>(m_cboObjekt),
                             static_cast<QWidget*>(m_cboNajemnik), static_cast<QWidget*>(m_cboSIPO)})
        control->setEnabled(!Locked);
    m_txtPoznamka->setReadOnly(Locked);
    m_utxObdobi->setLocked(Locked);
    m_cmdOK->setVisible(!Locked);
    m_cmdOKPrint->setVisible(!Locked);
    // The visibility of this button is the lock state itself: Locked() reads it, so showing or
    // hiding the button anywhere else would lock or unlock the card's logic.
    m_cmdUnlock->setVisible(Locked);
    // The ampersand matters beyond the access key: the Esc action compares the whole text and
    // still closes a card whose button reads "&Zavřít".
    m_cmdStorno->setText(Locked ? QStringLiteral("&Zavřít") : QStringLiteral("Storno"));
    // Unlocking does not turn these three back on. cmdUnlock_Click and Predpisy_DataLoad decide
    // that, as it depends on the list.
    if (Locked) {
        m_cmdVSFind->setEnabled(false);
        m_chkMultiPay->setEnabled(false);
        m_chkNoSelect->setEnabled(false);
    }
}

bool frmPrijatePlatbyDlg::Locked() const
{
    // isHidden tells what was set on the button itself. isVisible would also be false while the
    // card is not on the screen yet, and LoadPayment would then see a locked card as an open one.
    return !m_cmdUnlock->isHidden();
}

// ---- building, unit, payer, SIPO

void frmPrijatePlatbyDlg::cboObjekt_Click()
{
    // The unit proposes its tenant only when the clerk chose it and no symbol is given; with a
    // symbol the payer comes from VyhledejNajemce.
    if (m_Loading || m_ObjektTag == kKartaNoClick || !m_txtVS->Text().isEmpty() || m_cboObjekt->currentIndex() < 0)
        return;
    const QString najemce = m_Pickers->ObjektNajemce();
    const int row = m_cboNajemnik->findText(najemce, Qt::MatchExactly);
    m_cboNajemnik->setCurrentIndex(najemce.isEmpty() ? -1 : row);
    // Written after the index, because setting the index changes the edit line. The name therefore
    // stays visible even when the payer list does not contain it and the row is -1.
    m_cboNajemnik->setEditText(najemce);
}

void frmPrijatePlatbyDlg::VyhledejNajemce()
{
    // True when the payer shown is still the one an earlier lookup proposed; it may then be
    // replaced. A payer the clerk chose or changed is left alone and the lookup ends below.
    const bool znovu = NavrhTrva();
    if (m_txtVS->Text().isEmpty() || (!znovu && !m_Pickers->NajemceID().isNull()) || !m_PrijatePlatby) {
        // A notice told of the symbol looked up before.
        UkazPredchozi(QString());
        return;
    }
    const cBusyCursor busy;
    if (znovu)
        ZrusNavrh();
    // The date and the amount of this lookup are remembered, so that leaving either field with the
    // value unchanged does not repeat it.
    m_DatumNavrhu = m_txtDatum->Value().toDate();
    // Only an amount the clerk typed tells whose debt is paid; one taken from a prescription does not.
    m_CastkaNavrhu = m_CastkaTag == kKartaOwnValue ? Castka() : vb::Currency();
    const cPrijatePlatby::Platce platce =
        m_PrijatePlatby->VyhledejPlatce(*m_Predpisy, m_txtVS->Text(), m_DatumNavrhu, m_CastkaNavrhu);
    UkazPredchozi(cPrijatePlatby::UpozorneniPredchozi(m_txtVS->Text(), platce));
    UkazPreplatky(m_txtVS->Text(), 0, 0);
    if (platce.DumID != 0) {
        m_Pickers->setDumID(platce.DumID);
        // The unit is set only when the building was found in the combo, since the unit belongs to
        // it.
        if (m_cboDum->currentIndex() >= 0) {
            m_ObjektTag = kKartaNoClick;
            m_Pickers->setObjektID(platce.Pasport);
            m_ObjektTag.clear();
        }
    }
    if (platce.NajemnikID != 0)
        m_Pickers->setNajemceID(platce.NajemnikID);
    // A payer found by name but missing from the payer rows is at least shown.
    if (m_Pickers->NajemceID().isNull() && !platce.Nazev.isEmpty())
        m_cboNajemnik->setEditText(platce.Nazev);
    // The proposal is recorded as the pickers hold it, not as the lookup returned it. Something
    // the combos could not select would otherwise differ at once, and NavrhTrva would take it for
    // the clerk's change.
    m_Navrh = {true, m_Pickers->DumID(), m_Pickers->ObjektID(), m_Pickers->NajemceID()};
    NavrhniPlatbu();
}

bool frmPrijatePlatbyDlg::NavrhTrva() const
{
    const QVariant najemce = m_Pickers->NajemceID();
    // The proposal stands while building, unit and payer are as proposed and nothing has been
    // assigned to a prescription. The null states are compared before the numbers, because an
    // empty payer would read as 0. After an assignment the lookup must not run again, as it would
    // throw the clerk's work away.
    return m_Navrh.Platny && m_Pickers->DumID() == m_Navrh.Dum && m_Pickers->ObjektID() == m_Navrh.Objekt
        && najemce.isNull() == m_Navrh.Najemce.isNull() && (najemce.isNull() || najemce.toInt() == m_Navrh.Najemce.toInt())
        && m_Predpisy->PouzitePlatby().isZero();
}

void frmPrijatePlatbyDlg::ZrusNavrh()
{
    m_cboNajemnik->setCurrentIndex(-1);
    m_cboNajemnik->setEditText(QString());
    // Emptying the building and unit changes the unit combo; the tag keeps its handler from
    // proposing a payer in the middle of it.
    m_ObjektTag = kKartaNoClick;
    m_Pickers->setDumID(-1);
    m_Pickers->setObjektID(-1);
    m_ObjektTag.clear();
    m_Navrh = {};
}

void frmPrijatePlatbyDlg::txtDatum_AfterUpdate()
{
    const QDate datum = m_txtDatum->Value().toDate();
    // A unit may have had another tenant on the new date, so an untouched proposal is made again.
    // An invalid date, a locked card or the date already searched with leaves the payer as it is.
    if (!m_Loading && !Locked() && datum.isValid() && datum != m_DatumNavrhu && NavrhTrva())
        VyhledejNajemce();
}

// A new payment found by its symbol: the next document number when none is typed. The amount
// comes from the prescription the clerk chooses, not from the oldest one.
void frmPrijatePlatbyDlg::NavrhniPlatbu()
{
    if (m_Item && m_Item->NewRecord() && m_txtDoklad->Text().trimmed().isEmpty()) {
        // The number is kept in the payment as well as in the field. The save may settle on a
        // different one, which SaveData then reads back.
        m_Item->setNavrzenyDoklad(m_PrijatePlatby->DalsiDoklad());
        m_txtDoklad->setText(m_Item->NavrzenyDoklad());
    }
}

void frmPrijatePlatbyDlg::UkazPredchozi(const QString& Text)
{
    m_lblPredchozi->setText(Text);
    m_lblPredchozi->setVisible(!Text.isEmpty());
    // True says that the notes themselves changed, so the height taken for the former ones is
    // given back before the new need is measured.
    VejdouSePoznamky(true);
}

// The notes wrap to the card's width; the card takes the height their lines need on either page,
// moved up where the area below it is short. What it took for notes that changed it gives back;
// a size the clerk gave it is its own.
void frmPrijatePlatbyDlg::VejdouSePoznamky(bool Zmenene)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A maximised or minimised window has no height of its own to adjust; resizeEvent asks again
    // when it is restored.
    if (!sub || sub->isMaximized() || sub->isMinimized())
        return;
    // The frames' heights for their width are read now, not after the posted layout requests.
    for (QWidget* poznamka : {static_cast<QWidget*>(m_lblPredchozi), static_cast<QWidget*>(m_lblPreplatky)})
        for (QWidget* w = poznamka; w && w != sub; w = w->parentWidget())
            w->updateGeometry();
    // By the card's width alone: within a resize the pages may not be laid out yet.
    const int vlastni = sub->height() - (Zmenene ? m_PredchoziNavic : 0);
    const int ramec = sub->height() - height();
    const int potreba = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) + ramec : vlastni;
    const QRect plocha = m_Main.MdiArea()->viewport()->rect();
    // The card grows to what the notes need but not beyond the area, and does not shrink below its
    // own height. With 360 its own, 420 needed and 400 in the area, it becomes 400 and remembers
    // 40 as added.
    const int vyska = qMax(vlastni, qMin(potreba, plocha.height()));
    m_PredchoziNavic = vyska - vlastni;
    if (vyska != sub->height()) {
        // setGeometry comes back as a resizeEvent. Without the flag that event would queue another
        // pass, which would count the added height as the clerk's own and never give it back.
        const QScopedValueRollback<bool> vlastniZmena(m_VejdouSe, true);
        // QRect::bottom() is one less than the height here, hence the + 1. In an area 600 high a
        // card at 250 that grows to 420 moves up to 180; the outer qMax keeps its top edge inside
        // the area.
        sub->setGeometry(sub->x(), qMax(0, qMin(sub->y(), plocha.bottom() + 1 - vyska)), sub->width(), vyska);
    }
}

void frmPrijatePlatbyDlg::UkazPreplatky(const QString& VS, int Pasport, int Najemnik)
{
    // A collection of its own with events off, so that the overpaid ones do not get into the tree
    // or among the prescriptions the payment can be split over. When the reading fails, the text
    // comes from an empty list.
    cPredpisy preplatky;
    preplatky.setConnection(m_Agenda.DataDBConnection());
    preplatky.setEnableEvents(false);
    QList<std::shared_ptr<cPredpisyItem>> mimo;
    if (preplatky.NactiDluzne(VS, Pasport, Najemnik, true))
        for (const auto& item : preplatky)
            // The card's own stored links may have overpaid one that the list offers again.
            if (!m_Predpisy->Item(item->Key()))
                mimo << cPredpisy::Typed(item);
    const QString text = cPrijatePlatby::PreplatkyText(mimo);
    m_lblPreplatky->setText(text);
    m_lblPreplatky->setVisible(!text.isEmpty());
    VejdouSePoznamky(true);
}

void frmPrijatePlatbyDlg::NactiPredpisy()
{
    const QVariant najemce = m_Pickers->NajemceID();
    const int najemnik = najemce.isNull() ? 0 : najemce.toInt();
    // The pickers' -1 for no unit becomes 0, which stands for "not given" here. With no symbol,
    // payer or unit there is nothing to search by, and the list stays as it is.
    const int objekt = qMax(0, m_Pickers->ObjektID());
    if (m_txtVS->Text().isEmpty() && najemnik == 0 && objekt == 0)
        return;
    const cBusyCursor busy;
    // Under a person's own symbol his prescriptions, which carry his units' symbols; under a unit's
    // symbol the unit's, whatever symbol they carry.
    const QString vs = m_PrijatePlatby ? m_PrijatePlatby->SymbolPredpisu(m_txtVS->Text(), najemnik, objekt) : m_txtVS->Text();
    m_Predpisy->setEnableEvents(!m_Unlocked);
    m_Predpisy->NactiDluzne(vs, objekt, najemnik);
    if (m_Unlocked) {
        // Quietly, so that the list is drawn once with the stored links' prescriptions in it.
        PridejVlastniPredpisy();
        m_Predpisy->setEnableEvents(true);
        // The events were off during the reading, so the same handlers are called by hand in the
        // order clear, add, loaded. Events go on before that, for the changes that follow.
        Predpisy_Cleared();
        for (const auto& item : *m_Predpisy)
            AddRow(*cPredpisy::Typed(item));
        Predpisy_DataLoad();
    }
    UkazPreplatky(vs, objekt, najemnik);
}

void frmPrijatePlatbyDlg::PridejVlastniPredpisy()
{
    cPredpisy vlastni;
    vlastni.setConnection(m_Agenda.DataDBConnection());
    if (!m_Item || m_Item->NewRecord() || !vlastni.NactiPrirazenePlatby(m_Item->ID()))
        return;
    for (const auto& item : vlastni) {
        const auto predpis = cPredpisy::Typed(item);
        // What is due without this payment: the part it paid comes back.
        const vb::Currency uhrada = predpis->Platba();
        if (const auto held = m_Predpisy->Item(predpis->Key())) {
            // The prescription is still partly due and so already listed. With 300 left to pay and
            // 700 paid by this payment, 1 000 is offered.
            held->setKUhrade(held->KUhrade() + uhrada);
            continue;
        }
        // This one is missing from the due list, typically because it is fully paid: 0 left and 1
        // 000 paid by this payment gives 1 000 due again.
        predpis->setKUhrade(predpis->KUhrade() + uhrada);
        // The old assignment is taken off, so that the clerk starts with nothing paid; otherwise
        // the part would count both as due and as already assigned.
        predpis->setPlatba(vb::Currency());
        m_Predpisy->Add(predpis, predpis->Key());
    }
}

void frmPrijatePlatbyDlg::RefreshNajemnik()
{
    m_Pickers->RefreshNajemnik();
}

bool frmPrijatePlatbyDlg::ValidateSIPO()
{
    const QString typed = m_cboSIPO->currentText();
    // An editable combo can keep its index while the text is being changed, so the entry and the
    // text must agree. An empty field is accepted, as the code is optional.
    if (typed.isEmpty() || (m_cboSIPO->currentIndex() >= 0 && KartaCombo(m_cboSIPO) == typed))
        return true;
    for (int i = 0; i < m_cboSIPO->count(); ++i) {
        // The beginning of an entry is enough, in upper or lower case; the first entry that
        // matches is taken and its full text written out.
        if (m_cboSIPO->itemText(i).trimmed().startsWith(typed, Qt::CaseInsensitive)) {
            m_cboSIPO->setCurrentIndex(i);
            m_cboSIPO->setEditText(m_cboSIPO->itemText(i));
            return true;
        }
    }
    return false;
}

void frmPrijatePlatbyDlg::cmdSIPOwiz_Click()
{
    const cBusyCursor busy;
    m_Main.OpenSingle(cmd::frmSIPOKody);
}

void frmPrijatePlatbyDlg::txtCastka_AfterUpdate()
{
    const vb::Currency castka = Castka();
    // An amount of zero, or one that cannot be read, clears the tag, and the next click on a
    // prescription fills the amount in again.
    m_CastkaTag = castka.isZero() ? QString() : kKartaOwnValue;
    // A proposal made before the amount was typed is made again: the amount may be a former tenant's debt.
    if (!m_Loading && !Locked() && castka != m_CastkaNavrhu && NavrhTrva())
        VyhledejNajemce();
    if (MultiPay()) {
        // With a new amount the former split no longer holds. The boxes are emptied with signals
        // blocked, so that the payments are removed once below and not row by row through
        // lvwPredpisy_ItemCheck.
        const QSignalBlocker quiet(m_lvwPredpisy);
        for (int i = 0; i < m_lvwPredpisy->topLevelItemCount(); ++i)
            m_lvwPredpisy->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        m_Predpisy->OdstranitPlatby();
        m_lblRozdel->setText(RozdelText());
    } else if (QTreeWidgetItem* row = SelectedRow()) {
        // In the single mode the chosen prescription takes the new amount whole, so the clerk need
        // not click it again.
        m_Predpisy->OznacPlatbu(row->data(0, Qt::UserRole).toString(), castka);
    }
}

vb::Currency frmPrijatePlatbyDlg::Castka() const
{
    // Text that is not an amount counts as zero here. Validate therefore tests the text itself
    // before it looks at this value.
    return vb::Currency::fromText(m_txtCastka->Text()).value_or(vb::Currency());
}

// ---- the list

void frmPrijatePlatbyDlg::AddRow(const cPredpisyItem& Predpis)
{
    auto* row = new QTreeWidgetItem;
    // The key is the only tie between a row and its prescription; rows are looked up by it, not by
    // their position.
    row->setData(0, Qt::UserRole, Predpis.Key());
    m_Filling = true;
    m_lvwPredpisy->addTopLevelItem(row);
    ShowRow(row, Predpis, true);
    if (MultiPay())
        row->setCheckState(0, Qt::Unchecked);
    m_Filling = false;
}

void frmPrijatePlatbyDlg::ShowRow(QTreeWidgetItem* Row, const cPredpisyItem& Predpis, bool Added)
{
    // The former value is restored at the end, not simply set to false, because AddRow calls this
    // with the flag already on and still has the check box to set.
    const bool filling = m_Filling;
    m_Filling = true;
    Row->setText(0, Predpis.Objekt() + QStringLiteral(" / ") + Predpis.Dum());
    Row->setText(1, KartaObdobi(Predpis.Obdobi()));
    Row->setText(2, KartaCastka(Predpis.Celkem()));
    const bool zbyva = Added || Locked();
    // A new row and a locked card show the amount due as it is. While the clerk assigns money, the
    // part being paid is deducted: 1 000 due and 700 assigned shows 300.
    Row->setText(3, KartaCastka(zbyva ? Predpis.KUhrade() : Predpis.KUhrade() - Predpis.Platba()));
    Row->setText(4, KartaCastka(Predpis.Platba()));
    Row->setText(5, Predpis.Kod());
    Row->setText(6, Predpis.KodPopis());
    for (int column : {2, 3, 4})
        Row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    for (int column : {1, 5})
        Row->setTextAlignment(column, Qt::AlignCenter);
    // Bold red marks an assignment that does not match what is due, too little or too much: 700 or
    // 1 200 on 1 000 due stands out, 1 000 does not.
    const bool zvyraznit = !Added && !Predpis.Platba().isZero() && Predpis.Platba() != Predpis.KUhrade();
    QFont font = m_lvwPredpisy->font();
    font.setBold(zvyraznit);
    for (int column = 0; column < 7; ++column) {
        // A list by symbol or unit may hold another tenant's prescription of the same month.
        Row->setToolTip(column, Predpis.Nazev());
        Row->setFont(column, font);
        Row->setForeground(column, zvyraznit ? QBrush(QColor(255, 0, 0)) : m_lvwPredpisy->palette().text());
    }
    m_Filling = filling;
}

QTreeWidgetItem* frmPrijatePlatbyDlg::Row(const QString& Key) const
{
    for (int i = 0; i < m_lvwPredpisy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lvwPredpisy->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == Key)
            return row;
    }
    return nullptr;
}

QTreeWidgetItem* frmPrijatePlatbyDlg::SelectedRow() const
{
    QTreeWidgetItem* row = m_lvwPredpisy->currentItem();
    // The current item can remain after the selection is cleared, so being current is not enough
    // to count as chosen.
    return row && row->isSelected() ? row : nullptr;
}

void frmPrijatePlatbyDlg::Predpisy_Cleared()
{
    m_lvwPredpisy->clear();
    m_lblPreplatky->setVisible(false);
    // Back to the state without prescriptions, in which the payment is booked to a month. Clearing
    // the tree first means that the handler run by this change has no rows left to go through.
    SetMultiPay(false);
    m_chkMultiPay->setEnabled(false);
    SetNoSelect(true);
}

void frmPrijatePlatbyDlg::Predpisy_DataLoad()
{
    // An editable card lets the clerk choose; a stored, still locked one derives the mode from its
    // links, so that two or more of them show as a multiple payment.
    const bool editable = (m_Item && m_Item->NewRecord()) || m_Unlocked;
    if (m_Predpisy->Count() == 0) {
        m_chkMultiPay->setEnabled(false);
        SetNoSelect(true);
    } else if (editable) {
        m_chkMultiPay->setEnabled(true);
        SetNoSelect(false);
    } else if (m_Predpisy->Count() >= 2) {
        SetMultiPay(true);
    } else {
        SetNoSelect(false);
        m_utxObdobi->setVisible(false);
        m_lblObdobi->setVisible(false);
    }
    // Nothing is chosen after a reading: the clerk has to click a row, tick several or say "none",
    // and Validate insists on it. NoUpdate moves the current item without selecting anything.
    m_lvwPredpisy->clearSelection();
    m_lvwPredpisy->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    m_ItemClicked = false;
}

bool frmPrijatePlatbyDlg::MultiPay() const
{
    return m_chkMultiPay->isChecked();
}

void frmPrijatePlatbyDlg::SetMultiPay(bool Checked)
{
    if (m_chkMultiPay->isChecked() != Checked)
        m_chkMultiPay->setChecked(Checked);
}

void frmPrijatePlatbyDlg::SetNoSelect(bool Checked)
{
    if (m_chkNoSelect->isChecked() != Checked)
        m_chkNoSelect->setChecked(Checked);
    else
        chkNoSelect_Click();
}

void frmPrijatePlatbyDlg::chkMultiPay_Click()
{
    const bool checked = m_chkMultiPay->isChecked();
    if (checked)
        SetNoSelect(false);
    m_Filling = true;
    for (int i = 0; i < m_lvwPredpisy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lvwPredpisy->topLevelItem(i);
        if (checked)
            row->setCheckState(0, Qt::Unchecked);
        else
            row->setData(0, Qt::CheckStateRole, QVariant());
    }
    m_Filling = false;
    // Either way the split starts from nothing; amounts assigned in one mode are not carried over
    // to the other.
    m_Predpisy->OdstranitPlatby();
    m_lblRozdel->setText(RozdelText());
    m_lblRozdel->setVisible(checked);
}

void frmPrijatePlatbyDlg::chkNoSelect_Click()
{
    const bool checked = m_chkNoSelect->isChecked();
    // The month is asked for only when no prescription supplies it; ZapisPlatbu takes it from the
    // chosen one otherwise.
    m_utxObdobi->setVisible(checked);
    m_lblObdobi->setVisible(checked);
    if (checked && m_Predpisy->Count() > 0 && SelectedRow()) {
        m_lvwPredpisy->clearSelection();
        m_lvwPredpisy->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        SetMultiPay(false);
        m_Predpisy->OdstranitPlatby();
    }
}

QString frmPrijatePlatbyDlg::RozdelText() const
{
    const vb::Currency rozdeleno = m_Predpisy->PouzitePlatby();
    // An amount of 1 000 with 600 assigned reads "Rozděleno: 600,00 / Zbývá: 400,00".
    return QStringLiteral("Rozděleno: %1 / Zbývá: %2").arg(KartaCastka(rozdeleno), KartaCastka(Castka() - rozdeleno));
}

void frmPrijatePlatbyDlg::lvwPredpisy_ItemClick(QTreeWidgetItem* Row)
{
    // Set before the test for the lock, because a locked card too opens its prescriptions by
    // double click and popup.
    m_ItemClicked = true;
    if (Locked() || !Row)
        return;
    if (m_chkNoSelect->isChecked())
        SetNoSelect(false);
    if (MultiPay())
        return;
    const auto predpis = m_Predpisy->Item(Row->data(0, Qt::UserRole).toString());
    if (!predpis)
        return;
    // The amount follows the clicked prescription as long as the clerk has typed none. The tag
    // stays empty here, so clicking another row can replace the amount again. A prescription with
    // nothing left to pay leaves the field alone.
    if (m_CastkaTag.isEmpty() && predpis->KUhrade() > vb::Currency())
        m_txtCastka->setText(KartaCastka(predpis->KUhrade()));
    SelectUnitOf(*predpis);
    // A list by symbol or unit may hold a former tenant's prescription: the payer goes with it.
    const QVariant najemce = m_Pickers->NajemceID();
    if (predpis->Najemnik() != 0 && (najemce.isNull() || najemce.toInt() != predpis->Najemnik()))
        m_Pickers->setNajemceID(predpis->Najemnik());
    // A single payment covers one prescription: the former assignment goes before the whole amount
    // is put on the clicked one, even when it is more than is due.
    m_Predpisy->OdstranitPlatby();
    m_Predpisy->OznacPlatbu(predpis->Key(), Castka());
}

void frmPrijatePlatbyDlg::SelectUnitOf(const cPredpisyItem& Predpis)
{
    const auto chooseUnit = [this, &Predpis] {
        m_ObjektTag = kKartaNoClick;
        m_Pickers->setObjektID(Predpis.Pasport());
        m_ObjektTag.clear();
    };
    if (m_Pickers->DumID() == Predpis.DumID()) {
        // In the same building the unit is changed only if one was chosen; a payment kept on the
        // building alone stays so.
        if (m_Pickers->ObjektID() != -1)
            chooseUnit();
        return;
    }
    m_Pickers->setDumID(Predpis.DumID());
    // When the building is not among those offered, the pickers keep -1 and there are no units to
    // choose from.
    if (m_Pickers->DumID() != -1)
        chooseUnit();
}

void frmPrijatePlatbyDlg::lvwPredpisy_ItemCheck(QTreeWidgetItem* Row)
{
    const QString key = Row->data(0, Qt::UserRole).toString();
    if (Row->checkState(0) != Qt::Checked) {
        m_Predpisy->OznacPlatbu(key, vb::Currency());
        return;
    }
    // The result is the part of the amount that went to this row. Zero means that nothing was left
    // for it, so the tick is taken back, with signals blocked so as not to run this handler again.
    if (m_Predpisy->OznacDilPlatby(key, Castka()).isZero()) {
        const QSignalBlocker quiet(m_lvwPredpisy);
        Row->setCheckState(0, Qt::Unchecked);
    }
}

void frmPrijatePlatbyDlg::PovolPreplatek()
{
    QTreeWidgetItem* row = SelectedRow();
    const auto predpis = row ? m_Predpisy->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (!predpis)
        return;
    // The undivided rest is added to what the row already has. With 1 000 received and 600
    // assigned to this row alone, it gets 600 + 400 = 1 000, and the split then equals the amount,
    // as Validate demands.
    m_Predpisy->OznacPlatbu(predpis->Key(), predpis->Platba() + (Castka() - m_Predpisy->PouzitePlatby()));
}

// ---- popups and commands

bool frmPrijatePlatbyDlg::MainFormMenuAction(int Code)
{
    switch (Code) {
    case 18: OtevriPredpis(); return true;
    case 19: PovolPreplatek(); return true;
    case 20: {
        const cBusyCursor busy;
        NactiPredpisy();
        return true;
    }
    // False tells the caller that the card has no such command.
    default: return false;
    }
}

void frmPrijatePlatbyDlg::OtevriPredpis()
{
    QTreeWidgetItem* row = SelectedRow();
    const auto predpis = row ? m_Predpisy->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (predpis)
        modPlatby::OtevriPredpis(m_Main, predpis->ID());
}

void frmPrijatePlatbyDlg::PopupMenu(bool OverList)
{
    cLocalMenus& menus = m_Main.LocalMenus();
    QMenu* menu = menus.Menu(QStringLiteral("mnuLocalPrijatePlatbyDlg"));
    if (OverList && m_ItemClicked && menu) {
        const auto actions = menu->actions();
        QTreeWidgetItem* row = SelectedRow();
        // The commands are addressed by their position in the menu, so a change in its order or
        // number has to be carried over here.
        if (actions.size() >= 4) {
            actions.at(1)->setVisible(MultiPay() && row && row->checkState(0) == Qt::Checked);
            actions.at(2)->setVisible(!Locked());
            actions.at(3)->setVisible(!Locked());
        }
        setFocus();
        menus.ShowPopup(QStringLiteral("mnuLocalPrijatePlatbyDlg"));
        m_ItemClicked = false;
    } else if (OverList && !Locked()) {
        setFocus();
        menus.ShowPopup(QStringLiteral("mnuLocalPrijatePlatbyDlgPredpisy"));
    } else if (!OverList && !m_cboNajemnik->isEnabled()) {
        menus.ShowPopup(QStringLiteral("mnuLocalPrijatePlatbyDlg"));
    }
}

void frmPrijatePlatbyDlg::AktualizujPredpis(qint32 Predpis, qint32 Platba)
{
    QString key;
    for (const auto& item : *m_Predpisy)
        if (item->ID() == Predpis)
            key = item->Key();
    // The card of the payment whose link went drops its row first.
    if (!key.isEmpty() && Platba != 0 && m_MultiFormID == cMultiForms::MakeKey(QStringLiteral("IncomCash"), QString::number(Platba))) {
        m_Predpisy->Remove(key);
        // With the key emptied, an editable card does not go on to read the whole list again after
        // dropping the row.
        key.clear();
    }
    const cBusyCursor busy;
    // A locked card reads its links again whichever prescription changed. A card being edited
    // reads only when its list holds that prescription, so that unrelated changes do not disturb
    // the clerk's choice.
    if (Locked() && m_Item)
        m_Predpisy->NactiPrirazenePlatby(m_Item->ID());
    else if (!key.isEmpty())
        NactiPredpisy();
}

// ---- the save

bool frmPrijatePlatbyDlg::Refuse(const QString& Text, const QString& Title, int Tab, QWidget* Focus)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    // Tab counts from 1. The page is brought to the front before its field gets the focus, so that
    // the clerk sees where the cursor went.
    m_Tabs->setCurrentIndex(Tab - 1);
    Focus->setFocus();
    return false;
}

bool frmPrijatePlatbyDlg::Validate()
{
    if (!m_txtDatum->Value().canConvert<QDate>())
        return Refuse(QStringLiteral("Musí být zadáno datum přijetí platby !"), kKartaIntegrita, 1, m_txtDatum);
    if (m_txtDoklad->Text().isEmpty())
        return Refuse(QStringLiteral("Musí být zadáno číslo dokladu !"), kKartaIntegrita, 1, m_txtDoklad);
    if (m_txtCastka->Text().trimmed().isEmpty())
        return Refuse(QStringLiteral("Musí být uvedena výše přijaté platby !"), kKartaIntegrita, 1, m_txtCastka);
    // Letters in the amount: the words the invoice uses, with an example.
    if (!vb::Currency::fromText(m_txtCastka->Text()))
        return Refuse(QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !"), kKartaIntegrita, 1, m_txtCastka);
    if (Castka().isZero()
        && prompt::msgBox(QStringLiteral("Výše přijaté platby je 0,00 Kč. Uložit platbu přesto?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, kKartaIntegrita, 2)
               != prompt::Answer::Yes) {
        m_Tabs->setCurrentIndex(0);
        m_txtCastka->setFocus();
        return false;
    }
    // An empty payer passes; a name that matches no payer does not, because there would be no ID
    // to store with it.
    if (!m_cboNajemnik->currentText().isEmpty() && m_Pickers->NajemceID().isNull())
        return Refuse(QStringLiteral("Musí být zvolen platný nájemník !"), kKartaIntegrita, 1, m_cboNajemnik);
    // The split must match to the last decimal: 999,99 assigned out of 1 000 is refused.
    if (MultiPay() && m_Predpisy->PouzitePlatby() != Castka())
        return Refuse(QStringLiteral("Celková částka musí být 100% rozdělena mezi neuhrazené předpisy nájemného. "
                                     "Zbytkové rozdělení nelze uložit !"),
                      QStringLiteral("Chybné rozdělení platby"), 2, m_lvwPredpisy);
    // As soon as prescriptions are offered, the clerk has to decide: one row, several ticks, or
    // none. An empty list asks for nothing here.
    if (m_Predpisy->Count() > 0 && !m_chkNoSelect->isChecked() && !MultiPay() && !SelectedRow())
        return Refuse(QStringLiteral("Musí být zvolen předpis nájemného, kterého se úhrada týká. Pokud nechcete uhradit "
                                     "žádný uvedený předpis, označte položku \"Žádný z předpisů\" !"),
                      kKartaIntegrita, 2, m_lvwPredpisy);
    if (m_chkNoSelect->isChecked() && m_utxObdobi->Obdobi().isEmpty())
        return Refuse(QStringLiteral("Musí být uvedeno zúčtovací období platby !"), kKartaIntegrita, 2, m_utxObdobi);
    return true;
}

QStringList frmPrijatePlatbyDlg::ZapisPlatbu()
{
    cPrijatePlatbyItem& p = *m_Item;
    const QVariant datum = m_txtDatum->Value();
    p.setDatum(datum.canConvert<QDate>() ? datum : QVariant());
    p.setDoklad(m_txtDoklad->Text());
    p.setPopis(m_txtPopis->Text());
    p.setVystavil(m_txtVystavil->Text());
    p.setVS(m_txtVS->Text());
    p.setCastka(Castka());
    p.setPoznamka(m_txtPoznamka->text());
    if (m_cboSIPO->currentIndex() >= 0)
        p.setKodSIPO(KartaCombo(m_cboSIPO).left(3));
    const QVariant najemce = m_Pickers->NajemceID();
    if (!najemce.isNull()) {
        p.setNajemnikID(najemce.toInt());
        p.setNazev(m_cboNajemnik->currentText());
    }
    if (m_Pickers->ObjektID() != -1) {
        p.setDumID(m_Pickers->DumID());
        p.setDum(KartaCombo(m_cboDum));
        p.setPasportID(m_Pickers->ObjektID());
        p.setObjekt(KartaCombo(m_cboObjekt));
    }
    QTreeWidgetItem* selected = SelectedRow();
    const auto zvoleny = selected ? m_Predpisy->Item(selected->data(0, Qt::UserRole).toString()) : nullptr;
    if (MultiPay())
        p.setObdobi(QString());
    else
        p.setObdobi(zvoleny ? zvoleny->Obdobi() : m_utxObdobi->Obdobi());
    QStringList added;
    // Links are written for a new payment with a list and for an unlocked one. Otherwise the
    // payment goes without new links and the caller has nothing to take back.
    if (!((p.NewRecord() && m_Predpisy->Count() > 0) || m_Unlocked))
        return added;
    QList<std::shared_ptr<cPredpisyItem>> placene;
    if (MultiPay()) {
        for (int i = 0; i < m_lvwPredpisy->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = m_lvwPredpisy->topLevelItem(i);
            if (row->checkState(0) == Qt::Checked)
                placene << m_Predpisy->Item(row->data(0, Qt::UserRole).toString());
        }
    } else if (!m_chkNoSelect->isChecked() && zvoleny) {
        placene << zvoleny;
    }
    const auto links = p.PredpisyPlatby();
    for (const auto& predpis : placene) {
        if (!predpis)
            continue;
        if (p.Obdobi().isEmpty())
            p.setObdobi(predpis->Obdobi());
        auto link = links->CreateItem();
        link->setPredpis(predpis->ID());
        link->setPlatba(p.ID());
        link->setUhrada(predpis->Platba());
        // The link keeps what was due at the moment of choosing beside what was paid, for example
        // 1 000 and 700.
        link->setKUhradePriVyberu(predpis->KUhrade());
        // The link's key is read after its IDs are set. The same keys go back to SaveData, which
        // uses them to undo a failed save.
        links->Add(link, link->Key());
        added << link->Key();
    }
    // The payment names its prescription only when it pays exactly one.
    p.setPredpisID(placene.size() == 1 && placene.front() ? placene.front()->ID() : 0);
    return added;
}

bool frmPrijatePlatbyDlg::SaveData()
{
    if (!m_Item || !m_PrijatePlatby || !Validate())
        return false;
    const QStringList added = ZapisPlatbu();
    // The flag tells the collection that an unlocked payment is being stored, whose former links
    // are to be replaced.
    if (!m_PrijatePlatby->UlozPlatbu(m_Item, m_Unlocked)) {
        // The card keeps what was typed; the links made for this try go.
        for (const QString& key : added)
            m_Item->PredpisyPlatby()->Remove(key);
        return false;
    }
    // Numbered again when another station took the proposed number meanwhile.
    m_txtDoklad->setText(m_Item->Doklad());
    // The stored values become the new starting state, so that closing after the save does not
    // treat them as unsaved.
    m_Stav.Zapamatuj(this);
    return true;
}

void frmPrijatePlatbyDlg::cmdOK_Click(bool Print)
{
    // A refused or failed save leaves the card open with everything typed in it.
    if (!SaveData())
        return;
    if (Print) {
        const cBusyCursor busy;
        reports::ReportParameters parameters;
        // The report is narrowed to this payment by its ID, as in "(ID)=123". It is called after
        // the save, when the payment is stored, and before the card closes.
        parameters.set(QStringLiteral("Filter"), QStringLiteral("(ID)=%1").arg(m_Item->ID()));
        m_Agenda.Sestavy().Show(Sestava::PrijatePlatbyDoklad, Zobrazeni::Nahled, parameters);
    }
    ListWindowParts::CloseFrame(this);
}

void frmPrijatePlatbyDlg::cmdStorno_Click()
{
    // An open calendar takes the first Storno or Esc for itself; the second one closes the card.
    if (m_Kalendar->Close())
        return;
    ListWindowParts::CloseFrame(this);
}

void frmPrijatePlatbyDlg::cmdUnlock_Click()
{
    const auto answer = prompt::msgBox(QStringLiteral("Odemknout záznam o přijaté platbě pro editaci ?\n\n"
                                                      "Stávající vazby o provedených úhradách budou odstraněny!!"),
                                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Přijaté platby"), 2);
    if (answer != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    // Must be set before the list is read: by this flag NactiPredpisy adds the prescriptions this
    // payment has paid, and the save replaces the links.
    m_Unlocked = true;
    const bool multi = m_chkMultiPay->isChecked();
    const bool none = m_chkNoSelect->isChecked();
    SetLocked(false);
    m_chkMultiPay->setEnabled(multi);
    m_chkNoSelect->setEnabled(none);
    m_cmdVSFind->setEnabled(false);
    m_CastkaTag = kKartaEdit;
    // Written without the ampersand on purpose of the Esc test: with this text the key no longer
    // closes a card that is being edited.
    m_cmdStorno->setText(QStringLiteral("Zavřít"));
    m_Tabs->setCurrentIndex(0);
    m_txtDatum->setFocus();
    // The stored links stay until the save replaces them; the list offers what is due as if
    // this payment had paid nothing.
    NactiPredpisy();
}

// ---- tabs, activation, closing

void frmPrijatePlatbyDlg::ZobrazStranku(int Tab)
{
    if (Tab == m_CurrentTab)
        return;
    // Remembered so that a repeated signal for the same page does not take the focus or read the
    // list again.
    m_CurrentTab = Tab;
    if (Tab == 2) {
        m_lvwPredpisy->setFocus();
        // An empty list of an editable card asks for the payer's prescriptions.
        if (m_Predpisy->Count() == 0 && !Locked())
            NactiPredpisy();
    }
}

void frmPrijatePlatbyDlg::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The signal comes whenever the active window changes, also between two other cards; just the
    // change of this card's own state matters.
    if (now == m_Active)
        return;
    m_Active = now;
    if (!now || !m_OnActiveReload)
        return;
    const cBusyCursor busy;
    if (Locked() && m_Item)
        m_Predpisy->NactiPrirazenePlatby(m_Item->ID());
    else
        NactiPredpisy();
    // One reading settles all the changes announced while the card stood in the background.
    m_OnActiveReload = false;
}

void frmPrijatePlatbyDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event comes again after hiding or minimising; the stored position applies to the
    // first one, and later the card stays where the clerk moved it.
    if (m_Placed)
        return;
    m_Placed = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub)
        return;
    cChildPosition::PlaceCorner(sub, m_Main.MdiArea()->viewport()->rect(), kKartaTop, kKartaLeft, 1440, 1440);
}

// Restored from maximised or resized by the clerk, the card still holds its notes' lines.
void frmPrijatePlatbyDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // After the frame's own resize is done with, not within it.
    if (!m_VejdouSe) {
        // The flag also serves as the mark of a queued pass, so a series of resizes while dragging
        // leads to one adjustment. It is taken off first thing in that pass, which sets it again
        // around its own change.
        m_VejdouSe = true;
        QMetaObject::invokeMethod(this, [this] {
            m_VejdouSe = false;
            VejdouSePoznamky(false);
        }, Qt::QueuedConnection);
    }
}

void frmPrijatePlatbyDlg::closeEvent(QCloseEvent* event)
{
    // The closing may be refused here, for instance when the save fails; nothing below has been
    // undone then and the card goes on working.
    if (!m_Stav.ZacniZavirat(this, event, m_Zavreno, [this] { return SaveData(); }))
        return;
    if (!m_MultiFormID.isEmpty())
        m_Main.MultiForms().Remove(m_MultiFormID);
    // Cut off before the payment leaves the collection, so that a card on its way out does not
    // start reading its list again.
    m_Agenda.Zmeny().disconnect(this);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cChildPosition::SaveCorner(sub, kKartaTop, kKartaLeft);
    // Out of the list's collection; the stored row stays.
    if (m_PrijatePlatby && m_Item && m_PrijatePlatby->Item(m_Item->Key()))
        m_PrijatePlatby->Remove(m_Item->Key());
    // The SIPO codes belong to the application and outlive this card; a handler left connected
    // would be called on a destroyed window.
    m_Connections.DisconnectAll();
    QWidget::closeEvent(event);
}

bool frmPrijatePlatbyDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == m_lvwPredpisy->viewport()) {
            PopupMenu(true);
            return true;
        }
        if (watched == m_lblNajemnik) {
            PopupMenu(false);
            return true;
        }
    }
    // Enter moves to the next field instead of acting on the current one. The list's viewport and
    // the payer label are here for their right click and are left out.
    if (event->type() == QEvent::KeyPress && watched != m_lvwPredpisy->viewport() && watched != m_lblNajemnik) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
