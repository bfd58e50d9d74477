#pragma once
// One row of the abbreviated rent statement (report `MesicniPredpisUhrad`), written by its INSERT statement.
#include <QDate>
#include <QString>
#include <QVariantList>

class cSestavyMesicniPredpisUhrad {
public:
    QString Pronajimatel;
    QString Najemce;
    QString ClenskeCislo;
    QString Adresa;
    QString AdresaObjektu;
    QString VarSymbol;
    QString CisloBytu;
    int Podlazi = 0;
    QString TypBytu;
    QString VelikostBytu = QStringLiteral("0");
    float CelkovaPlocha = 0;
    float OtapenaPlocha = 0;
    float ObytnaPlocha = 0;
    float PodlahovaPlocha = 0;
    float PocetOsob = 0;
    int PredpisID = 0;
    int TypProstoru = 0;
    QDate PlatiOd = QDate::currentDate();

    // "INSERT INTO MesicniPredpisUhrad (...) VALUES (...)", texts quoted with apostrophes
    // doubled, numbers with a decimal point, the date as a Jet literal; no closing semicolon.
    QString SQLInsert() const;
    // The same statement with a mark per value, and the values to bind to it: the report file
    // takes no zero-length text, so an empty text goes as Null, and a unit without a rent record
    // has no date.
    static QString SQLInsertParametry();
    QVariantList Hodnoty() const;
};
