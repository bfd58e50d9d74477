#pragma once
// Posts the SIPO payments of one month into Pohoda: each payment is tied to a prescription of
// its tenant in that month still owed (by itself with one candidate, by the clerk's choice with
// more; stored with the posting as the matching stores a link),
// then recorded against the invoice made of that prescription (its PohodaFA, in the contract)
// as an internal document (pINT) with its journal row (pUD) and a settlement (Uhrady); the
// invoice's paid and remaining amounts follow. The payment is then flagged as exported and its
// new tie written; a payment left out keeps what it had.
//
// One transaction per run on each file with a savepoint per payment: a payment is posted and
// flagged together or not at all, and the payments before an error stay posted and flagged.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class cConnection;

class cPrijatePlatbyExportPohoda {
public:
    // What the prescription picker shows of a payment with several candidates.
    struct Kandidat {
        int Pasport = 0;
        QVariant Celkem;
        int ID = 0;
        QVariant VS;
    };
    struct Vyber {
        QString Najemce;
        QVariant Datum;
        QString Obdobi;
        QVariant Castka;
        QList<Kandidat> Predpisy;
    };
    // The problems that keep a payment from being posted.
    enum Problem { kBezPredpisu = 1, kPredpisNenalezen = 2, kFakturaNenalezena = 4, kBezPlatce = 5, kBezFaktury = 6, kBezSymbolu = 7 };

    cPrijatePlatbyExportPohoda();
    ~cPrijatePlatbyExportPohoda();

    void setConnectionKVR(std::shared_ptr<cConnection> value) { m_ConnectionKVR = std::move(value); }
    // The shared connection of the agenda's Pohoda connector, held open by the opener.
    void setConnectionPohoda(std::shared_ptr<cConnection> value) { m_ConnectionPohoda = std::move(value); }
    void setObdobi(const QString& value) { m_Obdobi = value; }
    void setOnlyNew(bool value) { m_OnlyNew = value; }
    void setDokladovaRada(int value) { m_DokladovaRada = value; }
    void setPredkontace(int value) { m_Predkontace = value; }
    // The date of every document; Null: each takes its payment's date.
    QVariant Datum() const { return m_Datum; }
    void setDatum(const QVariant& value) { m_Datum = value; }
    bool DatumUhrady() const { return m_DatumUhrady; }
    void setDatumUhrady(bool value) { m_DatumUhrady = value; }

    std::function<void(int, int)> ProcessStep;
    // "ID=...;ErrNo=...;Desc=...;" for each payment that is not posted.
    std::function<void(const QString&)> ProcessError;
    std::function<void()> ProcessWindowRefres;
    // The clerk's choice among several prescriptions; nullopt skips the payment. Asked from a
    // first read before the run takes the files' locks; a payment whose prescriptions another
    // station changed meanwhile is left out and told.
    std::function<std::optional<int>(const Vyber&)> VyberPredpis;

    // Posts the month's payments; a payment whose payer is not in the register of persons (a
    // SIPO line whose number no person holds) is left out as it was and named in the closing
    // message, and so are those a run of the new ones leaves out as marked exported.
    void ExportujPlatby();

    // The tables of Pohoda's file a run reads or writes.
    static QStringList Tabulky();

private:
    struct Beh;
    void Exportuj();
    void Problem(int PlatbaID, int ErrNo, const QString& Text, bool Box);
    // The closing message naming the payments left out for want of a payer, and those a run of
    // the new ones left out as marked exported (by this export or the one to Zelor).
    static QString Ukonceni(const QStringList& BezPlatce, const QStringList& Oznacene);

    std::shared_ptr<cConnection> m_ConnectionKVR;
    std::shared_ptr<cConnection> m_ConnectionPohoda;
    QString m_Obdobi;
    bool m_OnlyNew = false;
    int m_DokladovaRada = 0;
    int m_Predkontace = 0;
    QVariant m_Datum;
    bool m_DatumUhrady = false;
    QStringList m_BezPlatce;
    QStringList m_Oznacene;
};
