#pragma once
// "Výběr předpisu pro propojení": while payments are exported to an accounting program, the
// clerk picks the prescription of a payment whose payer has several in its period, or skips
// the payment. Each candidate shows the path of its unit up the passport tree, its amount and
// its variable symbol. "&Vybrat" stays disabled until a row is chosen.
#include <QDialog>
#include <QVariant>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class cADODBRecordset;

class frmPrijatePlatbyExportPredpisy : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyExportPredpisy(QWidget* parent = nullptr);
    ~frmPrijatePlatbyExportPredpisy() override;

    // 1 after "&Vybrat"; 2 after "&Přeskočit", the close box or before any choice.
    int CloseStyle() const { return m_CloseStyle; }
    // The prescription of the chosen row; 0 without one.
    int PredpisID() const;
    // The passports (ID, ParentID, Caption) the paths are read from; kept until reset.
    void setPasporty(std::shared_ptr<cADODBRecordset> Pasporty);
    // One value of the payment: "Najemce", "Datum", "Obdobi" or "Castka" (case-blind).
    void Value(const QString& FieldName, const QVariant& Hodnota);
    // Adds the row of one candidate; a passport missing from the tree is logged and gets no row.
    void Predpis(int PasportID, const QVariant& Castka, int PredpisID, const QVariant& VS);

    QTreeWidget* lvwPredpisy() const { return m_lvwPredpisy; }
    QLineEdit* txtPlatba(int Index) const { return m_txtPlatba.at(Index); }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString Cesta(int PasportID) const;
    void Zavri(int Style);

    int m_CloseStyle = 2;
    std::shared_ptr<cADODBRecordset> m_Pasporty;
    std::array<QLineEdit*, 4> m_txtPlatba {};
    QTreeWidget* m_lvwPredpisy = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdStorno = nullptr;
};
