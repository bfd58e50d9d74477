#pragma once
// One row of the persons-in-units overview: a unit with its tenant and number of residents over
// a stretch of the overview's range.
#include <QDate>
#include <QString>
#include <memory>

class cPrehledyUzivateluItem {
public:
    // "K" and the row's number: its key in the overview.
    QString Key() const { return QStringLiteral("K%1").arg(m_GridID); }
    int GridID() const { return m_GridID; }
    void setGridID(int value) { m_GridID = value; }
    int GridRow() const { return m_GridRow; }
    void setGridRow(int value) { m_GridRow = value; }
    std::shared_ptr<cPrehledyUzivateluItem> Clone() const { return std::make_shared<cPrehledyUzivateluItem>(*this); }

    QString PasportKey;
    QString Patro;
    QString Oznaceni;
    int PocetMistnosti = 0;
    float CelkovaPlocha = 0;
    float PodlahovaPlocha = 0;
    float OtapenaPlocha = 0;
    QString Najemce;
    int NajemceID = 0;
    float PocetOsob = 0;
    int PocetOsobID = 0;
    QDate PlatiOd;
    QDate PlatiDo;

private:
    int m_GridID = 0;
    int m_GridRow = 0;
};
