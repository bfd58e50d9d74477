#pragma once
// The label editing of a passport tree: the editor opens on the text the controller gives
// (a unit's caption without its tenant) and hands the finished text to the controller, which
// stores it and sets the node's text itself, or leaves the node as it was.
#include <QStyledItemDelegate>
#include <functional>

class cPasportTreeLabelEdit : public QStyledItemDelegate {
public:
    using EditText = std::function<QString(const QModelIndex&)>;
    using Commit = std::function<void(const QModelIndex&, const QString&)>;

    cPasportTreeLabelEdit(EditText editText, Commit commit, QObject* parent);

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    EditText m_EditText;
    Commit m_Commit;
};
