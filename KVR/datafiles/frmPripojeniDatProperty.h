#pragma once
// "Vlastnosti databáze": the name, location and note of one entry of the data-file register.
#include "KVR/windowparts/cStavDialog.h"

#include <QVariant>

class QLineEdit;

class frmPripojeniDatProperty : public cStavDialog {
    Q_OBJECT
public:
    explicit frmPripojeniDatProperty(QWidget* parent = nullptr);

    QString Nazev() const;
    void setNazev(const QString& value);
    QString Location() const;
    void setLocation(const QString& value);
    // Null when the note is empty.
    QVariant Poznamka() const;
    void setPoznamka(const QVariant& value);
    int CloseStyle() const { return m_CloseStyle; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdLocation_Click();
    void cmdOK_Click();
    void savePosition();

    QLineEdit* m_txtNazev;
    QLineEdit* m_txtLocation;
    QLineEdit* m_txtNote;
    int m_CloseStyle = 2;
};
