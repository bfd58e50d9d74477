/*
 * Runs up to three searches in order of priority on the caller's own recordset, moving its cursor
 * as it goes.
 */
#include "KVRZaklad/persons/HledaniOsoby.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"

namespace HledaniOsoby {

namespace {

// A typed text inside a begins-with pattern of the recordset's language.
QString NajemniciBeginsWith(const QString& text)
{
    // The closing % is added after escaping, so it stays a wildcard while a typed % does not.
    return jet::textLiteral(jet::likePattern(text, jet::LikeSyntax::Ado) + u'%');
}

} // namespace

int NajdiOsobu(jet::Recordset& Rows, const QString& Text)
{
    if (Rows.RecordCount() <= 0)
        return -1;
    const QString criteria[] = {QStringLiteral("Nazev LIKE %1").arg(NajemniciBeginsWith(Text)),
                                QStringLiteral("SIPO = %1").arg(jet::textLiteral(Text)),
                                QStringLiteral("RCICO LIKE %1").arg(NajemniciBeginsWith(Text))};
    for (const QString& criterion : criteria) {
        // Rewinding lets each criterion cover all rows, so a name match in row 9 beats a SIPO
        // match in row 0.
        Rows.MoveFirst();
        if (Rows.Find(criterion) && !Rows.isEOF())
            return Rows.currentIndex();
    }
    return -1;
}

} // namespace HledaniOsoby
