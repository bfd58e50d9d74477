/*
 * Works out inspection dates by calendar months, moves a record's dates into the card's boxes and
 * checks their order. Values arrive as variants that may be Null, so they pass through one
 * conversion to an invalid or valid date before being compared.
 */
#include "KVRVystupy/inspections/cRevizeTerminy.h"

#include "KVRZaklad/core/PoradiDat.h"

#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

namespace {

QDate RevizeTerminyDatum(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QDate() : value.toDate();
}

// Whether the box's date is missing or earlier than the record's.
bool RevizeTerminyPosun(const QVariant& box, const QVariant& record)
{
    const QDate held = RevizeTerminyDatum(box);
    const QDate newer = RevizeTerminyDatum(record);
    // An empty box counts as moved; equal dates do not.
    return !held.isValid() || (newer.isValid() && held < newer);
}

QVariant RevizeTerminyHodnota(const QVariant& value)
{
    const QDate date = RevizeTerminyDatum(value);
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

QDate cRevizeTerminy::Pristi(const QDate& DatumRevize, int Lhuta)
{
    return vb::DateAdd(QStringLiteral("m"), Lhuta, DatumRevize);
}

QDate cRevizeTerminy::Upozorneni(const QDate& DatumPristi)
{
    // For example, 30 April 2026 gives 28 February 2026.
    return vb::DateAdd(QStringLiteral("m"), -2, DatumPristi);
}

bool cRevizeTerminy::Prevezmi(Stav& Boxes, const QVariant& DatumRevize, const QVariant& DatumPristi, const QDate& Dnes)
{
    // Compared before the box is overwritten, since afterwards the old date is gone.
    bool changed = RevizeTerminyPosun(Boxes.Posledni, DatumRevize);
    Boxes.Posledni = RevizeTerminyHodnota(DatumRevize);
    changed = RevizeTerminyPosun(Boxes.Pristi, DatumPristi) || changed;
    Boxes.Pristi = RevizeTerminyHodnota(DatumPristi);
    const QDate pristi = RevizeTerminyDatum(DatumPristi);
    // A next date of today or earlier leaves the reminder as it was; a later one switches it on
    // and replaces its date.
    if (pristi.isValid() && pristi > Dnes) {
        changed = changed || !Boxes.Alert;
        Boxes.Alert = true;
        Boxes.DatumAlert = Upozorneni(pristi);
    }
    return changed;
}

QString cRevizeTerminy::Chyba(const QDate& Posledni, const QDate& Pristi, const QDate& Upozorneni)
{
    if (!PoradiDat::VPoradi(Posledni, Pristi))
        return QStringLiteral("Datum příští revize nesmí být dříve než datum provedení revize!");
    if (!PoradiDat::VPoradi(Upozorneni, Pristi))
        return QStringLiteral("Datum upozornění nesmí být později než datum příští revize!");
    return {};
}
