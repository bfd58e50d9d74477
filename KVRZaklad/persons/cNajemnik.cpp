/*
 * Turns loosely typed row values into a person's name and address lines. The fields stay QVariants
 * exactly as set or loaded, and conversion to text happens on reading, through Text, so a Null or
 * unconvertible value just drops out of the line. LoadData replaces the fields from a row, and
 * Adresa builds on UliceFull.
 */
#include "KVRZaklad/persons/cNajemnik.h"

#include "KVRZaklad/core/modMain.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// Empty and Null count as empty text; a value that has no text gives empty text as well.
QString Text(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return {};
    try {
        return vb::CStr(value);
    } catch (...) {
        return {};
    }
}

// Strips blanks only; tabs and line breaks stay, unlike with QString::trimmed. "  Brno " gives
// start 2 and end 6, so four characters are taken; text of blanks alone ends with start equal to
// end and gives "".
QString Trimmed(const QString& text)
{
    int start = 0;
    int end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

// A new record starts as a natural person, so FullName uses the surname and first name even before
// a type is set.
cNajemnik::cNajemnik() : m_TypPoplatnika(QVariant::fromValue<qint16>(1)) { }

QString cNajemnik::FullName() const
{
    // Null counts as 0 and a value that is no number gives nullopt; both lead to the trade name.
    // Comparing as double avoids rounding, so 1.5 is not taken for 1.
    const auto typ = vb::isNull(m_TypPoplatnika) ? std::optional<double>(0) : vb::TryCDbl(m_TypPoplatnika);
    if (!typ || *typ != 1)
        return Text(m_ObchJmeno);
    QString name = Text(m_Prijmeni) + u' ' + Text(m_Jmeno);
    if (!Text(m_Titul).isEmpty())
        name += QStringLiteral(", ") + Text(m_Titul);
    return Trimmed(name);
}

QString cNajemnik::UliceFull() const
{
    QString line = Text(m_Ulice);
    // The number's leading blank is added even after an empty street; the final trim removes it,
    // so number 12 alone gives "12".
    if (!Text(m_CisloPopisne).isEmpty())
        line += u' ' + Text(m_CisloPopisne);
    if (!Text(m_CisloOrientacni).isEmpty())
        line += u'/' + Text(m_CisloOrientacni);
    return Trimmed(line);
}

QString cNajemnik::Adresa() const
{
    QString address = UliceFull();
    if (!address.isEmpty())
        address += QStringLiteral(", ");
    // The two blanks are always added, so a postal code without a town relies on the trim to lose
    // them.
    return Trimmed(address + Text(m_PSC) + QStringLiteral("  ") + Text(m_Obec));
}

bool cNajemnik::LoadData(jet::Recordset& rs)
{
    if (rs.isEOF())
        return false;
    // Pairs each column name with the field it fills. A new field needs its line here, or it keeps
    // its former value after a load.
    const std::pair<const char*, QVariant*> columns[] = {
        {"ID", &m_ID},
        {"TypPoplatnika", &m_TypPoplatnika},
        {"Jmeno", &m_Jmeno},
        {"Prijmeni", &m_Prijmeni},
        {"Titul", &m_Titul},
        {"ObchJmeno", &m_ObchJmeno},
        {"Obec", &m_Obec},
        {"CastObce", &m_CastObce},
        {"Ulice", &m_Ulice},
        {"CisloOrientacni", &m_CisloOrientacni},
        {"CisloPopisne", &m_CisloPopisne},
        {"PSC", &m_PSC},
        {"RCICO", &m_RCICO},
        {"SIPO", &m_SIPO},
        {"DIC", &m_DIC},
        {"Poznamka", &m_Poznamka},
        {"Zelor", &m_Zelor},
        {"ClenskeCislo", &m_ClenskeCislo},
        {"VariabilniSymbol", &m_VariabilniSymbol},
        {"DruhClenstvi", &m_DruhClenstvi},
        {"DatumClenstviOd", &m_DatumClenstviOd},
        {"DatumClenstviDo", &m_DatumClenstviDo},
        {"ClenskyPodil", &m_ClenskyPodil},
    };
    for (const auto& [name, target] : columns) {
        // Columns are found by name, so their order in the query does not matter, but a query that
        // leaves one out makes the load fail.
        const int column = rs.fieldIndex(QString::fromLatin1(name));
        if (column < 0) {
            modMain::WriteLog(QStringLiteral("KVR.cNajemnik.LoadData: 3265 - Položka %1 nebyla v této kolekci nalezena.")
                                  .arg(QString::fromLatin1(name)),
                              true, 48);
            return false;
        }
        *target = rs.value(column);
    }
    return true;
}
