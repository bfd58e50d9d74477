#pragma once
// The settlement windows' test fixture: a copy of the sample agenda with the settlements list
// from the menu, a stored settlement opened in its window, a new one created through the
// new-settlement dialog, a report chosen in a window's chooser and rendered to a PDF.
#include "KVR/app/frmMain.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/settlement/cVyuctovaniOkno.h"
#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniNew.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <type_traits>

namespace settlementwindowstest {

using systemdbtest::WhenModal;

inline void VyuctovaniType(ucTextBox* box, const QString& text)
{
    auto* edit = box->findChild<QLineEdit*>();
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QStringList VyuctovaniColumn(const QTreeWidget* list, int column)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

class SettlementWindows : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modVyuctovani::RegisterWindows();
        kept = std::make_shared<KeptReports>();
        ReportOutput::install(kept);
        rok = scalar(QStringLiteral("SELECT Max(Left(Obdobi, 4)) FROM Predpisy")).toString();
    }
    void TearDown() override
    {
        ReportOutput::install(nullptr);
        persontest::PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmVyuctovani, cmd::frmVyuctovaniDetail, cmd::frmVyuctovaniTUV, cmd::frmVyuctovaniMeridla})
            cCommandRegistry::instance().Unregister(name);
    }

    frmVyuctovani* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuVystupyVyucSluz"));
        return modVyuctovani::Seznam(*window);
    }
    // A stored settlement of an unlocked (or locked) building by the method.
    int settlement(int metoda, bool locked) const
    {
        return scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda=%1 AND Nz([Lock], False)=%2")
                          .arg(metoda)
                          .arg(locked ? QStringLiteral("True") : QStringLiteral("False")))
            .toInt();
    }
    static void standOn(frmVyuctovani* list, int id)
    {
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(id), 0, 1);
    }
    // Opens the settlement in its window (F3), runs `act` there and closes it.
    template <class Window = frmVyuctovaniDetail>
    void open(frmVyuctovani* list, int id, const std::type_identity_t<std::function<void(Window*)>>& act)
    {
        standOn(list, id);
        ASSERT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);
        bool ran = false;
        WhenModal<Window>([&](Window* detail) {
            ran = true;
            act(detail);
            if (detail->isVisible())
                detail->close();
        });
        list->HotKeyF3();
        EXPECT_TRUE(ran);
    }
    // The new-settlement dialog filled: building, kind, method and the year's periods.
    void fillNew(frmVyuctovaniNew* dialog, const QString& kind, const QString& method)
    {
        EXPECT_FALSE(dialog->cmdCreate()->isEnabled());
        const auto sluzby = dialog->lstSluzby()->findItems(kind, Qt::MatchExactly);
        ASSERT_EQ(sluzby.size(), 1);
        dialog->lstSluzby()->setCurrentItem(sluzby.first());
        dialog->cboMetoda()->setCurrentIndex(dialog->cboMetoda()->findText(method));
        emit dialog->cboMetoda()->activated(dialog->cboMetoda()->currentIndex());
        // A settlement by meters reads the water meters unless the kind names its own.
        if (dialog->cboTypMeridla()->isEnabled() && dialog->cboTypMeridla()->currentIndex() < 0)
            dialog->cboTypMeridla()->setCurrentIndex(dialog->cboTypMeridla()->findData(2));
        dialog->cboObdobiOd()->setCurrentIndex(dialog->cboObdobiOd()->findText(rok + QStringLiteral(" / 01")));
        dialog->cboObdobiDo()->setCurrentIndex(dialog->cboObdobiDo()->findText(rok + QStringLiteral(" / 12")));
        // Without a building the settlement has nothing to settle (the tree may bring back the last one).
        dialog->tvwDomy()->setCurrentItem(nullptr);
        EXPECT_FALSE(dialog->cmdCreate()->isEnabled());
        // The first building at the top of the tree (groups unfold on demand).
        ASSERT_GT(dialog->tvwDomy()->topLevelItemCount(), 0);
        dialog->tvwDomy()->setCurrentItem(dialog->tvwDomy()->topLevelItem(0));
        EXPECT_TRUE(dialog->cmdCreate()->isEnabled());
    }
    // Runs a new settlement through the list; `act` in its window before it closes.
    template <class Window = frmVyuctovaniDetail>
    void create(frmVyuctovani* list, const QString& kind, const QString& method,
                const std::type_identity_t<std::function<void(Window*)>>& act)
    {
        bool ran = false;
        WhenModal<frmVyuctovaniNew>([&](frmVyuctovaniNew* dialog) {
            fillNew(dialog, kind, method);
            WhenModal<Window>([&](Window* detail) {
                ran = true;
                act(detail);
                if (detail->isVisible())
                    detail->close();
            });
            dialog->cmdCreate()->click();
        });
        list->HotKeyF5();
        EXPECT_TRUE(ran);
    }
    // The report chosen in the window's chooser, rendered to a PDF.
    void print(cVyuctovaniOkno* detail, int index, const QString& design, int reports = 2)
    {
        kept->documents.clear();
        WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
            QTreeWidgetItem* group = chooser->tvwReport()->topLevelItem(0);
            EXPECT_EQ(group->childCount(), reports);
            chooser->tvwReport()->setCurrentItem(group->child(index));
            chooser->cmdCreate()->click();
        });
        detail->ToolButton(QStringLiteral("PRINT"))->trigger();
        ASSERT_EQ(kept->documents.size(), 1U) << design.toStdString();
        EXPECT_EQ(kept->documents.back().Name, design);
        const QString pdf = kvrtest::path(design + QStringLiteral(".pdf"));
        ASSERT_TRUE(reports::ReportPainter::writePdf(kept->documents.back(), pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
    QStringList shown() const { return kvrtest::prompt().texts(); }

    std::shared_ptr<KeptReports> kept;
    QString rok;
};

} // namespace settlementwindowstest
