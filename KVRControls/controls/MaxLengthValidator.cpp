/*
 * Refuses input only when it is both over the limit and longer than the last text.
 */
#include "KVRControls/controls/MaxLengthValidator.h"

#include <QLineEdit>

MaxLengthValidator::MaxLengthValidator(QLineEdit* edit) : QValidator(edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_Accepted = text.size(); });
}

QValidator::State MaxLengthValidator::validate(QString& input, int&) const
{
    // Limit 5, text of 9: 8 passes, 10 does not.
    const bool grows = input.size() > m_Accepted;
    return m_MaxLength > 0 && grows && input.size() > m_MaxLength ? Invalid : Acceptable;
}
