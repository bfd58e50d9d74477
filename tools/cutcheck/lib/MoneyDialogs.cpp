/*
 * Drives the payment, matching, reminder and inspection windows through their own controls and
 * hands them, filled with rows, to the caller's callback. Open runs four steps on one Opening
 * object, which share the main window, the amount and a list of problems; a step that lacks what
 * it needs adds a line there and the next step still runs. The payer is picked by a query on what
 * is owed, the same one for the steps and for Prescribe, so a prescription meant to be seen has to
 * be added before Open. ColumnFaults stands apart from that path: it measures the lists of a
 * window that is on screen, so it suits a call from within the callback.
 */
#include "tools/cutcheck/lib/MoneyDialogs.h"

#include "KVR/app/frmMain.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/TextRoom.h"

#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace moneydialogs {

namespace {

// The windows looked at close as the clerk leaves them: what was typed for the look is dropped.
void closeAll(frmMain& main)
{
    // The changes are dropped before the closing starts, so a card handles its close with nothing
    // left to save. Windows whose content is not a MainFormChild are simply closed.
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
        if (auto* child = dynamic_cast<MainFormChild*>(sub->widget()))
            child->DiscardChanges();
    main.MdiArea()->closeAllSubWindows();
}

// The window the clerk sees around a child window's content.
QWidget& frameOf(QWidget& window)
{
    // Content of an MDI child has the sub-window as its parent. The reminders wizard and the list
    // of runs are dialogs parented to the main window, so the cast gives null and they are
    // returned themselves.
    auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    return sub ? *static_cast<QWidget*>(sub) : window;
}

// How far the cell's text runs past its column; negative while it has room.
int overrun(const QTreeView& view, const QModelIndex& cell, fit::TextRoom::TextWidths* widths = nullptr)
{
    const QHeaderView& header = *view.header();
    int have = header.sectionSize(cell.column());
    // A tree that decorates its roots indents the column drawn first, which need not be column 0
    // once columns are moved, hence the visual index. With a section of 80 px, an indentation of
    // 20 and a text needing 65, the result is 65 - 60 = 5 px too long.
    if (view.rootIsDecorated() && header.visualIndex(cell.column()) == 0)
        have -= view.indentation();
    return fit::TextRoom::CellNeed(view, cell, widths) - have;
}

// The row of the largest amounts (the widest texts of the right-aligned columns; of a list
// without amounts, the widest texts) becomes current and is scrolled into sight.
void showWidestRow(QTreeWidget& list)
{
    // Adds up what the texts of one row need over the visible columns; with amounts set, only the
    // right-aligned cells count, so a long description cannot outweigh a large sum.
    const auto widths = [&list](int row, bool amounts) {
        int width = 0;
        for (int column = 0; column < list.columnCount(); ++column)
            if (!list.isColumnHidden(column) && (!amounts || (list.topLevelItem(row)->textAlignment(column) & Qt::AlignRight)))
                width += fit::TextRoom::CellNeed(list, list.model()->index(row, column));
        return width;
    };
    // Whether the list has amounts is read from the alignment of its first row alone, taking the
    // other rows to be aligned alike.
    bool amounts = false;
    for (int column = 0; column < list.columnCount() && list.topLevelItemCount() > 0; ++column)
        amounts = amounts || (list.topLevelItem(0)->textAlignment(column) & Qt::AlignRight);
    QTreeWidgetItem* widest = nullptr;
    // Starting below zero lets even a row of width 0 be chosen, and the strict comparison keeps
    // the first of equals: widths 120, 150, 150 pick the second row. Only an empty list leaves
    // widest null.
    int most = -1;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (const int width = widths(i, amounts); width > most) {
            most = width;
            widest = list.topLevelItem(i);
        }
    if (!widest)
        return;
    list.setCurrentItem(widest);
    list.scrollToItem(widest);
}

// Gives the first field of the first row. Without a recordset or a row the result is an invalid
// QVariant, which callers turn into an empty text or 0 and test as "none found".
QVariant Scalar(frmMain& main, const QString& sql)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0) : QVariant();
}

// The payer owing the most prescriptions, the largest sum first: their symbol, and the tenant
// and unit of their latest prescription owed.
struct Payer {
    QString VS;
    // Zero here means that no owed prescription was found; Matching and Prescribe both stop on it.
    int Najemnik = 0;
    int Pasport = 0;
};

// The number of prescriptions owed goes before their sum: three of 100 win over two of 5000,
// because the dialogs need several rows to split a payment over. The symbol as the last sort key
// settles ties, so repeated calls on unchanged data agree.
Payer Busiest(frmMain& main)
{
    Payer payer;
    payer.VS = Scalar(main, QStringLiteral("SELECT TOP 1 VS FROM Predpisy WHERE VS Is Not Null AND KUhrade <> 0 GROUP BY VS "
                                           "ORDER BY Count(*) DESC, Sum(KUhrade) DESC, VS"))
                   .toString();
    // Tenant and unit are read by two queries with the same condition and order, ending in the ID,
    // so both come from the same prescription. Periods are written as year and month, so 202601
    // sorts after 202512 and descending order puts the latest first.
    const QString latest = QStringLiteral("SELECT TOP 1 %1 FROM Predpisy WHERE VS = %2 AND KUhrade <> 0 ORDER BY Obdobi DESC, ID DESC");
    payer.Najemnik = Scalar(main, latest.arg(QStringLiteral("Najemnik"), jet::textLiteral(payer.VS))).toInt();
    payer.Pasport = Scalar(main, latest.arg(QStringLiteral("Pasport"), jet::textLiteral(payer.VS))).toInt();
    return payer;
}

// Lives for one call of Open. The methods do not depend on each other's windows: each opens its
// own from the menu, and what went wrong gathers in Problems.
class Opening {
public:
    Opening(frmMain& main, const QString& amount, const Look& look) : m_Main(main), m_Amount(amount), m_Look(look) { }

    void PaymentCard();
    void Matching();
    void Reminders();
    void Device();

    // Filled by require in the order the steps run; it stays empty when every requirement held.
    QStringList Problems;

private:
    QVariant scalar(const QString& sql) const { return Scalar(m_Main, sql); }
    // The short wait runs the event loop, so that pending layout and painting caused by the last
    // click or change are done before the callback measures or grabs the window.
    void look(const QString& name, QWidget& window)
    {
        QTest::qWait(30);
        m_Look(name, frameOf(window));
    }
    // Returns the condition it was given, so it can guard an early return or a block and record
    // the reason in one place. Some callers ignore the result and only want the line recorded.
    bool require(bool holds, const QString& problem)
    {
        if (!holds)
            Problems << problem;
        return holds;
    }

    frmMain& m_Main;
    QString m_Amount;
    // Held by reference, so the callback must outlive the object; in Open it is the caller's
    // argument, which does.
    const Look& m_Look;
};

// The payment card of the busiest symbol: the payment split over all its prescriptions, then
// put whole on the first of them.
void Opening::PaymentCard()
{
    m_Main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(m_Main);
    if (!require(platby, QStringLiteral("frmPrijatePlatby: the payments list did not open")))
        return;
    platby->HotKeyF5();
    // The new card is looked up among the open windows by the key of an unsaved payment; if F5
    // opened none, the cast gives null and the step ends.
    auto* card = qobject_cast<frmPrijatePlatbyDlg*>(m_Main.MultiForms().Item(QStringLiteral("IncomCashNew")));
    if (!require(card, QStringLiteral("frmPrijatePlatbyDlg: F5 opened no new payment")))
        return;
    card->txtVS()->setText(Busiest(m_Main).VS);
    // The text is set from code, so AfterUpdate is emitted by hand to let the card react as it
    // does to a finished entry. The symbol goes in before the amount.
    emit card->txtVS()->AfterUpdate();
    card->txtCastka()->setText(m_Amount);
    emit card->txtCastka()->AfterUpdate();
    look(QStringLiteral("frmPrijatePlatbyDlg > Platba"), *card);
    card->tsPlatba()->setCurrentIndex(1);
    look(QStringLiteral("frmPrijatePlatbyDlg > Nájemné"), *card);
    card->chkMultiPay()->setChecked(true);
    QTreeWidget* predpisy = card->lvwPredpisy();
    // With a single prescription a split payment would look no different from a whole one, so two
    // are the least that show anything.
    if (!require(predpisy->topLevelItemCount() >= 2, QStringLiteral("frmPrijatePlatbyDlg: fewer than two prescriptions listed")))
        return;
    for (int i = 0; i < predpisy->topLevelItemCount(); ++i)
        predpisy->topLevelItem(i)->setCheckState(0, Qt::Checked);
    look(QStringLiteral("frmPrijatePlatbyDlg > rozdělená platba"), *card);
    // Splitting is switched off again before a row is picked, so that the click below is taken as
    // the choice of one prescription for the whole payment.
    card->chkMultiPay()->setChecked(false);
    QTreeWidgetItem* first = predpisy->topLevelItem(0);
    predpisy->setCurrentItem(first);
    // Making a row current does not emit itemClicked, so the signal is sent by hand; without it
    // the card would not learn of the click.
    emit predpisy->itemClicked(first, 0);
    look(QStringLiteral("frmPrijatePlatbyDlg > platba na jeden předpis"), *card);
    // The payment was never saved on the card, and closing discards it, so this step leaves no
    // payment behind.
    closeAll(m_Main);
}

// The matching window on an unlinked payment of the amount from the payer owing the most
// prescriptions: put whole on one candidate, then split over all of them.
void Opening::Matching()
{
    const Payer payer = Busiest(m_Main);
    const std::optional<vb::Currency> castka = vb::Currency::fromText(m_Amount);
    if (!require(!payer.VS.isEmpty() && payer.Najemnik != 0 && castka, QStringLiteral("frmPrirazeniPlatebPredpisy: no payer owes a prescription")))
        return;
    cPrijatePlatbyItem platba;
    platba.setNajemnikID(payer.Najemnik);
    platba.setDatum(QDate::currentDate());
    platba.setCastka(*castka);
    platba.setMena(QStringLiteral("CZK"));
    platba.setVS(payer.VS);
    platba.setPopis(QStringLiteral("Platba za více měsíců"));
    // The payment goes straight into the database before the window opens, so that the window can
    // list it among the payments to match. Unlike the one on the payment card, it stays in the
    // agenda after the step.
    if (!require(platba.Insert(*m_Main.Agenda()->DataDBConnection()), QStringLiteral("frmPrirazeniPlatebPredpisy: the payment was not stored")))
        return;
    m_Main.RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
    auto* prirazeni = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(m_Main);
    if (!require(prirazeni, QStringLiteral("frmPrirazeniPlatebPredpisy: the window did not open")))
        return;
    // The row is found by the key of the payment just stored, not by its amount or symbol, which
    // older payments may share.
    QTreeWidgetItem* row = prirazeni->PlatbaRow(platba.Key());
    if (!require(row, QStringLiteral("frmPrirazeniPlatebPredpisy: the payment of %1 is not listed").arg(m_Amount))) {
        closeAll(m_Main);
        return;
    }
    prirazeni->lvwPlatby()->setCurrentItem(row);
    prirazeni->lvwPlatby()->scrollToItem(row);
    emit prirazeni->lvwPlatby()->itemClicked(row, 0);
    QTreeWidget* kandidati = prirazeni->lvwPredpisy();
    // A failure here skips only the two looks; the window is still closed below.
    if (require(kandidati->topLevelItemCount() >= 2 && prirazeni->MultiPayOffered(),
                QStringLiteral("frmPrirazeniPlatebPredpisy: fewer than two candidates of the payment"))) {
        kandidati->setCurrentItem(kandidati->topLevelItem(0));
        emit kandidati->itemClicked(kandidati->topLevelItem(0), 0);
        look(QStringLiteral("frmPrirazeniPlatebPredpisy > platba na jeden předpis"), *prirazeni);
        // The order is the reverse of the payment card's: the whole payment on one candidate
        // first, then the split with every candidate ticked.
        prirazeni->chkMultiPay()->setChecked(true);
        for (int i = 0; i < kandidati->topLevelItemCount(); ++i)
            kandidati->topLevelItem(i)->setCheckState(0, Qt::Checked);
        look(QStringLiteral("frmPrirazeniPlatebPredpisy > rozdělená platba"), *prirazeni);
    }
    closeAll(m_Main);
}

// The reminders wizard at its list of reminders, and the list of the runs on each run; each
// list shows its largest amount.
void Opening::Reminders()
{
    // The archive opens on its whole content, without asking for a selection.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    m_Main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(m_Main);
    if (!require(archiv, QStringLiteral("frmPredpisyArchiv: the archive did not open")))
        return;
    {
        // The wizard is shown rather than executed, so the code goes on and can press its buttons.
        // The block ends its life before the list of runs is opened.
        frmPredpisyArchivUpominky wizard(m_Main, *m_Main.Agenda(), &m_Main);
        wizard.setPasportyDomy(archiv->PasportyDomy());
        wizard.show();
        // On both pages the option is chosen before Next is pressed, as the wizard moves on with
        // what is set at that moment.
        wizard.optNeuhrazene(2)->setChecked(true);
        wizard.cmdNext()->click();
        wizard.optPenale(2)->setChecked(true);
        wizard.cmdNext()->click();
        if (require(wizard.lvwUpominky()->topLevelItemCount() > 0, QStringLiteral("frmPredpisyArchivUpominky: no reminders proposed"))) {
            // The list gets time to settle before the widest row is scrolled to; look waits once
            // more so that the scrolling is painted too.
            QTest::qWait(30);
            showWidestRow(*wizard.lvwUpominky());
            look(QStringLiteral("frmPredpisyArchivUpominky"), wizard);
        }
    }
    {
        frmPredpisyArchivUpominkyList runs(*m_Main.Agenda(), &m_Main);
        runs.show();
        // The result is not needed: with no runs the problem is recorded and the loop below has
        // nothing to do.
        require(runs.lstPrehled()->count() > 0, QStringLiteral("frmPredpisyArchivUpominkyList: no runs of reminders"));
        for (int run = 0; run < runs.lstPrehled()->count(); ++run) {
            runs.lstPrehled()->setCurrentRow(run);
            QTest::qWait(30);
            // A run without reminders is recorded, counted from 1 as a reader would, and the
            // remaining runs are still looked at.
            if (!require(runs.lvwUpominky()->topLevelItemCount() > 0,
                         QStringLiteral("frmPredpisyArchivUpominkyList: run %1 lists no reminders").arg(run + 1)))
                continue;
            showWidestRow(*runs.lvwUpominky());
            // The text of the run is part of the name, which tells the looks at the same window
            // apart.
            look(QStringLiteral("frmPredpisyArchivUpominkyList > ") + runs.lstPrehled()->item(run)->text(), runs);
        }
    }
    closeAll(m_Main);
}

// The card of the device with the most inspections, on their page.
void Opening::Device()
{
    m_Main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeZarizeni"));
    auto* revize = qobject_cast<frmRevize*>(m_Main.ActiveChild());
    if (!require(revize, QStringLiteral("frmRevize: the list of devices did not open")))
        return;
    revize->EditRecord(scalar(QStringLiteral("SELECT TOP 1 Revize FROM RevizePolozky GROUP BY Revize ORDER BY Count(*) DESC")).toInt());
    // Opening the record makes its card the active child. Had the list stayed active, the cast to
    // the card's type would give null and the problem would be recorded.
    auto* zarizeni = qobject_cast<frmRevizeDlg*>(m_Main.ActiveChild());
    if (require(zarizeni, QStringLiteral("frmRevizeDlg: the device's card did not open"))) {
        look(QStringLiteral("frmRevizeDlg > Obecné"), *zarizeni);
        zarizeni->tsRevize()->setCurrentIndex(1);
        if (require(zarizeni->lvRevize()->topLevelItemCount() > 0, QStringLiteral("frmRevizeDlg: the device has no inspections"))) {
            look(QStringLiteral("frmRevizeDlg > Provedené revize"), *zarizeni);
            // The page is handed over twice: first as it opens, then with its widest row current
            // and in sight.
            showWidestRow(*zarizeni->lvRevize());
            look(QStringLiteral("frmRevizeDlg"), *zarizeni);
        }
    }
    closeAll(m_Main);
}

// The columns of the list that run past its right edge: the clerk scrolls to read an amount
// beside the others. A list that shares its width keeps the columns up to the one it names in
// sight, and gives the column that gives way all the room they leave.
QStringList columnsOutOfSight(const QTreeView& view, const QString& name)
{
    QStringList found;
    const QHeaderView* header = view.header();
    // Section positions are relative to the scrolled viewport, so in a list already scrolled
    // sideways they would not tell what fits from the start; such a list is not judged.
    if (view.horizontalScrollBar()->value() != 0)
        return found;
    // A list wider than the window that holds it is cut by the window.
    if (const int shown = view.visibleRegion().boundingRect().width(); shown < view.width())
        found << QStringLiteral("%1: %2 shows %3 of its %4 px").arg(name, view.objectName()).arg(shown).arg(view.width());
    // Without this property every visible column is checked; with it, those after the named one
    // may lie beyond the edge without being reported.
    const QVariant inSightTo = view.property(fit::ColumnFit::InSightTo);
    const int room = view.viewport()->width();
    int used = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0
            || (inSightTo.isValid() && column > inSightTo.toInt()))
            continue;
        // Right edges are compared with the viewport, not the whole widget, so a vertical scroll
        // bar counts as lost room. With columns of 100, 150 and 80 px in a room of 300, the edges
        // are 100, 250 and 330, and the third is reported.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        used += header->sectionSize(column);
        if (right > room)
            found << QStringLiteral("%1: %2 column \"%3\" ends at %4 px, the list shows %5")
                         .arg(name, view.objectName(), view.model()->headerData(column, Qt::Horizontal).toString())
                         .arg(right)
                         .arg(room);
    }
    // Applies only to lists carrying both properties. With a room of 400 px, 370 used by the
    // columns kept in sight, and a column 90 px wide that needs 120, the text is cut although 30
    // px are free.
    if (const QVariant givesWay = view.property(fit::ColumnFit::GivesWay); inSightTo.isValid() && givesWay.isValid()) {
        const int column = givesWay.toInt();
        if (const int need = fit::ColumnFit::Need(view, column); header->sectionSize(column) < need && used < room)
            found << QStringLiteral("%1: %2 column \"%3\" is cut with %4 px of the list to spare")
                         .arg(name, view.objectName(), view.model()->headerData(column, Qt::Horizontal).toString())
                         .arg(room - used);
    }
    return found;
}

// The cells cut on any row of the list, shown or not: per column the one that runs furthest
// past it. A column that gives way with its text whole in the tip is left out.
QStringList rowsCut(const QTreeView& view, const QString& name)
{
    QStringList found;
    const QAbstractItemModel& model = *view.model();
    const QVariant givesWay = view.property(fit::ColumnFit::GivesWay);
    for (int column = 0; column < model.columnCount(); ++column) {
        if (view.isColumnHidden(column) || view.header()->sectionSize(column) == 0)
            continue;
        // Being the column that gives way is not enough to be excused: the tip of the cell must
        // equal its full text, which is checked cell by cell below.
        const bool tipped = givesWay.isValid() && givesWay.toInt() == column;
        fit::TextRoom::TextWidths widths;
        // Starting at 0 means that a text filling its column exactly is not cut. Overruns of -4,
        // 3, 7 and 7 px report the third row, with 7.
        int most = 0;
        QModelIndex worst;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex cell = model.index(row, column);
            if (tipped && cell.data(Qt::ToolTipRole).toString() == fit::TextRoom::CellText(view, cell))
                continue;
            if (const int over = overrun(view, cell, &widths); over > most) {
                most = over;
                worst = cell;
            }
        }
        if (worst.isValid())
            found << QStringLiteral("%1: %2 column \"%3\" cuts \"%4\" by %5 px")
                         .arg(name, view.objectName(), model.headerData(column, Qt::Horizontal).toString(),
                              fit::TextRoom::CellText(view, worst))
                         .arg(most);
    }
    return found;
}

} // namespace

QStringList Open(frmMain& main, const QString& amount, const Look& look)
{
    if (!main.Agenda())
        return {QStringLiteral("no agenda open")};
    Opening opening(main, amount, look);
    // The payment card comes before Matching, which adds a payment to the agenda; the later steps
    // run with that payment present.
    opening.PaymentCard();
    opening.Matching();
    opening.Reminders();
    opening.Device();
    return opening.Problems;
}

// Needs a payer who already owes something, and returns false without one or when the amount
// cannot be read. One more prescription with a nonzero amount raises that payer's count, so
// Busiest goes on picking the same payer afterwards.
bool Prescribe(frmMain& main, const QString& amount)
{
    const std::optional<vb::Currency> castka = vb::Currency::fromText(amount);
    if (!main.Agenda() || !castka)
        return false;
    const Payer payer = Busiest(main);
    if (payer.Najemnik == 0)
        return false;
    cPredpisy predpisy;
    predpisy.setConnection(main.Agenda()->DataDBConnection());
    // The other dates follow from this one: on 10 March 2026 it is 10 January, the period is
    // 202601, the due date 24 January and the document R2601. In a shorter month addMonths takes
    // its last day.
    const QDate vystaveno = QDate::currentDate().addMonths(-2);
    const auto predpis = predpisy.CreateItem();
    predpis->setTypPredpisu(4);
    predpis->setPasport(payer.Pasport);
    predpis->setNajemnik(payer.Najemnik);
    predpis->setObdobi(vystaveno.toString(QStringLiteral("yyyyMM")));
    predpis->setDatumTvorby(vystaveno);
    predpis->setSplatno(vystaveno.addDays(14));
    predpis->setDoklad(QStringLiteral("R%1").arg(vystaveno.toString(QStringLiteral("yyMM"))));
    predpis->setVS(payer.VS);
    predpis->setPopis(QStringLiteral("Náhrada škody"));
    predpis->setCelkem(*castka);
    // The amount still to pay equals the total, so the prescription counts as wholly unpaid;
    // Busiest looks only at those where it is not zero.
    predpis->setKUhrade(*castka);
    // A single line carries the whole amount, so the lines add up to the total. It has to be added
    // before the prescription is stored below.
    const auto radek = predpis->Polozky()->CreateItem();
    radek->SetValue(QStringLiteral("Popis"), predpis->Popis());
    radek->SetValue(QStringLiteral("Castka"), QVariant::fromValue(*castka));
    predpis->Polozky()->Add(radek, radek->Key());
    return predpisy.UlozPredpis(predpis);
}

QStringList ColumnFaults(const QWidget& window, const QString& name)
{
    QStringList found;
    // Lists on a tab page that is not in front are not visible and so are passed over; a window
    // with several pages has to be checked once per page. QTreeWidget derives from QTreeView and
    // is found here as well.
    for (const QTreeView* view : window.findChildren<QTreeView*>())
        if (view->isVisible() && !view->isHeaderHidden() && view->model())
            found += columnsOutOfSight(*view, name) + rowsCut(*view, name);
    for (const QString& view : fit::CutTextCheck::UnpaintedHeaders(window))
        found << QStringLiteral("%1: %2 header shown otherwise than it paints itself").arg(name, view);
    return found;
}

} // namespace moneydialogs
