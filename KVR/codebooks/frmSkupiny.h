#pragma once
// The group assignment dialog: the groups of the code book as ticks beside the item's group
// string, kept in step; names typed into the string go into the code book. An opener sets
// DAODBServices, then Skupiny, shows it modally and on CloseStyle 1 reads Skupiny back.
#include "KVR/codebooks/CodeBookDialog.h"
#include "KVRZaklad/units/cSkupinyVyber.h"

#include <memory>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class cDAODBServices;

class frmSkupiny : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmSkupiny(QWidget* parent = nullptr);

    void setDAODBServices(std::shared_ptr<cDAODBServices> value);
    QString Skupiny() const { return m_Vyber.Text(); }
    void setSkupiny(const QString& value);
    void LoadData();

    QListWidget* lstSkupiny() const { return m_lstSkupiny; }
    QPlainTextEdit* txtSkupiny() const { return m_txtSkupiny; }
    QPushButton* cmdAddList() const { return m_cmdAddList; }
    QPushButton* cmdSeznam() const { return m_cmdSeznam; }
    QPushButton* cmdOK() const { return m_cmdOK; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list and the text as the state holds them.
    void Show();
    void TextButtons();
    void cmdSeznam_Click();

    cSkupinyVyber m_Vyber;
    std::shared_ptr<cDAODBServices> m_DAODB;
    QListWidget* m_lstSkupiny;
    QPlainTextEdit* m_txtSkupiny;
    QPushButton* m_cmdAddList;
    QPushButton* m_cmdSeznam;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
};
