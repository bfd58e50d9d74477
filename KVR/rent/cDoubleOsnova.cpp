/*
 * The constructor attaches the DOUBLE table and, only when that succeeds, passes on the code page
 * and the company status. The chart itself waits for the first HandTo, which calls Nacti.
 */
#include "KVR/rent/cDoubleOsnova.h"

#include "KVR/helpers/modAPI.h"
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDoubleDatabase.h"

cDoubleOsnova::cDoubleOsnova(cAgenda& Agenda) : m_Agenda(Agenda)
{
    if (!Agenda.NastaveniZapnuto(QStringLiteral("DOUBLEJOIN")))
        return;
    cDoubleDatabase& data = Agenda.DoubleData();
    m_Joined = data.JoinConfigTable(DoublePath());
    if (!m_Joined)
        return;
    data.setCodePage(static_cast<enmDoubleCodePage>(Agenda.Nastaveni(QStringLiteral("DOUBLECODEPAGE")).toInt()));
    const QString active = Agenda.Nastaveni(QStringLiteral("DOUBLEACTIVE")).toString();
    // The value of DOUBLEACTIVE completes the name of the setting read here: "2" reads "DOUBLE2".
    data.setStatusFirma(Agenda.Nastaveni(QStringLiteral("DOUBLE") + active).toString());
}

QString cDoubleOsnova::DoublePath()
{
    const QString path = modAPI::GetRegSetting(QStringLiteral("Software\\Tomvik\\KVR\\Moduly"), QStringLiteral("DOUBLE_PATH"),
                                               QString()).toString();
    return QString(path).replace(u'\\', u'/');
}

QString cDoubleOsnova::KodDouble(const QString& Text)
{
    const qsizetype blank = Text.indexOf(u' ');
    // "311000 Banka" and "31100012" both give "311000"; a leading blank gives "".
    return blank >= 0 ? Text.left(blank) : Text.left(6);
}

void cDoubleOsnova::Nacti()
{
    // A flag, not the count, so an empty chart is not read again.
    if (m_Loaded)
        return;
    m_Count = m_Agenda.DoubleData().UctovaOsnova(m_Pole);
    m_Loaded = true;
}
