/*
 * Builds the Czech messages shown around saving and deleting prescriptions, and the text literals
 * for SQL. The functions keep no state and touch no data: counts and amounts come in through
 * Vazby, and the caller shows the result.
 */
#include "KVRZaklad/prescriptions/PredpisyText.h"

#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/reports/ReportFormat.h"

#include <QStringList>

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
    // Without a unit the brackets go too, so the sentence reads on without a gap.
    const QString which = jednotka.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(jednotka);
    return QStringLiteral("Předpis%1 se nepodařilo uložit. Žádný předpis tohoto zpracování nebyl uložen, "
                          "v datech zůstalo vše jako předtím.")
        .arg(which);
}

namespace {

// "a, b a c"
QString Vycet(QStringList items)
{
    // The list must not be empty, as its last item is taken without a check. One item comes back
    // alone, two are joined by "a" only.
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" a ") + last;
}

} // namespace

// For links that are not all zero: with Zadne() true nothing would be collected in carried, and
// Vycet needs at least one item. Payments and closings add both a reason and a thing removed;
// reminders add a reason and a note that they stay.
QString SmazatSVazbami(int predpisu, const Vazby& vazby)
{
    QStringList carried;
    QStringList what{QStringLiteral("jejich položky")};
    if (vazby.Plateb > 0) {
        carried << QStringLiteral("mají přiřazené platby: %1 přiřazení v částce %2 Kč")
                       .arg(vazby.Plateb)
                       .arg(vazby.Uhrazeno.toLocalString(2, true));
        what << QStringLiteral("tato přiřazení plateb");
    }
    QString kept;
    if (vazby.Upominek > 0) {
        carried << QStringLiteral("jsou uvedeny v upomínkách (%1)").arg(vazby.Upominek);
        kept = QStringLiteral("\nUpomínky si své řádky ponechají: období, popis, splatnost i částky odstraněných předpisů "
                              "zůstanou a upomínka se vytiskne znovu tak, jak byla odeslána.");
    }
    if (vazby.Zaverek > 0) {
        carried << QStringLiteral("byly vytvořeny uzávěrkou vyúčtování (%1)").arg(vazby.Zaverek);
        what << QStringLiteral("jejich vazba na uzávěrku (uzávěrka zůstane bez vytvořeného předpisu)");
    }
    return QStringLiteral("Odstraňované předpisy (%1) %2.\nS předpisy se odstraní i %3.%4\n\nPokračovat ?")
        .arg(predpisu)
        .arg(Vycet(carried), Vycet(what), kept);
}

// Names only what differs between the two states. The amount counts as well: 2 payments of 500
// that became 2 of 700 are reported although their number is the same. Two equal states would
// leave the brackets empty.
QString ZmenenyVazby(const Vazby& Pred, const Vazby& Ted)
{
    QStringList nove;
    if (Ted.Plateb != Pred.Plateb || Ted.Uhrazeno != Pred.Uhrazeno)
        nove << QStringLiteral("přiřazení plateb: nyní %1 v částce %2 Kč").arg(Ted.Plateb).arg(Ted.Uhrazeno.toLocalString(2, true));
    if (Ted.Upominek != Pred.Upominek)
        nove << QStringLiteral("upomínky: nyní %1").arg(Ted.Upominek);
    if (Ted.Zaverek != Pred.Zaverek)
        nove << QStringLiteral("uzávěrky vyúčtování: nyní %1").arg(Ted.Zaverek);
    return QStringLiteral("Předpisy mezitím změnil jiný uživatel (%1). Předpisy nebyly odstraněny; načtěte je znovu a "
                          "odstranění zopakujte.")
        .arg(nove.join(QStringLiteral("; ")));
}

QString OdstraneniTitulek()
{
    return QStringLiteral("Odstranění předpisů");
}

} // namespace PredpisyText
