#pragma once
// One row of the paid advances overview: a unit, one of its tenancies clipped to the overview's
// range, and the advances prescribed to that tenant for each column's kind of service.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// One column of amounts: a kind of service paid as an advance.
struct cVystupyZaplZalohyColum {
    int ID = 0;
    QString Caption;
    QString Kod;
    QString Key() const { return QStringLiteral("ID%1").arg(ID); }
};

class cVystupyZaplZalohyItem {
public:
    int Pasport = 0;
    QString Patro;
    QString Oznaceni;
    int NajemceID = 0;
    QString Najemce;
    QDate ObdobiOd;
    QDate ObdobiDo;

    QString Key() const { return QStringLiteral("K%1").arg(m_GridID); }
    int GridID() const { return m_GridID; }
    void setGridID(int value) { m_GridID = value; }
    int GridRow() const { return m_GridRow; }
    void setGridRow(int value) { m_GridRow = value; }

    int PocetZaloh() const { return m_Zalohy.size(); }
    // New amounts, all 0, for columns 1 to Pocet.
    void setPocetZaloh(int Pocet) { m_Zalohy = QList<vb::Currency>(std::max(Pocet, 0)); }
    // Column numbers from 1.
    vb::Currency Zaloha(int Sloupec) const { return m_Zalohy.at(Sloupec - 1); }
    void setZaloha(int Sloupec, vb::Currency value) { m_Zalohy[Sloupec - 1] = value; }
    // The sum over the columns; nothing (and the error reported) when it cannot be made.
    std::optional<vb::Currency> ZalohyCelkem() const;
    // The same unit, tenant and months, without amounts.
    std::shared_ptr<cVystupyZaplZalohyItem> Clone() const;

private:
    int m_GridID = 0;
    int m_GridRow = 0;
    QList<vb::Currency> m_Zalohy;
};
