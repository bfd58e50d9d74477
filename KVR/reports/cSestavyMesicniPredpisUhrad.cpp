/*
 * Makes the INSERT for one row of MesicniPredpisUhrad in two ways: SQLInsert writes the values
 * into the text as literals, while SQLInsertParametry leaves marks that are bound to the list from
 * Hodnoty. Values meet columns by position alone, so a column added to one column list or value
 * list has to be added at the same place in the others.
 */
#include "KVR/reports/cSestavyMesicniPredpisUhrad.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/jet/SqlLiteral.h"

#include <QStringList>

QString cSestavyMesicniPredpisUhrad::SQLInsertParametry()
{
    // One mark for each of the 18 columns; the count must change with the column list, or the
    // bound values no longer fit the statement.
    QStringList marks;
    for (int i = 0; i < 18; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO MesicniPredpisUhrad (Pronajimatel, Najemce, ClenskeCislo, Adresa, AdresaObjektu, "
                          "VarSymbol, CisloBytu, Podlazi, TypBytu, VelikostBytu, CelkovaPlocha, OtapenaPlocha, "
                          "ObytnaPlocha, PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd) VALUES (")
        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QVariantList cSestavyMesicniPredpisUhrad::Hodnoty() const
{
    // An empty QVariant stands for Null. Only the texts and the date are tested; a number of 0 is
    // stored as 0.
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    return {text(Pronajimatel), text(Najemce), text(ClenskeCislo), text(Adresa), text(AdresaObjektu), text(VarSymbol),
            text(CisloBytu), Podlazi, text(TypBytu), text(VelikostBytu), CelkovaPlocha, OtapenaPlocha, ObytnaPlocha,
            PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd.isValid() ? QVariant(PlatiOd) : QVariant()};
}

QString cSestavyMesicniPredpisUhrad::SQLInsert() const
{
    // Same order as the columns below; a swapped pair of texts would go unnoticed.
    const QStringList values{
        jet::textLiteral(Pronajimatel), jet::textLiteral(Najemce), jet::textLiteral(ClenskeCislo),
        jet::textLiteral(Adresa), jet::textLiteral(AdresaObjektu), jet::textLiteral(VarSymbol),
        jet::textLiteral(CisloBytu), QString::number(Podlazi), jet::textLiteral(TypBytu), jet::textLiteral(VelikostBytu),
        modUtils::SQLNumber(CelkovaPlocha), modUtils::SQLNumber(OtapenaPlocha), modUtils::SQLNumber(ObytnaPlocha),
        modUtils::SQLNumber(PodlahovaPlocha), modUtils::SQLNumber(PocetOsob), QString::number(PredpisID),
        QString::number(TypProstoru), modUtils::SQLDate(PlatiOd, false)};
    return QStringLiteral("INSERT INTO MesicniPredpisUhrad (Pronajimatel, Najemce, ClenskeCislo, Adresa, AdresaObjektu, "
                          "VarSymbol, CisloBytu, Podlazi, TypBytu, VelikostBytu, CelkovaPlocha, OtapenaPlocha, "
                          "ObytnaPlocha, PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd) VALUES (")
        + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}
