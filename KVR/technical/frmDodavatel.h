#pragma once
// The suppliers of one kind of delivery to a building ("Dodavatel"), opened by the building card
// under "PASDUMDODAVATEL", the type, "_" and the building's ID. After every confirmed change and
// delete the window tells its card the supplier now in force: the row with the latest start.
#include "KVR/technical/cEvidenceWindow.h"

class cAdresar;

class frmDodavatel : public cEvidenceWindow {
    Q_OBJECT
public:
    frmDodavatel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmDodavatel() override;

    void setParentID(const QString& value) override { m_ParentID = value; }
    void setTypDodavatele(qint32 value) override { m_TypDodavatele = value; }
    QString ParentID() const { return m_ParentID; }
    qint32 TypDodavatele() const { return m_TypDodavatele; }
    QString Statement() const override;

protected:
    bool Opened() override;
    QStringList RowTexts(const jet::Recordset& Record) const override;
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
    void FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record) override;
    void WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record) override;
    void AfterChange() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateParentStatus();
    void LeaveAdresar();

    QString m_ParentID;
    qint32 m_TypDodavatele = 0;
    cAdresar* m_Adresar = nullptr;
    QString m_Member;
};
