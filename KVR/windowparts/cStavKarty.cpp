/*
 * Detects unsaved changes by comparing a card's present values with a remembered snapshot, and
 * asks about them on closing. Zapamatuj takes the snapshot, Zmeneno compares, and MuzeZavrit puts
 * the question only on a difference. ZacniZavirat wraps this for a close event and copes with a
 * save that closes the card itself.
 */
#include "KVR/windowparts/cStavKarty.h"

#include "platform/core/prompt/Prompt.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QPlainTextEdit>
#include <QTextEdit>

// Read-only text fields and buttons that can't be checked are left out, as the user can't change a
// value there. A null card gives an empty set.
QHash<const QWidget*, QString> cStavKarty::Hodnoty(const QWidget* Karta)
{
    QHash<const QWidget*, QString> hodnoty;
    if (!Karta)
        return hodnoty;
    for (const QWidget* w : Karta->findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(w); box && !box->isReadOnly())
            hodnoty.insert(w, box->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            hodnoty.insert(w, combo->currentText());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            hodnoty.insert(w, button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w); text && !text->isReadOnly())
            hodnoty.insert(w, text->toPlainText());
        else if (const auto* rich = qobject_cast<const QTextEdit*>(w); rich && !rich->isReadOnly())
            hodnoty.insert(w, rich->toPlainText());
    }
    return hodnoty;
}

void cStavKarty::Zapamatuj(const QWidget* Karta)
{
    m_Hodnoty = Hodnoty(Karta);
    // The items' function must be set before this call, or its text is later compared with an
    // empty one.
    m_PolozkyZapamatovane = m_Polozky ? m_Polozky() : QString();
    m_Zapamatovano = true;
}

bool cStavKarty::Zmeneno(const QWidget* Karta) const
{
    // Without a snapshot there is nothing to compare, so a card still loading counts as unchanged.
    if (!m_Zapamatovano)
        return false;
    if (m_Polozky && m_Polozky() != m_PolozkyZapamatovane)
        return true;
    // A control made since (a popup, an editor of a cell) holds nothing the card stores.
    const QHash<const QWidget*, QString> ted = Hodnoty(Karta);
    for (auto it = ted.cbegin(); it != ted.cend(); ++it)
        if (const auto was = m_Hodnoty.constFind(it.key()); was != m_Hodnoty.cend() && *was != it.value())
            return true;
    return false;
}

bool cStavKarty::MuzeZavrit(const QWidget* Karta, const std::function<bool()>& Uloz)
{
    if (m_Ptam || !Zmeneno(Karta))
        return true;
    // While the question or the save runs, a nested call returns true at once; the flag is reset
    // on every way out, an exception included.
    const QScopedValueRollback<bool> ptam(m_Ptam, true);
    return ZeptejSe(Karta, Uloz);
}

bool cStavKarty::ZeptejSe(const QWidget* Karta, const std::function<bool()>& Uloz)
{
    switch (prompt::msgBox(QStringLiteral("Uložit změny?"), prompt::Buttons::YesNoCancel, prompt::Icon::Question, Karta->windowTitle())) {
    case prompt::Answer::Yes:
        return Uloz();
    case prompt::Answer::No:
        return true;
    default:
        return false;
    }
}

bool cStavKarty::ZacniZavirat(QWidget* Karta, QCloseEvent* Udalost, bool& Zavira, const std::function<bool()>& Uloz,
                              bool Ptat)
{
    // Zavira is a reference and may change during this call: on Ano, Uloz can close the card,
    // whose nested close event passes here, sets Zavira and returns true. The outer call then
    // finds it set, accepts its event and returns false, so the caller's closing work runs once.
    if (!Zavira && Ptat && !MuzeZavrit(Karta, Uloz)) {
        Udalost->ignore();
        return false;
    }
    if (Zavira) {
        Udalost->accept();
        return false;
    }
    Zavira = true;
    return true;
}
