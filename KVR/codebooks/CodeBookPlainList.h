#pragma once
// "Okresní města" and "Dodací pošty": the district towns and the delivery post offices of the
// system database as plain read-only lists with a close button. One design, told apart by a row
// of the members table; each keeps its place and size in the settings.
#include "KVR/shell/CommandNames.h"

#include <QWidget>
#include <memory>

class QListView;
class QPushButton;
class cADODBRecordset;
class cConnection;

class CodeBookPlainList : public QWidget {
    Q_OBJECT
public:
    struct Member {
        cCommandName Name;          // cmd::frmOkresniMesta
        QString Caption;
        QString ListName;      // "dlstOkres"
        QString Query;
        QString DataMember;    // also the stem of its registry values
        QString Shown;         // the column shown
    };
    static const QList<Member>& Members();
    static const Member* FindMember(cCommandName Name);

    CodeBookPlainList(const Member& member, std::shared_ptr<cConnection> Connection, const QString& DatabaseName,
                      QWidget* parent = nullptr);
    ~CodeBookPlainList() override;

    QListView* List() const { return m_List; }
    QPushButton* cmdClose() const { return m_Close; }
    // The shown texts, in list order.
    QStringList Texts() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* Frame() const;

    const Member& m_Member;
    std::shared_ptr<cADODBRecordset> m_Rows;
    QListView* m_List = nullptr;
    QPushButton* m_Close = nullptr;
    bool m_Placed = false;
};
