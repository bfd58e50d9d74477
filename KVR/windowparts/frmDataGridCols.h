#pragma once
// The modal chooser of the columns a data grid shows. It edits the grid's column set in memory
// (visibility, and on request the default widths); its opener applies the set to the grid
// afterwards and stores it when the opener closes.
#include <QDialog>
#include <functional>
#include <memory>

class cDataGridCols;
class QListWidget;
class QListWidgetItem;
class QMenu;

class frmDataGridCols : public QDialog {
    Q_OBJECT
public:
    // Reads the grid's default definition for the given set; null or an empty set when none.
    using DefaultsLoader = std::function<std::unique_ptr<cDataGridCols>(const cDataGridCols&)>;

    explicit frmDataGridCols(QWidget* parent = nullptr);

    // The edited set; null releases it. Filling the list marks nothing changed.
    void setDataGridCols(cDataGridCols* value);
    // By default a new set on the edited set's connection, loaded for its grid and user 0.
    void setDefaultsLoader(DefaultsLoader value) { m_Defaults = std::move(value); }

    QListWidget* lstSloupce() const { return m_List; }
    QMenu* mnuLocal() const { return m_Menu; }

    void mnuLocalFullShow_Click();
    void mnuLocalMinShow_Click();
    void mnuLocalLoadDefault_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void ItemCheck(QListWidgetItem* item);
    void CheckAll(bool checked);
    static std::unique_ptr<cDataGridCols> LoadDefaults(const cDataGridCols& edited);

    cDataGridCols* m_ColSet = nullptr;
    QListWidget* m_List = nullptr;
    QMenu* m_Menu = nullptr;
    bool m_Filling = false;
    DefaultsLoader m_Defaults;
};
