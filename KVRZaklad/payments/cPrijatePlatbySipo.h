#pragma once
// The Czech Post file of paid SIPO payments ("ZA" + organisation code + "." + extension, with
// its accompanying "PZ" file beside it): Windows-1250 lines in fixed columns, each one paid
// payment. Read into new payments of a payments collection and stored all or nothing.
#include "platform/core/currency/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class cADODBRecordset;
class cPrijatePlatby;

class cPrijatePlatbySipo {
public:
    // The fields of one line; a line too short for a field leaves it empty.
    struct Radek {
        QString SpojoveCislo;   // untrimmed, as the tenants' SIPO column holds it
        QString Obdobi;         // YYYYMM from the file's MMYYYY, unchecked
        QString KodSIPO;
        vb::Currency Castka;    // 0 when not a number
        QDate Datum;            // invalid when not a date
        QString Text;           // the rest of the line from column 45
    };
    static Radek Rozdel(const QString& Line);
    // The lines of the file's bytes: each ended by CR LF; the last one's CR LF adds none.
    static QStringList Radky(const QByteArray& Bytes);
    // "SIPO" + the last three characters of the path: the document number of the import.
    static QString Doklad(const QString& Path);
    // The accompanying file in the data file's folder, found whatever the case of its name;
    // "" when there is none.
    static QString Pruvodka(const QString& Path);
    // The file dialog's filter: "ZA" + code files whatever their case, then every file.
    static QString Filtr(const QString& KodSIPO);

    // The tenants by connection number, read once from a recordset with ID and SIPO; of two
    // tenants with one number, the first in the order of SIPO.
    using Platci = QHash<QString, int>;
    static Platci NactiPlatce(cADODBRecordset& Najemnici);

    // Reads the file into new payments of Platby and stores them in one transaction. Progress
    // gets the count after every line. The number of payments stored, or -1 after a failure:
    // then nothing is stored, the payments of this run leave the collection, and Chyba holds
    // the reason (an unreadable file is said here; a failed store has reported itself).
    int Importuj(cPrijatePlatby& Platby, const Platci& Najemnici, const QString& Path,
                 const std::function<void(int)>& Progress = {});
    QString Chyba() const { return m_Chyba; }

private:
    QString m_Chyba;
};
