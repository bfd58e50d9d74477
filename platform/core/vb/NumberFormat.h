#pragma once
// One section of a custom number format: 0 # . , % E+ E- and literals, in the Czech settings.
#include "platform/core/vb/DecimalDigits.h"
#include "platform/core/vb/FormatToken.h"

namespace vb {

class NumberFormat {
public:
    explicit NumberFormat(const QString& section);

    // True when the pattern has a digit placeholder outside its literals.
    static bool isNumberPattern(const QString& format);

    // The magnitude of `number` laid into the placeholders, after a "-" when withMinus and
    // the rounded value is not zero.
    QString apply(DecimalDigits number, bool withMinus) const;

private:
    struct Item {
        enum Kind { Zero, Hash, Literal } kind;
        QString text;
    };
    enum class Part { Whole, Fraction, Exponent };

    void parse(const QList<FormatToken>& tokens);
    void add(Part part, Item item);
    bool commaGroups(const QList<FormatToken>& tokens, qsizetype at) const;
    QString wholeText(const QString& digits) const;
    QString groupedWholeText(const QString& digits) const;
    QString fractionText(const QString& digits) const;
    QString exponentText(int exponent) const;

    QList<Item> whole_;
    QList<Item> fraction_;
    QList<Item> exponent_;
    bool point_ = false;
    bool grouping_ = false;
    bool percent_ = false;
    int thousandsScale_ = 0;
    bool scientific_ = false;
    bool exponentPlus_ = false;
    QString exponentLetter_;
};

} // namespace vb
