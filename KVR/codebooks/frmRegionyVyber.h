#pragma once
// The regions picker: the names of one kind, a typed name added to the code book, an entry
// removed from it, the chosen entry's identity handed back to cRegiony::SelectRegion.
#include "KVR/codebooks/CodeBookDialog.h"
#include "KVRZaklad/units/IRegionyVyber.h"

class QListWidget;
class QPushButton;

class frmRegionyVyber : public CodeBookDialog, public IRegionyVyber {
    Q_OBJECT
public:
    explicit frmRegionyVyber(QWidget* parent = nullptr);

    void setRegiony(cRegiony* value) override { m_Regiony = value; }
    void ListClear() override;
    void AddItem(const QString& Text, const QVariant& ID) override;
    void ShowModal() override { exec(); }
    int CloseStyle() const override { return CodeBookDialog::CloseStyle(); }
    QVariant SelectedItem(QString& Text) override;

    QListWidget* lstSeznam() const { return m_lstSeznam; }

private:
    void AddNewRecord();
    void RemoveRecord();

    cRegiony* m_Regiony = nullptr;
    QListWidget* m_lstSeznam;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdRemove;
};
