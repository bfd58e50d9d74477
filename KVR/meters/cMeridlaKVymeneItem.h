#pragma once
// One row of the list of meters due for replacement: the meter and where it is fitted.
#include <QString>
#include <memory>

class cMeridlaItem;

class cMeridlaKVymeneItem {
public:
    // A new row with the passport's fields; no number, no grid row and no meter.
    std::shared_ptr<cMeridlaKVymeneItem> Clone() const;
    QString Key() const { return QStringLiteral("K") + QString::number(GridID); }

    int GridID = 0;
    int GridRow = 0;
    QString PasportKey;
    QString Patro;
    QString Oznaceni;
    int PasportID = 0;
    int NajemceID = 0;
    QString Najemce;
    std::shared_ptr<cMeridlaItem> Meridlo;
};
