#pragma once
// "Nový dům": one house of a new group of buildings, described by its street and numbers; the
// designation is composed from them and may still be changed. Writes nothing: the wizard reads
// the four values after "Přidej".
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmPasportDomuWizardAddDum : public QDialog {
    Q_OBJECT
public:
    explicit frmPasportDomuWizardAddDum(QWidget* parent = nullptr);

    // The streets the field offers.
    void setSeznamUlic(const QStringList& Ulice);
    // 1 after "Přidej", 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    QString Oznaceni() const;
    void setOznaceni(const QString& value);
    QString Ulice() const;
    void setUlice(const QString& value);
    QString CisloPopisne() const;
    QString CisloOrientacni() const;

    QLineEdit* txtOznaceni() const { return m_Oznaceni; }
    QComboBox* cboUlice() const { return m_Ulice; }
    QLineEdit* txtCP() const { return m_CP; }
    QLineEdit* txtCO() const { return m_CO; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

private:
    void SestavOznaceni();
    void cmdOK_Click();

    QLineEdit* m_Oznaceni;
    QComboBox* m_Ulice;
    QLineEdit* m_CP;
    QLineEdit* m_CO;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_CloseStyle = 2;
};
