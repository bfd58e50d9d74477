#pragma once
// The open agenda's regions code book as the building card asks it: a kind chosen in the
// picker, a row's name.
#include "KVRZaklad/passports/IRegionyAdresa.h"

#include <memory>

class cRegiony;

class cRegionyAdresa : public IRegionyAdresa {
public:
    explicit cRegionyAdresa(std::shared_ptr<cRegiony> Regiony);

    QVariant SelectRegion(int Kind, const QVariant& Old) override;
    QString FindName(const QVariant& ID) override;

private:
    std::shared_ptr<cRegiony> m_Regiony;
};
