// The payment card and the matching windows on a copy of the sample agenda, driven as a clerk
// drives them: a new payment found by its variable symbol, paid to one prescription or split
// over two, the save's checks, a stored payment locked, unlocked and saved again, the receipt,
// and the matching window's reasons, joins and automatic joining of higher payments.
#include "KVR/app/frmMain.h"
#include "KVR/helpers/cLockWaitNotice.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebCastecne.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/LockWaitScope.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/OtherStationProcess.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <cerrno>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>

namespace {

class PaymentCardWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modPlatby::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        // The credits of the sample's settlement results paid out: what the payers still owe
        // are debts a payment can pay.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE TypPredpisu = 3 AND KUhrade < 0")));
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        ReportOutput::install(nullptr);
        persontest::PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmPredpisyArchiv, cmd::frmPrijatePlatby, cmd::frmPrijatePlatbyDlg, cmd::frmPrirazeniPlatebPredpisy,
                                 cmd::frmPrirazeniPlatebCastecne})
            cCommandRegistry::instance().Unregister(name);
    }

    QStringList shown() const { return kvrtest::shownTexts(); }

    frmPrijatePlatby* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        return modPlatby::Platby(*window);
    }

    frmPrijatePlatbyDlg* card(const QString& key) const
    {
        return qobject_cast<frmPrijatePlatbyDlg*>(window->MultiForms().Item(key));
    }

    // A new payment's card with the variable symbol typed and left.
    frmPrijatePlatbyDlg* newCard(const QString& vs, const QString& doklad)
    {
        frmPrijatePlatby* list = openList();
        if (!list)
            return nullptr;
        list->HotKeyF5();
        frmPrijatePlatbyDlg* c = card(QStringLiteral("IncomCashNew"));
        if (!c)
            return nullptr;
        c->txtDoklad()->setText(doklad);
        c->txtVS()->setText(vs);
        emit c->txtVS()->AfterUpdate();
        return c;
    }

    // A new payment's card dated so, with the variable symbol typed and left.
    frmPrijatePlatbyDlg* newCardOn(const QDate& datum, const QString& vs)
    {
        frmPrijatePlatbyDlg* c = newCard(QString(), QStringLiteral("T9"));
        if (!c)
            return nullptr;
        c->txtDatum()->setValue(datum);
        c->txtVS()->setText(vs);
        emit c->txtVS()->AfterUpdate();
        return c;
    }

    // The row of the list showing the period ("2027 / 01"); -1 when none does.
    static int rowOfPeriod(QTreeWidget* list, const QString& obdobi)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1) == obdobi)
                return i;
        return -1;
    }

    // The variable symbol of a sample payment that the matching left, by its document.
    QString vsOf(const char* doklad) const
    {
        return scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE Doklad = ?"), {QString::fromLatin1(doklad)}).toString();
    }
    // The sample leaves Veselá (001006) a few crowns of her April 2026 settlement's result to
    // pay: settled, so that her symbol's first open prescriptions are her rent's months.
    void vysledekUhrazen(const QString& vs)
    {
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE VS = ? AND TypPredpisu = 3"), {vs}));
    }

    static void typeAmount(frmPrijatePlatbyDlg* c, const vb::Currency& amount)
    {
        c->txtCastka()->setText(amount.toLocalString());
        emit c->txtCastka()->AfterUpdate();
    }

    static void click(QTreeWidget* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->setCurrentItem(item);
        item->setSelected(true);
        emit list->itemClicked(item, 0);
    }

    static QString key(QTreeWidget* list, int row) { return list->topLevelItem(row)->data(0, Qt::UserRole).toString(); }

    vb::Currency due(int predpis) const
    {
        return vb::Currency::fromText(scalar(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {predpis}).toString())
            .value_or(vb::Currency::fromUnits(-999999));
    }

    int links(int platba) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Platba = ?"), {platba}).toInt();
    }

    int lastPayment() const { return scalar(QStringLiteral("SELECT Max(ID) FROM PrijatePlatby")).toInt(); }

    frmPrirazeniPlatebPredpisy* openMatching()
    {
        window->RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
        return ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(*window);
    }

    // The payment comes up with its candidates and the only one is picked; false when it has not one.
    static bool pickOnlyCandidate(frmPrirazeniPlatebPredpisy* w, const QString& doklad)
    {
        QTreeWidgetItem* row = rowOf(w, doklad);
        if (!row)
            return false;
        w->lvwPlatby()->setCurrentItem(row);
        emit w->lvwPlatby()->itemClicked(row, 0);
        if (w->lvwPredpisy()->topLevelItemCount() != 1)
            return false;
        click(w->lvwPredpisy(), 0);
        return true;
    }
    static QTreeWidgetItem* rowOf(frmPrirazeniPlatebPredpisy* w, const QString& doklad)
    {
        for (int i = 0; i < w->lvwPlatby()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = w->lvwPlatby()->topLevelItem(i);
            if (w->Platby().Item(row->data(0, Qt::UserRole).toString())->Doklad() == doklad)
                return row;
        }
        return nullptr;
    }

    // The flat that carries the symbol.
    int unitOf(const char* vs) const
    {
        return scalar(QStringLiteral("SELECT Pasporty.ID FROM Pasporty INNER JOIN PasportyByty ON Pasporty.PasportSource = "
                                     "PasportyByty.ID WHERE Pasporty.PasportType = 2 AND PasportyByty.VariabilniSymbol = ?"),
                      {QString::fromLatin1(vs)})
            .toInt();
    }
    QString nazevOf(int najemnik) const
    {
        return scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?"), {najemnik}).toString();
    }
    // A flat of the sample passed on: the former tenant's tenancy ends on `leaves`, the next
    // one's begins on `from`; all 0 when it could not be done.
    struct Change {
        int byt = 0;
        int former = 0;
        int next = 0;
    };
    Change changeTenant(const char* vs, const char* former, const QDate& leaves, const char* next, const QDate& from)
    {
        const Change z{unitOf(vs), personID(QString::fromUtf8(former)), personID(QString::fromUtf8(next))};
        const bool changed = z.byt != 0 && z.former != 0 && z.next != 0
            && execute(QStringLiteral("UPDATE Najemce SET PlatiDo = ? WHERE Pasport = ? AND Najemnik = ?"), {leaves, z.byt, z.former})
            && execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, RowGUID) VALUES (?, ?, ?, ?)"),
                       {z.byt, z.next, from, QUuid::createUuid().toString(QUuid::Id128).toUpper()});
        return changed ? z : Change();
    }
    // Byt č. 05: Horák, whose own symbol is the flat's, leaves on 31.12.2026; it stands empty in
    // January and Růžičková moves in on 1.2.2027.
    Change horakLeavesRuzickovaComes()
    {
        return changeTenant("001005", "Horák Václav", QDate(2026, 12, 31), "Růžičková Ivana", QDate(2027, 2, 1));
    }
    // The month of the payer as the monthly run makes it, a copy of the prescription given, due
    // whole or paid; its ID.
    int prescribeAs(int predpis, const QString& obdobi, int najemnik, bool paid)
    {
        if (!execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, DatumTvorby, Celkem, Mena, VS, TypPredpisu, "
                                    "KUhrade, Splatno, BankovniUcet, RowGUID) SELECT Pasport, ?, ?, DatumTvorby, Celkem, Mena, "
                                    "VS, TypPredpisu, Celkem, Splatno, BankovniUcet, ? FROM Predpisy WHERE ID = ?"),
                     {obdobi, najemnik, QUuid::createUuid().toString(QUuid::Id128).toUpper(), predpis}))
            return 0;
        const int id = scalar(QStringLiteral("SELECT Max(ID) FROM Predpisy")).toInt();
        return !paid || execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE ID = ?"), {id}) ? id : 0;
    }
};

TEST_F(PaymentCardWindow, NewPaymentFoundByItsSymbolPaysTheClickedPrescription)
{
    const QString vs = vsOf("BV900001");
    frmPrijatePlatbyDlg* c = newCard(QString(), QStringLiteral("T1"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Přijatá platba"));
    EXPECT_EQ(c->txtDatum()->Value().toDate(), QDate::currentDate());
    EXPECT_EQ(c->txtCastka()->Text(), QStringLiteral("0,00"));
    EXPECT_EQ(c->txtPopis()->Text(), QString::fromUtf8("úhrada nájemného"));
    EXPECT_FALSE(c->cmdOK()->isHidden());
    EXPECT_TRUE(c->cmdUnlock()->isHidden());
    EXPECT_EQ(c->cmdStorno()->text(), QStringLiteral("Storno"));
    EXPECT_EQ(c->cboDum()->currentIndex(), -1);
    // The symbol's first unpaid prescription names the building, the unit and the payer.
    c->txtVS()->setText(vs);
    emit c->txtVS()->AfterUpdate();
    const QString first = QStringLiteral("SELECT TOP 1 %1 FROM sqlPredpisyArchiv WHERE VS = ? AND KUhrade <> 0 ORDER BY Obdobi, Dum");
    EXPECT_EQ(c->cboDum()->currentData().toInt(), scalar(first.arg(QStringLiteral("DumID")), {vs}).toInt());
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), scalar(first.arg(QStringLiteral("Pasport")), {vs}).toInt());
    EXPECT_EQ(c->cboNajemnik()->currentText(), scalar(first.arg(QStringLiteral("Nazev")), {vs}).toString());
    const int unpaid = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE VS = ? AND KUhrade <> 0"), {vs}).toInt();
    ASSERT_GE(unpaid, 2);
    EXPECT_EQ(c->lvwPredpisy()->topLevelItemCount(), unpaid);
    EXPECT_TRUE(c->chkMultiPay()->isEnabled());
    EXPECT_FALSE(c->chkNoSelect()->isChecked());

    // A clicked row proposes its amount due; the whole payment goes on it.
    c->tsPlatba()->setCurrentIndex(1);
    click(c->lvwPredpisy(), 0);
    const auto predpis = c->Predpisy().Item(key(c->lvwPredpisy(), 0));
    ASSERT_TRUE(predpis);
    const vb::Currency kUhrade = predpis->KUhrade();
    EXPECT_EQ(c->txtCastka()->Text(), kUhrade.toLocalString(2, true));
    EXPECT_EQ(c->lvwPredpisy()->topLevelItem(0)->text(4), kUhrade.toLocalString(2, true));
    EXPECT_EQ(c->lvwPredpisy()->topLevelItem(0)->text(3), QStringLiteral("0,00"));
    // A person card that closes has every payment card re-read its payers.
    EXPECT_TRUE(QMetaObject::invokeMethod(c, "RefreshNajemnik"));
    EXPECT_EQ(c->cboNajemnik()->currentText(), scalar(first.arg(QStringLiteral("Nazev")), {vs}).toString());
    // Another payment's card open meanwhile is told to reload at its next activation.
    frmPrijatePlatby* list = modPlatby::Platby(*window);
    const int other = scalar(QStringLiteral("SELECT Min(ID) FROM PrijatePlatby")).toInt();
    list->EditRecord(other);
    frmPrijatePlatbyDlg* otherCard = card(QStringLiteral("IncomCash%1").arg(other));
    ASSERT_TRUE(otherCard);
    EXPECT_FALSE(otherCard->OnActiveReload());
    ASSERT_TRUE(c->SaveData());
    EXPECT_TRUE(otherCard->OnActiveReload());
    EXPECT_FALSE(c->OnActiveReload());
    c->cmdStorno()->click();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    const int id = lastPayment();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doklad FROM PrijatePlatby WHERE ID = ?"), {id}).toString(), QStringLiteral("T1"));
    EXPECT_EQ(links(id), 1);
    EXPECT_EQ(due(predpis->ID()), vb::Currency());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = ?"), {id}).toString(), predpis->Obdobi());
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
}

TEST_F(PaymentCardWindow, APayerRenamedInThePersonCardShowsInTheOpenPaymentCard)
{
    const int platba = scalar(QStringLiteral("SELECT Min(ID) FROM PrijatePlatby WHERE NajemnikID In"
                                             " (SELECT ID FROM Najemnici WHERE TypPoplatnika = 1)")).toInt();
    const int osoba = scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?"), {platba}).toInt();
    ASSERT_GT(osoba, 0);
    frmPrijatePlatby* payments = openList();
    ASSERT_TRUE(payments);
    payments->EditRecord(platba);
    frmPrijatePlatbyDlg* c = card(QStringLiteral("IncomCash%1").arg(platba));
    ASSERT_TRUE(c);
    const QString before = c->cboNajemnik()->currentText();
    EXPECT_FALSE(before.startsWith(QStringLiteral("Přejmenovaná")));
    frmNajemnici* persons = openRegister();
    ASSERT_TRUE(persons);
    persons->rsADO()->MoveFirst();
    persons->rsADO()->Find(QStringLiteral("ID=%1").arg(osoba), 0, 1);
    ASSERT_FALSE(persons->rsADO()->isEOF());
    persons->HotKeyF3();
    frmNajemniciDlg* person = activeCard();
    ASSERT_TRUE(person);
    ASSERT_EQ(person->RecordID().toInt(), osoba);
    person->txtPrijmeni()->setText(QStringLiteral("Přejmenovaná"));
    ASSERT_TRUE(person->cmdOK_Click());
    // The card still shows the same payer, under the stored name.
    EXPECT_TRUE(c->cboNajemnik()->currentText().startsWith(QStringLiteral("Přejmenovaná"))) << c->cboNajemnik()->currentText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici2 WHERE ID = ?"), {osoba}).toString(),
              c->cboNajemnik()->currentText());
}

TEST_F(PaymentCardWindow, AStoredPaymentReReadsTheArchiveAtOnceAJoinAtItsNextActivation)
{
    window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    const auto listed = [&](int predpis) {
        archiv->rsADO()->MoveFirst();
        archiv->rsADO()->Find(QStringLiteral("ID=%1").arg(predpis));
        EXPECT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), predpis);
        return vb::CCur(archiv->CurrentValue(QStringLiteral("KUhrade")));
    };
    const auto activate = [&](QWidget* child) {
        window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    };
    // A new payment on the first prescription of its symbol, whose card is open.
    vysledekUhrazen(vsOf("BV900001"));
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T7"));
    ASSERT_TRUE(c);
    c->tsPlatba()->setCurrentIndex(1);
    click(c->lvwPredpisy(), 0);
    const int placeny = c->Predpisy().Item(key(c->lvwPredpisy(), 0))->ID();
    const vb::Currency pred = listed(placeny);
    ASSERT_FALSE(pred.isZero());
    modPlatby::OtevriPredpis(*window, placeny);
    auto* predpis = qobject_cast<frmPredpisyArchivDlg*>(
        window->MultiForms().Item(cMultiForms::MakeKey(QStringLiteral("PredpisArchiv"), QString::number(placeny))));
    ASSERT_TRUE(predpis);
    EXPECT_FALSE(predpis->OnActiveReload());
    ASSERT_TRUE(c->SaveData());
    EXPECT_EQ(due(placeny), vb::Currency());
    // The archive reads as soon as control is back in the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(listed(placeny), vb::Currency());
    EXPECT_TRUE(predpis->OnActiveReload());
    // The card was in front meanwhile: it reads again when it comes forward again.
    activate(archiv);
    activate(predpis);
    EXPECT_FALSE(predpis->OnActiveReload());

    // A join in the matching window: the archive shows it when it comes forward.
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    ASSERT_TRUE(pickOnlyCandidate(w, QStringLiteral("BV900002")));
    const int pripojeny = w->Platby().Item(w->ShownKey())->Predpisy()->Item(key(w->lvwPredpisy(), 0))->ID();
    const vb::Currency dluh = listed(pripojeny);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->ToolButton(QStringLiteral("SAVE"))->trigger();
    ASSERT_NE(due(pripojeny), dluh);
    EXPECT_EQ(listed(pripojeny), dluh);
    EXPECT_TRUE(predpis->OnActiveReload());
    activate(archiv);
    EXPECT_EQ(listed(pripojeny), due(pripojeny));
}

TEST_F(PaymentCardWindow, APaymentJoinedInTheMatchingWindowShowsItsUnitInTheListWhenItComesForward)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const int platba = scalar(QStringLiteral("SELECT ID FROM PrijatePlatby WHERE Doklad = 'BV900002'")).toInt();
    const auto listed = [&](const char* field) {
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(platba));
        EXPECT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), platba);
        return list->CurrentValue(QString::fromLatin1(field)).toString();
    };
    ASSERT_TRUE(listed("Dum").isEmpty());
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    QTreeWidgetItem* vyssi = rowOf(w, QStringLiteral("BV900002"));
    ASSERT_TRUE(vyssi);
    emit w->lvwPlatby()->itemClicked(vyssi, 0);
    ASSERT_EQ(w->lvwPredpisy()->topLevelItemCount(), 1);
    click(w->lvwPredpisy(), 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->ToolButton(QStringLiteral("SAVE"))->trigger();
    ASSERT_EQ(links(platba), 1);
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    EXPECT_FALSE(listed("Dum").isEmpty());
    EXPECT_EQ(listed("Obdobi"), scalar(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = ?"), {platba}).toString());
    EXPECT_FALSE(listed("Obdobi").isEmpty());
}

TEST_F(PaymentCardWindow, SplitOverTwoIsRefusedUntilWholeThenLockedUnlockedAndReplaced)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T2"));
    ASSERT_TRUE(c);
    ASSERT_GE(c->lvwPredpisy()->topLevelItemCount(), 3);
    const auto p1 = c->Predpisy().Item(key(c->lvwPredpisy(), 0));
    const auto p2 = c->Predpisy().Item(key(c->lvwPredpisy(), 1));
    const vb::Currency d1 = p1->KUhrade(), d2 = p2->KUhrade();
    const vb::Currency castka = d1 + d2 + vb::Currency::fromUnits(500);
    typeAmount(c, castka);
    c->chkMultiPay()->setChecked(true);
    EXPECT_FALSE(c->lblRozdel()->isHidden());
    EXPECT_EQ(c->lblRozdel()->text(), QStringLiteral("Rozděleno: 0,00 / Zbývá: %1").arg(castka.toLocalString(2, true)));
    c->lvwPredpisy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    c->lvwPredpisy()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(c->lblRozdel()->text(), QStringLiteral("Rozděleno: %1 / Zbývá: 500,00").arg((d1 + d2).toLocalString(2, true)));
    // Not the whole payment: refused, the card open on its second tab with every field.
    kvrtest::prompt().clear();
    c->tsPlatba()->setCurrentIndex(0);
    c->cmdOK()->click();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith(QString::fromUtf8("Celková částka musí být 100% rozdělena")));
    EXPECT_EQ(kvrtest::prompt().shown().front().title, QString::fromUtf8("Chybné rozdělení platby"));
    EXPECT_EQ(c->tsPlatba()->currentIndex(), 1);
    ASSERT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("T2"));
    // A third row gets nothing: the ticks are taken away at once.
    c->lvwPredpisy()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    c->lvwPredpisy()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    c->lvwPredpisy()->setCurrentItem(c->lvwPredpisy()->topLevelItem(2));
    // "Povolit přeplatek" on the second row puts the rest on it.
    click(c->lvwPredpisy(), 1);
    EXPECT_TRUE(c->MainFormMenuAction(19));
    EXPECT_EQ(c->lblRozdel()->text(), QStringLiteral("Rozděleno: %1 / Zbývá: 0,00").arg(castka.toLocalString(2, true)));
    EXPECT_TRUE(c->lvwPredpisy()->topLevelItem(1)->font(0).bold());
    c->cmdOK()->click();
    ASSERT_FALSE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    const int id = lastPayment();
    EXPECT_EQ(links(id), 2);
    EXPECT_EQ(due(p1->ID()), vb::Currency());
    EXPECT_EQ(due(p2->ID()), vb::Currency::fromUnits(-500));
    // The first checked row in the list's order gives the period.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = ?"), {id}).toString(), p1->Obdobi());

    // Opened again: locked, in multiple mode with nothing split, Storno reads "&Zavřít".
    frmPrijatePlatby* list = modPlatby::Platby(*window);
    list->EditRecord(id);
    frmPrijatePlatbyDlg* stored = card(QStringLiteral("IncomCash%1").arg(id));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Locked());
    EXPECT_TRUE(stored->cmdOK()->isHidden());
    EXPECT_EQ(stored->cmdStorno()->text(), QStringLiteral("&Zavřít"));
    EXPECT_EQ(stored->lvwPredpisy()->topLevelItemCount(), 2);
    EXPECT_TRUE(stored->chkMultiPay()->isChecked());
    EXPECT_FALSE(stored->chkMultiPay()->isEnabled());
    // No to the unlock changes nothing; Yes and closing keeps the links and amounts due.
    kvrtest::prompt().answer(prompt::Answer::No);
    stored->cmdUnlock()->click();
    EXPECT_TRUE(stored->Locked());
    kvrtest::prompt().answer(prompt::Answer::Yes);
    stored->cmdUnlock()->click();
    EXPECT_FALSE(stored->Locked());
    EXPECT_EQ(stored->cmdStorno()->text(), QStringLiteral("Zavřít"));
    stored->cmdStorno()->click();
    EXPECT_EQ(links(id), 2);
    EXPECT_EQ(due(p2->ID()), vb::Currency::fromUnits(-500));

    // Unlocked, the list offers what was due before this payment; one row clicked takes it all.
    list->EditRecord(id);
    stored = card(QStringLiteral("IncomCash%1").arg(id));
    ASSERT_TRUE(stored);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    stored->cmdUnlock()->click();
    QTreeWidgetItem* row1 = nullptr;
    for (int i = 0; i < stored->lvwPredpisy()->topLevelItemCount(); ++i)
        if (stored->Predpisy().Item(key(stored->lvwPredpisy(), i))->ID() == p1->ID())
            row1 = stored->lvwPredpisy()->topLevelItem(i);
    ASSERT_TRUE(row1);
    EXPECT_EQ(row1->text(3), d1.toLocalString(2, true));
    EXPECT_TRUE(stored->chkMultiPay()->isEnabled());
    click(stored->lvwPredpisy(), stored->lvwPredpisy()->indexOfTopLevelItem(row1));
    // The stored amount shows as the amounts elsewhere, grouped with two decimals.
    EXPECT_EQ(stored->txtCastka()->Text(), castka.toLocalString(2, true));
    EXPECT_TRUE(stored->txtCastka()->Text().contains(u' ')) << stored->txtCastka()->Text().toStdString();
    stored->cmdOK()->click();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("IncomCash%1").arg(id)));
    EXPECT_EQ(links(id), 1);
    EXPECT_EQ(due(p1->ID()), d1 - castka);
    EXPECT_EQ(due(p2->ID()), d2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID = ?"), {id}).toInt(), p1->ID());
}

TEST_F(PaymentCardWindow, APaymentFoundByItsSymbolProposesTheNextDocumentAndAZeroOneIsAsked)
{
    const QString vs = vsOf("BV900001");
    const QString posledni = scalar(QStringLiteral("SELECT TOP 1 Doklad FROM PrijatePlatby ORDER BY ID DESC")).toString();
    frmPrijatePlatbyDlg* c = newCard(vs, QString());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->txtDoklad()->Text(), cPrijatePlatby::DokladPo(posledni));
    // The amount comes from the prescription the clerk chooses, not from the oldest one.
    EXPECT_EQ(c->txtCastka()->Text(), QStringLiteral("0,00"));
    // A typed document number and amount stay.
    frmPrijatePlatbyDlg* druha = newCard(QString(), QStringLiteral("R7"));
    ASSERT_EQ(druha, c) << "the one new card";
    typeAmount(c, vb::Currency::fromUnits(123));
    c->txtVS()->setText(vs);
    emit c->txtVS()->AfterUpdate();
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("R7"));
    EXPECT_EQ(c->txtCastka()->Text(), vb::Currency::fromUnits(123).toLocalString());

    // Nothing paid: asked first; No keeps the card, Yes stores it.
    typeAmount(c, vb::Currency());
    c->chkNoSelect()->setChecked(true);
    c->utxObdobi()->setObdobi(QStringLiteral("202611"));
    const int before = lastPayment();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    c->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Výše přijaté platby je 0,00 Kč. Uložit platbu přesto?")});
    EXPECT_EQ(lastPayment(), before);
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_EQ(c->tsPlatba()->currentIndex(), 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    c->cmdOK()->click();
    EXPECT_GT(lastPayment(), before);
}

// Byt č. 06 passes from Veselá (10.1.2027, October unpaid) to Růžičková (20.1.2027): her payment
// of 25.1.2027 under the unit's symbol is hers, and the card tells of Veselá's debt.
TEST_F(PaymentCardWindow, ANewTenantsPaymentUnderTheUnitsSymbolIsHersAndTheFormerTenantsDebtIsNamed)
{
    const Change z = changeTenant("001006", "Veselá", QDate(2027, 1, 10), "Růžičková", QDate(2027, 1, 20));
    ASSERT_NE(z.byt, 0);
    const int byt = z.byt;
    const int vesela = z.former;
    const int ruzickova = z.next;
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE Pasport = ? AND Obdobi > '202610'"), {byt}));
    vysledekUhrazen(QStringLiteral("001006"));
    const int rijen = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202610' AND KUhrade > 0"), {byt}).toInt();
    ASSERT_NE(rijen, 0);
    // Her January as the monthly run makes it: October's with her as the payer.
    const int leden = prescribeAs(rijen, QStringLiteral("202701"), ruzickova, false);
    ASSERT_NE(leden, 0);
    const QString nazevVesele = nazevOf(vesela);
    const QString nazevRuzickove = nazevOf(ruzickova);

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 1, 25), QStringLiteral("001006"));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevRuzickove);
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), byt);
    EXPECT_FALSE(c->lblPredchozi()->isHidden());
    const QString upozorneni = c->lblPredchozi()->text();
    EXPECT_TRUE(upozorneni.contains(nazevVesele + QStringLiteral(": 1 předpis (10/2026), celkem 6\u00a0838,00 Kč")))
        << upozorneni.toStdString();
    // Both stay to choose from; the former tenant's goes with her as the payer.
    c->tsPlatba()->setCurrentIndex(1);
    QTreeWidget* list = c->lvwPredpisy();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(rowOfPeriod(list, QStringLiteral("2026 / 10")))->toolTip(0), nazevVesele);
    click(list, rowOfPeriod(list, QStringLiteral("2026 / 10")));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevVesele);
    click(list, rowOfPeriod(list, QStringLiteral("2027 / 01")));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevRuzickove);
    EXPECT_EQ(c->txtCastka()->Text(), vb::Currency::fromUnits(6838).toLocalString(2, true));
    ASSERT_TRUE(c->SaveData());
    const int platba = lastPayment();
    EXPECT_EQ(scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?"), {platba}).toInt(), ruzickova);
    EXPECT_EQ(due(leden), vb::Currency());
    EXPECT_EQ(due(rijen), vb::Currency::fromUnits(6838));
    c->cmdStorno()->click();

    // A payment of the day before she moved in is still Veselá's, without a word.
    c = newCardOn(QDate(2027, 1, 5), QStringLiteral("001006"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevVesele);
    EXPECT_TRUE(c->lblPredchozi()->isHidden());
}

// Byt č. 06 passes from Veselá (10.1.2027) to Růžičková (20.1.2027); Veselá still owes 8 129,43
// of October, as her closing's letter told her, and pays it under the unit's symbol in May:
// typed after the symbol, the amount makes her the payer with the unit, and the card says so.
TEST_F(PaymentCardWindow, AFormerTenantPayingExactlyHerDebtUnderTheUnitsSymbolIsProposed)
{
    const Change z = changeTenant("001006", "Veselá", QDate(2027, 1, 10), "Růžičková", QDate(2027, 1, 20));
    ASSERT_NE(z.byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE Pasport = ? AND Obdobi > '202610'"), {z.byt}));
    const int rijen = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202610' AND KUhrade > 0"), {z.byt}).toInt();
    ASSERT_NE(rijen, 0);
    ASSERT_NE(prescribeAs(rijen, QStringLiteral("202703"), z.next, false), 0);
    // Her closing's result, no month of the rent.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Celkem = 8129.43, KUhrade = 8129.43, TypPredpisu = 3 WHERE ID = ?"), {rijen}));

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 5, 10), QStringLiteral("001006"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    typeAmount(c, vb::Currency::fromText(QStringLiteral("8129,43")).value_or(vb::Currency()));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.former));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_TRUE(c->lblPredchozi()->text().startsWith(
        QStringLiteral("Částka platby je právě to, co pod var. symbolem 001006 dluží bývalý nájemník %1; navržen je on, ne nájemník "
                       "jednotky ke dni platby %2.")
            .arg(nazevOf(z.former), nazevOf(z.next))))
        << c->lblPredchozi()->text().toStdString();
    c->tsPlatba()->setCurrentIndex(1);
    QTreeWidget* list = c->lvwPredpisy();
    const int row = rowOfPeriod(list, QStringLiteral("2026 / 10"));
    ASSERT_GE(row, 0);
    click(list, row);
    ASSERT_TRUE(c->SaveData());
    EXPECT_EQ(scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?"), {lastPayment()}).toInt(), z.former);
    EXPECT_EQ(due(rijen), vb::Currency());
}

// Byt č. 06 passes from Veselá (10.1.2027), who owes only December, to Růžičková (20.1.2027),
// whose January is not prescribed yet. Her standing order of the unit's month, typed on the
// card, is the amount of Veselá's whole debt too: Růžičková stays proposed and the card names
// Veselá's debt; saved, the payment leaves Veselá's December owed.
TEST_F(PaymentCardWindow, ANewTenantsMonthEqualToTheFormerTenantsWholeDebtStaysHersAndNamesIt)
{
    const Change z = changeTenant("001006", "Veselá", QDate(2027, 1, 10), "Růžičková", QDate(2027, 1, 20));
    ASSERT_NE(z.byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE Pasport = ? AND Obdobi <> '202612'"), {z.byt}));
    const int prosinec = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202612' AND KUhrade > 0"),
                                {z.byt}).toInt();
    ASSERT_NE(prosinec, 0);
    const vb::Currency mesic = due(prosinec);
    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 1, 25), QStringLiteral("001006"));
    ASSERT_TRUE(c);
    typeAmount(c, mesic);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_TRUE(c->lblPredchozi()->text().contains(
        QStringLiteral("Částka platby je i dluh bývalého nájemníka %1 (celý dluh); patří-li platba jemu, změňte nájemníka.")
            .arg(nazevOf(z.former))))
        << c->lblPredchozi()->text().toStdString();
    // The longer note replacing the first is whole: its frame has the room it needs.
    const QWidget* ramec = c->lblPredchozi()->parentWidget();
    EXPECT_GE(ramec->height(), ramec->minimumSizeHint().height());
    EXPECT_TRUE(kvrtest::shownTexts().isEmpty()) << kvrtest::shownTexts().join(u'|').toStdString();
    // Saved as her January paid ahead, none of the prescriptions chosen.
    c->chkNoSelect()->setChecked(true);
    c->utxObdobi()->setObdobi(QStringLiteral("202701"));
    ASSERT_TRUE(c->SaveData()) << kvrtest::shownTexts().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?"), {lastPayment()}).toInt(), z.next);
    EXPECT_EQ(due(prosinec), mesic);
}

// Byt č. 12 passes from Hájková (15.12.2026) to Dvořák (16.12.2026) while her closing's result
// of December is owed; his payment of 30.12.2026 under the flat's symbol names her debt in four
// lines. On the office's screen, with the card where the clerk left it lower down or at its
// usual place, restored after it opened maximised or resized by the clerk, every line of the note
// stands above the "Platba" group and the card stays whole in the area; so a made-up note twice
// as long, and the credits the Nájemné page lists apart.
TEST_F(PaymentCardWindow, EveryLineOfTheCardsNotesStandsClearOfTheGroupsBelow)
{
    const Change z = changeTenant("003012", "Hájková Lenka", QDate(2026, 12, 15), "Dvořák Miroslav", QDate(2026, 12, 16));
    ASSERT_NE(z.byt, 0);
    const int prosinec = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202612' AND TypPredpisu = 1"),
                                {z.byt}).toInt();
    const int vysledek = prescribeAs(prosinec, QStringLiteral("202612"), z.former, false);
    ASSERT_NE(vysledek, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Celkem = 1234.5, KUhrade = 1234.5, TypPredpisu = 3 WHERE ID = ?"),
                        {vysledek}));
    const QString delsi = QStringList(4, QStringLiteral("Pod var. symbolem 003012 dluží i Hájková Lenka: 3 předpisy (10/2026, "
                                                         "11/2026, 12/2026), celkem 18\u00a0231,00 Kč."))
                              .join(u' ');
    struct Case {
        const char* name;
        QSize screen;
        int top;   // where the clerk left the card, in twips; 0: its usual place
        bool longer;
        bool maximised;   // opened beside the maximised list, then restored
    };
    const Case cases[] = {
        {"the office's screen, the card lower down", {1024, 768}, 3000, false, false},
        {"the office's screen, the card at the bottom", {1024, 768}, 9000, false, false},
        {"the office's screen, the card at its place", {1024, 768}, 0, false, false},
        {"a larger screen", {1280, 1024}, 0, false, false},
        {"the office's screen, a longer note", {1024, 768}, 3000, true, false},
        {"the office's screen, the card restored", {1024, 768}, 3000, false, true},
    };
    // Whole for its width, and clear of the widget below it, within the page.
    const auto whole = [](const QLabel* note, const QWidget* below) {
        const QWidget* page = below->parentWidget();
        const QRect rect(note->mapTo(page, QPoint()), note->size());
        return !note->isHidden() && note->height() >= note->heightForWidth(note->width()) && rect.bottom() < below->y()
            && rect.bottom() < page->height();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(c.screen);
        QApplication::processEvents();
        registry::Store::instance().setDword(registry::formsKey(), QStringLiteral("PrijatePlatbyDlgTop"),
                                             quint32(c.top > 0 ? c.top : 1440));
        auto* beneath = qobject_cast<QMdiSubWindow*>(openList()->parentWidget());
        ASSERT_TRUE(beneath);
        // The list within the area, which shows no scroll bars then.
        beneath->setGeometry(window->MdiArea()->viewport()->rect());
        if (c.maximised)
            beneath->showMaximized();
        QApplication::processEvents();
        frmPrijatePlatbyDlg* card = newCardOn(QDate(2026, 12, 30), QStringLiteral("003012"));
        ASSERT_TRUE(card);
        auto* sub = qobject_cast<QMdiSubWindow*>(card->parentWidget());
        ASSERT_TRUE(sub);
        ASSERT_EQ(sub->isMaximized(), c.maximised);
        ASSERT_EQ(card->cboNajemnik()->currentText(), nazevOf(z.next));
        ASSERT_TRUE(
            card->lblPredchozi()->text().contains(QStringLiteral("dluží i %1: 1 předpis (12/2026)").arg(nazevOf(z.former))))
            << card->lblPredchozi()->text().toStdString();
        if (c.longer)
            card->UkazPredchozi(delsi);
        if (c.maximised) {
            sub->showNormal();
            beneath->showNormal();
        }
        QApplication::processEvents();
        EXPECT_TRUE(whole(card->lblPredchozi(), card->findChild<QWidget*>(QStringLiteral("Frame3"))))
            << card->lblPredchozi()->height() << " of " << card->lblPredchozi()->heightForWidth(card->lblPredchozi()->width());
        EXPECT_TRUE(window->MdiArea()->viewport()->rect().contains(sub->geometry()))
            << sub->y() << "+" << sub->height() << " in " << window->MdiArea()->viewport()->height();
        // Closed unsaved: each case opens a card of its own.
        const QPointer<frmPrijatePlatbyDlg> zavrena(card);
        card->DiscardChanges();
        card->cmdStorno()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(zavrena.isNull());
    }

    // Made taller by the clerk, the card keeps its size; made shorter, the note's lines.
    frmPrijatePlatbyDlg* resized = newCardOn(QDate(2026, 12, 30), QStringLiteral("003012"));
    ASSERT_TRUE(resized);
    QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(resized->parentWidget());
    frame->move(0, 0);
    QApplication::processEvents();
    const int vyska = frame->height();
    frame->resize(frame->width(), vyska + 80);
    QApplication::processEvents();
    EXPECT_EQ(frame->height(), vyska + 80);
    frame->resize(frame->width(), vyska - 60);
    QApplication::processEvents();
    EXPECT_TRUE(whole(resized->lblPredchozi(), resized->findChild<QWidget*>(QStringLiteral("Frame3"))));
    resized->DiscardChanges();
    resized->cmdStorno()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Her overpaid months, which no payment pays, listed apart on the Nájemné page.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = -500 WHERE Pasport = ? AND Najemnik = ? AND TypPredpisu = 1 AND "
                                       "Obdobi >= '202501'"),
                        {z.byt, z.former}));
    frmPrijatePlatbyDlg* card = newCardOn(QDate(2026, 12, 30), QStringLiteral("003012"));
    ASSERT_TRUE(card);
    card->tsPlatba()->setCurrentIndex(1);
    click(card->lvwPredpisy(), 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(card->lblPreplatky()->text().startsWith(QStringLiteral("Přeplatky a dobropisy, které platba nehradí: ")));
    EXPECT_TRUE(whole(card->lblPreplatky(), card->chkNoSelect())) << card->lblPreplatky()->text().toStdString();
}

// Byt č. 06 passes from Veselá (14.1.2027, 10-12/2026 unpaid) to Dvořák (15.1.2027), whose
// January is paid: February paid ahead on 28.1.2027 is his, with the unit, and her debt is named.
TEST_F(PaymentCardWindow, ATenantPayingAheadIsProposedWithTheUnitWhileTheFormerTenantOwes)
{
    const Change z = changeTenant("001006", "Veselá Anna", QDate(2027, 1, 14), "Dvořák Petr", QDate(2027, 1, 15));
    ASSERT_NE(z.byt, 0);
    const int prosinec = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202612' AND TypPredpisu = 1"),
                                {z.byt}).toInt();
    ASSERT_NE(prescribeAs(prosinec, QStringLiteral("202701"), z.next, true), 0);
    vysledekUhrazen(QStringLiteral("001006"));

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 1, 28), QStringLiteral("001006"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_FALSE(c->lblPredchozi()->isHidden());
    EXPECT_EQ(c->lblPredchozi()->text(),
              QStringLiteral("Navržen je nájemník jednotky ke dni platby. Pod var. symbolem 001006 dluží i Veselá Anna: "
                             "3 předpisy (10/2026, 11/2026, 12/2026), celkem 20\u00a0514,00 Kč; uhradí se, jen když změníte "
                             "nájemníka a vyberete je na záložce Nájemné. ")
                  + QStringLiteral("Var. symbol %1 má jako vlastní i %2; platí-li pod ním trvalým příkazem, změňte nájemníka.").arg(QStringLiteral("001006"), QStringLiteral("Veselá Anna")));
    // Stored as paid ahead, none of her months chosen: his, on his unit. (Nor would an amount of
    // one of her months be hers: it is a month of the rent, not her whole debt.)
    typeAmount(c, vb::Currency::fromUnits(7000));
    c->chkNoSelect()->setChecked(true);
    c->utxObdobi()->setObdobi(QStringLiteral("202702"));
    ASSERT_TRUE(c->SaveData());
    const int platba = lastPayment();
    EXPECT_EQ(scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?"), {platba}).toInt(), z.next);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PasportID FROM PrijatePlatby WHERE ID = ?"), {platba}).toInt(), z.byt);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE Pasport = ? AND Najemnik = ? AND TypPredpisu = 1"),
                     {z.byt, z.former}).toInt(), 3 * 6838);
}

// Byt č. 06 passes from Veselá on 31.12.2026 to Dvořák, whom its passport already names: a
// payment of 30.12.2026 put on the flat by hand lists it and proposes it with Veselá, one of
// 2.1.2027 with Dvořák.
TEST_F(PaymentCardWindow, AUnitChosenByHandIsNamedAndProposedWithItsTenantOnThePaymentsDay)
{
    const Change z = changeTenant("001006", "Veselá Anna", QDate(2026, 12, 31), "Dvořák Petr", QDate(2027, 1, 1));
    ASSERT_NE(z.byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Najemce = ? WHERE ID = ?"), {z.next, z.byt}));
    const int dum = scalar(QStringLiteral("SELECT DumID FROM sqlPasporFullPath WHERE ID = ?"), {z.byt}).toInt();
    const QString byt = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {z.byt}).toString();
    const struct {
        QDate day;
        int tenant;
    } cases[] = {{QDate(2026, 12, 30), z.former}, {QDate(2027, 1, 2), z.next}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        frmPrijatePlatbyDlg* card = newCard(QString(), QStringLiteral("T9"));
        ASSERT_TRUE(card);
        card->txtDatum()->setValue(c.day);
        card->cboDum()->setCurrentIndex(card->cboDum()->findData(dum));
        const int row = card->cboObjekt()->findData(z.byt);
        ASSERT_GE(row, 0);
        EXPECT_EQ(card->cboObjekt()->itemText(row), QStringLiteral("%1 (%2)").arg(byt, nazevOf(c.tenant)));
        card->cboObjekt()->setCurrentIndex(row);
        EXPECT_EQ(card->cboNajemnik()->currentText(), nazevOf(c.tenant));
        kvrtest::prompt().answer(prompt::Answer::No);   // the card holds typing
        card->cmdStorno()->click();
    }
}

// Byt č. 05 passed from Horák to Růžičková, nothing owed under its symbol, which is Horák's own
// too: her payment of 25.2.2027 is hers, with the unit, and Horák is named as keeping it.
TEST_F(PaymentCardWindow, AFormerHolderOfTheSymbolDoesNotComeBeforeTheUnitsTenant)
{
    const Change z = horakLeavesRuzickovaComes();
    ASSERT_NE(z.byt, 0);
    ASSERT_EQ(scalar(QStringLiteral("SELECT VariabilniSymbol FROM Najemnici WHERE ID = ?"), {z.former}).toString(),
              QStringLiteral("001005"));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE VS = '001005'")));

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 2, 25), QStringLiteral("001005"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_EQ(c->lblPredchozi()->text(), QStringLiteral("Var. symbol %1 má jako vlastní i %2; platí-li pod ním trvalým příkazem, změňte nájemníka.").arg(QStringLiteral("001005"), nazevOf(z.former)));
}

// Byt č. 05 passed from Horák, who owes a settlement's result, to Růžičková, who pays February on
// 29.1.2027 while the flat stands empty.
TEST_F(PaymentCardWindow, OnADayTheUnitStandsEmptyTheNextTenantOrTheUnitAloneIsProposed)
{
    const Change z = horakLeavesRuzickovaComes();
    ASSERT_NE(z.byt, 0);
    const QVariant owed = scalar(QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE VS = '001005' AND KUhrade > 0 AND Najemnik = ?"),
                                 {z.former});
    ASSERT_GT(vb::CCur(owed), vb::Currency(0));
    const QString dluh = QStringLiteral("Pod var. symbolem 001005 dluží %1Horák Václav: 1 předpis (04/2026), celkem %2 Kč; "
                                        "uhradí se, jen když %3 na záložce Nájemné.")
                             .arg(QStringLiteral("%1"), vb::Format(QVariant::fromValue(vb::CCur(owed)), QStringLiteral("Standard")),
                                  QStringLiteral("%2"));

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 1, 29), QStringLiteral("001005"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_EQ(c->lblPredchozi()->text(),
              QStringLiteral("Jednotka je ke dni platby volná; navržen je nájemník, jehož nájem začíná 1.2.2027. ")
                  + dluh.arg(QStringLiteral("i "), QStringLiteral("změníte nájemníka a vyberete jej")) + u' '
                  + QStringLiteral("Var. symbol %1 má jako vlastní i %2; platí-li pod ním trvalým příkazem, změňte nájemníka.").arg(QStringLiteral("001005"), nazevOf(z.former)));
    kvrtest::prompt().answer(prompt::Answer::No);   // the card holds typing
    c->cmdStorno()->click();

    // Her tenancy from 1.3.2027: more than a month on, nothing of hers prescribed, the flat alone.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiOd = ? WHERE Pasport = ? AND Najemnik = ?"),
                        {QDate(2027, 3, 1), z.byt, z.next}));
    c = newCardOn(QDate(2027, 1, 29), QStringLiteral("001005"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), QString());
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_EQ(c->lblPredchozi()->text(),
              QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen. ") + dluh.arg(QString(), QStringLiteral("jej vyberete"))
                  + QStringLiteral(" Od 1.3.2027 ji má v nájmu Růžičková Ivana."));
}

// The list of a symbol offers what a payment can pay; the overpaid month and the credit stand
// apart, and the amount is the chosen prescription's, not the oldest one's.
// Kříž rents byt č. 04 (001004, his own symbol too) until 31.1.2027 and byt č. 08 from
// 1.2.2027; Růžičková rents byt č. 04 from 1.2.2027 and pays March ahead on 25.2.2027, nothing
// owed under 001004: the payment is hers, with the flat, and the card names Kříž, whose standing
// order may still pay under his symbol.
TEST_F(PaymentCardWindow, ATenantWhoMovedToAnotherFlatKeepingItsSymbolGivesWayToItsNewTenant)
{
    const Change z = changeTenant("001004", "Kříž", QDate(2027, 1, 31), "Růžičková Ivana", QDate(2027, 2, 1));
    ASSERT_NE(z.byt, 0);
    ASSERT_EQ(scalar(QStringLiteral("SELECT VariabilniSymbol FROM Najemnici WHERE ID = ?"), {z.former}).toString(),
              QStringLiteral("001004"));
    const int byt08 = unitOf("001008");
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = ? WHERE Pasport = ?"), {QDate(2027, 1, 31), byt08}));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, ?)"),
                        {byt08, z.former, QDate(2027, 2, 1)}));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE VS = '001004'")));

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 2, 25), QStringLiteral("001004"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    EXPECT_FALSE(c->lblPredchozi()->isHidden());
    EXPECT_EQ(c->lblPredchozi()->text(), QStringLiteral("Var. symbol %1 má jako vlastní i %2; platí-li pod ním trvalým příkazem, změňte nájemníka.").arg(QStringLiteral("001004"), nazevOf(z.former)));
}

// Byt č. 01 of the second house given 002002, which byt č. 02 carries: Svobodová's payment of
// 10.2.2027 proposes nobody, and the notice names both flats with their tenants.
TEST_F(PaymentCardWindow, OneSymbolOnTwoRentedFlatsProposesNobodyAndNamesBoth)
{
    const int byt29 = unitOf("002001");
    const int byt30 = unitOf("002002");
    ASSERT_NE(byt29, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PasportyByty SET VariabilniSymbol = '002002' WHERE ID = (SELECT PasportSource FROM "
                                       "Pasporty WHERE ID = ?)"), {byt29}));
    const QString svobodova = nazevOf(personID(QStringLiteral("Svobodová Dagmar")));
    const QString dolezal = nazevOf(personID(QStringLiteral("Doležal Jan")));
    const auto objekt = [&](int byt) {
        return scalar(QStringLiteral("SELECT Objekt FROM sqlPasporFullPath WHERE ID = ?"), {byt}).toString();
    };

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 2, 10), QStringLiteral("002002"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), QString());
    EXPECT_EQ(c->cboObjekt()->currentIndex(), -1);
    EXPECT_FALSE(c->lblPredchozi()->isHidden());
    EXPECT_EQ(c->lblPredchozi()->text(),
              QStringLiteral("Var. symbol 002002 nese více jednotek pronajatých ke dni platby: %1 (%2) a %3 (%4). Nájemník není "
                             "navržen, vyberte ho nebo předpis na záložce Nájemné.")
                  .arg(objekt(byt29), svobodova, objekt(byt30), dolezal));
}

// Růžičková's tenancy of byt č. 01 (001001) begins on 1.4.2018, a month of hers prescribed in
// 2025: a payment of 1.1.2018 is the flat's alone.
TEST_F(PaymentCardWindow, APaymentLongBeforeATenancyProposesTheFlatAlone)
{
    const int byt = unitOf("001001");
    const int ruzickova = personID(QStringLiteral("Růžičková Ivana"));
    ASSERT_EQ(scalar(QStringLiteral("SELECT PlatiOd FROM Najemce WHERE Pasport = ? AND Najemnik = ?"), {byt, ruzickova}).toDate(),
              QDate(2018, 4, 1));
    frmPrijatePlatbyDlg* c = newCardOn(QDate(2018, 1, 1), QStringLiteral("001001"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), QString());
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), byt);
    const QString upozorneni = c->lblPredchozi()->text();
    EXPECT_TRUE(upozorneni.startsWith(QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen."))) << upozorneni.toStdString();
    EXPECT_TRUE(upozorneni.endsWith(QStringLiteral("Od 1.4.2018 ji má v nájmu %1.").arg(nazevOf(ruzickova)))) << upozorneni.toStdString();
    c->cmdStorno()->click();
    // A month before it begins: hers.
    c = newCardOn(QDate(2018, 3, 10), QStringLiteral("001001"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(ruzickova));
}

// Byt č. 12 of the third house passes from Hájková (31.12.2026) to Růžičková (1.1.2027): the
// payment typed on 30.12.2026 and dated 5.1.2027 afterwards is proposed again, until the clerk
// chooses a payer himself.
TEST_F(PaymentCardWindow, AChangedDateOrSymbolProposesAgainUntilThePayerIsChosenByHand)
{
    const Change z = changeTenant("003012", "Hájková Lenka", QDate(2026, 12, 31), "Růžičková Ivana", QDate(2027, 1, 1));
    ASSERT_NE(z.byt, 0);
    frmPrijatePlatbyDlg* c = newCardOn(QDate(2026, 12, 30), QStringLiteral("003012"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.former));
    const auto redate = [&](const QDate& datum) {
        c->txtDatum()->setValue(datum);
        emit c->txtDatum()->AfterUpdate();
    };
    redate(QDate(2027, 1, 5));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), z.byt);
    // Another symbol: its flat and tenant.
    c->txtVS()->setText(QStringLiteral("001001"));
    emit c->txtVS()->AfterUpdate();
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), unitOf("001001"));
    c->txtVS()->setText(QStringLiteral("003012"));
    emit c->txtVS()->AfterUpdate();
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.next));
    // The former tenant chosen by hand stays so.
    c->cboNajemnik()->setCurrentIndex(c->cboNajemnik()->findText(nazevOf(z.former)));
    ASSERT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.former));
    redate(QDate(2027, 1, 6));
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(z.former));
}

// Jelínková, own symbol 777777, owes on byt č. 14 and on byt č. 16 of the first house: under 777777
// the card lists what she owes.
TEST_F(PaymentCardWindow, UnderAPersonsOwnSymbolTheCardListsHerOwedPrescriptions)
{
    const int jelinkova = personID(QStringLiteral("Jelínková"));
    const int byt22 = unitOf("001014");
    const int byt24 = unitOf("001016");
    ASSERT_NE(jelinkova, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '777777' WHERE ID = ?"), {jelinkova}));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem WHERE Pasport = ? AND TypPredpisu = 1 AND Obdobi "
                                       "IN ('202611', '202612')"), {byt22}));
    const int prosinec = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202612' AND TypPredpisu = 1"),
                                {byt24}).toInt();
    ASSERT_NE(prescribeAs(prosinec, QStringLiteral("202701"), jelinkova, false), 0);
    const int owed = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Najemnik = ? AND KUhrade > 0"), {jelinkova}).toInt();
    ASSERT_GE(owed, 3);

    frmPrijatePlatbyDlg* c = newCardOn(QDate(2027, 1, 10), QStringLiteral("777777"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboNajemnik()->currentText(), nazevOf(jelinkova));
    c->tsPlatba()->setCurrentIndex(1);
    QTreeWidget* list = c->lvwPredpisy();
    EXPECT_EQ(list->topLevelItemCount(), owed);
    ASSERT_GE(rowOfPeriod(list, QStringLiteral("2027 / 01")), 0);
    click(list, rowOfPeriod(list, QStringLiteral("2027 / 01")));
    EXPECT_EQ(c->cboObjekt()->currentData().toInt(), byt24);
}

TEST_F(PaymentCardWindow, TheSymbolsListLeavesOutOverpaidAndCreditsAndTakesTheChosenAmount)
{
    const int byt = scalar(QStringLiteral("SELECT Pasporty.ID FROM Pasporty INNER JOIN PasportyByty ON Pasporty.PasportSource "
                                          "= PasportyByty.ID WHERE PasportyByty.VariabilniSymbol = '001006'")).toInt();
    ASSERT_NE(byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 1850 WHERE Pasport = ? AND Obdobi = '202501' AND TypPredpisu = 1"), {byt}));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = -500 WHERE Pasport = ? AND Obdobi = '202508' AND TypPredpisu = 1"), {byt}));
    // April's settlement result a credit, as the clerk's correction of it may leave it.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = -163.8 WHERE Pasport = ? AND TypPredpisu = 3 AND Obdobi = '202604'"), {byt}));
    const int owed = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE VS = '001006' AND KUhrade > 0")).toInt();
    ASSERT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE VS = '001006' AND KUhrade < 0")).toInt(), 2);

    frmPrijatePlatbyDlg* c = newCardOn(QDate::currentDate(), QStringLiteral("001006"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->txtCastka()->Text(), QStringLiteral("0,00"));
    c->tsPlatba()->setCurrentIndex(1);
    QTreeWidget* list = c->lvwPredpisy();
    ASSERT_EQ(list->topLevelItemCount(), owed);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_FALSE(list->topLevelItem(i)->text(3).startsWith(u'-')) << list->topLevelItem(i)->text(1).toStdString();
    EXPECT_FALSE(c->lblPreplatky()->isHidden());
    const QString preplatky = c->lblPreplatky()->text();
    EXPECT_TRUE(preplatky.contains(QStringLiteral("08/2025")) && preplatky.contains(QStringLiteral("-500,00 Kč"))) << preplatky.toStdString();
    EXPECT_TRUE(preplatky.contains(QStringLiteral("04/2026")) && preplatky.contains(QStringLiteral("-163,80 Kč"))) << preplatky.toStdString();
    const int prosinec = rowOfPeriod(list, QStringLiteral("2026 / 12"));
    ASSERT_GE(prosinec, 0);
    click(list, prosinec);
    EXPECT_EQ(c->txtCastka()->Text(), vb::Currency::fromUnits(6838).toLocalString(2, true));
    EXPECT_EQ(list->topLevelItem(prosinec)->text(4), vb::Currency::fromUnits(6838).toLocalString(2, true));
}

TEST_F(PaymentCardWindow, EachFailedCheckSaysWhyAndKeepsTheInput)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QString());
    ASSERT_TRUE(c);
    typeAmount(c, vb::Currency::fromUnits(700));
    const struct {
        std::function<void()> Set;
        const char* Message;
        int Tab;
    } cases[] = {
        {[&] { c->txtDatum()->setText(QString()); }, "Musí být zadáno datum přijetí platby !", 0},
        {[&] {
             c->txtDatum()->setValue(QDate(2026, 12, 20));
             c->txtDoklad()->setText(QString());
         },
         "Musí být zadáno číslo dokladu !", 0},
        {[&] { c->txtDoklad()->setText(QStringLiteral("T3")); c->txtCastka()->setText(QStringLiteral("abc")); },
         "Musí být zadána platná částka v Kč, například 1 000,50 !", 0},
        {[&] { c->txtCastka()->setText(QStringLiteral("700")); c->cboNajemnik()->setEditText(QStringLiteral("Nikdo takový")); },
         "Musí být zvolen platný nájemník !", 0},
        {[&] { c->cboNajemnik()->setEditText(QString()); },
         "Musí být zvolen předpis nájemného, kterého se úhrada týká. Pokud nechcete uhradit žádný uvedený předpis, označte "
         "položku \"Žádný z předpisů\" !", 1},
        {[&] { c->chkNoSelect()->setChecked(true); }, "Musí být uvedeno zúčtovací období platby !", 1},
    };
    for (const auto& k : cases) {
        k.Set();
        kvrtest::prompt().clear();
        c->cmdOK()->click();
        ASSERT_EQ(shown().size(), 1) << k.Message;
        EXPECT_EQ(shown().front(), QString::fromUtf8(k.Message));
        EXPECT_EQ(c->tsPlatba()->currentIndex(), k.Tab) << k.Message;
        EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    }
    EXPECT_EQ(c->txtVS()->Text(), vsOf("BV900001"));
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("T3"));
    // With a period, the payment is stored with it and no link.
    const int before = lastPayment();
    c->utxObdobi()->setObdobi(QStringLiteral("202611"));
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    c->cmdOKPrint()->click();
    const int id = lastPayment();
    ASSERT_GT(id, before);
    EXPECT_EQ(links(id), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = ?"), {id}).toString(), QStringLiteral("202611"));
    // The receipt of the stored payment, in preview.
    ASSERT_EQ(kept->documents.size(), 1U);
    EXPECT_EQ(kept->views.front(), Zobrazeni::Nahled);
    EXPECT_EQ(kept->documents.front().Name, QStringLiteral("PrijatePlatbyDoklad"));
    const QString pdf = kvrtest::path(QStringLiteral("Doklad.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(kept->documents.front(), pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

// "14a158" typed into the amount stays as typed and is refused, never stored as 14158.
TEST_F(PaymentCardWindow, ALetterTypedIntoTheAmountStaysAndTheAmountIsRefused)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T4"));
    ASSERT_TRUE(c);
    c->txtCastka()->setText(QString());
    QTest::keyClicks(c->txtCastka()->findChild<QLineEdit*>(), QStringLiteral("14a158"));
    EXPECT_EQ(c->txtCastka()->Text(), QStringLiteral("14a158"));
    const int before = lastPayment();
    kvrtest::prompt().clear();
    c->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !")});
    EXPECT_EQ(lastPayment(), before);
    EXPECT_EQ(c->txtCastka()->Text(), QStringLiteral("14a158"));
    // No amount at all is asked for as before.
    c->txtCastka()->setText(QString());
    kvrtest::prompt().clear();
    c->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být uvedena výše přijaté platby !")});
}

// The clerk types a payment of seven figures and turns to the prescriptions: the card grows for
// the list's columns and the screen shows the list's whole header, every caption and no text of
// the payments list behind at its right end.
TEST_F(PaymentCardWindow, TheRentPageShowsItsWholeHeaderWhenItWidensTheCard)
{
    fit::WindowFit::Install();
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T6"));
    ASSERT_TRUE(c);
    c->txtCastka()->setText(QStringLiteral("1 234 567,89"));
    emit c->txtCastka()->AfterUpdate();
    QTest::qWait(30);
    const int before = c->width();
    c->tsPlatba()->setCurrentIndex(1);
    QTest::qWait(50);
    ASSERT_GT(c->width(), before);
    EXPECT_EQ(fit::CutTextCheck::UnpaintedHeaders(*c), QStringList());
    c->DiscardChanges();
}

// A payment card with typing asks "Uložit změny?" on Storno: Storno stays, Ne closes storing nothing.
TEST_F(PaymentCardWindow, StornoOnACardWithTypingAsksWhetherToSave)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T5"));
    ASSERT_TRUE(c);
    const int before = lastPayment();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Cancel);
    c->cmdStorno()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
    ASSERT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew"))) << "Storno keeps the card";
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("T5"));
    kvrtest::prompt().answer(prompt::Answer::No);
    c->cmdStorno()->click();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_EQ(lastPayment(), before);
}

TEST_F(PaymentCardWindow, FailedSaveSaysSoAndKeepsTheCardAsItWas)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T4"));
    ASSERT_TRUE(c);
    click(c->lvwPredpisy(), 0);
    const int payments = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt();
    // The links cannot be written: the payment row goes back with them.
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE PredpisyPlatby")));
    kvrtest::prompt().clear();
    c->cmdOK()->click();
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt(), payments);
    ASSERT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_TRUE(c->PrijatePlatbyItem()->NewRecord());
    EXPECT_EQ(c->PrijatePlatbyItem()->PredpisyPlatby()->Count(), 0);
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("T4"));
    EXPECT_EQ(c->lvwPredpisy()->currentItem(), c->lvwPredpisy()->topLevelItem(0));
}

// Another station's write outlasts the wait: the save shows that it waits, gives up with the
// Czech message once (no further wait, statement by statement), stores nothing and keeps the card.
TEST_F(PaymentCardWindow, ASaveThatMeetsAnotherStationsLongWriteShowsItWaitsAndKeepsTheCard)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T6"));
    ASSERT_TRUE(c);
    click(c->lvwPredpisy(), 0);
    const int payments = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt();
    const kvrtest::LockWaitScope scope;
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(agenda->DataDBName(), {QStringLiteral("UPDATE Predpisy SET Poznamka = 'jinde' WHERE ID = 1")}),
              QString());
    kvrtest::prompt().clear();
    // The main window's notice, and how many waits it was given.
    int waits = 0;
    jet::Database::setWaitNotice([&waits] {
        ++waits;
        cLockWaitNotice::Show();
    });
    c->cmdOK()->click();
    const QString status = window->StatusPanel(QStringLiteral("info"));
    const bool busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    QCoreApplication::processEvents();
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(status, cLockWaitNotice::Text());
    EXPECT_TRUE(busy);
    EXPECT_TRUE(window->StatusPanel(QStringLiteral("info")).isEmpty());
    EXPECT_FALSE(QApplication::overrideCursor());
    ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown()[0].startsWith(jet::messages::writeBusy())) << shown()[0].toStdString();
    ASSERT_EQ(other.Release(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt(), payments);
    ASSERT_TRUE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_TRUE(c->PrijatePlatbyItem()->NewRecord());
    EXPECT_EQ(c->txtDoklad()->Text(), QStringLiteral("T6"));
    // Once the file is free the same card stores it.
    kvrtest::prompt().clear();
    c->cmdOK()->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt(), payments + 1);
}

// On a data file that can only be read the clerk is told so at the opening, and a card tells it
// again as it opens, before anything is typed, and takes no input.
TEST_F(PaymentCardWindow, OnAFileThatCanOnlyBeReadACardSaysSoBeforeAnythingIsTyped)
{
    const QString readOnly = reopenReadOnly();
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_TRUE(window->StatusPanel(QStringLiteral("data")).endsWith(QString::fromUtf8(" – jen pro čtení")))
        << window->StatusPanel(QStringLiteral("data")).toStdString();
    kvrtest::prompt().clear();
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    // A removal is refused before it is asked.
    const int payments = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby")).toInt(), payments);
    kvrtest::prompt().clear();
    list->HotKeyF5();
    frmPrijatePlatbyDlg* c = card(QStringLiteral("IncomCashNew"));
    ASSERT_TRUE(c);
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_TRUE(c->txtDoklad()->findChild<QLineEdit*>() == nullptr || c->txtDoklad()->findChild<QLineEdit*>()->isReadOnly());
    for (QLineEdit* edit : c->findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    for (QComboBox* box : c->findChildren<QComboBox*>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    for (QAbstractButton* button : c->findChildren<QAbstractButton*>())
        EXPECT_TRUE(button->text() != QLatin1String("...") || !button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(c->windowTitle().endsWith(QString::fromUtf8(" – jen pro čtení"))) << c->windowTitle().toStdString();
}

// The matching window on such a file shows the payments and their candidates but joins nothing:
// a join and the automatic run are refused before they ask anything.
TEST_F(PaymentCardWindow, OnAFileThatCanOnlyBeReadTheMatchingWindowJoinsNothing)
{
    const QString readOnly = reopenReadOnly();
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    ASSERT_TRUE(pickOnlyCandidate(w, QStringLiteral("BV900002")));
    const int joined = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby")).toInt();
    for (const char* button : {"SAVE", "AUTOJION"}) {
        SCOPED_TRACE(button);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        kvrtest::prompt().input(QStringLiteral("100"));
        ASSERT_TRUE(w->ToolButton(QString::fromLatin1(button))->isEnabled());
        w->ToolButton(QString::fromLatin1(button))->trigger();
        EXPECT_EQ(shown(), QStringList{readOnly});
        EXPECT_TRUE(rowOf(w, QStringLiteral("BV900002")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby")).toInt(), joined);
    }
}

TEST_F(PaymentCardWindow, CardOutlivesTheListItCameFrom)
{
    frmPrijatePlatbyDlg* c = newCard(vsOf("BV900001"), QStringLiteral("T5"));
    ASSERT_TRUE(c);
    const QString payer = c->cboNajemnik()->currentText();
    ASSERT_FALSE(payer.isEmpty());
    ListWindowParts::CloseFrame(modPlatby::Platby(*window));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(modPlatby::Platby(*window));
    click(c->lvwPredpisy(), 0);
    kvrtest::prompt().clear();
    c->cmdOK()->click();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("IncomCashNew")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE Doklad = 'T5'")).toInt(),
              scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE Doklad = 'BV900001'")).toInt());
}

// The column a list of the matching window is sorted by has room for its caption beside the
// arrow, as much as the header asks for them: the payments' "Období" at once, the candidates'
// "Období" once the clerk sorts by it.
TEST_F(PaymentCardWindow, TheMatchingWindowsSortedColumnHasRoomForItsArrow)
{
    fit::WindowFit::Install();
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    QTest::qWait(20);
    QHeaderView* platby = w->lvwPlatby()->header();
    ASSERT_EQ(platby->sortIndicatorSection(), 0);
    EXPECT_GE(platby->sectionSize(0), platby->sectionSizeHint(0));
    QTreeWidgetItem* row = rowOf(w, QStringLiteral("BV900001"));
    ASSERT_TRUE(row);
    emit w->lvwPlatby()->itemClicked(row, 0);
    QHeaderView* predpisy = w->lvwPredpisy()->header();
    ASSERT_GT(w->lvwPredpisy()->topLevelItemCount(), 1);
    emit predpisy->sectionClicked(1);
    QTest::qWait(20);
    ASSERT_EQ(predpisy->sortIndicatorSection(), 1);
    EXPECT_GE(predpisy->sectionSize(1), predpisy->sectionSizeHint(1));
}

TEST_F(PaymentCardWindow, MatchingWindowListsEachReasonAndJoinsOneOrSeveral)
{
    vysledekUhrazen(vsOf("BV900001"));
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Načtení dokončeno")});
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Přiřazení plateb k předpisům"));
    const struct {
        const char* Doklad;
        const char* Stav;
    } expected[] = {{"BV900001", "více předpisů"},
                    {"BV900002", "vyšší platba"},
                    {"BV900003", "vyšší platba"},
                    {"BV900004", "předpis nenalezen"}};
    for (const auto& e : expected) {
        QTreeWidgetItem* row = rowOf(w, QString::fromLatin1(e.Doklad));
        ASSERT_TRUE(row) << e.Doklad;
        EXPECT_EQ(row->text(4), QString::fromUtf8(e.Stav)) << e.Doklad;
    }
    // The SIPO payment of nobody: no candidates, no multiple mode.
    QTreeWidgetItem* nikdo = nullptr;
    for (int i = 0; i < w->lvwPlatby()->topLevelItemCount(); ++i)
        if (w->lvwPlatby()->topLevelItem(i)->text(4) == QString::fromUtf8("platba nemá nájemce"))
            nikdo = w->lvwPlatby()->topLevelItem(i);
    ASSERT_TRUE(nikdo);
    emit w->lvwPlatby()->itemClicked(nikdo, 0);
    EXPECT_EQ(w->lvwPredpisy()->topLevelItemCount(), 0);
    EXPECT_EQ(nikdo->text(4), QString::fromUtf8("platba nemá nájemce"));

    // A higher payment: the question, No keeps everything, Yes joins with the surplus owed back.
    QTreeWidgetItem* vyssi = rowOf(w, QStringLiteral("BV900002"));
    w->lvwPlatby()->setCurrentItem(vyssi);
    emit w->lvwPlatby()->itemClicked(vyssi, 0);
    ASSERT_EQ(w->lvwPredpisy()->topLevelItemCount(), 1);
    EXPECT_EQ(vyssi->text(4), QString::fromUtf8("vyšší platba"));
    EXPECT_EQ(vyssi->text(2), w->Platby().Item(w->ShownKey())->Castka().toLocalString(2, true)) << "with its decimals";
    const QDate datum = w->Platby().Item(w->ShownKey())->Datum().toDate();
    EXPECT_EQ(vyssi->text(5), QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year()))
        << "dates in one form, without leading zeros";
    // The texts show whole: the reason, the amounts and VS of the bold candidate row; only the
    // object's caption and the payer's name may give way, with the whole text as their tip.
    const auto whole = [](QTreeWidget* list, int givesWay, int lastInView) {
        for (int c = 0; c < list->columnCount(); ++c) {
            if (c != givesWay) {
                EXPECT_GE(list->columnWidth(c), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c))
                    << list->objectName().toStdString() << c;
            }
        }
        EXPECT_LE(list->header()->sectionPosition(lastInView) + list->columnWidth(lastInView), list->viewport()->width())
            << list->objectName().toStdString();
        EXPECT_EQ(list->topLevelItem(0)->toolTip(givesWay), list->topLevelItem(0)->text(givesWay));
    };
    w->show();
    whole(w->lvwPlatby(), 1, 4);
    whole(w->lvwPredpisy(), 0, 5);
    EXPECT_FALSE(w->ToolButton(QStringLiteral("SAVE"))->isEnabled());
    click(w->lvwPredpisy(), 0);
    EXPECT_TRUE(w->ToolButton(QStringLiteral("SAVE"))->isEnabled());
    const int predpis = w->Platby().Item(w->ShownKey())->Predpisy()->Item(key(w->lvwPredpisy(), 0))->ID();
    const vb::Currency pred = due(predpis);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    w->ToolButton(QStringLiteral("SAVE"))->trigger();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Platba je vyšší než neuhrazená výše zvoleného předpisu! Pokračovat ?")});
    EXPECT_TRUE(rowOf(w, QStringLiteral("BV900002")));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->ToolButton(QStringLiteral("SAVE"))->trigger();
    EXPECT_FALSE(rowOf(w, QStringLiteral("BV900002")));
    EXPECT_FALSE(pred.isZero());
    EXPECT_EQ(due(predpis), vb::Currency::fromUnits(-50));
    // The payment now in the joined one's row comes up with its candidates, the columns kept.
    ASSERT_TRUE(w->lvwPlatby()->currentItem());
    EXPECT_EQ(w->ShownKey(), w->lvwPlatby()->currentItem()->data(0, Qt::UserRole).toString());
    EXPECT_EQ(w->lvwPredpisy()->topLevelItemCount(), w->Platby().Item(w->ShownKey())->Predpisy()->Count());
    whole(w->lvwPredpisy(), 0, 5);

    // Several candidates spread: the first ticked takes its due, the second the rest.
    QTreeWidgetItem* vice = rowOf(w, QStringLiteral("BV900001"));
    w->lvwPlatby()->setCurrentItem(vice);
    emit w->lvwPlatby()->itemClicked(vice, 0);
    ASSERT_GE(w->lvwPredpisy()->topLevelItemCount(), 2);
    EXPECT_TRUE(w->MultiPayOffered());
    w->chkMultiPay()->setChecked(true);
    const auto& kandidati = *w->Platby().Item(w->ShownKey())->Predpisy();
    const auto k1 = kandidati.Item(key(w->lvwPredpisy(), 0));
    const auto k2 = kandidati.Item(key(w->lvwPredpisy(), 1));
    const vb::Currency castka = w->Platby().Item(w->ShownKey())->Castka();
    w->lvwPredpisy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(w->ToolButton(QStringLiteral("SAVE"))->isEnabled());
    w->lvwPredpisy()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(w->txtRozdel()->text(), QStringLiteral("Rozděleno: %1 / Zbývá: 0,00").arg(castka.toLocalString(2, true)));
    EXPECT_TRUE(w->ToolButton(QStringLiteral("SAVE"))->isEnabled());
    EXPECT_TRUE(w->lvwPredpisy()->topLevelItem(1)->font(0).bold());
    const int id = w->Platby().Item(w->ShownKey())->ID();
    w->ToolButton(QStringLiteral("SAVE"))->trigger();
    EXPECT_FALSE(rowOf(w, QStringLiteral("BV900001")));
    EXPECT_EQ(links(id), 2);
    EXPECT_EQ(due(k1->ID()), vb::Currency());
    EXPECT_EQ(due(k2->ID()), k2->KUhrade() - (castka - k1->KUhrade()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = ?"), {id}).toString(), k1->Obdobi());
    EXPECT_EQ(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID = ?"), {id}).toInt(), 0);
    // The menu item again brings the one window forward, loaded again.
    kvrtest::prompt().clear();
    EXPECT_EQ(openMatching(), w);
    EXPECT_TRUE(rowOf(w, QStringLiteral("BV900003")));
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
}

TEST_F(PaymentCardWindow, AutomaticJoinOfHigherPaymentsWithinTheTolerance)
{
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    kvrtest::prompt().clear();
    kvrtest::prompt().input(QStringLiteral("abc"));
    EXPECT_EQ(w->PripojVyssiPlatby(), -1);
    EXPECT_EQ(shown().first(), QString::fromUtf8("Zadejte částku tolerance pro automatické přiřazení vyšších plateb"));
    EXPECT_EQ(shown().last(), QString::fromUtf8("Musí být zadána platná číselná hodnota!"));
    kvrtest::prompt().input(QString());
    EXPECT_EQ(w->PripojVyssiPlatby(), -1);
    // 50 over is joined, 250 over is not.
    kvrtest::prompt().clear();
    kvrtest::prompt().input(QStringLiteral("100"));
    w->ToolButton(QStringLiteral("AUTOJION"))->trigger();
    EXPECT_EQ(shown().last(), QString::fromUtf8("Automatické přiřazení dokončeno! Přiřazen 1 záznam."));
    EXPECT_FALSE(rowOf(w, QStringLiteral("BV900002")));
    ASSERT_TRUE(rowOf(w, QStringLiteral("BV900003")));
    EXPECT_EQ(rowOf(w, QStringLiteral("BV900003"))->text(4), QString::fromUtf8("vyšší platba"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby l INNER JOIN PrijatePlatby p ON l.Platba = p.ID "
                                    "WHERE p.Doklad = 'BV900002'"))
                  .toInt(),
              1);
}

// The card grows for the former tenant's debt and gives the room back when the note goes.
TEST_F(PaymentCardWindow, TheCardShrinksBackWhenTheFormerTenantsNoteGoes)
{
    const Change z = changeTenant("001006", "Veselá", QDate(2027, 1, 10), "Růžičková", QDate(2027, 1, 20));
    ASSERT_NE(z.byt, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 0 WHERE Pasport = ? AND Obdobi > '202610'"), {z.byt}));
    const int rijen = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport = ? AND Obdobi = '202610' AND KUhrade > 0"), {z.byt}).toInt();
    ASSERT_NE(prescribeAs(rijen, QStringLiteral("202701"), z.next, false), 0);
    window->show();
    frmPrijatePlatbyDlg* c = newCard(QString(), QStringLiteral("T9"));
    ASSERT_TRUE(c);
    QWidget* sub = c->parentWidget();
    QApplication::processEvents();
    const int bare = sub->height();
    c->txtDatum()->setValue(QDate(2027, 1, 25));
    c->txtVS()->setText(QStringLiteral("001006"));
    emit c->txtVS()->AfterUpdate();
    ASSERT_FALSE(c->lblPredchozi()->isHidden());
    EXPECT_GT(sub->height(), bare);
    c->txtVS()->setText(QStringLiteral("001001"));
    emit c->txtVS()->AfterUpdate();
    ASSERT_TRUE(c->lblPredchozi()->isHidden());
    EXPECT_EQ(sub->height(), bare);
}

// The close box of the matching window with a payment put by hand asks "Uložit změny?":
// Storno keeps the window with the put, Ne drops it (the payment is offered again), Ano joins.
TEST_F(PaymentCardWindow, TheMatchingWindowAsksBeforeAPutPaymentIsLost)
{
    const struct {
        prompt::Answer Answer;
        bool StaysOpen;
        int Links;
    } cases[] = {{prompt::Answer::Cancel, true, 0}, {prompt::Answer::No, false, 0}, {prompt::Answer::Yes, false, 1}};
    const int platba = scalar(QStringLiteral("SELECT ID FROM PrijatePlatby WHERE Doklad = 'BV900002'")).toInt();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Answer));
        QPointer<frmPrirazeniPlatebPredpisy> w = openMatching();
        ASSERT_TRUE(w);
        ASSERT_TRUE(pickOnlyCandidate(w, QStringLiteral("BV900002")));
        EXPECT_TRUE(w->HasUnsavedChanges());
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(c.Answer);
        kvrtest::prompt().answer(prompt::Answer::Yes);   // the higher payment joined all the same
        w->parentWidget()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shown().value(0), QStringLiteral("Uložit změny?"));
        ASSERT_FALSE(kvrtest::prompt().shown().empty());
        EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Přiřazení plateb k předpisům"));
        EXPECT_EQ(bool(w), c.StaysOpen);
        EXPECT_EQ(links(platba), c.Links);
        if (w) {
            EXPECT_TRUE(w->HasUnsavedChanges()) << "the put is kept";
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::No);
            w->parentWidget()->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(w);
        }
    }
    // Nothing put: no question.
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    kvrtest::prompt().clear();
    w->parentWidget()->close();
    EXPECT_TRUE(shown().isEmpty());
}

// The reload, another payment, the menu item and the automatic run ask before they drop the
// put: Storno keeps it with its payment chosen, Ne drops it, Ano joins it first.
TEST_F(PaymentCardWindow, TheMatchingWindowAsksBeforeEveryActionThatDropsThePut)
{
    enum Akce { Reload, Click, Menu, Automatic };
    const struct {
        Akce Action;
        const char* Doklad;
        prompt::Answer Answer;
    } cases[] = {{Reload, "BV900002", prompt::Answer::Cancel}, {Click, "BV900002", prompt::Answer::Cancel},
                 {Menu, "BV900002", prompt::Answer::Cancel},   {Automatic, "BV900002", prompt::Answer::Cancel},
                 {Reload, "BV900002", prompt::Answer::No},     {Click, "BV900002", prompt::Answer::No},
                 {Click, "BV900002", prompt::Answer::Yes},     {Reload, "BV900003", prompt::Answer::Yes}};
    frmPrirazeniPlatebPredpisy* w = openMatching();
    ASSERT_TRUE(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << c.Doklad << int(c.Answer));
        const QString doklad = QString::fromLatin1(c.Doklad);
        const int platba = scalar(QStringLiteral("SELECT ID FROM PrijatePlatby WHERE Doklad = ?"), {doklad}).toInt();
        ASSERT_TRUE(pickOnlyCandidate(w, doklad));
        const QString put = w->ShownKey();
        ASSERT_TRUE(w->HasUnsavedChanges());
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(c.Answer);
        kvrtest::prompt().answer(prompt::Answer::Yes);   // the higher payment joined all the same
        kvrtest::prompt().input(QString());              // the automatic run's tolerance not given
        QTreeWidgetItem* jina = rowOf(w, QStringLiteral("BV900004"));
        ASSERT_TRUE(jina);
        switch (c.Action) {
        case Reload: w->ToolButton(QStringLiteral("IMPORT"))->trigger(); break;
        case Click:
            w->lvwPlatby()->setCurrentItem(jina);
            emit w->lvwPlatby()->itemClicked(jina, 0);
            break;
        case Menu: EXPECT_EQ(openMatching(), w); break;
        case Automatic: w->ToolButton(QStringLiteral("AUTOJION"))->trigger(); break;
        }
        EXPECT_EQ(shown().value(0), QStringLiteral("Uložit změny?"));
        EXPECT_EQ(links(platba), c.Answer == prompt::Answer::Yes ? 1 : 0);
        if (c.Answer == prompt::Answer::Cancel) {
            EXPECT_EQ(shown().size(), 1) << "nothing else runs";
            EXPECT_TRUE(w->HasUnsavedChanges()) << "the put is kept";
            EXPECT_EQ(w->ShownKey(), put);
            ASSERT_TRUE(w->lvwPlatby()->currentItem());
            EXPECT_EQ(w->lvwPlatby()->currentItem()->data(0, Qt::UserRole).toString(), put);
            w->DiscardChanges();
        } else {
            EXPECT_FALSE(w->HasUnsavedChanges());
            EXPECT_EQ(bool(rowOf(w, doklad)), c.Answer == prompt::Answer::No);
            if (c.Action == Click) {
                EXPECT_EQ(w->ShownKey(), rowOf(w, QStringLiteral("BV900004"))->data(0, Qt::UserRole).toString());
            }
        }
    }
}

TEST_F(PaymentCardWindow, PartialPaymentsWindowIsEmptyAndUsesTheSharedPersons)
{
    cNajemnici* osoby = agenda->Najemnici();
    ASSERT_TRUE(osoby);
    const int members = osoby->MembersCount();
    // The item is hidden: its command as the item runs it.
    const auto open = [this] { cCommandRegistry::instance().RunAction(cmd::mnuNajemnePrirazeniCastecne, *window); };
    open();
    auto* w = ListWindowParts::OpenWindow<frmPrirazeniPlatebCastecne>(*window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Přiřazení částečných plateb"));
    EXPECT_EQ(w->lvwPlatby()->topLevelItemCount(), 0);
    EXPECT_EQ(w->lvwPredpisy()->headerItem()->text(4), QStringLiteral("Pasport"));
    EXPECT_EQ(osoby->MembersCount(), members + 1);
    open();
    EXPECT_EQ(osoby->MembersCount(), members + 1);
    ListWindowParts::CloseFrame(w);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(osoby->MembersCount(), members);
    EXPECT_TRUE(shown().isEmpty());
}

} // namespace

// A card opened beside a maximised list opens maximised, framed by the workspace and named in
// the main window's title, the list beneath kept maximised behind it.
TEST_F(PaymentCardWindow, ACardOpenedBesideAMaximisedListOpensMaximisedAndWhole)
{
    window->show();
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    auto* beneath = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_TRUE(beneath);
    beneath->showMaximized();
    QApplication::processEvents();
    list->HotKeyF5();
    QApplication::processEvents();
    QApplication::processEvents();
    frmPrijatePlatbyDlg* c = card(QStringLiteral("IncomCashNew"));
    ASSERT_TRUE(c);
    auto* sub = qobject_cast<QMdiSubWindow*>(c->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(window->MdiArea()->activeSubWindow(), sub);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), window->MdiArea()->viewport()->rect());
    EXPECT_TRUE(window->windowTitle().contains(c->windowTitle())) << window->windowTitle().toStdString();
    // Restored, it stands at its own size; closed, the list comes back maximised and whole.
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_LT(sub->width(), window->MdiArea()->viewport()->width());
    sub->showMaximized();
    QApplication::processEvents();
    kvrtest::prompt().answer(prompt::Answer::No);
    sub->close();
    QApplication::processEvents();
    EXPECT_EQ(window->MdiArea()->activeSubWindow(), beneath);
    EXPECT_TRUE(beneath->isMaximized());
    EXPECT_EQ(beneath->geometry(), window->MdiArea()->viewport()->rect());
}
