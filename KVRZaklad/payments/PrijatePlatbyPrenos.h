#pragma once
// The payments transfer file between data files: one TAB-separated line per payment under a
// header of the table's columns with their type codes. Values are written in one fixed form
// (amounts with a decimal point, ISO dates), and a TAB, line break or backslash inside a text
// is escaped, so no value can break a line or a field.
#include <QDate>
#include <QString>
#include <memory>

class cConnection;

class PrijatePlatbyPrenos {
public:
    explicit PrijatePlatbyPrenos(std::shared_ptr<cConnection> connection);

    // Writes the payments never exported and those exported on `Den` to
    // App_Path/Exporty/Uhrady_YYYYMMDD.txt, whole or not at all, and stamps them once the file
    // is complete. The path, or "" after a failure (reported).
    QString Export(const QString& App_Path, const QDate& Den) const;
    // Reads a transfer file: every line is checked first (a refused line is reported with its
    // number) and the payments are then inserted or overwritten by RowGUID (stored in upper case,
    // as the program writes it) in one transaction. Lines may end with CR LF, LF or CR.
    // Each field is read by the type of its column in this data file; a header declaring another
    // type or lacking a column of the table, a line with a negative ID, and a file saved in Unicode or another code page than windows-1250,
    // are refused whole, so is a line whose date or amount is missing or none a payment can
    // have (see PlatbaMeze).
    // Payments that already have links in this data file are left as they are; a payment given
    // twice in the file is refused when its lines differ, and asked about when they agree (stored
    // once on Yes). Payments of 0,00 Kč and negative ones are named to the clerk first, and the
    // file is read only when the clerk keeps them. A refused file is told
    // as such; a failure of the data file as the engine's error.
    struct Pocty {
        int Precteno = 0;    // payments in the file
        int Nove = 0;        // stored as new
        int Prepsano = 0;    // stored over the payment of the same RowGUID
        int Ponechano = 0;   // left as they are: already matched here
        int Opakovane = 0;   // lines repeating a payment of an earlier line, stored once
    };
    bool Import(const QString& FileName, Pocty* Vysledek = nullptr) const;
    // What a clerk reads after an import: how many payments were read and stored.
    static QString Zprava(const QString& FileName, const Pocty& Vysledek);

    // The text of a field and back: Null is an empty field.
    static QString EncodeText(const QString& text);
    static QString DecodeText(const QString& field);

private:
    Pocty Nacti(const QString& FileName) const;

    std::shared_ptr<cConnection> m_Connection;
};
