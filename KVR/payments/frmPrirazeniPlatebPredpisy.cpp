/*
 * Matches unassigned payments to prescriptions: a click on a payment on one side loads its
 * candidates on the other, and the amount put on one or more of them is then joined. Both lists
 * are filled by events of the two collections, so the methods change the collections and the
 * handlers redraw the rows. m_Shown holds the key of the payment whose candidates are listed, and
 * m_Predpisy is that payment's own candidate collection. An amount put but not yet joined counts
 * as an unsaved change, and PustitPrirazeni must be passed before a step that would drop it.
 * m_Filling marks changes of rows made by code, so they are not taken for the clerk's ticks.
 */
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/windowparts/cStavKarty.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const QString kPrirazeniTitle = QStringLiteral("Přiřazení plateb");
const QString kVyssiTitle = QStringLiteral("Vyšší úhrady");

// Only the states that keep a payment from being joined have a text; any other leaves the cell
// empty.
QString PrirazeniStav(enmPredpisJoinStates state)
{
    switch (state) {
    case kvrPrijatePlatbyJoin_Nobody: return QStringLiteral("předpis nenalezen");
    case kvrPrijatePlatbyJoin_More: return QStringLiteral("více předpisů");
    case kvrPrijatePlatbyJoin_NeniNajemce: return QStringLiteral("platba nemá nájemce");
    case kvrPrijatePlatbyJoin_VyssiPlatba: return QStringLiteral("vyšší platba");
    default: return QString();
    }
}

// "202403" becomes "2024 / 03". A shorter text is left alone, since its two parts would overlap:
// "2024" would come out as "2024 / 24".
QString PrirazeniObdobi(const QString& obdobi)
{
    return obdobi.size() >= 6 ? obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2) : obdobi;
}

// Rows of both lists keep their item's key in column 0. No row gives an empty key, which
// ZobrazKandidaty treats as nothing chosen.
QString PrirazeniKlic(const QTreeWidgetItem* row)
{
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

frmPrirazeniPlatebPredpisy::frmPrirazeniPlatebPredpisy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrirazeniOkno(Main, Agenda, cmd::frmPrirazeniPlatebPredpisy, QStringLiteral("Přiřazení plateb k předpisům"),
                     {QStringLiteral("Období"), QStringLiteral("Nájemce"), QStringLiteral("Platba"), QStringLiteral("VS"),
                      QStringLiteral("Stav"), QStringLiteral("Datum"), QStringLiteral("Popis")},
                     {QStringLiteral("Objekt"), QStringLiteral("Období"), QStringLiteral("Předepsáno"), QStringLiteral("Zbývá"),
                      QStringLiteral("Úhrada"), QStringLiteral("VS"), QStringLiteral("Typ"), QStringLiteral("Typ předpisu")},
                     parent)
{
    m_Platby = std::make_shared<cPrijatePlatby>();
    m_Platby->setConnection(m_Agenda.DataDBConnection());
    BuildToolbar();
    ConnectPlatby();
    const int platby[] = {1100, 2200, 900, 900, 1700, 1100, 2000};
    for (int i = 0; i < 7; ++i)
        lvwPlatby()->setColumnWidth(i, twips::toPixels(platby[i]));
    const int predpisy[] = {2400, 1100, 1100, 1100, 1100, 900, 500, 1500};
    for (int i = 0; i < 8; ++i)
        lvwPredpisy()->setColumnWidth(i, twips::toPixels(predpisy[i]));
    // Candidates load on a click, not on a change of the current row, so setCurrentItem alone
    // loads nothing and code that moves on must call ZobrazKandidaty itself.
    connect(lvwPlatby(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { ZobrazKandidaty(row); });
    connect(lvwPredpisy(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { OznacKandidata(row); });
    // itemChanged comes for texts, fonts and colours too. Only a change in column 0, made outside
    // the code's own filling and in multiple mode, is taken as a tick by the clerk.
    connect(lvwPredpisy(), &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == 0 && !m_Filling && m_chkMultiPay->isChecked())
            Zaskrtnuti(row);
    });
    // Mouse events reach the viewport of a list, not the list itself, so that is where the filter
    // has to sit.
    lvwPlatby()->viewport()->installEventFilter(this);
    lvwPredpisy()->viewport()->installEventFilter(this);
}

// Cuts the handlers of the payments before the members they use are destroyed.
frmPrirazeniPlatebPredpisy::~frmPrirazeniPlatebPredpisy()
{
    m_Connections.DisconnectAll();
}

void frmPrirazeniPlatebPredpisy::BuildToolbar()
{
    struct Tlacitko {
        const char* Key;
        QStyle::StandardPixmap Picture;
        const char* Tip;
    };
    // The keys become the actions' object names, and ToolButton finds the actions by them, so a
    // key must be spelt the same here and in every look-up.
    const Tlacitko tlacitka[] = {{"IMPORT", QStyle::SP_BrowserReload, "Opakované načtení přiřazení plateb"},
                                 {"SAVE", QStyle::SP_DialogSaveButton, "Uložit přiřazení plateb"},
                                 {"AUTOJION", QStyle::SP_DialogApplyButton, "Automatické přiřazení vyšších plateb"}};
    for (const Tlacitko& t : tlacitka) {
        QAction* action = tlbTool()->addAction(style()->standardIcon(t.Picture), QString::fromUtf8(t.Tip));
        action->setObjectName(QString::fromLatin1(t.Key));
        action->setToolTip(QString::fromUtf8(t.Tip));
    }
    connect(ToolButton(QStringLiteral("IMPORT")), &QAction::triggered, this, [this] { NactiPrirazeni(); });
    connect(ToolButton(QStringLiteral("SAVE")), &QAction::triggered, this, [this] { PripojPlatbuPredpis(true); });
    connect(ToolButton(QStringLiteral("AUTOJION")), &QAction::triggered, this, [this] { PripojVyssiPlatby(); });
    // Stays off until a candidate gets the payment or a split uses it up entirely.
    ToolButton(QStringLiteral("SAVE"))->setEnabled(false);
    tlbTool()->addSeparator();
    m_txtRozdel = new QLineEdit(QStringLiteral("Rozděleno: 0,00 Zbývá: 0,00"), tlbTool());
    m_txtRozdel->setObjectName(QStringLiteral("txtRozdel"));
    m_txtRozdel->setReadOnly(true);
    m_txtRozdel->setFixedWidth(twips::toPixels(4200));
    // A widget placed in a toolbar is shown and hidden through the action addWidget returns, so
    // both actions are kept.
    m_RozdelAction = tlbTool()->addWidget(m_txtRozdel);
    m_RozdelAction->setVisible(false);
    m_chkMultiPay = new QCheckBox(QStringLiteral("Více&násobná platba"), tlbTool());
    m_chkMultiPay->setObjectName(QStringLiteral("chkMultiPay"));
    m_MultiAction = tlbTool()->addWidget(m_chkMultiPay);
    m_MultiAction->setVisible(false);
    // toggled also comes when code changes the box, but only if the state really changes;
    // ZrusZobrazeni and ZobrazKandidaty rely on this to leave multiple mode.
    connect(m_chkMultiPay, &QCheckBox::toggled, this, [this] { chkMultiPay_Click(); });
}

QAction* frmPrirazeniPlatebPredpisy::ToolButton(const QString& Key) const
{
    return tlbTool()->findChild<QAction*>(Key);
}

bool frmPrirazeniPlatebPredpisy::MultiPayOffered() const
{
    return m_MultiAction->isVisible();
}

// ---- the payments

void frmPrirazeniPlatebPredpisy::ConnectPlatby()
{
    cPrijatePlatby& platby = *m_Platby;
    m_Connections.Add(platby.Cleared.Connect([this] {
        lvwPlatby()->clear();
        ZrusZobrazeni();
    }));
    m_Connections.Add(platby.StatusText.Connect([this](const QString& text) { m_Main.ShowStatusText(text); }));
    // The two progress handlers share one counter, which lives as long as either of them does;
    // each new run sets it back to 0.
    auto counter = std::make_shared<int>(0);
    m_Connections.Add(platby.InitProgress.Connect([this, counter](int count) {
        *counter = 0;
        m_Main.ProgressStart(count);
    }));
    m_Connections.Add(platby.UpdateProgress.Connect([this, counter] {
        // The bar moves every 200th payment; it lets the window paint now and then by itself.
        if (++*counter % 200 == 0)
            m_Main.ProgressBar()->setValue(float(*counter));
    }));
    m_Connections.Add(platby.NewRecord.Connect([this](const auto& item, const auto&) {
        const auto platba = cPrijatePlatby::Typed(item);
        // Such a payment stays in the collection without a row, so the collection's count may be
        // higher than the number of rows.
        if (platba->NoShow())
            return;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, platba->Key());
        ShowPlatba(row, *platba);
        lvwPlatby()->addTopLevelItem(row);
    }));
    m_Connections.Add(platby.ItemChanged.Connect([this](const auto& item) {
        if (QTreeWidgetItem* row = PlatbaRow(item->Key()))
            ShowPlatba(row, *cPrijatePlatby::Typed(item));
    }));
    // A joined payment leaves the list this way. Deleting a null row does nothing, and if the
    // removed payment was the one shown, its candidates go with it.
    m_Connections.Add(platby.ItemRemoved.Connect([this](const auto& item) {
        delete PlatbaRow(item->Key());
        if (item->Key() == m_Shown)
            ZrusZobrazeni();
    }));
    m_Connections.Add(platby.DataLoad.Connect([this] {
        m_Main.ShowStatusText(QString());
        m_Main.ProgressEnd();
        // The payer's name gives way to the amount, VS and the reason.
        fit::ColumnFit::Share(*lvwPlatby(), 1, 4);
        // An empty result is not announced here, because NactiPrirazeni has its own message for
        // it.
        if (lvwPlatby()->topLevelItemCount() > 0)
            prompt::msgBox(QStringLiteral("Načtení dokončeno"));
    }));
}

void frmPrirazeniPlatebPredpisy::ShowPlatba(QTreeWidgetItem* Row, const cPrijatePlatbyItem& Platba) const
{
    Row->setText(0, PrirazeniObdobi(Platba.Obdobi()));
    Row->setText(1, Platba.Nazev());
    Row->setToolTip(1, Platba.Nazev());
    Row->setText(2, Platba.Castka().toLocalString(2, true));
    Row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    Row->setText(3, Platba.VS());
    Row->setText(4, PrirazeniStav(Platba.PredpisJoinState()));
    Row->setText(5, vb::DateFormat::shortDate(Platba.Datum().toDate()));
    Row->setText(6, Platba.Popis());
}

// Null when no row has the key, as with a payment that is not shown; callers test for it or pass
// it where null is harmless.
QTreeWidgetItem* frmPrirazeniPlatebPredpisy::PlatbaRow(const QString& Key) const
{
    for (int i = 0; i < lvwPlatby()->topLevelItemCount(); ++i)
        if (PrirazeniKlic(lvwPlatby()->topLevelItem(i)) == Key)
            return lvwPlatby()->topLevelItem(i);
    return nullptr;
}

void frmPrirazeniPlatebPredpisy::NactiPrirazeni()
{
    // Asked before anything is cleared, since a reload drops the amounts put so far.
    if (!PustitPrirazeni())
        return;
    const cBusyCursor busy;
    m_PlatbaClicked = false;
    m_PredpisClicked = false;
    // Raises Cleared, whose handler empties both lists and forgets the shown payment.
    m_Platby->Clear();
    const bool loaded = m_Platby->NactiNeprirazenePlatby();
    m_Main.ShowStatusText(QString());
    // The message is only for a load that succeeded and found nothing; after a failed one it would
    // be untrue.
    if (loaded && lvwPlatby()->topLevelItemCount() == 0)
        prompt::msgBox(QStringLiteral("Databáze neobsahuje žádné nepřiřazené přijaté platby"), prompt::Buttons::Ok,
                       prompt::Icon::Information, kPrirazeniTitle);
}

// The shown payment, or null when no candidates are on display; methods that put or join an amount
// begin with this test.
std::shared_ptr<cPrijatePlatbyItem> frmPrirazeniPlatebPredpisy::Zobrazena() const
{
    return m_Shown.isEmpty() ? nullptr : m_Platby->Item(m_Shown);
}

// ---- the candidates

void frmPrirazeniPlatebPredpisy::ZrusZobrazeni()
{
    // The handlers go first, so later events of the old candidates cannot write into a list that
    // will show another payment's.
    m_PredpisyConnections.DisconnectAll();
    m_Predpisy.reset();
    lvwPredpisy()->clear();
    m_PredpisClicked = false;
    m_Shown.clear();
    ToolButton(QStringLiteral("SAVE"))->setEnabled(false);
    // If the box was ticked, this runs chkMultiPay_Click, which hides the split text. m_Predpisy
    // is already empty by then, so the amounts put on the candidates are not removed here; that is
    // the task of PustitPrirazeni.
    m_chkMultiPay->setChecked(false);
    m_MultiAction->setVisible(false);
}

void frmPrirazeniPlatebPredpisy::ConnectPredpisy()
{
    // Without this a second call would connect the handlers twice and each candidate would be
    // listed twice.
    m_PredpisyConnections.DisconnectAll();
    m_PredpisyConnections.Add(m_Predpisy->Cleared.Connect([this] {
        lvwPredpisy()->clear();
        m_PredpisClicked = false;
    }));
    m_PredpisyConnections.Add(m_Predpisy->NewRecord.Connect([this](const auto& item, const auto&) {
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, item->Key());
        // Filling a listed row and giving it a check box both raise itemChanged, which would
        // otherwise run Zaskrtnuti for each new row in multiple mode.
        m_Filling = true;
        lvwPredpisy()->addTopLevelItem(row);
        ShowPredpis(row, *cPredpisy::Typed(item));
        if (m_chkMultiPay->isChecked())
            row->setCheckState(0, Qt::Unchecked);
        m_Filling = false;
    }));
    m_PredpisyConnections.Add(m_Predpisy->ItemChanged.Connect([this](const auto& item) {
        if (QTreeWidgetItem* row = PredpisRow(item->Key()))
            ShowPredpis(row, *cPredpisy::Typed(item));
        // A put amount may need more room than before, so the division of the two lists is worked
        // out again.
        RozdelSirkuLater();
        if (m_chkMultiPay->isChecked())
            UkazRozdeleni();
    }));
}

void frmPrirazeniPlatebPredpisy::ShowPredpis(QTreeWidgetItem* Row, const cPredpisyItem& Predpis) const
{
    // The earlier value is kept and put back because NewRecord calls this with the mark already
    // set and still adds a check box afterwards. Simply clearing it here would let that change
    // pass for the clerk's tick.
    const bool filling = m_Filling;
    const_cast<frmPrirazeniPlatebPredpisy*>(this)->m_Filling = true;
    Row->setText(0, Predpis.Objekt() + QStringLiteral(" / ") + Predpis.Dum());
    Row->setToolTip(0, Row->text(0));
    Row->setText(1, PrirazeniObdobi(Predpis.Obdobi()));
    Row->setText(2, Predpis.Celkem().toLocalString(2, true));
    // What would remain after the put: 5 000 due with 3 000 put shows 2 000, and 6 000 put shows
    // -1 000.
    Row->setText(3, (Predpis.KUhrade() - Predpis.Platba()).toLocalString(2, true));
    Row->setText(4, Predpis.Platba().toLocalString(2, true));
    Row->setText(5, Predpis.VS());
    Row->setText(6, Predpis.Kod());
    Row->setText(7, Predpis.KodPopis());
    for (int column : {2, 3, 4})
        Row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // Marks a put that does not match the amount due: 3 000 against 5 000 is bold and red, 5 000
    // against 5 000 is not, nor is a candidate with nothing put.
    const bool zvyraznit = !Predpis.Platba().isZero() && Predpis.Platba() != Predpis.KUhrade();
    QFont font = lvwPredpisy()->font();
    font.setBold(zvyraznit);
    for (int column = 0; column < 8; ++column) {
        Row->setFont(column, font);
        // The ordinary colour is set back explicitly, since the same row is redrawn when its put
        // changes or is removed.
        Row->setForeground(column, zvyraznit ? QBrush(QColor(255, 0, 0)) : lvwPredpisy()->palette().text());
    }
    const_cast<frmPrirazeniPlatebPredpisy*>(this)->m_Filling = filling;
}

QTreeWidgetItem* frmPrirazeniPlatebPredpisy::PredpisRow(const QString& Key) const
{
    for (int i = 0; i < lvwPredpisy()->topLevelItemCount(); ++i)
        if (PrirazeniKlic(lvwPredpisy()->topLevelItem(i)) == Key)
            return lvwPredpisy()->topLevelItem(i);
    return nullptr;
}

void frmPrirazeniPlatebPredpisy::ZobrazKandidaty(QTreeWidgetItem* Row)
{
    // Set even when nothing gets loaded, because eventFilter reads it to decide whether a right
    // button release may open the menu.
    m_PlatbaClicked = true;
    // The key is copied at once: the question below can end in a join, which removes rows, so Row
    // is not used after it.
    const QString key = PrirazeniKlic(Row);
    // A second click on the shown payment must not reload the candidates, or the amounts already
    // put would be lost.
    if (key.isEmpty() || key == m_Shown)
        return;
    if (!PustitPrirazeni()) {
        // Storno: the payment whose put is kept stays the chosen one.
        if (QTreeWidgetItem* shown = PlatbaRow(m_Shown))
            lvwPlatby()->setCurrentItem(shown);
        return;
    }
    const cBusyCursor busy;
    ZrusZobrazeni();
    const auto platba = m_Platby->Item(key);
    if (!platba)
        return;
    m_Predpisy = platba->Predpisy();
    // The handlers have to be connected before the candidates are read, since the rows come from
    // the NewRecord events raised during that reading.
    ConnectPredpisy();
    const int count = m_Platby->NactiKandidaty(key);
    // The object's long caption gives way to the amounts and the VS, also when the payment
    // put on a candidate widens them.
    fit::ColumnFit::Share(*lvwPredpisy(), 0, 5);
    RozdelSirkuLater();
    m_chkMultiPay->setChecked(false);
    // Splitting makes sense from two candidates up.
    m_MultiAction->setVisible(count > 1);
    // Set last: until then Zobrazena() gives null, so no handler treats the half-loaded candidates
    // as belonging to a shown payment.
    m_Shown = key;
    m_Main.ShowStatusText(QString());
}

// The timer is bound to this window, so the call is dropped if the window is destroyed before it
// comes due.
void frmPrirazeniPlatebPredpisy::RozdelSirkuLater()
{
    // Once the lists have laid out the rows just shown: their scroll bars count.
    QTimer::singleShot(0, this, [this] { RozdelSirku(); });
}

void frmPrirazeniPlatebPredpisy::RozdelSirku()
{
    QList<int> sizes = pctMove()->sizes();
    if (sizes.size() != 2)
        return;
    const int both = sizes[0] + sizes[1];
    // The payers' names stay whole: the candidates take what the payments leave them.
    const int want = qMin(fit::ColumnFit::SharedWidth(*lvwPredpisy()), both - fit::ColumnFit::SharedWidth(*lvwPlatby()));
    // The candidates' side only grows. A smaller or even negative result, when the payments alone
    // need more than there is, leaves the splitter where the clerk had it.
    if (want > sizes[1])
        pctMove()->setSizes({both - want, want});
}

void frmPrirazeniPlatebPredpisy::OznacKandidata(QTreeWidgetItem* Row)
{
    m_PredpisClicked = true;
    const auto platba = Zobrazena();
    // In multiple mode the check boxes put the amounts, so a plain click on a row changes nothing.
    if (!platba || !m_Predpisy || m_chkMultiPay->isChecked())
        return;
    ToolButton(QStringLiteral("SAVE"))->setEnabled(true);
    // Earlier puts are removed first, so the whole payment rests on a single candidate. It is put
    // in full even above the amount due; PripojPlatbuPredpis asks about that.
    m_Predpisy->OdstranitPlatby();
    m_Predpisy->OznacPlatbu(PrirazeniKlic(Row), platba->Castka());
}

// Runs at each change of mode, by the clerk or by code. Both directions start with no amounts put
// and "SAVE" off, so a put made in one mode is not carried into the other.
void frmPrirazeniPlatebPredpisy::chkMultiPay_Click()
{
    const bool checked = m_chkMultiPay->isChecked();
    ToolButton(QStringLiteral("SAVE"))->setEnabled(false);
    m_Filling = true;
    for (int i = 0; i < lvwPredpisy()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvwPredpisy()->topLevelItem(i);
        // An unticked state gives the row a check box; an empty value in the same role takes the
        // box away.
        if (checked)
            row->setCheckState(0, Qt::Unchecked);
        else
            row->setData(0, Qt::CheckStateRole, QVariant());
    }
    m_Filling = false;
    if (m_Predpisy)
        m_Predpisy->OdstranitPlatby();
    // Comes after the puts are removed, so the text starts with the whole payment as remaining.
    if (checked && Zobrazena())
        UkazRozdeleni();
    else if (checked)
        m_txtRozdel->clear();
    m_RozdelAction->setVisible(checked);
}

void frmPrirazeniPlatebPredpisy::Zaskrtnuti(QTreeWidgetItem* Row)
{
    const auto platba = Zobrazena();
    if (!platba || !m_Predpisy)
        return;
    const QString key = PrirazeniKlic(Row);
    // Unticking puts zero on the candidate, which frees its share for others. Ticking asks the
    // collection for a share of the payment; if that comes out as zero, the tick is taken back,
    // under m_Filling so the change does not lead here again.
    if (Row->checkState(0) != Qt::Checked) {
        m_Predpisy->OznacPlatbu(key, vb::Currency());
    } else if (m_Predpisy->OznacDilPlatby(key, platba->Castka()).isZero()) {
        m_Filling = true;
        Row->setCheckState(0, Qt::Unchecked);
        m_Filling = false;
    }
    UkazRozdeleni();
}

void frmPrirazeniPlatebPredpisy::UkazRozdeleni()
{
    const auto platba = Zobrazena();
    if (!platba || !m_Predpisy)
        return;
    const vb::Currency rozdeleno = m_Predpisy->PouzitePlatby();
    // For a payment of 10 000 with 6 000 and 3 000 put, 9 000 is split and 1 000 remains, so
    // "SAVE" stays off. Another 1 000 brings the rest to zero and turns it on.
    const vb::Currency zbyva = platba->Castka() - rozdeleno;
    m_txtRozdel->setText(QStringLiteral("Rozděleno: %1 / Zbývá: %2").arg(rozdeleno.toLocalString(2, true), zbyva.toLocalString(2, true)));
    ToolButton(QStringLiteral("SAVE"))->setEnabled(zbyva.isZero());
}

// ---- joining

bool frmPrirazeniPlatebPredpisy::PripojPlatbuPredpis(bool Ask)
{
    const auto platba = Zobrazena();
    // Needs a shown payment with candidates and an agenda open for changes. True is returned only
    // after a successful join, and PustitPrirazeni uses that to decide whether the caller may go
    // on.
    if (!platba || !m_Predpisy || cReadOnlyCard::Refuses(m_Main))
        return false;
    const cBusyCursor busy;
    QStringList keys;
    if (m_chkMultiPay->isChecked()) {
        // Checked again although "SAVE" is off for an incomplete split, because PustitPrirazeni
        // gets here without that button.
        if (m_Predpisy->PouzitePlatby() != platba->Castka()) {
            prompt::msgBox(QStringLiteral("Celková částka musí být 100% rozdělena mezi neuhrazené předpisy nájemného. "
                                          "Zbytkové rozdělení nelze uložit !"),
                           prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chybné rozdělení platby"));
            return false;
        }
        for (int i = 0; i < lvwPredpisy()->topLevelItemCount(); ++i)
            if (lvwPredpisy()->topLevelItem(i)->checkState(0) == Qt::Checked)
                keys << PrirazeniKlic(lvwPredpisy()->topLevelItem(i));
    } else {
        QTreeWidgetItem* row = lvwPredpisy()->currentItem();
        const auto predpis = row ? m_Predpisy->Item(PrirazeniKlic(row)) : nullptr;
        if (!predpis)
            return false;
        // Only a payment above the amount due is questioned: 5 500 against 5 000 asks, 5 000 or
        // less goes straight on. "Ne" leaves everything as it was.
        if (Ask && platba->Castka() > predpis->KUhrade()
            && prompt::msgBox(QStringLiteral("Platba je vyšší než neuhrazená výše zvoleného předpisu! Pokračovat ?"),
                              prompt::Buttons::YesNo, prompt::Icon::Question, kPrirazeniTitle)
                   != prompt::Answer::Yes)
            return false;
        keys << predpis->Key();
    }
    // The position has to be read before the join, which takes the payment's row out of the list.
    const int radek = lvwPlatby()->indexOfTopLevelItem(PlatbaRow(m_Shown));
    // A failed join (said by the library) keeps the payment listed as it was.
    if (!m_Platby->PripojPlatbu(m_Shown, keys))
        return false;
    // The payment that took the joined one's place comes up with its candidates.
    const int zbyva = lvwPlatby()->topLevelItemCount();
    if (radek >= 0 && zbyva > 0) {
        // With five rows and the second (index 1) joined, index 1 now holds the next payment. If
        // the last (index 4) was joined, four rows remain and the limit gives index 3.
        QTreeWidgetItem* dalsi = lvwPlatby()->topLevelItem(qMin(radek, zbyva - 1));
        lvwPlatby()->setCurrentItem(dalsi);
        ZobrazKandidaty(dalsi);
        // ZobrazKandidaty has set the mark, but no click took place here, so it must not let the
        // next right button release open the menu.
        m_PlatbaClicked = false;
    }
    return true;
}

// Gives the number of payments joined, or -1 when the run did not start; 0 means it ran and found
// nothing to join.
int frmPrirazeniPlatebPredpisy::PripojVyssiPlatby()
{
    // The conditions go from cheapest to most intrusive: the question about unsaved puts comes
    // only if there are payments and changes are allowed.
    if (m_Platby->Count() == 0 || cReadOnlyCard::Refuses(m_Main) || !PustitPrirazeni())
        return -1;
    const std::optional<QString> answer = prompt::service().inputBox(
        QStringLiteral("Zadejte částku tolerance pro automatické přiřazení vyšších plateb"), kVyssiTitle, QStringLiteral("100"));
    // A cancelled prompt and a blank answer both end quietly; only a text that is not a number
    // gets a message.
    if (!answer || answer->trimmed().isEmpty())
        return -1;
    const std::optional<vb::Currency> tolerance = vb::Currency::fromText(*answer);
    if (!tolerance) {
        prompt::msgBox(QStringLiteral("Musí být zadána platná číselná hodnota!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, kVyssiTitle);
        return -1;
    }
    int joined = 0;
    {
        const cBusyCursor busy;
        // The run searches every payment's candidates itself.
        ZrusZobrazeni();
        joined = m_Platby->PripojVyssiPlatby(*tolerance);
        m_Main.ShowStatusText(QString());
    }
    // Czech needs three forms by count, one, two to four, and the rest, for the verb as well as
    // the noun.
    prompt::msgBox(QStringLiteral("Automatické přiřazení dokončeno! %1 %2.")
                       .arg(CeskyPocet::Tvar(joined, QStringLiteral("Přiřazen"), QStringLiteral("Přiřazeny"),
                                             QStringLiteral("Přiřazeno")),
                            CeskyPocet::Pocet(joined, QStringLiteral("záznam"), QStringLiteral("záznamy"),
                                              QStringLiteral("záznamů"))),
                   prompt::Buttons::Ok, prompt::Icon::Information, kVyssiTitle);
    return joined;
}

bool frmPrirazeniPlatebPredpisy::HasUnsavedChanges() const
{
    // An amount put on a candidate is the only unsaved state this window knows; a selected row
    // alone does not count.
    return m_Predpisy && !m_Predpisy->PouzitePlatby().isZero();
}

void frmPrirazeniPlatebPredpisy::DiscardChanges()
{
    if (m_Predpisy)
        m_Predpisy->OdstranitPlatby();
}

// True means the caller may drop the present candidates. With nothing put it is given without
// asking; otherwise the answer decides, and a cancelled question or a join that failed gives
// false.
bool frmPrirazeniPlatebPredpisy::PustitPrirazeni()
{
    if (!HasUnsavedChanges())
        return true;
    // Ano joins as "Uložit" does; a join refused keeps what was put.
    if (!cStavKarty::ZeptejSe(this, [this] { return PripojPlatbuPredpis(true); }))
        return false;
    // Ne: the put goes, also from the payment's candidates kept for its next showing.
    if (HasUnsavedChanges())
        DiscardChanges();
    return true;
}

void frmPrirazeniPlatebPredpisy::closeEvent(QCloseEvent* event)
{
    // An ignored event keeps the window open with the puts untouched.
    if (!PustitPrirazeni()) {
        event->ignore();
        return;
    }
    cPrirazeniOkno::closeEvent(event);
}

// ---- popups

bool frmPrirazeniPlatebPredpisy::MainFormMenuAction(int Code)
{
    // False for any other code tells the caller the command was not handled here.
    if (Code == 16)
        ZobrazPlatbu();
    else if (Code == 18)
        OtevriPredpis();
    else
        return false;
    return true;
}

void frmPrirazeniPlatebPredpisy::ZobrazPlatbu()
{
    const auto platba = m_Platby->Item(PrirazeniKlic(lvwPlatby()->currentItem()));
    if (!platba)
        return;
    const cBusyCursor busy;
    modPlatby::ZobrazPlatbu(m_Main, platba->ID());
}

void frmPrirazeniPlatebPredpisy::OtevriPredpis()
{
    // Without listed candidates m_Predpisy is empty, so it is tested before the current row is
    // looked up.
    const auto predpis = m_Predpisy ? m_Predpisy->Item(PrirazeniKlic(lvwPredpisy()->currentItem())) : nullptr;
    if (predpis)
        modPlatby::OtevriPredpis(m_Main, predpis->ID());
}

bool frmPrirazeniPlatebPredpisy::eventFilter(QObject* watched, QEvent* event)
{
    // Only button releases matter here; everything else goes straight to the base class.
    if (event->type() != QEvent::MouseButtonRelease)
        return cPrirazeniOkno::eventFilter(watched, event);
    const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (watched == lvwPlatby()->viewport()) {
        if (m_PlatbaClicked && right)
            m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalPrirazeniPlatebPredpisy"));
        // The filter sees a release before the list does, and the list raises itemClicked for the
        // left button afterwards. A left click therefore leaves the mark set, and the next release
        // over the payments uses it up.
        m_PlatbaClicked = false;
    } else if (watched == lvwPredpisy()->viewport() && right && m_PredpisClicked) {
        if (QMenu* menu = m_Main.LocalMenus().Menu(QStringLiteral("mnuLocalPrijatePlatbyDlg"))) {
            const auto actions = menu->actions();
            // The first entry is left as it is, the second and third are hidden and those from the
            // fourth on are shown. This is done before each popup, so it does not depend on how
            // the menu was left.
            for (int i = 1; i < actions.size(); ++i)
                actions.at(i)->setVisible(i > 2);
        }
        setFocus();
        m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalPrijatePlatbyDlg"));
        m_PredpisClicked = false;
    }
    // The release is passed on, not swallowed; without it the list would not raise the itemClicked
    // that loads the candidates.
    return cPrirazeniOkno::eventFilter(watched, event);
}
