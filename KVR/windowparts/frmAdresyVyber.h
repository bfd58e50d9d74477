#pragma once
// The address selection dialog: every address of table Adresar by name; OK (Enter or a double
// click on an entry) confirms, Storno, Escape or the close box cancel. The window only hides
// itself, so that its opener can read the outcome before it releases it.
#include "KVRZaklad/core/addressbook/cAdresar.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QListView;
class QPushButton;
class RecordsetModel;
class cADODBRecordset;
class cConnection;
namespace kvrlog {
class cErrObject;
}

class frmAdresyVyber : public QDialog {
    Q_OBJECT
public:
    explicit frmAdresyVyber(QWidget* parent = nullptr);
    ~frmAdresyVyber() override;

    // The address book's selection dialog: modal over the connection's book.
    static std::optional<cAdresar::Vyber> Ukaz(const std::shared_ptr<cConnection>& Connection);

    // 1 confirmed, 2 cancelled.
    qint16 CloseStyle() const { return m_CloseStyle; }
    // A connection fills the list from a fresh recordset; none empties it.
    void setConnection(std::shared_ptr<cConnection> value);
    // The ID and name of the picked entry; 0 and empty when none is picked.
    int SelectedRecord() const;
    QString SelectedName() const;

    QListView* dlstAdresy() const { return m_dlstAdresy; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }

public slots:
    void accept() override;
    void reject() override;

private:
    void BuildLayout();
    void Unbind();
    // The view row of the picked entry, -1 when none.
    int PickedRow() const;
    QVariant PickedValue(const QString& column) const;

    QListView* m_dlstAdresy = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdStorno = nullptr;
    RecordsetModel* m_Model = nullptr;
    std::unique_ptr<cADODBRecordset> m_rsADO;
    qint16 m_CloseStyle = 2;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
