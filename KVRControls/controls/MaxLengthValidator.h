#pragma once
// Limits what the user types or pastes to a number of characters, while a longer text put in by
// code stays whole (the edit's own limit would cut it) and can still be shortened.
#include <QValidator>

class QLineEdit;

class MaxLengthValidator : public QValidator {
    Q_OBJECT
public:
    explicit MaxLengthValidator(QLineEdit* edit);

    // 0: no limit.
    int MaxLength() const { return m_MaxLength; }
    void setMaxLength(int value) { m_MaxLength = qMax(0, value); }

    State validate(QString& input, int& pos) const override;

private:
    int m_MaxLength = 0;
    qsizetype m_Accepted = 0;   // length of the text the field last took
};
