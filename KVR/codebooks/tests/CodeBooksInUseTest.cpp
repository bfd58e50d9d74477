// The code books money hangs on, on the sample agenda: a SIPO code or a bank account that rows
// name is not removed, by the window or by the library, and the refusal counts its uses;
// afterwards no row names an entry that is gone. An entry nobody names goes.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/frmSIPOKody.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/CodeBooksInUseFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleOdkazy.h"

#include <QPushButton>
#include <QTreeWidget>

namespace persontest {

namespace {

class CodeBooksInUse : public CodeBooksInUseFixture {
protected:
    void SetUp() override
    {
        CodeBooksInUseFixture::SetUp();
        modCiselniky::RegisterWindows();
    }
    QStringList SystemCodes() const
    {
        QStringList out;
        for (const auto& item : *window->KVRAppl().SIPOKody())
            out << static_cast<const cSipoKodyItem&>(*item).Kod();
        return out;
    }
};

} // namespace

// The SIPO codes live in the system database, their uses in the agenda: a code its rent and
// prescriptions name stays; without an agenda open nothing can be told, and nothing goes.
TEST_F(CodeBooksInUse, ASipoCodeInUseStaysNamingItsUses)
{
    const QString code = QStringLiteral("111");
    QStringList uses;
    for (const auto& [table, column, text] :
         {std::tuple{"NajemneSlozky", "KodSIPO", "složky nájemného"}, {"NajemneDefinice", "KodSIPO", "položky šablon nájemného"},
          {"Najemne", "ZakladniSIPO", "nájemné (základní nájemné)"}, {"PredpisyPolozky", "KodSIPO", "položky předpisů"}})
        if (const int n = Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                                code))
            uses << QStringLiteral("%1: %2").arg(QString::fromUtf8(text)).arg(n);
    ASSERT_GE(uses.size(), 3) << uses.join(u'|').toStdString();
    const QStringList codes = SystemCodes();
    ASSERT_TRUE(codes.contains(code));
    EXPECT_EQ(samplegen::SirotciSIPO(Data(), codes), QStringList());

    window->RunMenuCommand(QStringLiteral("mnuEvidenceDataKodySIPO"));
    auto* list = qobject_cast<frmSIPOKody*>(window->ActiveChild());
    ASSERT_TRUE(list);
    ASSERT_TRUE(Select(list->lvwKody(), code));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Refusal(uses)});
    EXPECT_EQ(SystemCodes(), codes);
    EXPECT_EQ(systemdbtest::Scalar(*system, QStringLiteral("SELECT Count(*) FROM SIPOKody WHERE Kod = '111'")).toInt(), 1);
    EXPECT_EQ(samplegen::SirotciSIPO(Data(), SystemCodes()), QStringList());

    // The library's own removal, also without an agenda to look in.
    const auto kody = window->KVRAppl().SIPOKody();
    const QString key = kody->Item(1)->Key();
    kvrtest::prompt().clear();
    EXPECT_FALSE(kody->DeleteRecord(key));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Refusal(uses)});
    cSipoKody bezAgendy;
    bezAgendy.setConnection(window->KVRAppl().SystemDBConnection());
    ASSERT_TRUE(bezAgendy.LoadData());
    kvrtest::prompt().clear();
    EXPECT_FALSE(bezAgendy.DeleteRecord(bezAgendy.Item(1)->Key()));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Kód nelze odstranit: bez otevřené agendy nelze ověřit, zda není použit.")});
    EXPECT_EQ(SystemCodes(), codes);

    // A code nobody names goes.
    auto novy = kody->CreateItem();
    novy->setKod(QStringLiteral("199"));
    novy->setNazev(QStringLiteral("Nepoužitý"));
    ASSERT_TRUE(kody->SaveData(QString(), novy));
    kvrtest::prompt().clear();
    EXPECT_TRUE(kody->DeleteRecord(novy->Key()));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(SystemCodes(), codes);
}

// The account of the sample's building and of 432 prescriptions stays, so letters and postal
// orders keep the account to pay to; an account nobody names goes.
TEST_F(CodeBooksInUse, ABankAccountInUseStaysNamingItsUses)
{
    const auto ucty = agenda->Data().BankovniUcty();
    ASSERT_TRUE(ucty);
    const int used = scalar(QStringLiteral("SELECT TOP 1 BankovniUcet FROM Pasporty WHERE BankovniUcet Is Not Null")).toInt();
    ASSERT_GT(used, 0);
    const QString refusal =
        Refusal({QStringLiteral("domy: %1").arg(Count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE BankovniUcet = ?"), used)),
                 QStringLiteral("předpisy: %1").arg(Count(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE BankovniUcet = ?"), used))});
    const auto ucet = ucty->FindItem(used);
    ASSERT_TRUE(ucet);
    EXPECT_EQ(ucty->Blokace(ucet->Key()), refusal);
    kvrtest::prompt().clear();
    EXPECT_FALSE(ucty->DeleteRecord(ucet->Key()));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{refusal});
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM BankovniUcty WHERE ID = ?"), used), 1);
    EXPECT_EQ(samplegen::Sirotci(Data()), QStringList());

    const int unused = scalar(QStringLiteral("SELECT TOP 1 ID FROM BankovniUcty WHERE ID NOT IN (SELECT BankovniUcet FROM Predpisy "
                                             "WHERE BankovniUcet Is Not Null) AND ID NOT IN (SELECT BankovniUcet FROM Pasporty "
                                             "WHERE BankovniUcet Is Not Null)"))
                           .toInt();
    ASSERT_GT(unused, 0);
    EXPECT_TRUE(ucty->DeleteRecord(ucty->FindItem(unused)->Key()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM BankovniUcty WHERE ID = ?"), unused), 0);
    EXPECT_EQ(samplegen::Sirotci(Data()), QStringList());
}

} // namespace persontest
