#pragma once
// "Nebytový prostor": the card of one non-residential space. Its name, passport number and
// space number on the first tab, the areas on the second, and the space's value tree from
// which its history windows open.
#include "KVR/passports/frmPasportJednotky.h"

class cPasportProstor;

class frmPasportProstor : public frmPasportJednotky {
    Q_OBJECT
public:
    frmPasportProstor(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    QString Titulek() const override { return QStringLiteral("Pasport nebytového prostoru"); }
    void BuildZakladni(QWidget* Zakladni) override;
    std::shared_ptr<PasportUnitRecord> Jednotka(cPasport& Pasport) override;
    void ZobrazZakladni() override;
    void UlozZakladni() override;
    QString Nazev() const override;
    QString CisloJednotky() const override;

private:
    cPasportProstor& Prostor() const;

    ucTextBox* txtNazev;
    ucTextBox* txtCislo;
    ucTextBox* txtCisloProstoru;
};
