#pragma once
// "Osoby": the register of every person of the open agenda (tenants, owners, members; natural
// and legal persons) in one grid, with its own toolbar, record navigation and status line. Adds
// and edits persons in their cards, finds, sorts, filters, re-reads and deletes, prints its list
// and reports, exports the list to a workbook and to the postal-order address file, and
// switches to one row per person and unit used. One instance; the main window routes its menus
// and keys to it.
#include "KVR/windowparts/cListFrame.h"

#include <memory>

namespace jet {
class Recordset;
}

class QTableView;
class QToolBar;
class cNajemnik;
class cPasporty;
class frmNajemniciDlg;

class frmNajemnici : public cListFrame {
    Q_OBJECT
public:
    static constexpr int HelpContextID = 3100;

    frmNajemnici(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemnici() override;

    // One row per person and unit used, for the rest of the window's life.
    void ShowInUse();
    void ShowHelp();
    void DeleteCurrent() override;
    // The card of a new person (the open one brought forward); null when it cannot be made.
    frmNajemniciDlg* OpenNewCard();
    void OpenCurrentCard();

    QTableView* dgdNajemnici() const { return Grid(); }
    QToolBar* tlbNajemnici() const { return Toolbar(); }
    QAction* Button(const QString& Key) const { return ToolButton(Key); }
    bool InUseView() const { return m_InUseView; }
    QString FilterItems() const { return m_FilterItems; }
    void setFilterItems(const QString& value) { m_FilterItems = value; }
    bool DoubleJoined() const { return m_DoubleJoined; }
    cNajemnik& AddressTemplate() const { return *m_AddressTemplate; }

    // The report chooser, then the chosen report: in the preview, or printed at once.
    void SelectReport(bool Preview);
    // "Soupis osob" in the report window "Report_NajemniciSoupis" (the open one brought forward).
    void ShowReportSoupis();
    // Reports 16 (by units) and 17 (Souhrn: together) of the current person.
    void ShowReportPrehledPlateb(bool Preview, bool Souhrn);
    // Reports 18 (by buildings) and 19 (by names) of the list's rows, its filter handed over.
    void ShowReportInUse(bool Preview, bool Skupiny);
    // The kept conditions applied to the list, or the filter removed when none results.
    void ActivateFilter() override;
    void FilterEditButton() override;
    // The one condition of the grid's current cell, in place of every other.
    void FilterSelectButton() override;
    // The list as a new workbook in Exporty/, opened with the desktop's spreadsheet program.
    void ExportExcel();
    // The address file of the postal-order program, at the place the user chooses.
    void ExportSlozenkyCiSoft();
    // The list's criteria; empty when no filter lies on it.
    QString FilterCriteria() const;

protected:
    void ButtonClick(const QString& Key) override;
    bool HasFilterConditions() const override { return !m_FilterItems.isEmpty(); }
    void FilterReset() override;
    void NewRecord() override;
    void OpenCurrent() override;
    void ShowReport(bool Preview) override;

private:
    void Form_Load();
    void BuildToolbar();
    // A copy of the list's rows in its filter and sort, for the outputs.
    std::shared_ptr<jet::Recordset> ListRows() const;
    // The key of the current person's card; empty without a current row.
    QString CurrentCardKey() const;
    // Restores and focuses a registered card; false when none is under the key.
    bool FocusCard(const QString& Key) const;
    void ShowCard(frmNajemniciDlg* Card, const QString& Key);

    std::unique_ptr<cNajemnik> m_AddressTemplate;
    bool m_InUseView = false;
    QString m_FilterItems;
    bool m_DoubleJoined = false;
};
