/*
 * Joins the parts of a person's name into one line.
 */
#include "KVR/helpers/cNameTools.h"

QString cNameTools::JmenoPrijmeni() const
{
    QString text = m_Jmeno;
    if (!text.isEmpty())
        text += u' ';
    text += u' ' + m_Prijmeni;
    if (!m_Titul.isEmpty())
        text += QStringLiteral("  ") + m_Titul;
    return text;
}

QString cNameTools::TitulJmenoPrijmeni() const
{
    // simplified() removes the blanks that an empty title or first name would leave.
    return (m_Titul + u' ' + m_Jmeno + u' ' + m_Prijmeni).simplified();
}
