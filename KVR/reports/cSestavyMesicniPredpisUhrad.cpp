#include "KVR/reports/cSestavyMesicniPredpisUhrad.h"

#include "KVR/helpers/modUtils.h"

#include <QStringList>

namespace {
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}
} // namespace

QString cSestavyMesicniPredpisUhrad::SQLInsertParametry()
{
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
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    return {text(Pronajimatel), text(Najemce), text(ClenskeCislo), text(Adresa), text(AdresaObjektu), text(VarSymbol),
            text(CisloBytu), Podlazi, text(TypBytu), text(VelikostBytu), CelkovaPlocha, OtapenaPlocha, ObytnaPlocha,
            PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd};
}

QString cSestavyMesicniPredpisUhrad::SQLInsert() const
{
    const QStringList values{
        quoted(Pronajimatel), quoted(Najemce), quoted(ClenskeCislo), quoted(Adresa), quoted(AdresaObjektu),
        quoted(VarSymbol), quoted(CisloBytu), QString::number(Podlazi), quoted(TypBytu), quoted(VelikostBytu),
        modUtils::SQLNumber(CelkovaPlocha), modUtils::SQLNumber(OtapenaPlocha), modUtils::SQLNumber(ObytnaPlocha),
        modUtils::SQLNumber(PodlahovaPlocha), modUtils::SQLNumber(PocetOsob), QString::number(PredpisID),
        QString::number(TypProstoru), modUtils::SQLDate(PlatiOd, false)};
    return QStringLiteral("INSERT INTO MesicniPredpisUhrad (Pronajimatel, Najemce, ClenskeCislo, Adresa, AdresaObjektu, "
                          "VarSymbol, CisloBytu, Podlazi, TypBytu, VelikostBytu, CelkovaPlocha, OtapenaPlocha, "
                          "ObytnaPlocha, PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd) VALUES (")
        + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}
