#pragma once
// The groups code book: the groups of the data file in a sorted list, a typed name added, the
// selected group removed; every change goes to the table at once.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class cAgenda;
class cDAODBServices;
class cSkupiny;

class frmSkupinySeznam : public QDialog {
    Q_OBJECT
public:
    explicit frmSkupinySeznam(QWidget* parent = nullptr);
    ~frmSkupinySeznam() override;

    // Keeps the data file's DAO object and fills the list.
    void setDAODBServices(std::shared_ptr<cDAODBServices> value);
    // On a data file that can only be read: said first, the groups listed and none added or
    // removed; true when so.
    bool OpenForReading(cAgenda* Agenda);

    QLineEdit* txtNew() const { return m_txtNew; }
    QListWidget* lstSkupiny() const { return m_lstSkupiny; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdAdd_Click();
    void cmdRemove_Click();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadData();
    void txtNew_Change();

    std::unique_ptr<cSkupiny> m_Skupiny;
    QLineEdit* m_txtNew;
    QListWidget* m_lstSkupiny;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
    bool m_ForReading = false;
};
