#pragma once
// The kinds of services of the data file, in the order of their codes. Every event is raised.
#include "KVRZaklad/core/entity/CodeBookCollection.h"
#include "KVRZaklad/rent/cDruhySluzebItem.h"

class QComboBox;

class cDruhySluzeb : public CodeBookCollection<cDruhySluzebItem> {
public:
    // The held kind with that ID, or with that IDKey (case ignored); a new, empty kind that
    // is not added when none matches, so that callers always get a name (maybe "").
    TypedPtr FindItem(int ID, const QString& RowGUID = QString()) const;
    // The first kind, in the codes' order and in use or not, whose code, a blank and name begin
    // with the text exactly as typed (letter case counts); null when none does.
    TypedPtr ZacinajiciNa(const QString& Text) const;
    // The caption of a settlement method; "" for any other value.
    static QString MetodaCaption(int Metoda);
    // Adds the nine methods with their values as item data and selects the first entry.
    static void FillComboVyuctovani(QComboBox& Control);
    // The Jet expression of a kind's name over a LEFT JOIN of DruhySluzeb: the name, or for a
    // row naming a kind the book no longer has (old data) its number, "druh č. 5 (není v číselníku)".
    static QString NazevSql(const QString& Sloupec);

    // Whether the kind is charged as an advance as the rent components naming it are (any of
    // them an advance); a kind no component names goes by its own use. The settlement and the
    // overview of advances offer the kinds that are.
    bool Zalohovy(const cDruhySluzebItem& Druh) const;
    // The rent components and template rows of the kind whose use is not Pouziti.
    int SlozkyJinehoPouziti(int ID, int Pouziti) const;
    // Saves the kind under Key and, with Slozky, gives its rent components and template rows the
    // kind's use, in one transaction; prescriptions already made stay as they were.
    bool UlozSPouzitim(const QString& Key, bool Slozky);
    // Another held kind (not ID) with the code, blanks around it and letter case aside; null when none.
    TypedPtr JinyKodu(const QString& Kod, int ID) const;
    // Another held kind (not ID) of the name, blanks around it and letter case aside; null when none.
    TypedPtr JinyNazvu(const QString& Nazev, int ID) const;
    // The stored settlements of the kind computed by another method than Metoda.
    int VyuctovaniJineMetody(int ID, int Metoda) const;

protected:
    // A kind that rent, templates, prescriptions, costs, settlements or counts of persons name
    // stays: their rows would name nothing.
    QString BlokaceItem(const cEntityItem& Item) const override;
};
