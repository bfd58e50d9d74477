#pragma once
// The numbers of residents of a flat or a space over time ("Počet obyvatel"), opened by the unit
// cards: each record with its persons for the lift and the further persons per kind of service,
// edited in the residents dialog and stored together with those rows. A flat's window opens
// the flat's co-residents ("&Spolubydlící"), one window per flat.
#include "KVR/passports/cUnitRecordWindow.h"

class cAgenda;
class cPocetObyvatel;

class frmPocetObyvatel : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmPocetObyvatel(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    QPushButton* cmdSpolubydlici() const { return m_Spolubydlici; }

    void setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value) override;
    void setPasportCaption(const QString& value) override { m_PasportCaption = value; }
    // From a space: no co-residents button for the window's life.
    void setPasportNebyt(bool value) override;

    void cmdSpolubydlici_Click();

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    bool StoreNew(const ItemPtr& Item) override;
    bool StoreEdited(const ItemPtr& Item) override;
    // The further persons changed in the dialog are read back from the file.
    void EditAbandoned(const ItemPtr& Item) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cPocetObyvatel& PocetObyvatel() const;

    cAgenda& m_Agenda;
    QString m_PasportCaption;
    QPushButton* m_Spolubydlici = nullptr;
};
