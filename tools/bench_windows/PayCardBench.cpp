/*
 * Takes one payment through its card, from the empty card over a split between two prescriptions
 * to the stored and locked record, and then measures automatic matching with and without its
 * window. Cards are found again by their key in MultiForms, and the stored payment by its ID. The
 * later card steps rest on the payment saved by the split. The matching part unlinks all payments
 * in the agenda and does not restore them.
 */
#include "tools/bench_windows/PayCardBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// A symbol with at least two prescriptions still due.
QString PayCardSymbol(cAgenda& agenda)
{
    // Two prescriptions are the least the split below can work with. Without such a symbol the
    // result is empty, and the step that looks it up reports a failure.
    const auto db = agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT TOP 1 VS FROM Predpisy WHERE KUhrade > 0 AND VS <> '' "
                                                          "GROUP BY VS HAVING Count(*) >= 2"),
                                           4)
                       : nullptr;
    return rs && !rs->isEOF() ? rs->value(0).toString() : QString();
}

} // namespace

void MeasurePayCard(frmMain& main, cAgenda& agenda, const PayCardMeasure& measure)
{
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    frmPrijatePlatbyDlg* card = nullptr;
    measure("payment card opens (new payment)", [&] {
        platby->HotKeyF5();
        // A new payment's card has the fixed key "IncomCashNew", while a stored one is found by
        // its ID, for example "IncomCash17".
        card = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCashNew")));
        return card && card->isVisible();
    });
    if (!card)
        return;
    const QString vs = PayCardSymbol(agenda);
    measure("payment card: payer and unpaid prescriptions by symbol", [&] {
        card->txtVS()->setText(vs);
        // The text is set from code, so the signal is emitted by hand to let the card react as
        // after typing.
        emit card->txtVS()->AfterUpdate();
        return !vs.isEmpty() && card->lvwPredpisy()->topLevelItemCount() >= 2;
    });
    // The card's own work: the list, which re-reads its 100,000 rows after a save, is closed.
    ListWindowParts::CloseFrame(platby);
    // A widget given to deleteLater() goes only when its event is delivered. Delivering these
    // events now keeps that work out of the next step; platby must not be used again until it is
    // fetched anew.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    measure("payment card: split over two saved (OK)", [&] {
        // The step touches rows 0 and 1, so it gives up when there are fewer.
        if (card->lvwPredpisy()->topLevelItemCount() < 2)
            return false;
        // The row carries the key of its prescription in the collection.
        const auto first = card->Predpisy().Item(card->lvwPredpisy()->topLevelItem(0)->data(0, Qt::UserRole).toString());
        card->txtDoklad()->setText(QStringLiteral("BENCH1"));
        // A little more than the first prescription still needs, so that part of the payment is
        // left for the second.
        card->txtCastka()->setText((first->KUhrade() + vb::Currency::fromUnits(100)).toLocalString());
        emit card->txtCastka()->AfterUpdate();
        card->chkMultiPay()->setChecked(true);
        card->lvwPredpisy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        card->lvwPredpisy()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        card->cmdOK()->click();
        // The card's key must be gone after OK; a card that is still registered counts as not
        // saved.
        return !main.MultiForms().Contains(QStringLiteral("IncomCashNew"));
    });
    QApplication::processEvents();
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    // The list was closed before the split, so the old pointer is replaced by that of the newly
    // opened window.
    platby = modPlatby::Platby(main);
    if (!platby)
        return;
    const auto db = agenda.DAODataDB();
    const auto last = db ? db->OpenRecordset(QStringLiteral("SELECT Max(ID) FROM PrijatePlatby"), 4) : nullptr;
    // The highest ID is taken to be the payment just saved; 0 when there is none.
    const int id = last && !last->isEOF() ? last->value(0).toInt() : 0;
    measure("payment card opens a new payment again", [&] {
        platby->HotKeyF5();
        auto* again = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCashNew")));
        // Read before the card is closed, as it may not be used afterwards.
        const bool shown = again && again->isVisible();
        if (again)
            ListWindowParts::CloseFrame(again);
        return shown;
    });
    measure("payment card opens a stored payment, locked", [&] {
        platby->EditRecord(id);
        auto* stored = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCash%1").arg(id)));
        // Two rows are expected because the payment was split over two prescriptions; if the split
        // failed, this step is likely to fail too.
        return stored && stored->Locked() && stored->lvwPredpisy()->topLevelItemCount() == 2;
    });
    main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    // Every payment unlinked, as after a year's imports.
    const auto connection = agenda.DataDBConnection();
    // The links go, each prescription is due in full again and each payment loses its reference.
    // The three belong together, and the chain stops at the first statement that fails.
    const auto unlink = [&] {
        return connection->Execute(QStringLiteral("DELETE FROM PredpisyPlatby;"))
            && connection->Execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem;"))
            && connection->Execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = 0;"));
    };
    if (!unlink())
        return;
    measure("automatic matching alone (no window)", [&] {
        cPrijatePlatby platbyBezOkna;
        platbyBezOkna.setConnection(connection);
        return platbyBezOkna.NactiNeprirazenePlatby();
    });
    // The step above may have linked payments, so they are unlinked once more and both
    // measurements start from the same state.
    if (!unlink())
        return;
    measure("matching window: automatic matching and what remains", [&] {
        main.RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
        auto* okno = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(main);
        return okno && okno->lvwPlatby()->topLevelItemCount() > 0;
    });
    if (auto* okno = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(main)) {
        std::printf("  (%d payments left unlinked)\n", okno->lvwPlatby()->topLevelItemCount());
        measure("matching window: a payment's candidates", [&] {
            QTreeWidgetItem* row = okno->lvwPlatby()->topLevelItem(0);
            okno->ZobrazKandidaty(row);
            // Compares the key the window shows with that of the chosen row, so candidates left
            // from another payment do not pass.
            return okno->ShownKey() == row->data(0, Qt::UserRole).toString();
        });
    }
    main.MdiArea()->closeAllSubWindows();
}
