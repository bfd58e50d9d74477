#pragma once
// The payments overview: for the units of the whole tree, of a group of buildings or of one
// building and a span of months, what was prescribed to each unit and tenant, how much of it
// was paid within the span's days, and what is left. Two grouped queries a build; the paid
// amounts are matched to the rows in memory. It only reads.
#include "KVRVystupy/overviews/cPrehledKolekce.h"
#include "KVRVystupy/overviews/cPrehledyPlatebItem.h"

#include <QDate>
#include <memory>

class cConnection;

class cPrehledyPlateb : public cPrehledKolekce<cPrehledyPlatebItem> {
public:
    // The path of the tree node the overview was made for, kept by the window for the report.
    QString PasportTree;

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    int DumID() const { return m_DumID; }
    int BlokID() const { return m_BlokID; }
    // The months of the last build, "YYYYMM".
    QString ObdobiOd() const { return m_ObdobiOd; }
    QString ObdobiDo() const { return m_ObdobiDo; }
    // The days of the last build, both included.
    QDate DatumOd() const { return m_Od; }
    QDate DatumDo() const { return m_Do; }

    // Builds the overview anew (0: no limit by building or group). An error is reported and
    // ends the build: the rows made before it stay, DataLoad is not raised.
    void VytvodDataPrehledu(int DumID, int BlokID, const QDate& ObdobiOd, const QDate& ObdobiDo);

    // What is left of the rows' prescriptions of units that stood empty (no payer): nobody owes
    // it, so a print leaves it out of the difference and says so under the table (empty text
    // when nothing is left of them).
    static vb::Currency Neobsazeno(const QList<Ptr>& Rows);
    static QString NeobsazenoText(const QList<Ptr>& Rows);
    // What a print of the rows leaves out, under its table: the rows' payers' payments dated from
    // Od to Do that are linked to no prescription (not in Zaplaceno), then NeobsazenoText.
    static QString Upozorneni(const std::shared_ptr<cConnection>& Connection, const QList<Ptr>& Rows, const QDate& Od,
                              const QDate& Do);

private:
    QString Podminky() const;
    void Vytvor();

    std::shared_ptr<cConnection> m_Connection;
    int m_DumID = 0;
    int m_BlokID = 0;
    QDate m_Od;
    QDate m_Do;
    QString m_ObdobiOd;
    QString m_ObdobiDo;
};
