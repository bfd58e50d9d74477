#pragma once
// "Pasport bytu": the card of one flat. Its name, passport number, flat number, tenant, type,
// size and form on the first tab, the areas with the rooms' buttons on the second, and the
// flat's value tree from which its history windows open.
#include "KVR/passports/frmPasportJednotky.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class cPasportBytu;

class frmPasportBytu : public frmPasportJednotky {
    Q_OBJECT
public:
    frmPasportBytu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    // Refills the flat types from the code book and selects the stored type.
    void cmdTypBytu_Click();
    // "Načíst": the areas from the rooms, asking first over a filled total area.
    void cmdPlocha_Click();

protected:
    QString Titulek() const override { return QStringLiteral("Pasport bytu"); }
    void BuildZakladni(QWidget* Zakladni) override;
    void BuildPlocha(QWidget* Plocha) override;
    std::shared_ptr<PasportUnitRecord> Jednotka(cPasport& Pasport) override;
    void ZobrazZakladni() override;
    void UlozZakladni() override;
    QString Nazev() const override;
    QString CisloJednotky() const override;
    void ZobrazNajemce() override;
    void ConnectJednotka() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cPasportBytu& Zaznam() const;
    void NastavNajemce(bool Zadny);
    void NactiVelikosti();
    void ValidateCislo();

    QLineEdit* txtNazev;
    QLineEdit* txtCislo;
    QLineEdit* txtCisloBytu;
    QLineEdit* txtNajemce;
    QPushButton* cmdNajemce;
    QComboBox* cboTypBytu;
    QPushButton* cmdTypBytu;
    QComboBox* cboVelikostBytu;
    QComboBox* cboFormaBytu;
    QPushButton* cmdPlocha = nullptr;
    QPushButton* cmdMistnosti = nullptr;
    bool m_Velikosti = false;
};
