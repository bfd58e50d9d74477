/*
 * Drives the payment windows as a clerk would, by menu commands, typed fields, ticks and clicks,
 * and saves a picture at chosen points. Each entry point first installs a prompt service that
 * answers without a user, closes the open windows and fetches the payments list, giving up quietly
 * when there is none. The first one stores a real payment and reopens it. The other three rewrite
 * tenancies, prescriptions or symbols by SQL and only then open a new payment's card, because the
 * card has to find the changed rows. Their changes are not undone, so the order in which they run
 * matters.
 */
#include "tools/moneyshots/PaymentCardShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "tools/shots/WidgetShot.h"

#include <QCheckBox>
#include <QDate>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUuid>

namespace {

// Answers every box with its default and every input with the text given.
class CardShotsPrompt : public prompt::IPrompt {
public:
    // Gives Ok whatever buttons or default the box is called with. Nothing waits for a user, so
    // the run can't stop on a message.
    prompt::Answer msgBox(const QString&, prompt::Buttons, prompt::Icon, const QString&, int) override
    {
        return prompt::Answer::Ok;
    }
    // Hands back the proposed value, never an empty optional, so an input box counts as confirmed
    // and not as cancelled.
    std::optional<QString> inputBox(const QString&, const QString&, const QString& value) override { return value; }
    // An empty name stands for no file chosen, here and in the save dialog below.
    QString openFileName(const prompt::FileDialog&) override { return {}; }
    QString saveFileName(const prompt::FileDialog&) override { return {}; }
};

// Changing the current item doesn't emit itemClicked, so the signal is sent by hand for the slots
// that listen to it. The row must exist, since topLevelItem gives null beyond the end; both
// callers test the count first.
void CardShotsClick(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    emit list->itemClicked(item, 0);
}

// The payments list on the office's screen, for a card with its notice as a clerk sees it there.
frmPrijatePlatby* CardShotsPlatby(frmMain& main)
{
    // Replaced before the menu command, so that a box raised while the list opens is already
    // answered.
    prompt::setService(std::make_shared<CardShotsPrompt>());
    main.MdiArea()->closeAllSubWindows();
    // The size stays set after the return, so it also holds for later pictures of the main window.
    // PaymentCardShots doesn't come through here and uses the size it finds.
    main.setGeometry(0, 0, 1024, 768);
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    return modPlatby::Platby(main);
}

// A new payment's card with the symbol typed and left; null when none opened.
frmPrijatePlatbyDlg* CardShotsNova(frmMain& main, frmPrijatePlatby& platby, const QString& vs)
{
    platby.HotKeyF5();
    // The card of a payment not yet stored is looked up under the fixed key IncomCashNew. A stored
    // payment has its ID in the key instead.
    auto* card = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCashNew")));
    if (card) {
        card->txtVS()->setText(vs);
        // Text set from code doesn't count as an edit, so the signal that follows a user's entry
        // is emitted here to make the card react to the symbol.
        emit card->txtVS()->AfterUpdate();
    }
    return card;
}

} // namespace

// Follows one payment from an empty card to the stored one, then moves on to the matching and
// partial-payments windows. It runs as one chain: if the list or the new card is missing, the
// later windows are not pictured either.
void PaymentCardShots(frmMain& main, const QString& out)
{
    prompt::setService(std::make_shared<CardShotsPrompt>());
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    platby->HotKeyF5();
    auto* card = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCashNew")));
    if (!card)
        return;
    card->txtDoklad()->setText(QStringLiteral("BV123456"));
    // The payer of the sample's payment for several months, found by its symbol.
    cPrijatePlatby nezarazene;
    // Shares the payments list's connection, so the search reads the same data as the list on the
    // screen.
    nezarazene.setConnection(platby->PrijatePlatby()->Connection());
    nezarazene.LoadData(0, 0, 0, 0, QStringLiteral("Doklad = 'BV900001'"));
    // With no such payment the symbol stays as the card had it, and the update signal and the
    // picture still follow.
    if (nezarazene.Count() > 0)
        card->txtVS()->setText(cPrijatePlatby::Typed(nezarazene.Items().front())->VS());
    emit card->txtVS()->AfterUpdate();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg.png"));
    // Splitting needs two prescriptions. With fewer, this part is skipped and the next picture
    // shows the card as it stands, still on its first tab.
    if (card->lvwPredpisy()->topLevelItemCount() >= 2) {
        const auto first = card->Predpisy().Item(card->lvwPredpisy()->topLevelItem(0)->data(0, Qt::UserRole).toString());
        // Pays the first prescription in full and leaves 1500 for the second: with 4250 owed on
        // the first, 5750 is typed. The amount is written in the local number format because it
        // goes into a text field.
        card->txtCastka()->setText((first->KUhrade() + vb::Currency::fromUnits(1500)).toLocalString());
        emit card->txtCastka()->AfterUpdate();
        card->tsPlatba()->setCurrentIndex(1);
        // Both rows are to stay ticked together, so payment of several prescriptions is switched
        // on before the ticks.
        card->chkMultiPay()->setChecked(true);
        card->lvwPredpisy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        card->lvwPredpisy()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    }
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg_najemne.png"));
    // This click stores the payment in the agenda's copy, so the windows opened later in the run
    // can meet it.
    card->cmdOK()->click();
    // The stored payment again: locked, with its links.
    const int id = platby->CurrentValue(QStringLiteral("ID")).toInt();
    // The ID comes from the list's current row, so this relies on the list standing on the payment
    // just stored. EditRecord's card is then looked up under IncomCash and that ID, for instance
    // IncomCash57.
    platby->EditRecord(id);
    if (auto* stored = qobject_cast<frmPrijatePlatbyDlg*>(main.MultiForms().Item(QStringLiteral("IncomCash%1").arg(id))))
        stored->tsPlatba()->setCurrentIndex(1);
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg_ulozena.png"));

    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
    if (auto* prirazeni = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(main)) {
        for (int i = 0; i < prirazeni->lvwPlatby()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = prirazeni->lvwPlatby()->topLevelItem(i);
            // The row is recognised by the wording of column 4, which must match the window's text
            // to the letter. When no row matches, the loop ends without choosing a payment.
            if (row->text(4) == QString::fromUtf8("více předpisů")) {
                prirazeni->lvwPlatby()->setCurrentItem(row);
                emit prirazeni->lvwPlatby()->itemClicked(row, 0);
                break;
            }
        }
        // Two or more candidates show a split payment, a single one is just clicked, and with none
        // the picture is saved with the list empty.
        if (prirazeni->lvwPredpisy()->topLevelItemCount() >= 2) {
            prirazeni->chkMultiPay()->setChecked(true);
            prirazeni->lvwPredpisy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
            prirazeni->lvwPredpisy()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        } else if (prirazeni->lvwPredpisy()->topLevelItemCount() > 0) {
            CardShotsClick(prirazeni->lvwPredpisy(), 0);
        }
        shots::save(main, out + QStringLiteral("/frmPrirazeniPlatebPredpisy.png"));
    }
    main.MdiArea()->closeAllSubWindows();
    // Runs the command's action straight from the registry, and the picture is of the main window,
    // so no pointer to the opened window is needed.
    cCommandRegistry::instance().RunAction(cmd::mnuNajemnePrirazeniCastecne, main);
    shots::save(main, out + QStringLiteral("/frmPrirazeniPlatebCastecne.png"));
    main.MdiArea()->closeAllSubWindows();
}

// Picks a flat with a debt and another person, ends the old tenancy, begins the new one and adds
// the prescriptions, and only then opens the card. Each query that finds nothing ends the function
// before the first write, so the data is not left half changed by a missing row.
void PaymentCardTenantChangeShots(frmMain& main, const QString& out)
{
    frmPrijatePlatby* platby = CardShotsPlatby(main);
    if (!platby)
        return;
    // Taken from the list's own connection, so the statements below work on the database the card
    // reads.
    jet::Database& data = BulkDatabase::Of(platby->PrijatePlatby()->Connection());
    // The latest month still owed by a flat's tenant under the flat's symbol.
    auto owed = data.query(QStringLiteral("SELECT TOP 1 Predpisy.Pasport, Predpisy.Najemnik, Predpisy.VS, Predpisy.Celkem "
                                          "FROM Predpisy INNER JOIN Najemce ON (Predpisy.Pasport = Najemce.Pasport) "
                                          "AND (Predpisy.Najemnik = Najemce.Najemnik) WHERE Predpisy.KUhrade > 0 AND "
                                          "Predpisy.TypPredpisu = 1 AND Predpisy.VS Is Not Null AND Najemce.PlatiDo Is Null "
                                          "ORDER BY Predpisy.Obdobi DESC, Predpisy.ID;"),
                           jet::Dialect::Ado, {});
    if (!owed || !owed->next())
        return;
    // The four values are copied out before the query is released, and it is released before the
    // updates, so that no open result stands on the tables being written.
    const QVariant pasport = owed->value(0);
    const QVariant former = owed->value(1);
    const QVariant vs = owed->value(2);
    const QVariant celkem = owed->value(3);
    owed.reset();
    // Takes the highest ID other than the former tenant's. The person may already rent another
    // flat, which this query doesn't exclude.
    auto other = data.query(QStringLiteral("SELECT TOP 1 ID FROM Najemnici WHERE ID <> ? ORDER BY ID DESC;"), jet::Dialect::Ado,
                            {former});
    if (!other || !other->next())
        return;
    const QVariant tenant = other->value(0);
    other.reset();
    const QDate today = QDate::currentDate();
    // PlatiDo Is Null limits the change to the running tenancy; earlier closed ones of the same
    // tenant keep their dates. On the 30th of a month the old tenancy ends on the 10th and the new
    // one begins on the 20th, so the two don't overlap.
    data.execute(QStringLiteral("UPDATE Najemce SET PlatiDo = ? WHERE Pasport = ? AND Najemnik = ? AND PlatiDo Is Null;"),
                 {today.addDays(-20), pasport, former}, jet::Dialect::Ado);
    data.execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, ?);"),
                 {pasport, tenant, today.addDays(-10)}, jet::Dialect::Ado);
    // The unit's stored tenant, as the agenda's upkeep sets it: the unit combo names him.
    data.execute(QStringLiteral("UPDATE Pasporty SET Najemce = ? WHERE ID = ?;"), {tenant, pasport}, jet::Dialect::Ado);
    // Writes castka into both Celkem and KUhrade, so the new row is wholly unpaid. It takes the
    // flat and symbol found above, which ties rows of either tenant to the same VS. Id128 gives
    // the new identifier as 32 hexadecimal digits without braces or hyphens.
    const auto prescribe = [&](const QString& obdobi, const QVariant& najemnik, const QVariant& castka, int typ) {
        data.execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, DatumTvorby, Celkem, KUhrade, VS, "
                                    "TypPredpisu, RowGUID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                     {pasport, obdobi, najemnik, today, castka, castka, vs, typ,
                      QUuid::createUuid().toString(QUuid::Id128).toUpper()},
                     jet::Dialect::Ado);
    };
    // The new tenant owes the current month at the same amount as the former tenant's prescription
    // found above.
    prescribe(today.toString(QStringLiteral("yyyyMM")), tenant, celkem, 1);
    // An overpaid month of the former tenant and a credit, which no payment pays.
    data.execute(QStringLiteral("UPDATE Predpisy SET KUhrade = -500 WHERE ID = (SELECT Min(ID) FROM Predpisy WHERE Pasport = ? "
                                "AND VS = ? AND KUhrade = 0);"),
                 {pasport, vs}, jet::Dialect::Ado);
    // A negative amount goes into both columns, so the former tenant's row stands at -142, next to
    // the month set to -500 just above. Both must be written before the card is opened.
    prescribe(today.addMonths(-2).toString(QStringLiteral("yyyyMM")), former, -142, 3);
    auto* card = CardShotsNova(main, *platby, vs.toString());
    if (!card)
        return;
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg_predchozi.png"));
    card->tsPlatba()->setCurrentIndex(1);
    // The last row is clicked only if there is one, since an empty list would give row -1.
    if (card->lvwPredpisy()->topLevelItemCount() > 0)
        CardShotsClick(card->lvwPredpisy(), card->lvwPredpisy()->topLevelItemCount() - 1);
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg_predchozi_najemne.png"));
    main.MdiArea()->closeAllSubWindows();
}

// Takes two pictures of the same empty flat that differ only in the start of the next tenancy. The
// tenancy rows are written once, and between the pictures a single date is moved.
void PaymentCardEmptyUnitShots(frmMain& main, const QString& out)
{
    frmPrijatePlatby* platby = CardShotsPlatby(main);
    if (!platby)
        return;
    // The query below orders by the number of owed prescriptions before their sum: three of 4000
    // win over two of 9000. The sum and then the passport settle ties.
    jet::Database& data = BulkDatabase::Of(platby->PrijatePlatby()->Connection());
    // The flat whose tenant owes the most under the flat's symbol: the longest notice.
    auto owed = data.query(QStringLiteral("SELECT TOP 1 Predpisy.Pasport, Predpisy.Najemnik, Predpisy.VS FROM Predpisy INNER JOIN "
                                          "Najemce ON (Predpisy.Pasport = Najemce.Pasport) AND (Predpisy.Najemnik = "
                                          "Najemce.Najemnik) WHERE Predpisy.KUhrade > 0 AND Predpisy.VS Is Not Null AND "
                                          "Najemce.PlatiDo Is Null GROUP BY Predpisy.Pasport, Predpisy.Najemnik, Predpisy.VS "
                                          "ORDER BY Count(*) DESC, Sum(Predpisy.KUhrade) DESC, Predpisy.Pasport;"),
                           jet::Dialect::Ado, {});
    if (!owed || !owed->next())
        return;
    const QVariant pasport = owed->value(0);
    const QVariant former = owed->value(1);
    const QString vs = owed->value(2).toString();
    owed.reset();
    auto other = data.query(QStringLiteral("SELECT TOP 1 ID FROM Najemnici WHERE ID <> ? AND ID NOT IN (SELECT Najemnik FROM "
                                           "Najemce) ORDER BY ID DESC;"),
                            jet::Dialect::Ado, {former});
    // The candidate has no row in Najemce at all, so the tenancy inserted below is his only one.
    // Without such a person nothing is changed and no picture is taken.
    if (!other || !other->next())
        return;
    const QVariant next = other->value(0);
    other.reset();
    // He left five days ago; the next tenant moves in in three days, then in six weeks.
    const QDate today = QDate::currentDate();
    // On the 20th the old tenancy ends on the 15th and the next begins on the 23rd, so today falls
    // in neither.
    data.execute(QStringLiteral("UPDATE Najemce SET PlatiDo = ? WHERE Pasport = ? AND Najemnik = ? AND PlatiDo Is Null;"),
                 {today.addDays(-5), pasport, former}, jet::Dialect::Ado);
    data.execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, ?);"),
                 {pasport, next, today.addDays(3)}, jet::Dialect::Ado);
    // The unit already names the next tenant although his tenancy has not begun, so the stored
    // tenant and the dates deliberately disagree about today.
    data.execute(QStringLiteral("UPDATE Pasporty SET Najemce = ? WHERE ID = ?;"), {next, pasport}, jet::Dialect::Ado);
    // Opens a new card for each picture and cancels it afterwards, so no payment is stored and the
    // second card reads the moved date afresh. A card that doesn't open only drops its own
    // picture.
    const auto card = [&](const QString& name) {
        auto* c = CardShotsNova(main, *platby, vs);
        if (!c)
            return;
        shots::save(main, out + name);
        c->cmdStorno()->click();
    };
    card(QStringLiteral("/frmPrijatePlatbyDlg_volna_nastupce.png"));
    // Flat and tenant are enough to find the row, because the next tenant had no other tenancy. 45
    // days lie just beyond six weeks, which are 42.
    data.execute(QStringLiteral("UPDATE Najemce SET PlatiOd = ? WHERE Pasport = ? AND Najemnik = ?;"), {today.addDays(45), pasport, next},
                 jet::Dialect::Ado);
    card(QStringLiteral("/frmPrijatePlatbyDlg_volna.png"));
    main.MdiArea()->closeAllSubWindows();
}

// Changes one flat's symbol so that two flats answer to it, then opens a card with that symbol. At
// least two rented flats with a symbol are needed; otherwise it returns before writing.
void PaymentCardTwoUnitsShot(frmMain& main, const QString& out)
{
    frmPrijatePlatby* platby = CardShotsPlatby(main);
    if (!platby)
        return;
    jet::Database& data = BulkDatabase::Of(platby->PrijatePlatby()->Connection());
    // Two flats rented today, the first given the second's symbol.
    auto flats = data.query(QStringLiteral("SELECT TOP 2 Pasporty.PasportSource, PasportyByty.VariabilniSymbol FROM (Pasporty INNER "
                                           "JOIN PasportyByty ON Pasporty.PasportSource = PasportyByty.ID) INNER JOIN Najemce ON "
                                           "Najemce.Pasport = Pasporty.ID WHERE Pasporty.PasportType = 2 AND Najemce.PlatiDo Is "
                                           "Null AND PasportyByty.VariabilniSymbol Is Not Null ORDER BY Pasporty.ID;"),
                            jet::Dialect::Ado, {});
    if (!flats || !flats->next())
        return;
    // Read before moving on, because the result gives only the current row's values. It is the ID
    // in PasportyByty, not in Pasporty, as the update below needs.
    const QVariant first = flats->value(0);
    if (!flats->next())
        return;
    // The symbol comes from the second row. With symbols 101 and 102 the first flat is rewritten
    // to 102, and a payment under 102 then fits both.
    const QString vs = flats->value(1).toString();
    flats.reset();
    data.execute(QStringLiteral("UPDATE PasportyByty SET VariabilniSymbol = ? WHERE ID = ?;"), {vs, first}, jet::Dialect::Ado);
    auto* c = CardShotsNova(main, *platby, vs);
    if (!c)
        return;
    shots::save(main, out + QStringLiteral("/frmPrijatePlatbyDlg_dve_jednotky.png"));
    c->cmdStorno()->click();
    main.MdiArea()->closeAllSubWindows();
}
