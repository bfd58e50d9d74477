#pragma once
// The Czech Post file of paid SIPO payments ("ZA" + organisation code + "." + extension, with
// its accompanying "PZ" file beside it): lines in fixed columns, each one paid payment, in
// windows-1250 (a copy saved again as UTF-8 or UTF-16 is read as such). A file with a line that
// is not a payment of this form is refused whole, so is one cut short (its last line without its
// line end, or fewer or more lines than its accompanying file states where that file gives the
// count in the Post's form); a good one is stored all or nothing, its payments of 0,00 Kč only
// when the clerk keeps them.
#include "KVRZaklad/core/cChybneRadky.h"
#include "platform/core/currency/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;
class cADODBRecordset;
class cPrijatePlatby;

class cPrijatePlatbySipo {
public:
    // The fields of one line.
    struct Radek {
        QString SpojoveCislo;   // ten digits, as the tenants' SIPO column holds them
        QString Obdobi;         // YYYYMM from the file's MMYYYY
        QString KodSIPO;
        vb::Currency Castka;
        QString CastkaZapsana;  // the amount as the line writes it, trimmed
        QDate Datum;
        QString Text;           // the rest of the line from column 45
        int Cislo = 0;          // the line's number in the file, from 1
    };
    // The payment of one line; nullopt when the line is not one, with the reason in Duvod.
    static std::optional<Radek> Rozdel(const QString& Line, QString* Duvod = nullptr);

    // What a file holds: its payments, or the lines that are not payments. Text is false for
    // bytes that are no text file at all.
    struct Obsah {
        QList<Radek> Platby;
        cChybneRadky Chyby;
        bool Text = true;
    };
    // Radky, when given, hears the number of lines read now and then while a long file is read.
    static Obsah Precti(const QByteArray& Bytes, const std::function<void(int Radky)>& Radky = {});
    // The same from an open file, read line by line.
    static Obsah Precti(QIODevice& Soubor, const std::function<void(int Radky)>& Radky = {});
    // No file of the Post comes near this size: a larger one is refused before it is read.
    static constexpr qint64 NejvetsiSoubor = 64LL << 20;

    // "SIPO" + the last three characters of the path: the document number of the import; empty
    // for a file whose name has no extension (the Post's number of the file), which is refused.
    static QString Doklad(const QString& Path);
    // The question before a file whose name ("ZA" + code + "." + extension) gives another
    // organisation's code than the agenda's `KodSIPO`; empty when it gives that one, or none.
    static QString DotazCiziOrganizace(const QString& Path, const QString& KodSIPO);
    // The accompanying file in the data file's folder, found whatever the case of its name;
    // "" when there is none.
    static QString Pruvodka(const QString& Path);
    // The file dialog's filter: "ZA" + code files whatever their case, then every file.
    static QString Filtr(const QString& KodSIPO);

    // The persons by connection number, read once from a recordset with ID and SIPO, each number
    // with every person who carries it (in the recordset's order).
    using Platci = QHash<QString, QList<int>>;
    static Platci NactiPlatce(cADODBRecordset& Najemnici);

    // Progress of an import: lines made into payments, payments stored, payments of the file.
    // While a long file's lines are still being read, now and then the lines read so far with
    // Ulozeno and Celkem 0.
    using Prubeh = std::function<void(int Precteno, int Ulozeno, int Celkem)>;
    // Reads the file into new payments of Platby and stores them in one transaction. The
    // number of payments stored, or -1: then nothing is stored, no payment of this run stays in
    // the collection, and Chyba says why (Odmitnut: the file's content is not the Post's form;
    // a failed store has reported itself and leaves Chyba empty). A line that repeats another
    // one's payment (connection number, period, code, amount and date) is stored once; Zprava
    // then names those lines for the clerk. A number several persons carry gives the one of them
    // who rents a unit on the payment's date; where none or more than one does, the payment is
    // stored without a payer and Zprava names its line and the persons. Zprava also names an
    // amount written with one decimal (read as tens of hellers) and a line's text that a payment
    // without a payer does not keep.
    int Importuj(cPrijatePlatby& Platby, const Platci& Najemnici, const QString& Path, const Prubeh& Progress = {});
    // The payments of the file's document that the archive held when the clerk chose to import
    // it (and was asked about a repeat); unset, Importuj counts them when it starts. The store
    // counts them again under the file's write lock and refuses a file stored meanwhile.
    void setPocetDokladu(int value) { m_PocetDokladu = value; }
    QString Chyba() const { return m_Chyba; }
    bool Odmitnut() const { return m_Odmitnut; }
    QString Zprava() const { return m_Zprava; }

    // The lines that repeat a payment of an earlier line, left out, with what they repeat.
    static QList<Radek> BezOpakovani(const QList<Radek>& Platby, cChybneRadky& Opakovane);

private:
    void Odmitni(const QString& Text);
    // The payer of a line, 0 for none; a line whose number is on several persons and gives none
    // of them is added to Sporne.
    static int Platce(cPrijatePlatby& Platby, const Radek& Radek, const QList<int>& Osoby, QStringList& Sporne);

    QString m_Chyba;
    QString m_Zprava;
    bool m_Odmitnut = false;
    std::optional<int> m_PocetDokladu;
};
