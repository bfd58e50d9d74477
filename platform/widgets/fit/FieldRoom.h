#pragma once
// The room a text box needs for the values its field holds. A box is given the longest value of
// its field (an amount, a date, a code-book entry) when it is made; a box in a layout is then
// kept at least as wide as that value and as the value it shows.
#include <QString>

class QLineEdit;
class QWidget;

namespace fit {

class FieldRoom {
public:
    // The longest amount a box of money holds, in the user's number format.
    static QString Amount();
    // A date as dd.mm.yyyy with the widest digits.
    static QString Date();
    // Remembers the longest value the box's field holds.
    static void SetLongest(QWidget& box, const QString& longest);
    static QString Longest(const QWidget& box);
    // The width the box needs to show the text whole: its frame, margins and the cursor beside it.
    static int Need(const QLineEdit& box, const QString& text);
    // The width the box needs for the longer of its value and its field's longest value.
    static int Need(const QLineEdit& box);
};

} // namespace fit
