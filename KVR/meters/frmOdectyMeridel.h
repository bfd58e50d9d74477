#pragma once
// A readings window of meters that nothing opens: the tree of buildings, the meter kinds, an
// empty list of readings and the fields of one reading; it stores and reads nothing beyond the
// tree, and its "&Uložit" and "&Tisk" say the function is not available.
#include <QWidget>
#include <memory>

class QListWidget;
class QTreeWidget;
class cAgenda;
class cPasportTree;
class IMainWindow;
class ucDateBox;

class frmOdectyMeridel : public QWidget {
    Q_OBJECT
public:
    frmOdectyMeridel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmOdectyMeridel() override;

    QTreeWidget* tvwDomy() const { return m_Tree; }
    QListWidget* lstMeridla() const { return m_Druhy; }
    ucDateBox* txtDatum() const { return m_Datum; }

private:
    std::unique_ptr<cPasportTree> m_TreeControl;
    QTreeWidget* m_Tree;
    QListWidget* m_Druhy;
    ucDateBox* m_Datum;
};
