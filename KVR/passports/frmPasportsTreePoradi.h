#pragma once
// "Pořadí objektů": the order of the passports that share one parent. The clerk moves one up or
// down by a place or numbers the level alphabetically; every change is written at once, and
// opening the dialog numbers the level 1..n. Closed only by its frame.
#include <QDialog>
#include <QVariant>
#include <memory>

class QListWidget;
class QMenu;
class QToolButton;
class cConnection;
class cPasport;
class cPasporty;

class frmPasportsTreePoradi : public QDialog {
    Q_OBJECT
public:
    frmPasportsTreePoradi(std::shared_ptr<cConnection> Connection, QWidget* parent = nullptr);
    ~frmPasportsTreePoradi() override;

    void setPasportID(int value) { m_PasportID = value; }
    // Loads the level of the passport, numbering it 1..n in the file.
    void NactiPasporty();
    // 1 once an order was stored, 2 while nothing changed.
    int CloseStyle() const { return m_CloseStyle; }

    void MoveUp();
    void MoveDown();
    void Sort(bool SortAsc);

    QListWidget* lvPasporty() const { return m_List; }
    QToolButton* cmdMoveUp() const { return m_Up; }
    QToolButton* cmdMoveDown() const { return m_Down; }
    QMenu* mnuSort() const { return m_Sort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NewRecord(const std::shared_ptr<cPasport>& Item, const std::shared_ptr<cPasport>& BeforeItem);
    int RowOf(const QString& Key) const;
    std::shared_ptr<cPasport> SelectedPasport() const;
    void UpdateMoveButtons(int Poradi);
    // Puts the two passports back in their new places and stores both numbers.
    void Swap(const std::shared_ptr<cPasport>& Earlier, const std::shared_ptr<cPasport>& Later);
    void ShowMoved(const std::shared_ptr<cPasport>& Moved);

    std::shared_ptr<cConnection> m_Connection;
    std::unique_ptr<cPasporty> m_Pasporty;
    int m_PasportID = 0;
    QVariant m_LevelID;
    int m_CloseStyle = 2;
    bool m_ItemClicked = false;
    QListWidget* m_List;
    QToolButton* m_Up;
    QToolButton* m_Down;
    QMenu* m_Sort;
};
