/*
 * Opens prescription cards through the archive window and times what a clerk does on them: showing
 * the card, filling its payments tab, removing a link. One template serves both kinds of card; the
 * prescription with the most links of its kind is chosen so that the tab has the most to load.
 * After a removal the archive's refresh is timed by itself in three ways, and a second removal
 * with the archive closed shows the cost of the removal alone. The cards are found through the
 * main window's list of open forms, under a key made from the prescription's ID.
 */
#include "tools/bench_windows/PredpisKartaBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"
#include "KVR/prescriptions/frmPredpisyArchivUser.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QApplication>
#include <QMdiArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdio>

namespace {

// The link removal's question answered Yes; everything else takes its default.
class PredpisKartaAno : public prompt::IPrompt {
public:
    // Removing a link asks a question; a prompt that waited for a click would stop the run.
    prompt::Answer msgBox(const QString&, prompt::Buttons, prompt::Icon, const QString&, int) override
    {
        return prompt::Answer::Yes;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFileName(const prompt::FileDialog&) override { return {}; }
    QString saveFileName(const prompt::FileDialog&) override { return {}; }
};

// The prescription of the type with the most links to payments (at least one).
int PredpisKartaID(frmMain& main, const QString& typ)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT TOP 1 PredpisyPlatby.Predpis FROM PredpisyPlatby INNER JOIN Predpisy ON PredpisyPlatby.Predpis = "
                       "Predpisy.ID WHERE Predpisy.TypPredpisu %1 GROUP BY PredpisyPlatby.Predpis ORDER BY Count(*) DESC, "
                       "PredpisyPlatby.Predpis")
            .arg(typ),
        4);
    // 0 means that no prescription of the kind has a linked payment. The caller passes the
    // comparison as text, such as "= 1", and equal counts are settled by the lower ID, so repeated
    // runs on the same data pick the same card.
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// One card: opened from the archive, its payments tab filled and, when asked, a link removed.
template <class Card>
void PredpisKartaMeasure(frmMain& main, frmPredpisyArchiv& archiv, int id, int tab, bool remove, const char* name,
                         const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    // Having no such prescription is printed and skipped; it does not count as a failed step.
    if (id == 0) {
        std::printf("prescription cards: no %s with payments\n", name);
        return;
    }
    Card* card = nullptr;
    // The label is kept in a variable because the measurement takes a plain pointer, which must
    // stay valid for the whole call.
    const QByteArray opens = QByteArray("prescription cards: ") + name + " opens";
    measure(opens.constData(), [&] {
        archiv.EditRecord(id);
        // The cast gives null when the window under this key is of another class, so a wrong kind
        // of card fails the step just as a missing one does.
        card = qobject_cast<Card*>(main.MultiForms().Item(cMultiForms::MakeKey(QStringLiteral("PredpisArchiv"), QString::number(id))));
        return card && card->isVisible();
    });
    if (!card)
        return;
    const QByteArray fills = QByteArray("prescription cards: ") + name + " payments tab fills";
    measure(fills.constData(), [&] {
        // The rows are counted right after the switch, so the step passes only if the tab fills at
        // once and not by a later event.
        card->tsPredpis()->setCurrentIndex(tab);
        return card->lvwPlatby()->topLevelItemCount() > 0;
    });
    std::printf("  (%d payments)\n", card->lvwPlatby()->topLevelItemCount());
    if (remove && card->lvwPlatby()->topLevelItemCount() > 0) {
        // The count before any removal; the checks below are relative to it. With 3 payments the
        // first removal must leave 2 and the second 1.
        const int pred = card->lvwPlatby()->topLevelItemCount();
        // The first row is made both current and selected, so the removal finds it whichever of
        // the two it looks at.
        card->lvwPlatby()->setCurrentItem(card->lvwPlatby()->topLevelItem(0));
        card->lvwPlatby()->topLevelItem(0)->setSelected(true);
        // Stays in place until the removals are done, and is taken away before the card is closed.
        prompt::setService(std::make_shared<PredpisKartaAno>());
        const QByteArray removes = QByteArray("prescription cards: ") + name + " link removed, archive open";
        measure(removes.constData(), [&] {
            card->MainFormMenuAction(22);
            return card->lvwPlatby()->topLevelItemCount() == pred - 1;
        });
        // What follows the removal in the archive, alone: its row read again, and (as before)
        // the whole archive read again.
        const QString guid = card->PredpisItem()->RowGUID();
        // The archive has just handled the removal, so its current row is expected to be this one
        // already; the next measurement starts from another row to include the search.
        const QByteArray row = QByteArray("prescription cards: ") + name + " archive row read again";
        measure(row.constData(), [&] {
            archiv.RequeryRow(guid);
            return archiv.CurrentValue(QStringLiteral("RowGUID")).toString() == guid;
        });
        // The clerk moved on in the archive meanwhile: the row is looked for.
        archiv.rsADO()->MoveFirst();
        const QByteArray found = QByteArray("prescription cards: ") + name + " archive row found, read again";
        measure(found.constData(), [&] {
            archiv.RequeryRow(guid);
            return archiv.CurrentValue(QStringLiteral("RowGUID")).toString() == guid;
        });
        // Compared with the two row readings above, this shows what refreshing a single row saves.
        const QByteArray whole = QByteArray("prescription cards: ") + name + " archive re-read whole";
        measure(whole.constData(), [&] {
            archiv.RequeryData(guid);
            return archiv.CurrentValue(QStringLiteral("RowGUID")).toString() == guid;
        });
        // The removal's own part: with the archive closed nothing is re-read.
        if (pred > 1) {
            // The parent widget is closed, not the archive itself. The function does not use the
            // archive after this point, because the events sent below may delete it.
            archiv.parentWidget()->close();
            // Deferred deletes are sent by type because processEvents does not deliver those
            // posted at the current loop level. Without this the archive could still exist while
            // the second removal is timed.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            // The first removal took away the selected row, so a row has to be chosen again. The
            // condition of more than one payment guarantees that one is left.
            card->lvwPlatby()->setCurrentItem(card->lvwPlatby()->topLevelItem(0));
            card->lvwPlatby()->topLevelItem(0)->setSelected(true);
            const QByteArray alone = QByteArray("prescription cards: ") + name + " link removed, archive closed";
            measure(alone.constData(), [&] {
                card->MainFormMenuAction(22);
                return card->lvwPlatby()->topLevelItemCount() == pred - 2;
            });
        }
        prompt::setService(nullptr);
    }
    card->close();
    // Lets what the closing has posted finish here, so that it does not fall into the next
    // measurement.
    QApplication::processEvents();
}

} // namespace

namespace benchwindows {

void MeasurePredpisKarta(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    // No start choice: the archive opens on the whole year.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    frmPredpisyArchiv* archiv = nullptr;
    measure("prescription cards: archive opens", [&] {
        main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        archiv = modPredpisy::Archiv(main);
        return archiv != nullptr;
    });
    // The later steps open their cards through the archive, so without it none of them can run.
    if (!archiv)
        return;
    // A type other than 1 stands for the hand-made prescriptions here; the rent prescriptions
    // below are those with type 1.
    const int user = PredpisKartaID(main, QStringLiteral("<> 1"));
    PredpisKartaMeasure<frmPredpisyArchivUser>(main, *archiv, user, 1, true, "hand-made prescription card", measure);
    // Opened a second time only if there was a card the first time.
    if (user != 0) {
        // Once the archive holds the person rows a card no longer reads them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // A plain widget is enough, since this step checks only that the window exists and is
        // visible.
        QWidget* again = nullptr;
        measure("prescription cards: hand-made prescription card opens again", [&] {
            archiv->EditRecord(user);
            again = main.MultiForms().Item(cMultiForms::MakeKey(QStringLiteral("PredpisArchiv"), QString::number(user)));
            return again && again->isVisible();
        });
        if (again)
            again->close();
        QApplication::processEvents();
    }
    // Last: its second removal closes the archive.
    PredpisKartaMeasure<frmPredpisyArchivDlg>(main, *archiv, PredpisKartaID(main, QStringLiteral("= 1")), 2, true,
                                              "rent prescription card", measure);
    main.MdiArea()->closeAllSubWindows();
}

} // namespace benchwindows
