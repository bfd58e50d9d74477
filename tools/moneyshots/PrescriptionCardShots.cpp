/*
 * Drives the main window through four stages and saves pictures of the prescription cards. Each
 * stage closes the MDI windows, runs the archive's menu command, opens a card from the archive and
 * looks that card up in MultiForms() by its key. The records come from PredpisShot, which prefers
 * the one with the most payments so that the payments page has rows to show. The rent ID found in
 * the first stage is used again in the last, where a payment link is removed from that same card.
 */
#include "tools/moneyshots/PrescriptionCardShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"
#include "KVR/prescriptions/frmPredpisyArchivUser.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "tools/shots/WidgetShot.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The first prescription of the type with the most payment links.
int PredpisShot(frmMain& main, const QString& where)
{
    cADODBRecordset rows;
    rows.setMainConnection(main.Agenda()->DataDBConnection());
    // The LEFT JOIN keeps prescriptions without payments. Count skips the nulls they get from the
    // join, so they count as 0 and come last. Ties go to the lowest ID: with counts 3, 5, 5 for
    // IDs 10, 12, 15 the result is 12.
    rows.OpenRecordset(QStringLiteral("SELECT TOP 1 Predpisy.ID FROM Predpisy LEFT JOIN PredpisyPlatby ON Predpisy.ID = "
                                      "PredpisyPlatby.Predpis WHERE %1 GROUP BY Predpisy.ID ORDER BY "
                                      "Count(PredpisyPlatby.ID) DESC, Predpisy.ID")
                           .arg(where),
                       adoOpenForwardOnly, adoLockReadOnly);
    // 0 stands for no matching prescription.
    const int id = rows.isEOF() ? 0 : rows.Fields()->Item(0).Value().toInt();
    rows.CloseMe();
    return id;
}

// Yes to the link removal's question; every other box its default, every input its text.
class PrescriptionShotsPrompt : public prompt::IPrompt {
public:
    prompt::Answer msgBox(const QString& text, prompt::Buttons, prompt::Icon, const QString&, int) override
    {
        // The question is matched by its whole text, so if its wording changes anywhere, this
        // answers Ok instead of Yes and the link stays.
        return text == QStringLiteral("Odstranit vazbu na zvolenou platbu ?") ? prompt::Answer::Yes : prompt::Answer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString& value) override { return value; }
    QString openFileName(const prompt::FileDialog&) override { return {}; }
    QString saveFileName(const prompt::FileDialog&) override { return {}; }
};

// Null when the window under the key is of another type, so callers test the result before using
// it.
template <class Card>
Card* CardShot(frmMain& main, const QString& key)
{
    return qobject_cast<Card*>(main.MultiForms().Item(key));
}

} // namespace

void PrescriptionCardShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return;
    const int rent = PredpisShot(main, QStringLiteral("Predpisy.TypPredpisu = 1"));
    archiv->EditRecord(rent);
    // The key is the prefix with the record's ID: for ID 57 it is PredpisArchiv57.
    if (auto* card = CardShot<frmPredpisyArchivDlg>(main, QStringLiteral("PredpisArchiv%1").arg(rent))) {
        // Suffixes in the order of the card's tabs. The empty one gives the first tab the plain
        // name frmPredpisyArchivDlg.png.
        const char* names[] = {"", "_polozky", "_uhrady", "_poznamky"};
        for (int tab = 0; tab < 4; ++tab) {
            card->tsPredpis()->setCurrentIndex(tab);
            shots::save(main, out + QStringLiteral("/frmPredpisyArchivDlg%1.png").arg(QString::fromLatin1(names[tab])));
        }
    }
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    // Fetched again because the archive window behind the old pointer was closed with the others.
    archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return;
    archiv->HotKeyF5();
    // A new record has no ID yet, so its card is found under a fixed key.
    if (auto* card = CardShot<frmPredpisyArchivUser>(main, QStringLiteral("PredpisArchivNEW4"))) {
        card->cboDum()->setCurrentIndex(0);
        // QComboBox emits activated only for a choice made by the user. The signal is sent by hand
        // so that the card's handlers for a chosen building run as well.
        emit card->cboDum()->activated(0);
        shots::save(main, out + QStringLiteral("/frmPredpisyArchivUser_novy.png"));
        card->close();
    }
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    archiv = modPredpisy::Archiv(main);
    // With no prescription of another type the function ends below, and the link removal stage is
    // left out too.
    const int user = PredpisShot(main, QStringLiteral("Predpisy.TypPredpisu <> 1"));
    if (!archiv || user == 0)
        return;
    archiv->EditRecord(user);
    if (auto* card = CardShot<frmPredpisyArchivUser>(main, QStringLiteral("PredpisArchiv%1").arg(user))) {
        shots::save(main, out + QStringLiteral("/frmPredpisyArchivUser.png"));
        card->tsPredpis()->setCurrentIndex(1);
        shots::save(main, out + QStringLiteral("/frmPredpisyArchivUser_platby.png"));
    }
    main.MdiArea()->closeAllSubWindows();
    // A link removed on the rent card: the archive beside it shows the row's new amounts.
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return;
    archiv->EditRecord(rent);
    if (auto* card = CardShot<frmPredpisyArchivDlg>(main, QStringLiteral("PredpisArchiv%1").arg(rent))) {
        card->tsPredpis()->setCurrentIndex(2);
        // topLevelItem(0) is null for a card without payments, and then nothing is removed or
        // saved.
        if (QTreeWidgetItem* first = card->lvwPlatby()->topLevelItem(0)) {
            // Tiling puts the archive and the card side by side, so one picture shows both.
            main.MdiArea()->tileSubWindows();
            card->lvwPlatby()->setCurrentItem(first);
            // Installed before the menu action, which asks its question while it runs and would
            // otherwise wait for a person to answer.
            prompt::setService(std::make_shared<PrescriptionShotsPrompt>());
            card->MainFormMenuAction(22);
            shots::save(main, out + QStringLiteral("/frmPredpisyArchiv_odstranena_vazba.png"));
        }
    }
    main.MdiArea()->closeAllSubWindows();
}
