#pragma once
// "Šablona složek nájemného": the clerk picks a prescription template, sees copies of its
// components and may change the amount of each (Enter takes it); OK hands the copies back for
// the opener to append to the prescription. Neither the template nor the prescription changes
// here.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cNajemneDefinice;
class cNajemnePolozky;

class frmNajemneDlgVzor : public QDialog {
    Q_OBJECT
public:
    explicit frmNajemneDlgVzor(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemneDlgVzor() override;

    int CloseStyle() const { return m_CloseStyle; }
    // The copies of the chosen template's components; none before a template is chosen.
    std::shared_ptr<cNajemnePolozky> Polozky() const { return m_Polozky; }

    QComboBox* cboSablona() const { return m_cboSablona; }
    QTreeWidget* lvwSlozky() const { return m_lvwSlozky; }
    QLabel* lblPopis() const { return m_lblPopis; }
    QLineEdit* txtHodnota() const { return m_txtHodnota; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PridejSablonu(int ID, const QString& Nazev);
    void VytvorSeznamPolozek();
    void ZobrazRadek();
    // Enter in the value box: takes the typed amount, then the next row or OK.
    void PrevezmiHodnotu();
    // The typed amount into the row shown; false, with a message, for a text that is no amount.
    bool PrevezmiRadek();

    std::shared_ptr<cNajemneDefinice> m_Sablony;
    std::shared_ptr<cNajemnePolozky> m_Polozky;
    EntityConnections m_Connections;
    int m_CloseStyle = 2;
    // The row whose amount the value box shows.
    QTreeWidgetItem* m_Radek = nullptr;

    QComboBox* m_cboSablona;
    QTreeWidget* m_lvwSlozky;
    QLabel* m_lblPopis;
    QLineEdit* m_txtHodnota;
    QPushButton* m_cmdOK;
};
