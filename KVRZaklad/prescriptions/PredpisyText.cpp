#include "KVRZaklad/prescriptions/PredpisyText.h"

#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/reports/ReportFormat.h"

namespace PredpisyText {

QString Literal(const QString& value)
{
    return jet::textLiteral(value);
}

QString Jednotka(const cPredpisyItem& Predpis)
{
    return QStringLiteral("jednotka %1, období %2").arg(Predpis.Pasport()).arg(reports::ReportFormat::periodText(Predpis.Obdobi()));
}

QString BehVracen(const QString& jednotka)
{
    const QString which = jednotka.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(jednotka);
    return QStringLiteral("Předpis%1 se nepodařilo uložit. Žádný předpis tohoto zpracování nebyl uložen, "
                          "v datech zůstalo vše jako předtím.")
        .arg(which);
}

QString SmazatSPlatbami(int predpisu, int plateb, vb::Currency castka)
{
    return QStringLiteral("Odstraňované předpisy (%1) mají přiřazené platby: %2 přiřazení v částce %3 Kč.\n"
                          "S předpisy se odstraní i jejich položky a tato přiřazení plateb.\n\nPokračovat ?")
        .arg(predpisu)
        .arg(plateb)
        .arg(castka.toLocalString(2, true));
}

QString OdstraneniTitulek()
{
    return QStringLiteral("Odstranění předpisů");
}

} // namespace PredpisyText
