#pragma once
// What the technical-record windows of a building or a flat compute: the kinds of bathroom,
// toilet and heating from their item strings, the areas as the lists and dialogs show and store
// them, the heated area summed from the rooms, and the lift's designation and type.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace jet {
class Recordset;
}

namespace modTechnickeUdaje {

// The pick list of kinds: "[neurčeno]" first (code 0), then "K1" .. "K<n>" of the item string,
// n being its item "K0" (0 when missing); a missing item reads "nenalezeno". The list position
// is the stored code.
QStringList Druhy(const QString& ItemString);
// The text of a stored code: "" for Null, "[neurčeno]" for 0, the item "K<code>", or
// "nenalezen" for a code the item string does not hold.
QString DruhText(const QString& ItemString, const QVariant& Code);

// An area as the lists and dialogs show it: "#0.00", empty for Null.
QString PlochaText(const QVariant& Plocha);
// A typed area: Null for an empty text or one that is no number; otherwise the number
// (a decimal comma or point).
QVariant PlochaHodnota(const QString& Text);
// True for an empty text or a number, as the area box lets the focus go.
bool PlochaPlatna(const QString& Text);

// The rooms of a flat in their order, for the heated area.
QString MistnostiSql(qint32 PasportID);
// The sum of Zapocitatelna_teplo over every row from the current one to the end, Null
// counting 0, kept in single precision as it grows.
float VytapenaPlocha(jet::Recordset& Mistnosti);

// A lift: an empty designation is stored as "výtah"; option 1 passenger, anything else goods.
QString VytahOznaceni(const QString& Text);
QString TypVytahuText(const QVariant& TypVytahu);
// The option button a stored type selects: 1 passenger, 2 goods (also for any other value).
int TypVytahuVolba(const QVariant& TypVytahu);

// A validity date as the lists and date boxes show it ("Short date"), empty for no date.
QString DatumText(const QVariant& Datum);
// The date of a date box's text, Null when it is no date.
QVariant DatumHodnota(const QString& Text);

} // namespace modTechnickeUdaje
