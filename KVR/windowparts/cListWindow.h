#pragma once
// The frame of a list window over a recordset: a toolbar of its own, a grid over the rows, the
// navigation strip with the record counter ("Záznam: 3 / 120", "žádný záznam"), the Find
// dialog's search, one-column sort, the main window's print, preview and find commands and the
// menu "T&abulka" while the window is active, the toolbar's common buttons and the hot keys.
// A window on it names its columns, buttons and commands, and where its rows come from.
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/IFindOwner.h"
#include "KVR/windowparts/DataGridColumnModel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;
class QToolButton;
class RecordsetModel;
class cADODBRecordset;
class cConnection;
class cDataGrid;
class cFindDialog;
class IMainWindow;

class cListWindow : public QWidget, public MainFormChild, public IFindOwner {
    Q_OBJECT
public:
    struct Button {
        const char* Key;        // empty for a separator
        const char* ToolTip;
    };

    // Name: the window's name ("frmPredpisyArchiv"); FindName: its Find dialog's.
    cListWindow(IMainWindow& Main, const QString& Name, const QString& FindName, QWidget* parent = nullptr);
    ~cListWindow() override;

    // MainFormChild: NEW, OPEN, PRINT, PREVIEW and FIND are the window's; the rest is not.
    std::optional<int> MainFormAction(const QString& Action) override;
    bool HotKeyF3() override;
    bool HotKeyF5() override;
    bool HotKeyF7() override;
    bool HotkeyF8() override;

    // IFindOwner: a begins-with search in one column, or column by column for an empty field.
    bool FindFirst(const QString& FindString, const QString& FindField) override;
    bool FindNext() override;
    int FindColumnCount() const override;
    QString FindColumnCaption(int Index) const override;
    QString FindColumnDataField(int Index) const override;
    void FindActivate() override;

    // By the grid's current column, one column only.
    void Sorting(bool Descending);
    void RemoveSorting();
    void ShowFind();

    std::shared_ptr<cADODBRecordset> rsADO() const { return m_rsADO; }
    QTableView* Grid() const { return m_Grid; }
    QToolBar* Toolbar() const { return m_Toolbar; }
    QAction* ToolButton(const QString& Key) const;
    QToolButton* NavigationButton(const QString& Name) const;
    QLabel* lblStatus() const { return m_Status; }
    cFindDialog* FindDialog() const;
    QString FindCriteria() const { return m_FindCriteria; }
    // The column the clerk chose last (-1 before any); the sort's and the selection's column.
    int CurrentColumn() const { return m_CurrentColumn; }
    void setCurrentColumn(int Column);
    // A field of the current row; Null without one.
    QVariant CurrentValue(const QString& Field) const;
    bool HasCurrentRow() const;

protected:
    // The window's own buttons; NEW, EDIT, DELETE, PREVIEW, PRINT, FIND, the sort keys and
    // REFRESH are the frame's.
    virtual void ButtonClick(const QString& Key) = 0;
    virtual void NewRecord() = 0;
    virtual void OpenCurrent() = 0;
    virtual void DeleteCurrent() = 0;
    virtual void ShowReport(bool Preview) = 0;
    // Re-reads the rows (the REFRESH button).
    virtual void Refresh() { }
    // After every move: the window's own buttons that follow the current row.
    virtual void RowMoved(bool HasRow) { Q_UNUSED(HasRow); }
    // The toolbar buttons enabled only on a current row.
    virtual QStringList RowButtons() const;
    // The Find criterion of a typed text in one field: begins with the text.
    virtual QString FindCriterion(const QString& Field, const QString& Text) const;
    // The main window's buttons and menu items that follow the window's activation.
    virtual void SetTableMenus(bool Visible);
    // Once the window has become the active one (after SetTableMenus).
    virtual void Activated() { }

    void AddButtons(std::initializer_list<Button> Buttons);
    // A drop-down button: the face runs the button's key, an entry its own.
    QMenu* AddMenu(const QString& Key, const QList<std::pair<QString, QString>>& Entries);
    void AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips);
    // The grid's columns come from the binder (the user's stored column set) instead of
    // AddColumn; the binder shows the rows of OpenRows once it is given the recordset.
    void UseDataGrid(cDataGrid& Binder);
    // Opens (or opens again) the rows of the database and binds the grid; false when nothing
    // could be opened.
    bool OpenRows(const std::shared_ptr<cConnection>& Connection, const QString& DatabaseName, const QString& Source,
                  const QString& DataMember);
    // The designed widths of the columns (the binder's, with UseDataGrid), widened to what the
    // rows in view, the first and the last rows need, up to Widest times the designed width
    // (0: no limit); a sliver is hidden.
    void FitColumns(int Widest = 2);
    void UpdateStatus();
    void ReportError(const QString& Procedure, const QString& Description, int Number = 0) const;
    // The window's frame in the workspace (itself without one).
    QWidget* Frame() const;
    // Whether the window is the workspace's active one.
    bool IsActive() const { return m_Active; }
    void ActivationChanged();

    IMainWindow& m_Main;

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KonecSeznamu();
    void BuildStatusStrip();
    void ConnectSelection();
    bool FrameButton(const QString& Key);
    void GridRowChanged(int Row);

    QString m_Name;
    QString m_FindName;
    std::shared_ptr<cADODBRecordset> m_rsADO;
    RecordsetModel* m_Rows = nullptr;
    DataGridColumnModel* m_Columns = nullptr;
    QTableView* m_Grid = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QLabel* m_Status = nullptr;
    QList<QToolButton*> m_Navigation;
    QList<int> m_Widths;
    QString m_FindCriteria;
    bool m_Active = false;
    bool m_Syncing = false;
    int m_CurrentColumn = -1;
    QPointer<cFindDialog> m_Find;
    bool m_BinderColumns = false;
};
