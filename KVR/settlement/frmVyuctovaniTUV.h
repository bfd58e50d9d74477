#pragma once
// The hot-water settlement window: the heat for warming the water split into a base component
// by chargeable area and a consumption component, the cold water for it, the header values
// following what is typed, the units' shares from the engine in a grid that is only shown.
#include "KVR/settlement/cVyuctovaniVodaOkno.h"

#include <QHash>

class QSpinBox;

class frmVyuctovaniTUV : public cVyuctovaniVodaOkno {
    Q_OBJECT
public:
    frmVyuctovaniTUV(IMainWindow& Main, cAgenda& Agenda);

    void Calculate() override;

    ucTextBox* Pole(const QString& Name) const;
    QSpinBox* udZakladni_slozka_teplo() const { return m_udZakladni; }
    QSpinBox* udSpotrebni_slozka_teplo() const { return m_udSpotrebni; }

protected:
    void Vlastnost(const QString& Property) override;
    QList<ucTextBox*> Vstupy() const override;
    QString SkupinaSestav() const override;
    QStringList Soucty() const override;

private:
    QWidget* StrankaZakladni();
    QWidget* StrankaNaklady();
    ucTextBox* Pridej(const char* Name, bool Vstup);
    void PripojVstupy();
    void Procenta(bool Zakladni, double Hodnota);
    void Prepocti();

    QHash<QString, ucTextBox*> m_Pole;
    QSpinBox* m_udZakladni = nullptr;
    QSpinBox* m_udSpotrebni = nullptr;
};
