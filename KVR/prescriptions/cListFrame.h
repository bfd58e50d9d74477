#pragma once
// The frame of a list window over a stored view (the prescription archive, the payments list):
// a toolbar of its own, a grid over a recordset, the navigation strip with the record counter
// ("Záznam: 3 / 120", "žádný záznam"), the Find dialog's search, one-column sort, re-reading
// that returns to a row by its RowGUID, the main window's print, preview and find commands and
// the menu "T&abulka" while the window is active, the toolbar actions (6 handled, 7 not), the
// hot keys and the default size. A window on it names its columns, buttons and commands.
#include "KVR/shell/IFindOwner.h"
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/grid/DataGridColumnModel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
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
class cAgenda;
class cDataGrid;
class cFindDialog;
class cPasporty;
class frmMain;
namespace jet {
class Recordset;
}

class cListFrame : public QWidget, public MainFormChild, public IFindOwner {
    Q_OBJECT
public:
    struct Button {
        const char* Key;        // empty for a separator
        const char* ToolTip;
    };

    // Name: the window's name ("frmPredpisyArchiv"); FindName: its Find dialog's.
    cListFrame(frmMain& Main, cAgenda& Agenda, const QString& Name, const QString& FindName, QWidget* parent = nullptr);
    ~cListFrame() override;

    // MainFormChild: NEW, OPEN, PRINT, PREVIEW and FIND are the window's; the rest is not.
    std::optional<int> MainFormAction(const QString& Action) override;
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

    // Re-reads the rows (filter and sort stay) and stands on the row of RowGUID, or on the
    // current one for ""; on the first row when that one is gone or filtered out.
    void RequeryData(const QString& RowGUID = QString());
    // After a change that leaves the columns of the query's own order alone: reads the row of
    // RowGUID again alone and stands on it as RequeryData does, the other rows, filter and sort
    // as they were. Needs the rows' "Resync Command"; the whole rows are read again without one,
    // when the row is not held or gone, or when what changed in it sorts or narrows the list.
    void RequeryRow(const QString& RowGUID);
    // Re-read at the next activation.
    void setOnActiveReload(bool value) { m_OnActiveReload = value; }
    // By the grid's current column, one column only.
    void Sorting(bool Descending);
    void RemoveSorting();
    void ShowFind();

    std::shared_ptr<cADODBRecordset> rsADO() const { return m_rsADO; }
    QTableView* Grid() const { return m_Grid; }
    QToolBar* Toolbar() const { return m_Toolbar; }
    QAction* ToolButton(const QString& Key) const;
    QLabel* lblStatus() const { return m_Status; }
    cFindDialog* FindDialog() const;
    QString FindCriteria() const { return m_FindCriteria; }
    // The column the clerk chose last (-1 before any); the sort's and the selection's column.
    int CurrentColumn() const { return m_CurrentColumn; }
    void setCurrentColumn(int Column);
    // A field of the current row; Null without one.
    QVariant CurrentValue(const QString& Field) const;
    bool HasCurrentRow() const;
    // Whether a filter of the conditions lies on the rows.
    bool FilterActive() const { return m_FilterActive; }
    // Every building of the agenda, read at the first request and kept (the filter's houses).
    cPasporty* PasportyDomy();

protected:
    // The window's own buttons; NEW, EDIT, DELETE, PREVIEW, PRINT, FIND, the sort keys and
    // REFRESH are the frame's.
    virtual void ButtonClick(const QString& Key) = 0;
    virtual void NewRecord() = 0;
    virtual void OpenCurrent() = 0;
    virtual void DeleteCurrent() = 0;
    virtual void ShowReport(bool Preview) = 0;
    // After every move: the window's own buttons that follow the current row.
    virtual void RowMoved(bool HasRow) { Q_UNUSED(HasRow); }
    // The toolbar buttons enabled only on a current row.
    virtual QStringList RowButtons() const;
    // The Find criterion of a typed text in one field: begins with the text.
    virtual QString FindCriterion(const QString& Field, const QString& Text) const;

    void AddButtons(std::initializer_list<Button> Buttons);
    // A drop-down button: the face runs the button's key, an entry its own.
    QMenu* AddMenu(const QString& Key, const QList<std::pair<QString, QString>>& Entries);
    void AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips);
    // The grid's columns come from the binder (the user's stored column set) instead of
    // AddColumn; the binder shows the rows of OpenList once it is given the recordset.
    void UseDataGrid(cDataGrid& Binder);
    // Opens (or opens again) the rows and binds the grid; false when nothing could be opened.
    bool OpenList(const QString& Source, const QString& DataMember);
    // The designed widths of the columns (the binder's, with UseDataGrid), widened to what the
    // rows in view need.
    void FitColumns();
    void UpdateStatus();
    // The FILTER button's picture and FilterActive.
    void SetFilterImage(bool Active);
    // Lays the criteria text on the rows (empty: no filter). A text that could not be built
    // (nullopt, the reason in Chyba) or that the rows refuse is reported as the window's
    // ActivateFilter and leaves the rows as they were; false then.
    bool ApplyFilter(const std::optional<QString>& Text, const QString& Chyba);
    // Takes the filter off the rows.
    void FilterOff();
    // Whether activation switches the item Tabulka > "Nový záznam" too (the archive's does).
    void setSwitchesTableNew(bool value) { m_SwitchesTableNew = value; }
    // The sums box: the text made under the hourglass.
    void ShowSum(const QString& Title, const std::function<QString()>& Text) const;
    // The ID of the current row once the clerk confirmed its removal; none without a current
    // row, while its card (of `CardKind`) is open, or on No.
    std::optional<int> ConfirmDeleteCurrent(const QString& CardKind) const;
    void ReportError(const QString& Procedure, const QString& Description, int Number = 0) const;
    // Writes the rows as the list shows them (filter, order) through `Zapis` into a new workbook
    // ("<Zaklad>_<date>_<time>.xlsx") in the program folder's "Exporty", under the progress bar,
    // and opens it; a failure is reported as the window's `Procedure`. The grid's row stays.
    using TabulkaZapis = std::function<bool(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                                            const std::function<void()>& Radek)>;
    void ExportTabulky(const QString& Procedure, const QString& Zaklad, const TabulkaZapis& Zapis);

    frmMain& m_Main;
    cAgenda& m_Agenda;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildStatusStrip();
    void ConnectSelection();
    bool FrameButton(const QString& Key);
    void GridRowChanged(int Row);
    void SetToolbarPrintPreviewFind(bool Enabled);
    void ActivationChanged();
    bool SearchFromTop(const QString& Criteria);
    QWidget* Frame() const;

    QString m_Name;
    QString m_FindName;
    std::shared_ptr<cADODBRecordset> m_rsADO;
    RecordsetModel* m_Rows = nullptr;
    DataGridColumnModel* m_Columns = nullptr;
    QTableView* m_Grid = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QLabel* m_Status = nullptr;
    QList<int> m_Widths;
    QString m_FindCriteria;
    bool m_OnActiveReload = false;
    bool m_Active = false;
    bool m_Placed = false;
    bool m_Syncing = false;
    int m_CurrentColumn = -1;
    QPointer<cFindDialog> m_Find;
    bool m_FilterActive = false;
    bool m_SwitchesTableNew = true;
    bool m_BinderColumns = false;
    std::unique_ptr<cPasporty> m_PasportyDomy;
};
