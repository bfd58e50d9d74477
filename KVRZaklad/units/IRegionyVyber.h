#pragma once
// What the regions code book needs of its picker window; the program installs the window
// (cRegiony::setPickerFactory), tests a scripted stand-in.
#include <QString>
#include <QVariant>

class cRegiony;

class IRegionyVyber {
public:
    virtual ~IRegionyVyber() = default;
    // The code book that the picker's add and remove buttons work through; null drops it.
    virtual void setRegiony(cRegiony* value) = 0;
    virtual void ListClear() = 0;
    // An entry with the text and the identity as its item data (Null stored as 0).
    virtual void AddItem(const QString& Text, const QVariant& ID) = 0;
    // Shows the picker modally.
    virtual void ShowModal() = 0;
    // 1 after OK (or a double click), 2 otherwise.
    virtual int CloseStyle() const = 0;
    // The selected entry's identity and text; Null and "" with no entry selected.
    virtual QVariant SelectedItem(QString& Text) = 0;
};
