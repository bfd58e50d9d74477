#pragma once
// "Osoby": the register of every person of the open agenda (tenants, owners, members; natural
// and legal persons) in one grid, with its own toolbar, record navigation and status line. Adds
// and edits persons in their cards, finds, sorts, re-reads and deletes, and switches to one row
// per person and unit used. One instance; the main window routes its menus and keys to it.
#include "KVR/shell/IFindOwner.h"
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/grid/DataGridColumnModel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QTableView;
class QToolBar;
class QToolButton;
class RecordsetModel;
class cADODBRecordset;
class cAgenda;
class cFindDialog;
class cNajemnik;
class cPasporty;
class frmMain;
class frmNajemniciDlg;

class frmNajemnici : public QWidget, public MainFormChild, public IFindOwner {
    Q_OBJECT
public:
    static constexpr int HelpContextID = 3100;

    frmNajemnici(frmMain& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemnici() override;

    // MainFormChild
    std::optional<int> MainFormAction(const QString& ActionName) override;
    bool HotKeyF3() override;
    bool HotKeyF5() override;
    bool HotKeyF7() override;
    bool HotkeyF8() override;
    bool DefaultSize() override;

    // IFindOwner: a begins-with search in one column, or column by column for an empty field.
    bool FindFirst(const QString& FindString, const QString& FindField) override;
    bool FindNext() override;
    int FindColumnCount() const override;
    QString FindColumnCaption(int Index) const override;
    QString FindColumnDataField(int Index) const override;
    void FindActivate() override;

    // Re-reads the list and stands on the person of RowGUID, or on the current one for "".
    void RequeryData(const QString& RowGUID);
    // By the grid's current column; one key only.
    void Sorting(bool Descending);
    void RemoveSorting();
    // One row per person and unit used, for the rest of the window's life.
    void ShowInUse();
    void ShowHelp();
    void DeleteCurrent();
    // The card of a new person (the open one brought forward); null when it cannot be made.
    frmNajemniciDlg* OpenNewCard();
    void OpenCurrentCard();
    void ShowFind();

    std::shared_ptr<cADODBRecordset> rsADO() const { return m_rsADO; }
    QTableView* dgdNajemnici() const { return m_Grid; }
    QToolBar* tlbNajemnici() const { return m_Toolbar; }
    QAction* Button(const QString& Key) const;
    QLabel* lblStatus() const { return m_Status; }
    QString FindCriteria() const { return m_FindCriteria; }
    cFindDialog* FindDialog() const;
    bool InUseView() const { return m_InUseView; }
    bool FilterActive() const { return m_FilterActive; }
    QString FilterItems() const { return m_FilterItems; }
    bool DoubleJoined() const { return m_DoubleJoined; }
    cNajemnik& AddressTemplate() const { return *m_AddressTemplate; }
    // Every building of the agenda, read at the first request and kept (the filter's choice).
    cPasporty* PasportyDomy();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void BuildToolbar();
    void BuildStatusStrip();
    void AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips);
    void FitColumns();
    void OpenList(const QString& SQL);
    void Bind();
    void tlbNajemnici_ButtonClick(const QString& Key);
    void rsADO_MoveComplete();
    void GridRowChanged(int Row);
    void SetToolbarPrintPreviewFind(bool Enabled);
    void ActivationChanged();
    void FilterButton();
    QWidget* Frame() const;
    // The key of the current person's card; empty without a current row.
    QString CurrentCardKey() const;
    QVariant CurrentValue(const QString& Field) const;
    // Restores and focuses a registered card; false when none is under the key.
    bool FocusCard(const QString& Key) const;
    // The references that keep a person; the message of the first found, empty for none.
    QString Blokace(int ID) const;
    void ShowCard(frmNajemniciDlg* Card, const QString& Key);

    frmMain& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cADODBRecordset> m_rsADO;
    RecordsetModel* m_Rows = nullptr;
    DataGridColumnModel* m_Columns = nullptr;
    QTableView* m_Grid = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QLabel* m_Status = nullptr;
    QList<QToolButton*> m_Navigation;
    QList<int> m_Widths;
    QString m_FindCriteria;
    std::unique_ptr<cNajemnik> m_AddressTemplate;
    std::unique_ptr<cPasporty> m_PasportyDomy;
    bool m_InUseView = false;
    bool m_FilterActive = false;
    QString m_FilterItems;
    bool m_DoubleJoined = false;
    bool m_Active = false;
    bool m_Placed = false;
    bool m_Syncing = false;
    int m_CurrentColumn = -1;
    QPointer<cFindDialog> m_Find;
};
