/*
 * Keeps a sorted list of ticks and a group string in step: NastavOznaceni turns the string into
 * ticks, VybraneSkupiny turns ticks into the string. While m_IgnoreItemCheck is set, as it is at
 * the start, ticking leaves the string alone. LoadData belongs before setSkupiny, otherwise the
 * names find no group and become placeholders.
 */
#include "KVRZaklad/units/cSkupinyVyber.h"

#include "platform/core/vb/VbVariant.h"

namespace {

// Leading and trailing blanks only: tabs and line breaks stay part of a name.
QString StripBlanks(const QString& text)
{
    int from = 0;
    int to = int(text.size());
    while (from < to && text.at(from) == u' ')
        ++from;
    // Stopping at from makes a text of blanks only come out empty.
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

QString cSkupinyVyber::Nazev(int Index) const
{
    const Polozka& polozka = m_Polozky.at(Index);
    // ID 0 marks a placeholder, whose text carries the suffix: "Beta (není v seznamu skupin)" has
    // 28 characters, and dropping 24 leaves "Beta".
    return polozka.Cislo == 0 ? polozka.Text.left(polozka.Text.size() - kMimoSeznam.size()) : polozka.Text;
}

int cSkupinyVyber::Zarad(const Polozka& polozka)
{
    int at = 0;
    // Equal texts are passed over, so a new entry lands behind them; a comparison without a result
    // counts as equal.
    while (at < m_Polozky.size() && vb::Compare(m_Polozky.at(at).Text, polozka.Text, true).value_or(0) <= 0)
        ++at;
    m_Polozky.insert(at, polozka);
    return at;
}

int cSkupinyVyber::Najdi(const QString& Nazev) const
{
    for (int i = 0; i < m_Polozky.size(); ++i) {
        // Compares the bare name, not the shown text, so a placeholder is found again and a
        // repeated name adds no second one.
        if (this->Nazev(i).compare(Nazev, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void cSkupinyVyber::LoadData()
{
    m_Polozky.clear();
    Skupiny skupiny;
    if (!Nacti || !Nacti(skupiny))
        return;
    for (const auto& [nazev, id] : skupiny)
        Zarad(Polozka{nazev, id, false});
}

void cSkupinyVyber::setSkupiny(const QString& value)
{
    m_Text = value;
    NastavOznaceni(false);
    m_IgnoreItemCheck = false;
}

void cSkupinyVyber::setOznacena(int Index, bool Value)
{
    // An unchanged tick returns early and so does not rebuild the text.
    if (Index < 0 || Index >= m_Polozky.size() || m_Polozky[Index].Oznacena == Value)
        return;
    m_Polozky[Index].Oznacena = Value;
    if (!m_IgnoreItemCheck)
        VybraneSkupiny();
}

void cSkupinyVyber::VybraneSkupiny()
{
    QStringList nazvy;
    const int count = int(m_Polozky.size());
    for (int i = 0; i < count; ++i) {
        if (m_Polozky.at(i).Oznacena)
            nazvy << Nazev(i);
    }
    m_Text = nazvy.join(QStringLiteral("; "));
}

void cSkupinyVyber::NastavOznaceni(bool PridatDoSeznamu)
{
    // Works on a copy, since a tick set below may rebuild m_Text during the loop. Empty parts are
    // skipped: "Alfa; ;Beta" yields Alfa and Beta.
    QString kopie = m_Text;
    while (!kopie.isEmpty()) {
        const int strednik = int(kopie.indexOf(u';'));
        QString nazev;
        if (strednik >= 0) {
            nazev = StripBlanks(kopie.left(strednik));
            kopie = StripBlanks(kopie.mid(strednik + 1));
        } else {
            nazev = StripBlanks(kopie);
            kopie.clear();
        }
        if (nazev.isEmpty())
            continue;
        const int found = Najdi(nazev);
        if (found >= 0) {
            setOznacena(found, true);
        } else if (PridatDoSeznamu) {
            if (Vloz)
                Vloz(nazev);
            Obnov();
        } else {
            setOznacena(Zarad(Polozka{nazev + kMimoSeznam, 0, false}), true);
        }
    }
}

void cSkupinyVyber::Obnov()
{
    // With the flag clear, ticking Alfa from "Alfa; Beta" would cut the text to "Alfa". LoadData
    // drops ticks and placeholders, and the kept text then restores them.
    m_IgnoreItemCheck = true;
    LoadData();
    NastavOznaceni(false);
    m_IgnoreItemCheck = false;
}
