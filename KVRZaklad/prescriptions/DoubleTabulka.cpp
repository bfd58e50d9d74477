#include "KVRZaklad/prescriptions/DoubleTabulka.h"

#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/vb/VbError.h"

void DoubleTabulka::Otevri(const QString& Name, const QString& Path, int CodePage)
{
    m_Name = Name;
    if (Path.isEmpty() || !m_Table.open(Path, dbf::DbfTable::OpenMode::ReadWrite))
        throw vb::VbError(3044, QStringLiteral("Tabulku %1 účetnictví DOUBLE 9.x nelze otevřít (%2).")
                                     .arg(Name, Path.isEmpty() ? QStringLiteral("chybí v seznamu souborů firmy")
                                                               : m_Table.errorString()));
    // Converted texts stand in the characters under which DOUBLE's bytes arrive.
    m_Table.setTextCodePage(codepage::CzechLetters::arrivalCodePage(CodePage));
}

void DoubleTabulka::Zavri()
{
    m_Table.close();
}

QList<std::pair<int, QVariantList>> DoubleTabulka::Radky()
{
    QList<std::pair<int, QVariantList>> rows;
    for (int row = m_Table.nextLive(0); row >= 0; row = m_Table.nextLive(row + 1)) {
        const auto values = m_Table.record(row);
        if (!values)
            break;
        rows.append({row, *values});
    }
    if (m_Table.error().number != 0)
        throw vb::VbError(m_Table.error().number,
                          QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(m_Name, m_Table.errorString()));
    return rows;
}

int DoubleTabulka::Pridej(const QVariantMap& Values)
{
    QVariantList row(m_Table.fields().size());
    for (auto it = Values.begin(); it != Values.end(); ++it) {
        const int column = m_Table.fieldIndex(it.key());
        if (column >= 0)
            row[column] = it.value();
    }
    if (!m_Table.append(row))
        throw vb::VbError(m_Table.error().number,
                          QStringLiteral("Do tabulky %1 nelze zapsat: %2").arg(m_Name, m_Table.errorString()));
    return m_Table.recordCount() - 1;
}

void DoubleTabulka::Odstran(int Row)
{
    m_Table.remove(Row);
    m_Table.clearError();
}
