/*
 * Gathers the zero payments of a file and puts them to the clerk in one question; the caller adds
 * the lines first and then obeys the answer of Ulozit, which stores nothing itself.
 */
#include "KVRZaklad/payments/cNulovePlatby.h"

#include "platform/core/prompt/Prompt.h"

#include <QDir>

void cNulovePlatby::Pridej(int Radek, const QString& Popis)
{
    m_Radky.Pridej(Radek, Popis);
}

QString cNulovePlatby::Dotaz(const QString& Soubor) const
{
    return QStringLiteral("Výše přijaté platby je 0,00 Kč na %1 souboru %2:\n\n%3\n\nUložit platby přesto? (Ne: soubor se "
                          "nenačte, žádná platba se neuloží.)")
        .arg(m_Radky.Count() == 1 ? QStringLiteral("tomto řádku") : QStringLiteral("těchto řádcích"),
             QDir::toNativeSeparators(Soubor), m_Radky.Text());
}

bool cNulovePlatby::Ulozit(const QString& Soubor, const QString& Titulek) const
{
    // Without lines no box appears; only Yes keeps the payments.
    return isEmpty()
           || prompt::msgBox(Dotaz(Soubor), prompt::Buttons::YesNo, prompt::Icon::Question, Titulek, 2) == prompt::Answer::Yes;
}
