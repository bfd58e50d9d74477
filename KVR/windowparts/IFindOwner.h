#pragma once
// What a list window offers its Find dialog: the search itself and the columns of its grid.
#include <QString>

class IFindOwner {
public:
    virtual ~IFindOwner() = default;
    // Searches from the first row; field is a column's data field, or empty for every column.
    // The owner tells the user when nothing matches.
    virtual bool FindFirst(const QString& FindText, const QString& FieldName) = 0;
    // Continues with the held criterion from the row after the current one.
    virtual bool FindNext() = 0;
    virtual int FindColumnCount() const = 0;
    virtual QString FindColumnCaption(int Index) const = 0;
    virtual QString FindColumnDataField(int Index) const = 0;
    // Gives the owner window the focus.
    virtual void FindActivate() = 0;
};
