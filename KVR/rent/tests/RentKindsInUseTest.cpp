// The kinds of services on the sample agenda: a kind that rows name is not removed, by the list or
// by the library, and the refusal counts its uses; afterwards no row names a kind that is gone.
// A change of a kind's use says what it reaches.
#include "KVR/app/frmMain.h"
#include "KVR/rent/frmDruhySluzeb.h"
#include "KVR/rent/frmDruhySluzebDlg.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/CodeBooksInUseFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleOdkazy.h"

#include <QPushButton>
#include <QTreeWidget>

namespace persontest {

namespace {

class KindsInUse : public CodeBooksInUseFixture {
protected:
    void SetUp() override
    {
        CodeBooksInUseFixture::SetUp();
        modRent::RegisterWindows();
    }
};

} // namespace

// Kind 05 names rent items, templates, prescriptions, costs and settlements of the sample: the
// list refuses it before asking, the library's removal refuses it too, and it stays whole.
TEST_F(KindsInUse, AKindOfServiceInUseStaysNamingItsUses)
{
    const int id = scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod = '05'")).toInt();
    ASSERT_GT(id, 0);
    QStringList uses;
    const auto use = [&](const char* table, const char* text) {
        if (const int n = Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE DruhSluzby = ?").arg(QLatin1String(table)), id))
            uses << QStringLiteral("%1: %2").arg(QString::fromUtf8(text)).arg(n);
    };
    use("NajemneSlozky", "složky nájemného");
    use("NajemneDefinice", "položky šablon nájemného");
    use("PredpisyPolozky", "položky předpisů");
    use("NakladyPolozky", "položky faktur nákladů");
    use("Vyuctovani", "vyúčtování");
    use("PocetObyvatelSluzby", "počty osob podle služeb");
    ASSERT_GE(uses.size(), 3) << uses.join(u'|').toStdString();

    window->RunMenuCommand(QStringLiteral("mnuEvidenceDataSluzby"));
    auto* list = qobject_cast<frmDruhySluzeb*>(window->ActiveChild());
    ASSERT_TRUE(list);
    ASSERT_TRUE(Select(list->lvwSluzby(), QStringLiteral("05")));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Refusal(uses)}) << "refused before the question";
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DruhySluzeb WHERE ID = ?"), id), 1);
    EXPECT_TRUE(Select(list->lvwSluzby(), QStringLiteral("05")));
    EXPECT_EQ(samplegen::Sirotci(Data()), QStringList());

    // Whoever calls the removal: the library refuses it in the same words.
    const auto druhy = agenda->Data().DruhySluzeb();
    kvrtest::prompt().clear();
    EXPECT_FALSE(druhy->DeleteRecord(druhy->FindItem(id)->Key()));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Refusal(uses)});
    EXPECT_EQ(druhy->FindItem(id)->ID(), id);
    EXPECT_EQ(samplegen::Sirotci(Data()), QStringList());

    // A kind nobody names goes after the question.
    ASSERT_TRUE(Select(list->lvwSluzby(), QStringLiteral("81")));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Odstranit aktuální záznam ?")});
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DruhySluzeb WHERE Kod = ?"), QStringLiteral("81")), 0);
    EXPECT_EQ(samplegen::Sirotci(Data()), QStringList());
}

// Heating switched from an advance to a direct payment: its rent components are asked about. Left
// as they are, they keep charging advances, and the kind stays settled and among the advances;
// taken along, they are direct payments and it is neither. Prescriptions made stay as they were.
TEST_F(KindsInUse, AChangeOfAKindsUseSaysWhatItReaches)
{
    const int id = scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod = '01'")).toInt();
    const auto druhy = agenda->Data().DruhySluzeb();
    const auto druh = druhy->FindItem(id);
    ASSERT_EQ(druh->Pouziti(), kvrDruhSluzby_Zaloha);
    ASSERT_TRUE(druhy->Zalohovy(*druh));
    const int slozky = Count(QStringLiteral("SELECT Count(*) FROM NajemneSlozky WHERE DruhSluzby = ?"), id)
                       + Count(QStringLiteral("SELECT Count(*) FROM NajemneDefinice WHERE DruhSluzby = ?"), id);
    ASSERT_GT(slozky, 0);
    const auto zalohy = [&] {
        return Count(QStringLiteral("SELECT Count(*) FROM NajemneSlozky WHERE DruhSluzby = ? AND Pouziti = 2"), id);
    };
    const int predpisy = Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE DruhSluzby = ? AND Pouziti = 2"), id);
    const int pred = zalohy();

    window->RunMenuCommand(QStringLiteral("mnuEvidenceDataSluzby"));
    auto* list = qobject_cast<frmDruhySluzeb*>(window->ActiveChild());
    ASSERT_TRUE(list);
    const auto edit = [&](int pouziti, prompt::Answer answer) {
        ASSERT_TRUE(Select(list->lvwSluzby(), QStringLiteral("01")));
        systemdbtest::WhenModal<frmDruhySluzebDlg>([&](frmDruhySluzebDlg* d) {
            d->cboPouziti()->setCurrentIndex(pouziti);
            d->cmdOK()->click();
        });
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        list->cmdEdit()->click();
    };
    const QString otazka = QStringLiteral("Složky nájemného a položky šablon druhu „01 Ústřední (dálkové) vytápění“ (%1) mají jiné "
                                          "použití. Změnit jejich použití na „přímá platba“ také ?\r\n\r\nNe: ponechají si své "
                                          "použití a předpisy, vyúčtování i přehled záloh se budou dál řídit jím.")
                               .arg(slozky);
    edit(kvrDruhSluzby_PrimaPlatba, prompt::Answer::No);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pouziti FROM DruhySluzeb WHERE ID = ?"), {id}).toInt(), kvrDruhSluzby_PrimaPlatba);
    EXPECT_EQ(zalohy(), pred);
    EXPECT_TRUE(druhy->Zalohovy(*druh)) << "the settlement and the overview go by the components";

    // Back to an advance and again to a direct payment, the components taken along this time.
    edit(kvrDruhSluzby_Zaloha, prompt::Answer::No);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    edit(kvrDruhSluzby_PrimaPlatba, prompt::Answer::Yes);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
    EXPECT_EQ(zalohy(), 0);
    EXPECT_EQ(druhy->SlozkyJinehoPouziti(id, kvrDruhSluzby_PrimaPlatba), 0);
    EXPECT_FALSE(druhy->Zalohovy(*druh));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE DruhSluzby = ? AND Pouziti = 2"), id), predpisy);

    // "Správa domu" made an advance while its components are direct payments: it is no advance.
    const auto sprava = druhy->FindItem(scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod = '08'")).toInt());
    sprava->setPouziti(kvrDruhSluzby_Zaloha);
    EXPECT_FALSE(druhy->Zalohovy(*sprava));
    // A kind no component names goes by its own use.
    const auto novy = druhy->FindItem(scalar(QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod = '81'")).toInt());
    novy->setPouziti(kvrDruhSluzby_Zaloha);
    EXPECT_TRUE(druhy->Zalohovy(*novy));
}

} // namespace persontest
