#pragma once
// "Vlastnosti" of a floor: its name, storey number and order among its siblings. OK saves both
// rows of the floor at once and gives its node in the passport tree the new name.
#include "KVR/shell/IPasportCard.h"

#include <QVariant>
#include <QWidget>

class QPushButton;
class cAgenda;
class IMainWindow;
class ucTextBox;

class frmLevelVlastnosti : public QWidget, public IPasportCard {
    Q_OBJECT
public:
    frmLevelVlastnosti(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    // Loads the storey number and the order.
    void setRecordID(qint32 value) override;
    void setNodeKey(const QVariant& value) override { m_NodeKey = value; }
    void setNazev(const QString& value) override;
    // True when the save went through (the card then closes).
    bool SaveData();

    ucTextBox* txtNazev() const { return m_Nazev; }
    ucTextBox* txtLevel() const { return m_Level; }
    ucTextBox* txtPoradi() const { return m_Poradi; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    QWidget* Frame() const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    QVariant m_NodeKey;
    int m_RecordID = 0;
    bool m_Placed = false;
    ucTextBox* m_Nazev;
    ucTextBox* m_Level;
    ucTextBox* m_Poradi;
    QPushButton* m_OK;
    QPushButton* m_Storno;
};
