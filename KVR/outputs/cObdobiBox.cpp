/*
 * Turns the typed text into a day through cObdobiZadani each time it is asked, storing no date.
 * Leaving the box normalises the text; Zkontroluj only tests it.
 */
#include "KVR/outputs/cObdobiBox.h"

#include "KVRVystupy/overviews/cObdobiZadani.h"
#include "platform/core/prompt/Prompt.h"

cObdobiBox::cObdobiBox(bool Konec, QWidget* parent) : ucDateBox(parent), m_Konec(Konec)
{
    setToolTip(cObdobiZadani::Napoveda());
}

QDate cObdobiBox::Datum() const
{
    const auto datum = m_Konec ? cObdobiZadani::Konec(Text()) : cObdobiZadani::Zacatek(Text());
    // No value becomes a null QDate, which isValid() reports as false.
    return datum.value_or(QDate());
}

bool cObdobiBox::Zkontroluj()
{
    if (Text().trimmed().isEmpty() || Datum().isValid())
        return true;
    RefuseLeave();
    setFocus();
    return false;
}

// A month or a year is written one way; a date as the date box writes it.
bool cObdobiBox::CheckOnLeave()
{
    const QString zapis = cObdobiZadani::Zapis(Text());
    if (!zapis.isEmpty()) {
        if (zapis != Text())
            setText(zapis);
        return true;
    }
    // Blank text passes; anything else needs a valid day first, then the base box's consent.
    return Text().trimmed().isEmpty() || (Datum().isValid() && ucDateBox::CheckOnLeave());
}

void cObdobiBox::RefuseLeave()
{
    prompt::msgBox(cObdobiZadani::Chyba(), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chybná hodnota"));
}
