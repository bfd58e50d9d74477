#pragma once
// The two-list layout of the payment matching windows: a toolbar over the payments at the left
// and the prescriptions at the right, with a splitter between them that keeps 360 twips at the
// left and 480 at the right. The window covers the main window's workspace when first shown;
// a click on a column header sorts that list by the column's text, up and down in turn.
#include "KVR/shell/MainFormChild.h"

#include <QWidget>

class QSplitter;
class QToolBar;
class QTreeWidget;
class cAgenda;
class IMainWindow;

class cPrirazeniOkno : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    cPrirazeniOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& Caption,
                   const QStringList& Platby, const QStringList& Predpisy, QWidget* parent = nullptr);
    ~cPrirazeniOkno() override;

    QToolBar* tlbTool() const { return m_Tool; }
    QTreeWidget* lvwPlatby() const { return m_Platby; }
    QTreeWidget* lvwPredpisy() const { return m_Predpisy; }
    QSplitter* pctMove() const { return m_Split; }

protected:
    void showEvent(QShowEvent* event) override;
    IMainWindow& m_Main;
    cAgenda& m_Agenda;

private:
    QTreeWidget* NewList(const QString& Name, const QStringList& Columns);

    QToolBar* m_Tool;
    QSplitter* m_Split;
    QTreeWidget* m_Platby;
    QTreeWidget* m_Predpisy;
    bool m_Placed = false;
};
