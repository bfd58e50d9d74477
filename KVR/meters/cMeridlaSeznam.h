#pragma once
// The list and the button column of the meters of a passport and of the readings of a meter:
// a report list beside "&Přidej", "&Uprav", "&Odstranit", an optional fourth button and
// "Zavří&t", the row buttons enabled by a click on a row, a double click that edits only after
// such a click, and the layout that follows the window's size.
#include <QObject>
#include <QStringList>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class cMeridlaSeznam : public QObject {
    Q_OBJECT
public:
    cMeridlaSeznam(QWidget* Host, const QString& ListName, const QStringList& Headers, const QList<int>& WidthsTwips);

    QTreeWidget* List() const { return m_List; }
    QPushButton* cmdAdd() const { return m_Add; }
    QPushButton* cmdEdit() const { return m_Edit; }
    QPushButton* cmdRemove() const { return m_Remove; }
    QPushButton* cmdExtra() const { return m_Extra; }
    QPushButton* cmdClose() const { return m_Close; }
    // A button between "&Odstranit" and "Zavří&t", enabled with the row buttons.
    QPushButton* AddExtra(const QString& Name, const QString& Caption);

    void EnableRowButtons(bool Enabled);
    // The row of an item key ("G" and its GUID); null when none.
    QTreeWidgetItem* Row(const QString& Key) const;
    // The key of the selected row; empty for none.
    QString SelectedKey() const;
    // Selects the first row and enables the row buttons, when there is one.
    void SelectFirst();
    // The edit run by a double click after a row was clicked.
    void setOnEdit(std::function<void()> Edit) { m_OnEdit = std::move(Edit); }
    // Places the list and the buttons in the host's area.
    void Layout(int Width, int Height);

private:
    void ItemClick();
    void DblClick();
    QPushButton* Button(const QString& Name, const QString& Caption);

    QWidget* m_Host;
    QTreeWidget* m_List;
    QPushButton* m_Add;
    QPushButton* m_Edit;
    QPushButton* m_Remove;
    QPushButton* m_Extra = nullptr;
    QPushButton* m_Close;
    std::function<void()> m_OnEdit;
    bool m_Armed = false;
};
