#pragma once
// A document of the register (a row of Dokumenty): a file kept with the data file, with its
// kind, description, path, the day it was registered and when it was last used, and whether
// the file is a copy made for the agenda.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "KVRZaklad/persons/enmKVRTypDokumentu.h"

#include <QDateTime>

class cDokumentyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString TypDokumentu = QStringLiteral("TypDokumentu");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString FileName = QStringLiteral("FileName");
        static inline const QString InsertDate = QStringLiteral("InsertDate");
        static inline const QString LastUseDate = QStringLiteral("LastUseDate");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Kopie = QStringLiteral("Kopie");
    };
    cDokumentyItem();
    static const EntityShape& Shape();

    int TypDokumentu() const { return Long(Col::TypDokumentu); }
    void setTypDokumentu(int value) { SetValue(Col::TypDokumentu, value); }
    // Cut to the width of the column (100 characters).
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value.left(100)); }
    // The full path of the file; cut to 250 characters.
    QString FileName() const { return Text(Col::FileName); }
    void setFileName(const QString& value) { SetValue(Col::FileName, value.left(250)); }
    // The file's name with its extension.
    QString FileNameAndExt() const;
    // A row without the dates reads as today.
    QDateTime InsertDate() const { return DateOrToday(Col::InsertDate); }
    void setInsertDate(const QDateTime& value) { SetValue(Col::InsertDate, value); }
    QDateTime LastUseDate() const { return DateOrToday(Col::LastUseDate); }
    void setLastUseDate(const QDateTime& value) { SetValue(Col::LastUseDate, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool Kopie() const { return Bool(Col::Kopie); }
    void setKopie(bool value) { SetValue(Col::Kopie, value); }

private:
    QDateTime DateOrToday(const QString& column) const;
};
