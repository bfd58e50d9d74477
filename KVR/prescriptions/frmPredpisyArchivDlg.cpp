/*
 * Shows one prescription item on four tab pages and writes back the three fields a clerk may
 * change. The item arrives through setPredpisItem, which fills the header and note at once; the
 * lines and payments are read when their page is first opened. Edits reach Zmena, which brings up
 * the save button, while m_Filling keeps the filling itself from counting as an edit. Ulozit
 * stores the fields, copies them into the held item and has the archive list refresh its row.
 * Closing goes through m_Stav, which compares the card with the values remembered after the last
 * fill or save.
 */
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/prescriptions/cPredpisPlatbyTab.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/prescriptions/cPredpisKarta.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/FieldRoom.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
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


// The total, the paid sum, the remainder and the line amounts go through here, so they read alike
// with two decimals.
QString ArchivDlgCastka(vb::Currency value)
{
    return value.toLocalString(2, true);
}

// "2004 / 05" for the period 200405.
QString ArchivDlgObdobi(const QString& obdobi)
{
    // Text that is not exactly six characters long passes unchanged, so an empty period stays
    // empty.
    return obdobi.size() == 6 ? obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2) : obdobi;
}

// Makes a display field: the text can be clicked, selected and copied, but ClickFocus keeps the
// field out of the Tab order. The Midlight background tells it apart from the boxes the clerk may
// fill.
QLineEdit* ArchivDlgPole(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette light = box->palette();
    light.setColor(QPalette::Base, box->palette().color(QPalette::Midlight));
    box->setPalette(light);
    return box;
}

} // namespace

frmPredpisyArchivDlg::frmPredpisyArchivDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda),
      m_Poloha(QStringLiteral("PredpisyArchivDlgTop"), QStringLiteral("PredpisyArchivDlgLeft"), 3420, 2715)
{
    setObjectName(cmd::frmPredpisyArchivDlg);
    setWindowTitle(QStringLiteral("Předepsané nájemné"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ARCHIV"), style()));
    // The tab widget must exist before the pages are built, because BuildZaklad installs the event
    // filter on it.
    m_Tabs = new QTabWidget(this);
    m_Tabs->setObjectName(QStringLiteral("tsPredpis"));
    m_Tabs->addTab(BuildZaklad(), QStringLiteral("Základní údaje"));
    m_Tabs->addTab(BuildPolozky(), QStringLiteral("Položky"));
    m_Tabs->addTab(BuildPlatby(), QStringLiteral("Úhrady"));
    m_Tabs->addTab(BuildPoznamky(), QStringLiteral("Poznámky"));
    // Connected after the pages are added, so that adding them loads nothing. Qt counts pages from
    // 0 and ZobrazStranku from 1: index 1, the lines page, arrives there as 2.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { ZobrazStranku(index + 1); });
    m_cmdSave = new QPushButton(QStringLiteral("Uložit"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setToolTip(QStringLiteral("Uloží vybrané položky předpisu nájemného"));
    m_cmdSave->hide();
    m_cmdStorno = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    // A failed save leaves the card open with the typed values. After a good one Ulozit has
    // remembered the new state, so the close that follows finds no changes to ask about.
    connect(m_cmdSave, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            ListWindowParts::CloseFrame(this);
    });
    connect(m_cmdStorno, &QPushButton::clicked, this, [this] { ListWindowParts::CloseFrame(this); });
    ListWindowParts::EscapePresses(this, m_cmdStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdStorno);
    layout->addLayout(buttons);
    setFixedSize(twips::toPixels(8625), twips::toPixels(3855));
    // The signal comes for every change of the active MDI window, not just for this card, so the
    // card passes itself along with the reload flag.
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { m_Platby->Aktivace(this, m_OnActiveReload); });
    // A payment stored or joined elsewhere: the payments page reads again at the next activation.
    for (const enmZmena druh : {enmZmena::Platba, enmZmena::PrirazeniPlateb})
        m_Agenda.Zmeny().Sleduj(druh, this, [this](qint32, qint32) { m_OnActiveReload = true; });
}

frmPredpisyArchivDlg::~frmPredpisyArchivDlg() = default;

QWidget* frmPredpisyArchivDlg::BuildZaklad()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis1"));
    auto* doklad = new QGroupBox(QStringLiteral("Doklad"), page);
    m_txtObdobi = ArchivDlgPole(doklad, "txtObdobi");
    m_txtNajemnik = ArchivDlgPole(doklad, "txtNajemnik");
    m_txtDum = ArchivDlgPole(doklad, "txtDum");
    m_txtObjekt = ArchivDlgPole(doklad, "txtObjekt");
    auto* left = new QFormLayout(doklad);
    left->addRow(QStringLiteral("Období:"), m_txtObdobi);
    left->addRow(QStringLiteral("Nájemník:"), m_txtNajemnik);
    left->addRow(QStringLiteral("Dům:"), m_txtDum);
    left->addRow(QStringLiteral("Objekt:"), m_txtObjekt);
    auto* predpis = new QGroupBox(QStringLiteral("Předpis"), page);
    m_txtCelkem = ArchivDlgPole(predpis, "txtCelkem");
    m_txtUhrada = ArchivDlgPole(predpis, "txtUhrada");
    // Right alignment keeps the decimals of the two amounts under each other, and the fields get
    // room for the longest amount.
    for (QLineEdit* amount : {m_txtCelkem, m_txtUhrada}) {
        amount->setAlignment(Qt::AlignRight);
        fit::FieldRoom::SetLongest(*amount, fit::FieldRoom::Amount());
    }
    m_lblZbyva = new QLabel(QStringLiteral("Zbývá: 0,00"), predpis);
    m_lblZbyva->setObjectName(QStringLiteral("lblZbyva"));
    m_txtVytvoreno = ArchivDlgPole(predpis, "txtVytvoreno");
    m_txtVS = new ucTextBox(predpis);
    m_txtVS->setObjectName(QStringLiteral("txtVS"));
    m_txtVS->setMaxLength(10);
    m_txtVS->setToolTip(QStringLiteral("Přidělený variabilní symbol"));
    m_chkExport = new QCheckBox(predpis);
    m_chkExport->setObjectName(QStringLiteral("chkExport"));
    // The export mark is for display only. Ignoring the mouse and refusing focus stops the clerk
    // from changing it without the grey look of a disabled box.
    m_chkExport->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chkExport->setFocusPolicy(Qt::NoFocus);
    m_chkPotvrzeno = new QCheckBox(QStringLiteral("Úhrada potvrzena"), predpis);
    m_chkPotvrzeno->setObjectName(QStringLiteral("chkPotvrzeno"));
    auto* uhrada = new QHBoxLayout;
    uhrada->addWidget(m_txtUhrada, 1);
    uhrada->addWidget(m_lblZbyva);
    auto* right = new QFormLayout(predpis);
    right->addRow(QStringLiteral("Celkem:"), m_txtCelkem);
    right->addRow(QStringLiteral("Úhrada:"), uhrada);
    right->addRow(QStringLiteral("Vytvořeno:"), m_txtVytvoreno);
    right->addRow(QStringLiteral("Přidělený VS:"), m_txtVS);
    right->addRow(QStringLiteral("Export účetnictví:"), m_chkExport);
    right->addRow(QString(), m_chkPotvrzeno);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(doklad, 1);
    layout->addWidget(predpis, 1);
    connect(m_txtVS, &ucTextBox::Change, this, [this] { Zmena(); });
    // QCheckBox::clicked comes from the user and not from setChecked, so filling the card does not
    // raise it. The note's textChanged does fire on filling, which is why Zmena tests m_Filling.
    connect(m_chkPotvrzeno, &QCheckBox::clicked, this, [this] { Zmena(); });
    for (QWidget* enter : {static_cast<QWidget*>(m_chkPotvrzeno), static_cast<QWidget*>(m_chkExport),
                           static_cast<QWidget*>(m_Tabs)})
        enter->installEventFilter(this);
    return page;
}

QWidget* frmPredpisyArchivDlg::BuildPolozky()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis2"));
    m_lvwPolozky = new QTreeWidget(page);
    m_lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    m_lvwPolozky->setRootIsDecorated(false);
    m_lvwPolozky->setAllColumnsShowFocus(true);
    m_lvwPolozky->setHeaderLabels(
        {QStringLiteral("Popis"), QStringLiteral("Částka"), QStringLiteral("SIPO"), QStringLiteral("Zaúčtování")});
    // Column widths in twips, one for each header label and in the same order; the loop below
    // counts on four of them.
    const int widths[] = {3000, 1600, 960, 1600};
    for (int i = 0; i < 4; ++i)
        m_lvwPolozky->setColumnWidth(i, twips::toPixels(widths[i]));
    m_lvwPolozky->headerItem()->setTextAlignment(1, Qt::AlignRight);
    m_lvwPolozky->header()->setSectionsClickable(true);
    // Qt numbers header sections from 0 while the sort takes columns from 1, so a click on the
    // amount column, section 1, sorts by column 2.
    connect(m_lvwPolozky->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { DoCmd::ListViewSort(m_lvwPolozky, section + 1); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_lvwPolozky);
    return page;
}

QWidget* frmPredpisyArchivDlg::BuildPlatby()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis3"));
    m_lvwPlatby = new QTreeWidget(page);
    m_lvwPlatby->setObjectName(QStringLiteral("lvwPlatby"));
    // The first callback shows the amounts again, the second changes the caption of the close
    // button. That button is created only after this page, so the second must not run before the
    // constructor has finished.
    m_Platby = new cPredpisPlatbyTab(
        m_Main, m_lvwPlatby, QStringLiteral("frmPredpisyArchivDlg.OdstranitVazbu"), [this] { ZobrazUhradu(); },
        [this] { m_cmdStorno->setText(QStringLiteral("Zavřít")); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_lvwPlatby);
    return page;
}

QWidget* frmPredpisyArchivDlg::BuildPoznamky()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPredpis4"));
    m_txtPoznamka = new QPlainTextEdit(page);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    connect(m_txtPoznamka, &QPlainTextEdit::textChanged, this, [this] { Zmena(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_txtPoznamka);
    return page;
}

// ---- filling

void frmPredpisyArchivDlg::setPredpisItem(std::shared_ptr<cPredpisyItem> value)
{
    // Null is a valid value and is what closeEvent passes. The payments page is told of it before
    // the lines are dropped and the payments released, and the fields on the card keep their last
    // text.
    m_Item = std::move(value);
    m_Platby->setPredpis(m_Item);
    if (!m_Item) {
        m_Polozky.reset();
        m_Platby->Release();
        return;
    }
    // From here until the flag falls, change signals come from the filling and must not bring up
    // the save button.
    m_Filling = true;
    m_txtObdobi->setText(ArchivDlgObdobi(m_Item->Obdobi()));
    m_txtNajemnik->setText(m_Item->Nazev());
    m_txtCelkem->setText(ArchivDlgCastka(m_Item->Celkem()));
    ZobrazUhradu();
    const QDate vytvoreno = m_Item->DatumTvorby().toDate();
    m_txtVytvoreno->setText(vytvoreno.isValid() ? vb::DateFormat::shortDate(vytvoreno) : QString());
    m_txtVS->setText(m_Item->VS());
    m_chkExport->setChecked(m_Item->Export());
    m_chkPotvrzeno->setChecked(m_Item->Potvrzeno());
    m_txtDum->setText(m_Item->Dum());
    m_txtObjekt->setText(m_Item->Objekt());
    m_txtPoznamka->setPlainText(m_Item->Poznamka());
    // The confirmation is shown only where the station's setting is 1; a missing setting reads as
    // 0 and hides it. Hidden or not, the box holds the item's value, so a save writes that value
    // back unchanged.
    m_chkPotvrzeno->setVisible(
        registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0) == 1);
    m_cmdSave->hide();
    m_Filling = false;
    // Taken last, when every field has its final value. Taken earlier, the rest of the filling
    // would look like the clerk's edits and closing would ask about them.
    m_Stav.Zapamatuj(this);
}

// Runs at filling and again as a callback of the payments page, so the paid sum and the remainder
// follow the item without a new fill.
void frmPredpisyArchivDlg::ZobrazUhradu()
{
    if (!m_Item)
        return;
    m_txtUhrada->setText(ArchivDlgCastka(m_Item->JizUhrazeno()));
    const vb::Currency due = m_Item->KUhrade();
    m_lblZbyva->setText(QStringLiteral("Zbývá: ") + ArchivDlgCastka(due));
    // Only an exact zero hides the remainder. A negative one, such as -50,00, differs from zero
    // and stays visible.
    m_lblZbyva->setVisible(due != vb::Currency());
    QPalette light = m_lvwPolozky->palette();
    light.setColor(QPalette::Base, palette().color(QPalette::Midlight));
    m_lvwPolozky->setPalette(light);
}

// The first edit shows the save button, and it stays until the next fill even if the clerk types
// the old value back. Whether there is something to save at closing is decided by m_Stav, not by
// this button.
void frmPredpisyArchivDlg::Zmena()
{
    if (!m_Filling)
        m_cmdSave->show();
}

void frmPredpisyArchivDlg::ZobrazStranku(int Tab)
{
    // The first and fourth pages are filled with the card and need nothing here. The lines list is
    // built again at each visit, while the payments are read only if not yet loaded.
    if (Tab == 2)
        NactiPolozky();
    else if (Tab == 3 && !m_Platby->Loaded())
        NactiPlatby();
}

void frmPredpisyArchivDlg::NactiPolozky()
{
    if (!m_Item)
        return;
    const cBusyCursor busy;
    // The lines are read from the database once and then held; later visits build the rows from
    // the held collection. Clearing the list first keeps the rows from doubling.
    if (!m_Polozky) {
        m_Polozky = m_Item->Polozky();
        m_Polozky->LoadData(m_Item->ID());
    }
    m_lvwPolozky->clear();
    for (const auto& held : *m_Polozky) {
        const auto radek = cPredpisyPolozky::Typed(held);
        auto* row = new QTreeWidgetItem(m_lvwPolozky);
        // The line's key travels with the row in column 0, so a row can be identified after
        // sorting has moved it.
        row->setData(0, Qt::UserRole, radek->Key());
        row->setText(0, radek->Popis());
        row->setText(1, ArchivDlgCastka(radek->Castka()));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, radek->KodSIPO());
        row->setText(3, radek->UcetZelor());
    }
}

// ---- the payments tab

void frmPredpisyArchivDlg::NactiPlatby()
{
    m_Platby->NactiPlatby();
}

void frmPredpisyArchivDlg::OdstranitPlatbu(const QString& Key)
{
    m_Platby->OdstranitPlatbu(Key);
}

// Names the close button as the one to keep, so a card opened for reading can still be closed.
void frmPredpisyArchivDlg::OpenForReading()
{
    cReadOnlyCard::KeepButtons(this, {m_cmdStorno});
}

bool frmPredpisyArchivDlg::MainFormMenuAction(int Code)
{
    return m_Platby->MenuAction(Code);
}

// ---- the save

bool frmPredpisyArchivDlg::Ulozit()
{
    if (!m_Item)
        return false;
    const cBusyCursor busy;
    // Only what the card edits: the amount due and the rest of the row stay as the file has them.
    cPredpisyItem changed;
    // The ID ties the carrier to the stored row; beyond it only the three editable fields are set.
    // The held item goes along as the state before the edit.
    changed.NewID(m_Item->ID());
    changed.setPotvrzeno(m_chkPotvrzeno->isChecked());
    changed.setVS(m_txtVS->Text());
    changed.setPoznamka(m_txtPoznamka->toPlainText());
    if (!cPredpisKarta(m_Item->Polozky()->Connection()).UlozUpravy(*m_Item, changed))
        return false;
    // The held item changes only after the store has succeeded, so a failed save leaves it with
    // its earlier values.
    m_Item->setPotvrzeno(changed.Potvrzeno());
    m_Item->setVS(changed.VS());
    m_Item->setPoznamka(changed.Poznamka());
    // The saved values become the new basis for comparison; without this, closing would ask about
    // changes already stored.
    m_Stav.Zapamatuj(this);
    // The archive list may not be open. When it is, only the row of this prescription is read
    // again, found by its GUID.
    if (frmPredpisyArchiv* archiv = modPredpisy::Archiv(m_Main))
        archiv->RequeryRow(m_Item->RowGUID());
    return true;
}

// ---- the window

void frmPredpisyArchivDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_Poloha.Umisti(this, m_Main);
}

void frmPredpisyArchivDlg::closeEvent(QCloseEvent* event)
{
    // Asked before anything is released: if the card may not close, the event is ignored and the
    // item, its lines and payments remain in use. The question can save through Ulozit, which
    // needs the item still held.
    if (!m_Stav.MuzeZavrit(this, [this] { return Ulozit(); })) {
        event->ignore();
        return;
    }
    // The position is handed over while the window is still open, and only then is the item let
    // go.
    m_Poloha.Zavri(this, m_Main);
    setPredpisItem(nullptr);
    QWidget::closeEvent(event);
}

// On the two check boxes and the tab widget, Return and the keypad Enter move to the next field as
// Tab would. Returning true consumes the key, so the watched widget does not see it.
bool frmPredpisyArchivDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
