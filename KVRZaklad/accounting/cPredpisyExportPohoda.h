#pragma once
// Posts the rent prescriptions of one period into Pohoda as issued invoices (FA) with one
// accounting entry (pUD) per item, the tenant in Pohoda's address book (AD), numbers from the
// chosen series (sCRady), every invoice under the period's contract (sZAK); each prescription
// is then marked as exported, with its variable symbol and the invoice's ID.
//
// The run works in one transaction on each file with a savepoint per batch of prescriptions;
// a batch that fails is done again with a savepoint per prescription: each prescription is all
// or nothing on both files, and those before a failing one stay posted and marked. Prescriptions
// go in ID order. The run shows its end and its errors itself.
#include <QDate>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>

class cConnection;
namespace pohoda {
struct Pamet;
}

class cPredpisyExportPohoda {
public:
    cPredpisyExportPohoda();
    ~cPredpisyExportPohoda();

    void setConnectionKVR(std::shared_ptr<cConnection> value) { m_ConnectionKVR = std::move(value); }
    // The shared connection of the agenda's Pohoda connector, held open by the opener.
    void setConnectionPohoda(std::shared_ptr<cConnection> value) { m_ConnectionPohoda = std::move(value); }
    void setObdobi(const QString& value) { m_Obdobi = value; }
    void setOnlyNew(bool value) { m_OnlyNew = value; }
    void setDokladovaRada(int value) { m_DokladovaRada = value; }
    // Null for no centre.
    QVariant Stredisko() const { return m_Stredisko; }
    void setStredisko(const QVariant& value) { m_Stredisko = value; }
    QDate Vystaveno() const { return m_Vystaveno; }
    void setVystaveno(const QDate& value) { m_Vystaveno = value; }
    QDate Plneni() const { return m_Plneni; }
    void setPlneni(const QDate& value) { m_Plneni = value; }
    QDate Splatno() const { return m_Splatno; }
    void setSplatno(const QDate& value) { m_Splatno = value; }
    int Predkontace() const { return m_Predkontace; }
    void setPredkontace(int value) { m_Predkontace = value; }
    // Cislo of the contract the run filed its invoices under.
    QString Zakazka() const { return m_Zakazka; }

    // (done, total): once with 0 before the first prescription, then after each.
    std::function<void(int, int)> ProcessStep;

    // Runs the whole export; tells the end or the error itself.
    void ExportujPredpisy();
    // Whether the last run went through; a run for a tool may leave out the closing message.
    bool Dokonceno() const { return m_Dokonceno; }
    void setZpravaNaKonci(bool value) { m_ZpravaNaKonci = value; }
    // The units of the last run left out because they stood empty, in the clerk's words; empty
    // when none was.
    QString Vynechane() const { return m_Vynechane; }
    // Prescriptions written together under one savepoint, many rows to a statement; a batch
    // that fails is written again one prescription at a time.
    void setDavka(int value) { m_Davka = std::max(1, value); }
    // Prescriptions of a batch whose Pohoda rows go over to the writer together.
    void setKus(int value) { m_Kus = std::max(1, value); }
    // The payers' keys and Pohoda's address book, kept by a dialog from one run to the next; each
    // run reads them again when the files have changed meanwhile. None: the run reads its own.
    void setPamet(std::shared_ptr<pohoda::Pamet> value) { m_Pamet = std::move(value); }

    // The note lines of the items: the amount right-aligned in ten characters, two blanks, the text.
    static QString PoznamkaPolozek(const QList<std::pair<QVariant, QVariant>>& CastkaPopis);
    // The contract's text: "Nájemné za období 2004 / 03".
    static QString TextZakazky(const QString& Obdobi);
    // The tables of Pohoda's file a run reads or writes.
    static QStringList Tabulky();

private:
    struct Beh;
    struct Doklad;
    void Exportuj();
    // The values that every invoice and entry of the run shares.
    void PripravStejne(Beh& beh) const;
    // The rows of the prescription at index, numbered from the series and the symbols in memory.
    // Writes the run's records, batch after batch.
    void ZapisBeh(Beh& beh);
    Doklad Priprav(Beh& beh, qsizetype index);
    // One prescription under its own savepoint.
    void ZapisPredpis(Beh& beh, qsizetype index);
    // The prescriptions [from, to) under one savepoint; false when the batch was rolled back.
    bool ZapisDavku(Beh& beh, qsizetype from, qsizetype to);
    // The batch's rows: Pohoda's written on a thread of their own as they are made here, where
    // the prescriptions are marked meanwhile.
    void ZapisSouBezne(Beh& beh, qsizetype from, qsizetype to);
    // The address book's row of the payer of the prescription at index, added when missing.
    static void ZajistiFirmu(Beh& beh, qsizetype index);
    // The prescription's mark, once its invoice's ID is in the values.
    static void Oznac(Beh& beh, const Doklad& doklad);
    void Krok(Beh& beh);

    std::shared_ptr<cConnection> m_ConnectionKVR;
    std::shared_ptr<cConnection> m_ConnectionPohoda;
    QString m_Obdobi;
    bool m_OnlyNew = false;
    int m_DokladovaRada = 0;
    QVariant m_Stredisko;
    QDate m_Vystaveno;
    QDate m_Plneni;
    QDate m_Splatno;
    int m_Predkontace = 0;
    QString m_Zakazka;
    QString m_Vynechane;
    bool m_Dokonceno = false;
    bool m_Odmitnuto = false;   // a prescription could not be exported: nothing was written
    bool m_ZpravaNaKonci = true;
    qsizetype m_Davka = 5000;
    qsizetype m_Kus = 500;
    std::shared_ptr<pohoda::Pamet> m_Pamet;
};
