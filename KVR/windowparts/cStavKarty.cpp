#include "KVR/windowparts/cStavKarty.h"

#include "platform/core/prompt/Prompt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QPlainTextEdit>
#include <QTextEdit>

QStringList cStavKarty::Hodnoty(const QWidget* Karta)
{
    QStringList hodnoty;
    if (!Karta)
        return hodnoty;
    // In the order of the children: the same card gives the same list.
    for (const QWidget* w : Karta->findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(w); box && !box->isReadOnly())
            hodnoty << box->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            hodnoty << combo->currentText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            hodnoty << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w); text && !text->isReadOnly())
            hodnoty << text->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(w); rich && !rich->isReadOnly())
            hodnoty << rich->toPlainText();
    }
    return hodnoty;
}

void cStavKarty::Zapamatuj(const QWidget* Karta)
{
    m_Hodnoty = Hodnoty(Karta);
    m_Zapamatovano = true;
}

bool cStavKarty::Zmeneno(const QWidget* Karta) const
{
    return m_Zapamatovano && Hodnoty(Karta) != m_Hodnoty;
}

bool cStavKarty::MuzeZavrit(const QWidget* Karta, const QString& Titulek, const std::function<bool()>& Uloz)
{
    if (m_Ptam || !Zmeneno(Karta))
        return true;
    const QScopedValueRollback<bool> ptam(m_Ptam, true);
    switch (prompt::msgBox(QStringLiteral("Uložit změny?"), prompt::Buttons::YesNoCancel, prompt::Icon::Question, Titulek)) {
    case prompt::Answer::Yes:
        return Uloz();
    case prompt::Answer::No:
        return true;
    default:
        return false;
    }
}
