#pragma once
// The list and the button column of the meters of a passport and of the readings of a meter:
// a report list beside "&Přidej", "&Uprav", "&Odstranit", an optional fourth button and
// "Zavří&t", the row buttons enabled by a click on a row, a double click that edits only after
// such a click, and the layout that follows the window's size.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <memory>

class QPushButton;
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

    // Keeps the list in step with a collection's events: a new item appends its row, a changed
    // one rewrites it, a deleted one removes it (the row buttons then wait for a click), Cleared
    // empties the list, and DataLoad fills a list still empty, then selects its first row (with
    // SelectAfterLoad also when the rows came one by one). Fill writes a row, its key included.
    // The collection may outlive the list.
    template <class Collection>
    void Follow(const std::shared_ptr<Collection>& Items,
                std::function<void(QTreeWidgetItem*, const typename Collection::TypedPtr&)> Fill, bool SelectAfterLoad)
    {
        const QPointer<cMeridlaSeznam> self(this);
        const std::weak_ptr<Collection> weak = Items;
        Items->NewRecord.Connect([self, Fill](const auto& item, const auto&) {
            if (self)
                Fill(new QTreeWidgetItem(self->m_List), Collection::Typed(item));
        });
        Items->DataLoad.Connect([self, weak, Fill, SelectAfterLoad] {
            const auto held = weak.lock();
            if (!self || !held)
                return;
            const bool empty = self->m_List->topLevelItemCount() == 0;
            if (empty) {
                for (const auto& item : *held)
                    Fill(new QTreeWidgetItem(self->m_List), Collection::Typed(item));
            }
            if (empty || SelectAfterLoad)
                self->SelectFirst();
        });
        Items->ItemChanged.Connect([self, Fill](const auto& item) {
            if (!self)
                return;
            if (QTreeWidgetItem* row = self->Row(item->Key()))
                Fill(row, Collection::Typed(item));
        });
        Items->ItemDeleted.Connect([self](const auto& item) {
            if (!self)
                return;
            delete self->Row(item->Key());
            self->EnableRowButtons(false);
        });
        Items->Cleared.Connect([self] {
            if (self)
                self->m_List->clear();
        });
    }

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
