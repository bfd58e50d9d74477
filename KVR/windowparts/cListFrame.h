#pragma once
// The list window over a stored view of the open agenda (the prescription archive, the payments
// list): the frame's grid, toolbar, counter, Find and sort, plus re-reading that returns to a row
// by its RowGUID, the filter of the conditions and its picture, the sums box, the spreadsheet
// export, the menu items "Výchozí velikost" and "Nový záznam" while active, and the default size.
#include "KVR/windowparts/cListWindow.h"

#include <functional>
#include <memory>
#include <optional>

class cAgenda;
class cPasporty;
namespace jet {
class Recordset;
}

class cListFrame : public cListWindow {
    Q_OBJECT
public:
    // Name: the window's name ("frmPredpisyArchiv"); FindName: its Find dialog's.
    cListFrame(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& FindName, QWidget* parent = nullptr);
    ~cListFrame() override;

    bool DefaultSize() override;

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
    // Whether a filter of the conditions lies on the rows.
    bool FilterActive() const { return m_FilterActive; }
    // Every building of the agenda, read at the first request and kept (the filter's houses).
    cPasporty* PasportyDomy();
    // FILTER: takes the filter off, or lays the kept conditions on the rows, or asks for them
    // when none are kept.
    void FilterButton();
    // The window's own: lays its kept conditions on the rows; asks for the conditions; takes
    // the conditions from the current cell and lays them on.
    virtual void ActivateFilter() {}
    virtual void FilterEditButton() {}
    virtual void FilterSelectButton() {}

protected:
    void Refresh() override { RequeryData(); }
    void SetTableMenus(bool Visible) override;
    void Activated() override;

    // Reads the rows again (filter and sort stay); the RowGUID to stand on then: RowGUID, or the
    // current row's for "". nullopt when they could not be read (reported as RequeryData).
    std::optional<QString> RequeryRows(const QString& RowGUID);
    // Opens (or opens again) the rows of the agenda and binds the grid; false when nothing
    // could be opened.
    bool OpenList(const QString& Source, const QString& DataMember);
    // The FILTER button's picture and FilterActive.
    void SetFilterImage(bool Active);
    // Lays the criteria text on the rows (empty: no filter). A text that could not be built
    // (nullopt, the reason in Chyba) or that the rows refuse is reported as the window's
    // ActivateFilter and leaves the rows as they were; false then.
    bool ApplyFilter(const std::optional<QString>& Text, const QString& Chyba);
    // Takes the filter off the rows.
    void FilterOff();
    // FILTER, FILTEREDIT and FILTERSELECT run; false for any other key.
    bool FilterCommand(const QString& Key);
    // Whether conditions are kept for FILTER to lay on again.
    virtual bool HasFilterConditions() const { return false; }
    // How FILTER takes the filter off; the window adds its own clearing.
    virtual void FilterReset() { FilterOff(); }
    // Whether activation switches the item Tabulka > "Nový záznam" too (the archive's does).
    void setSwitchesTableNew(bool value) { m_SwitchesTableNew = value; }
    // The sums box: the text made under the hourglass.
    void ShowSum(const QString& Title, const std::function<QString()>& Text) const;
    // The ID of the current row once the clerk confirmed its removal; none without a current
    // row, on a file that can only be read (said), while its card (of `CardKind`) is
    // open, or on No.
    std::optional<int> ConfirmDeleteCurrent(const QString& CardKind) const;
    // Writes the rows as the list shows them (filter, order) through `Zapis` into a new workbook
    // ("<Zaklad>_<date>_<time>.xlsx") in the program folder's "Exporty", under the progress bar,
    // and opens it; a failure is reported as the window's `Procedure`. The grid's row stays.
    using TabulkaZapis = std::function<bool(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                                            const std::function<void()>& Radek)>;
    void ExportTabulky(const QString& Procedure, const QString& Zaklad, const TabulkaZapis& Zapis);

    cAgenda& m_Agenda;

    void showEvent(QShowEvent* event) override;
    // A closed list hears the agenda's change notices no more.
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_OnActiveReload = false;
    bool m_Placed = false;
    bool m_FilterActive = false;
    bool m_SwitchesTableNew = true;
    std::unique_ptr<cPasporty> m_PasportyDomy;
};
