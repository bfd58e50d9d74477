// The Pohoda export dialogs on a copy of the sample agenda linked to a Pohoda stand-in: their
// lists, their refusals, the question, an export and the period list after it.
#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"
#include "KVR/exchange/modPohodaExport.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/modAPI.h"
#include "KVR/tests/PersonRegisterFixture.h"
#include "KVR/tests/TestTexts.h"
#include "KVRZaklad/core/accounting/cPohodaData.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "KVRControls/controls/ucDateBox.h"
#include "platform/core/vb/DateFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>

namespace {

// Each test gets the sample agenda from the base fixture and its own accounting database, which
// `Pohoda` queries directly to see what an export wrote.
class PohodaExportDialogs : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        // The counter lives as long as the process, so successive tests use PohodaDlg1.mdb,
        // PohodaDlg2.mdb and so on and never share a file.
        static int set = 0;
        m_PohodaFile = kvrtest::path(QStringLiteral("PohodaDlg%1.mdb").arg(++set));
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(m_PohodaFile));
        agenda->PohodaData().setDataFile(m_PohodaFile);
        // The choices the dialogs remember are set to 0, so one stored by another test cannot
        // decide what is preselected here.
        for (const char* name : {"PredpisyExportRadaPohoda", "PredpisyExportPredkontace", "PredpisyExportStrediskoPohoda",
                                 "PlatbyExportRadaPohoda", "PlatbyExportPredkontace"})
            modAPI::SaveRegValue(modAPI::ConfigKey, QString::fromLatin1(name), 0, modAPI::REG_DWORD);
        // Tests compare the complete list of messages, so anything shown during set-up has to be
        // dropped.
        kvrtest::prompt().clear();
    }
    static QStringList Texts(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    // The file is opened anew for each query. Failure to open, to run the query or to get a row
    // gives -1, which cannot be mistaken for a count of 0.
    int Pohoda(const QString& sql) const
    {
        const auto db = jet::Database::open(m_PohodaFile);
        auto rows = db ? db->query(sql) : nullptr;
        return rows && rows->next() ? rows->value(0).toInt() : -1;
    }
    QString m_PohodaFile;
};

} // namespace

TEST_F(PohodaExportDialogs, InvoiceDialogReadsPohodaListsRefusesWithoutSeriesAsksAndExportsTheChosenPeriod)
{
    frmPredpisyExportPohoda dialog(*agenda);
    dialog.setConnection(agenda->DataDBConnection());

    EXPECT_EQ(Texts(dialog.cboRada()), QStringList({QStringLiteral("Nájemné"), QStringLiteral("Vydané faktury")}));
    EXPECT_EQ(Texts(dialog.cboPredkontace()), QStringList({QStringLiteral("Předpis nájemného"), QStringLiteral("Předpis záloh na služby")}));
    EXPECT_EQ(dialog.cboStredisko()->count(), 2);
    EXPECT_EQ(dialog.cboRada()->currentIndex(), 0);
    EXPECT_TRUE(dialog.chkOnlyNew()->isChecked());
    EXPECT_EQ(dialog.txtSplatno()->Text(), vb::DateFormat::shortDate(QDate::currentDate().addDays(14)));
    ASSERT_GT(dialog.cboObdobi()->count(), 0);
    const QString first = dialog.cboObdobi()->itemText(0);
    // The item's data is the period as a number and its caption the same digits with a separator
    // after the year: 202401 becomes "2024 / 01".
    EXPECT_EQ(first, QString::number(dialog.cboObdobi()->itemData(0).toInt()).insert(4, QStringLiteral(" / ")));

    // Three clicks give three messages in order: no series, then a series but no accounting rule,
    // then both present and the question answered No. Each refusal has to stop before the next
    // message, or the list compared below would be longer.
    dialog.cboRada()->setCurrentIndex(-1);
    dialog.cmdExport()->click();
    dialog.cboRada()->setCurrentIndex(0);
    dialog.cboPredkontace()->setCurrentIndex(-1);
    dialog.cmdExport()->click();
    dialog.cboPredkontace()->setCurrentIndex(0);
    kvrtest::prompt().answer(prompt::Answer::No);
    dialog.cmdExport()->click();
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList({QStringLiteral("Musí být zvolena číselná řada !"), QStringLiteral("Musí být zvolen druh předkontace !"),
                           QStringLiteral("Exportovat předpisy nájemného do účetnictví Pohoda ?")}));
    // Zero also shows that the table could be read, since a failed query would give -1.
    EXPECT_EQ(Pohoda(QStringLiteral("SELECT Count(*) FROM FA;")), 0);

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog.cmdExport()->click();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Export předpisů nájemného ukončen !"));
    const QString obdobi = QString::number(dialog.cboObdobi()->itemData(0).toInt());
    // The expected number comes from the agenda's own prescriptions of type 1 in that period, so
    // the test does not depend on how many the sample holds.
    const int prescriptions = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi = ? AND TypPredpisu = 1;"), {obdobi}).toInt();
    EXPECT_GT(prescriptions, 0);
    EXPECT_EQ(Pohoda(QStringLiteral("SELECT Count(*) FROM FA;")), prescriptions);
    // The period stays listed until the list is built again.
    EXPECT_EQ(dialog.cboObdobi()->itemText(0), first);
    // Two clicks rebuild the list and leave the box ticked as before; the exported period no
    // longer counts as new and must have left the first place.
    dialog.chkOnlyNew()->click();
    dialog.chkOnlyNew()->click();
    EXPECT_NE(dialog.cboObdobi()->itemText(0), first);
}

TEST_F(PohodaExportDialogs, TransferDialogRefusesWithoutMonthAndListsTheMonthsOfSipoPayments)
{
    // With the flag taken from every payment the month list must be empty, which brings about the
    // refusal tested below.
    execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO = False;"));
    frmPrijatePlatbyExportPohoda dialog(*agenda);
    dialog.setConnection(agenda->DataDBConnection());
    EXPECT_EQ(dialog.cboObdobi()->count(), 0);
    EXPECT_EQ(Texts(dialog.cboRada()), QStringList{QStringLiteral("INT   Úhrady SIPO")});
    EXPECT_EQ(Texts(dialog.cboKontace()), QStringList{QStringLiteral("2Int       Úhrada nájemného SIPO")});
    dialog.cmdExport()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být zvoleno převáděné období !")});

    dialog.chkDatumUhrady()->click();
    EXPECT_FALSE(dialog.txtDatum()->isEnabled());
    // Only the payments of the latest month are flagged, and setting the connection again reloads
    // the list. However many payments are flagged, their month must be listed once.
    execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO = True WHERE Obdobi = (SELECT Max(Obdobi) FROM PrijatePlatby);"));
    dialog.setConnection(agenda->DataDBConnection());
    EXPECT_EQ(dialog.cboObdobi()->count(), 1);
}
