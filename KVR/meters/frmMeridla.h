#pragma once
// The meters of one passport (a building, a flat or a space) for one purpose, as the passport
// cards open them: a list beside "&Přidej", "&Uprav", "&Odstranit", "O&dečty" and "Zavří&t".
// The list follows the events of its meter collection; meters are edited on the meter card and
// their readings in the readings window.
#include "KVR/shell/IPasportDomuEvidence.h"

#include <QWidget>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cMeridla;
class cMeridlaItem;
class cMeridlaSeznam;
class IMainWindow;

class frmMeridla : public QWidget, public IPasportDomuEvidence {
    Q_OBJECT
public:
    frmMeridla(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridla() override;

    // IPasportDomuEvidence
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    void setPasportID(qint32 value) override { m_PasportID = value; }
    void setUrceniMeridla(qint32 value) override { m_Urceni = value; }
    void setMistnosti(std::shared_ptr<cMistnosti> value) override { m_Mistnosti = std::move(value); }
    bool LoadData() override;

    QString MultiFormID() const { return m_MultiFormID; }
    qint32 PasportID() const { return m_PasportID; }
    qint32 UrceniMeridla() const { return m_Urceni; }
    std::shared_ptr<cMeridla> Meridla() const { return m_Meridla; }
    QTreeWidget* lvwMeridla() const;
    cMeridlaSeznam& Seznam() const { return *m_Seznam; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdOdecty_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QSize DesignSize();
    void Attach();
    void FillRow(QTreeWidgetItem* Row, const cMeridlaItem& Item) const;
    void Release();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    qint32 m_PasportID = 0;
    qint32 m_Urceni = 0;
    std::shared_ptr<cMistnosti> m_Mistnosti;
    std::shared_ptr<cMeridla> m_Meridla;
    cMeridlaSeznam* m_Seznam;
    bool m_Placed = false;
};
