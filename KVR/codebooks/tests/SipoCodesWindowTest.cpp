// The SIPO codes window and its code dialog as a clerk works with them: add, edit, untick,
// delete, the popup commands, and the shared collection followed by the list and let go when
// it closes.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/frmSIPOKody.h"
#include "KVR/codebooks/frmSIPOKodyNew.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace pasporttest {

namespace {

class SipoCodes : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(systemdbtest::NewSystemDb()));
        modCiselniky::RegisterWindows();
        kvrtest::prompt().clear();
    }

    frmSIPOKody* Open()
    {
        window->RunMenuCommand(QStringLiteral("mnuEvidenceDataKodySIPO"));
        return qobject_cast<frmSIPOKody*>(window->ActiveChild());
    }

    // The list as "P Kód Název" per row ("x" ticked, "-" not).
    static QStringList Rows(const frmSIPOKody* w)
    {
        QStringList out;
        for (int i = 0; i < w->lvwKody()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = w->lvwKody()->topLevelItem(i);
            out << (row->checkState(0) == Qt::Checked ? QStringLiteral("x ") : QStringLiteral("- ")) + row->text(1) + u' '
                       + row->text(2);
        }
        return out;
    }

    // The codes as stored, read by a collection of their own.
    QStringList Stored() const
    {
        cSipoKody kody;
        kody.setConnection(window->KVRAppl().SystemDBConnection());
        kody.LoadData();
        QStringList out;
        for (const auto& item : kody) {
            const auto& kod = static_cast<const cSipoKodyItem&>(*item);
            out << (kod.Use() ? QStringLiteral("x ") : QStringLiteral("- ")) + kod.Kod() + u' ' + kod.Nazev();
        }
        return out;
    }

    void Add(frmSIPOKody* w, const QString& kod, const QString& nazev)
    {
        systemdbtest::WhenModal<frmSIPOKodyNew>([&](frmSIPOKodyNew* d) {
            d->txtKod()->setText(kod);
            d->txtNazev()->setText(nazev);
            d->cmdOK()->click();
        });
        w->cmdAdd()->click();
    }
};

} // namespace

TEST_F(SipoCodes, AddEditUntickAndDeleteThroughTheWindowAndItsPopup)
{
    frmSIPOKody* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kódy SIPO 2000"));
    EXPECT_TRUE(Rows(w).isEmpty());
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    EXPECT_FALSE(w->cmdRemove()->isEnabled());
    EXPECT_EQ(w->MainFormAction(QStringLiteral("NEW")), std::optional<int>(7));

    // A new code starts in use; a code that is no number is refused and kept as typed.
    systemdbtest::WhenModal<frmSIPOKodyNew>([](frmSIPOKodyNew* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kód SIPO 2000"));
        EXPECT_TRUE(d->chkUse()->isChecked());
        d->txtKod()->setText(QStringLiteral("1234"));
        EXPECT_EQ(d->txtKod()->text(), QStringLiteral("123"));
        d->txtKod()->setText(QStringLiteral("1a"));
        d->cmdOK()->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtKod()->text(), QStringLiteral("1a"));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Pole Kód musí obsahovat číselnou hodnotu !")});
        d->txtKod()->setText(QStringLiteral("113"));
        d->txtNazev()->setText(QStringLiteral("Záloha na služby"));
        d->cmdOK()->click();
    });
    w->cmdAdd()->click();
    // The popup's "Nový ..." through the main window; the new code stands in code order.
    systemdbtest::WhenModal<frmSIPOKodyNew>([](frmSIPOKodyNew* d) {
        d->txtKod()->setText(QStringLiteral("111"));
        d->txtNazev()->setText(QStringLiteral("Nájemné"));
        d->cmdOK()->click();
    });
    ASSERT_TRUE(window->LocalMenus().Choose(QStringLiteral("mnuLocalSIPOKody"), QStringLiteral("Nový ...")));
    EXPECT_EQ(Rows(w), (QStringList{"x 111 Nájemné", "x 113 Záloha na služby"}));
    EXPECT_EQ(w->lvwKody()->currentItem()->text(1), QStringLiteral("111"));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
    EXPECT_EQ(Stored(), Rows(w));

    // "Upravit ..." edits the selected code; Storno changes nothing.
    systemdbtest::WhenModal<frmSIPOKodyNew>([](frmSIPOKodyNew* d) {
        EXPECT_EQ(d->txtKod()->text(), QStringLiteral("111"));
        d->txtNazev()->setText(QStringLiteral("Jiné"));
        d->cmdStorno()->click();
    });
    ASSERT_TRUE(window->LocalMenus().Choose(QStringLiteral("mnuLocalSIPOKody"), QStringLiteral("Upravit ...")));
    systemdbtest::WhenModal<frmSIPOKodyNew>([](frmSIPOKodyNew* d) {
        d->txtNazev()->setText(QStringLiteral("Nájemné z bytu"));
        d->cmdOK()->click();
    });
    w->cmdEdit()->click();
    EXPECT_EQ(Rows(w), (QStringList{"x 111 Nájemné z bytu", "x 113 Záloha na služby"}));

    // Unticking "P" saves at once.
    w->lvwKody()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Stored(), (QStringList{"x 111 Nájemné z bytu", "- 113 Záloha na služby"}));

    // "Odstranit" asks, No keeps the code, Yes removes it.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    ASSERT_TRUE(window->LocalMenus().Choose(QStringLiteral("mnuLocalSIPOKody"), QStringLiteral("Odstranit")));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Odstranit aktuální záznam ?")});
    EXPECT_EQ(Rows(w).size(), 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(Rows(w), QStringList{"- 113 Záloha na služby"});
    EXPECT_EQ(Stored(), Rows(w));
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    w->MainFormMenuAction(99);   // no command of the window
    EXPECT_EQ(Rows(w).size(), 1);
}

// A code the file refuses keeps its dialog with what was typed; the list keeps what is stored.
TEST_F(SipoCodes, ACodeThatCannotBeStoredKeepsItsDialog)
{
    frmSIPOKody* w = Open();
    ASSERT_NE(w, nullptr);
    Add(w, QStringLiteral("111"), QStringLiteral("Nájemné"));
    ASSERT_TRUE(window->KVRAppl().SystemDBConnection()->Connection()->database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE UPDATE ON SIPOKody BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    bool stayed = false;
    systemdbtest::WhenModal<frmSIPOKodyNew>([&](frmSIPOKodyNew* d) {
        d->txtNazev()->setText(QStringLiteral("Jiné"));
        d->cmdOK()->click();
        stayed = d->isVisible() && d->txtNazev()->text() == QStringLiteral("Jiné");
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        d->cmdStorno()->click();
    });
    w->cmdEdit()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Rows(w), QStringList{"x 111 Nájemné"});
    EXPECT_EQ(Stored(), Rows(w));
    // A new code the file refuses is neither listed nor stored.
    ASSERT_TRUE(window->KVRAppl().SystemDBConnection()->Connection()->database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse_new BEFORE INSERT ON SIPOKody BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    stayed = false;
    systemdbtest::WhenModal<frmSIPOKodyNew>([&](frmSIPOKodyNew* d) {
        d->txtKod()->setText(QStringLiteral("113"));
        d->cmdOK()->click();
        stayed = d->isVisible();
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        d->cmdStorno()->click();
    });
    w->cmdAdd()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Rows(w), QStringList{"x 111 Nájemné"});
    EXPECT_EQ(Stored(), Rows(w));
}

TEST_F(SipoCodes, TheListFollowsTheSharedCollectionAndOpensOnce)
{
    frmSIPOKody* w = Open();
    ASSERT_NE(w, nullptr);
    // Another window holding the application's codes (a payment card) changes them.
    const auto kody = window->KVRAppl().SIPOKody();
    auto kod = kody->CreateItem();
    kod->setKod(QStringLiteral("120"));
    kod->setNazev(QStringLiteral("Fond oprav"));
    ASSERT_TRUE(kody->SaveData(QString(), kod));
    EXPECT_EQ(Rows(w), QStringList{"x 120 Fond oprav"});
    kod->setUse(false);
    ASSERT_TRUE(kody->SaveData(kod->Key()));
    EXPECT_EQ(Rows(w), QStringList{"- 120 Fond oprav"});

    // Opened again: the same window with the same rows.
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(Rows(w), QStringList{"- 120 Fond oprav"});
    ASSERT_TRUE(kody->DeleteRecord(kod->Key()));
    EXPECT_TRUE(Rows(w).isEmpty());
}

TEST_F(SipoCodes, AClosedListLeavesTheSharedCollection)
{
    const auto kody = window->KVRAppl().SIPOKody();
    ASSERT_TRUE(kody);
    const auto handlers = [&] {
        return QList<int>{kody->DataLoad.Count(),    kody->NewRecord.Count(),   kody->ItemChanged.Count(),
                          kody->ItemDeleted.Count(), kody->ItemRemoved.Count(), kody->Cleared.Count()};
    };
    const QList<int> before = handlers();
    QPointer<frmSIPOKody> w = Open();
    ASSERT_TRUE(w);
    EXPECT_NE(handlers(), before);
    w->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(handlers(), before);

    // The codes change while the list is closed; opened again, the list shows them.
    auto kod = kody->CreateItem();
    kod->setKod(QStringLiteral("130"));
    kod->setNazev(QStringLiteral("Výtah"));
    ASSERT_TRUE(kody->SaveData(QString(), kod));
    kod->setUse(false);
    ASSERT_TRUE(kody->SaveData(kod->Key()));
    frmSIPOKody* again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(Rows(again), QStringList{"- 130 Výtah"});
}

} // namespace pasporttest
