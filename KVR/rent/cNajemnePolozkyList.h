#pragma once
// The ordered component list shared by the rent prescription dialog and the template editor:
// one row per component in use, in the collection's order, kept in step with the collection's
// events; the commands that add, edit, remove and move a component, and the buttons, double
// click and popup that reach them. Each row carries the component's key and its order number.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cEntityItem;
class cNajemnePolozkaItem;
class cNajemnePolozky;

class cNajemnePolozkyList : public QObject {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<cEntityItem>;
    using RowPtr = std::shared_ptr<cNajemnePolozkaItem>;
    // Runs the component dialog on the row; true when it was confirmed.
    using Editor = std::function<bool(const RowPtr&)>;
    struct Buttons {
        QPushButton* Edit;
        QPushButton* Remove;
        QPushButton* MoveUp;
        QPushButton* MoveDown;
    };

    // Sets the list's columns; CastkaWidth in twips. RemoveTitle: the title of the question.
    cNajemnePolozkyList(QTreeWidget* List, Buttons Buttons, Editor Editor, QString Source, QString RemoveTitle,
                        int CastkaWidth, QObject* parent);
    ~cNajemnePolozkyList() override;

    // Listens to the collection (none lets go of it and empties the list).
    void Hold(std::shared_ptr<cNajemnePolozky> Polozky);
    const std::shared_ptr<cNajemnePolozky>& Polozky() const { return m_Polozky; }
    // Fills an empty list from the collection and selects its first row.
    void Fill();
    // The rows of a record shown for reading: they still open, but are neither moved nor removed.
    void ShowForReading();

    // A new component preset with the SIPO code of the last one added, numbered after the rows.
    void Add(bool Jednotkove);
    void Edit();
    // Asks first; the buttons stay disabled until a row is clicked again. True when removed.
    bool Remove();
    // +1 moves the selected component down, -1 up.
    void Posun(int Smer);
    QString SelectedKey() const;
    QTreeWidgetItem* RowOf(const QString& Key) const;
    QMenu* Popup() const { return m_mnuPolozky; }

signals:
    // The components were loaded (DataLoad), after the list was filled.
    void Loaded();
    // A component was added, changed or taken out.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem);
    void ItemChanged(const ItemPtr& Item);
    void ItemRemoved(const ItemPtr& Item);
    void FillRow(QTreeWidgetItem* Row, const cNajemnePolozkaItem& Item) const;
    void RowClicked();
    // Enables Edit and Remove with a selected row and the moves for the order number.
    void NastavPosun(int Poradi);
    void Disable();

    QTreeWidget* m_List;
    Buttons m_Buttons;
    Editor m_Editor;
    QString m_Source;
    QString m_RemoveTitle;
    QMenu* m_mnuPolozky;
    std::shared_ptr<cNajemnePolozky> m_Polozky;
    EntityConnections m_Connections;
    QString m_PosledniSIPO;
    bool m_ItemClicked = false;
    bool m_ForReading = false;
};
