#pragma once
// The modal list of the stored readings of one meter: adds, changes and removes them through the
// reading dialog and the meter's own reading collection, whose events keep the list in step.
#include <QDialog>
#include <memory>

class cAgenda;
class cMeridlaHodnotyItem;
class cMeridlaItem;
class cMeridlaSeznam;
class QTreeWidgetItem;

class frmMeridlaOdecty : public QDialog {
    Q_OBJECT
public:
    explicit frmMeridlaOdecty(QWidget* parent = nullptr);
    ~frmMeridlaOdecty() override;

    void setMeridlo(std::shared_ptr<cMeridlaItem> value);
    // The agenda whose file decides whether readings may be stored (null: they may).
    void setAgenda(cAgenda* value) { m_Agenda = value; }
    bool LoadData();
    cMeridlaSeznam& Seznam() const { return *m_Seznam; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Attach();
    static void FillRow(QTreeWidgetItem* Row, const cMeridlaHodnotyItem& Item);
    // Runs the reading dialog over Reading (null for a new one); the confirmed reading or null.
    // The dialog of a reading, new when none is given, stored before the dialog closes.
    std::shared_ptr<cMeridlaHodnotyItem> RunDialog(const std::shared_ptr<cMeridlaHodnotyItem>& Reading);
    bool Uloz(const std::shared_ptr<cMeridlaHodnotyItem>& Reading, bool Nova);

    std::shared_ptr<cMeridlaItem> m_Meridlo;
    cAgenda* m_Agenda = nullptr;
    cMeridlaSeznam* m_Seznam;
};
