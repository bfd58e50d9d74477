/*
 * Translates the item string that holds the payment list's conditions into criteria text, into
 * words for the clerk and into the dialog's fields, and builds it again from a confirmed dialog or
 * a grid cell. The item names tie these methods together, so a condition added or renamed in one
 * has to follow in the others. No state is kept between calls: the helper objects are built from
 * the string and live only as long as the call. Summing the rows and wording the total stand apart
 * from the item string.
 */
#include "KVRZaklad/payments/cPrijatePlatbyFiltr.h"

#include "KVRZaklad/core/cFiltrPodminky.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

QString cPrijatePlatbyFiltr::DokladVzor(const QString& Doklad)
{
    QString text = Doklad;
    // With "12*" typed, the result "12%" ends in the sign by which FilterText picks LIKE over an
    // equality test.
    text.replace(u'*', u'%');
    text.remove(u'\'');
    return text;
}

QString cPrijatePlatbyFiltr::VzorProSestavy(const QString& Vzor)
{
    return jet::likePattern(Vzor, jet::LikeSyntax::Dao, u"%", u"_");
}

std::optional<QString> cPrijatePlatbyFiltr::FilterText(const QString& FilterItems, QString* Chyba, bool ForReports)
{
    cFiltrPodminky text(FilterItems);
    text.Id("Dum", "DumID");
    text.Id("Objekt", "ObjektID");
    const QDate datum = cFiltrPodminky::ParseDate(text.Item("Datum"));
    if (datum.isValid())
        text.Add(QStringLiteral("(Datum = %1)").arg(jet::dateLiteral(datum)));
    // C++ leaves the order in which arguments are evaluated open, so the lower bound goes into a
    // variable to be read before the upper one.
    const QString od = text.DateBound("DatumDolni");
    text.Range(QStringLiteral("Datum"), od, text.DateBound("DatumHorni"));
    const QString doklad = DokladVzor(text.Item("Doklad"));
    if (!doklad.isEmpty()) {
        const bool vzor = doklad.endsWith(u'%');
        // Only a pattern is rewritten for the reports; an exact document number is the same
        // literal in both modes.
        text.Add(QStringLiteral("(Doklad %1 %2)")
                     .arg(vzor ? QStringLiteral("LIKE") : QStringLiteral("="),
                          jet::textLiteral(vzor && ForReports ? VzorProSestavy(doklad) : doklad)));
    }
    text.Id("NajemnikID", "NajemnikID", false);
    // The amount as the grid shows it: "1 234,50".
    const QString castka = cFiltrPodminky::Castka(text.Item("Castka"));
    // An empty amount, or one without a number literal, adds nothing. The Null literal is turned
    // away too, because "Castka = Null" would match no row.
    if (const auto literal = castka.isEmpty() ? std::nullopt : jet::numberLiteral(castka);
        literal && *literal != jet::nullLiteral())
        text.Add(QStringLiteral("(Castka = %1)").arg(*literal));
    const QString what = QStringLiteral("Přijatá částka");
    const QString dolni = text.AmountBound("CastkaDolni", what, true);
    text.Range(QStringLiteral("Castka"), dolni, text.AmountBound("CastkaHorni", what, true));
    // A period is text such as "202612", so it needs a quoted literal, not a number.
    const QString obdobi = text.Item("Obdobi");
    if (!obdobi.isEmpty())
        text.Add(QStringLiteral("(Obdobi = %1)").arg(jet::textLiteral(obdobi)));
    text.Range(QStringLiteral("Obdobi"), text.PeriodBound("ObdobiDolni"), text.PeriodBound("ObdobiHorni"));
    // The steps above do not stop at a bad value; whether the conditions hold together is settled
    // only here.
    return text.Result(Chyba);
}

// Takes the conditions in the order of FilterText. One added there needs its line here as well, or
// the clerk is not told of it.
QString cPrijatePlatbyFiltr::Popis(const QString& FilterItems, const Jmena& Nazvy)
{
    cFiltrSlovy words(FilterItems);
    words.Id("Dum", QStringLiteral("Dům"), Nazvy.Dum);
    words.Id("Objekt", QStringLiteral("Jednotka"), Nazvy.Objekt);
    words.Datum("Datum", QStringLiteral("Datum"));
    words.Text("Doklad", QStringLiteral("Doklad"));
    words.Id("NajemnikID", QStringLiteral("Plátce"), Nazvy.Najemce, nullptr);
    words.Castka("Castka", QStringLiteral("Přijatá částka"), true);
    words.Obdobi("Obdobi", QStringLiteral("Období"));
    return words.Result();
}

// Starts from an empty string, so earlier items are dropped, and writes bounds but no exact Datum,
// Castka or Obdobi.
QString cPrijatePlatbyFiltr::PolozkyZPodminek(const Podminky& Dialog)
{
    // Empty text ends as "0", the item's value for no bound, and so does text that yields no
    // number. The literal is dereferenced only after the test that it exists.
    const auto bound = [](const QString& typed) {
        const QString text = cFiltrPodminky::Castka(typed.trimmed());
        const auto literal = text.isEmpty() ? std::nullopt : jet::numberLiteral(text);
        return literal && *literal != jet::nullLiteral() ? *literal : QStringLiteral("0");
    };
    QString items = SetStringItem(QString(), QStringLiteral("Dum"), Dialog.DumID);
    items = SetStringItem(items, QStringLiteral("Objekt"), Dialog.ObjektID);
    items = SetStringItem(items, QStringLiteral("DatumDolni"), Dialog.DatumOd);
    items = SetStringItem(items, QStringLiteral("DatumHorni"), Dialog.DatumDo);
    items = SetStringItem(items, QStringLiteral("Doklad"), Dialog.Doklad);
    if (!vb::isNullOrEmpty(Dialog.NajemceID))
        items = SetStringItem(items, QStringLiteral("NajemnikID"), Dialog.NajemceID);
    items = SetStringItem(items, QStringLiteral("CastkaDolni"), bound(Dialog.CastkaOd));
    items = SetStringItem(items, QStringLiteral("CastkaHorni"), bound(Dialog.CastkaDo));
    items = SetStringItem(items, QStringLiteral("ObdobiDolni"), Dialog.ObdobiOd);
    items = SetStringItem(items, QStringLiteral("ObdobiHorni"), Dialog.ObdobiDo);
    return SetStringItem(items, QStringLiteral("Operator"), Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
}

cPrijatePlatbyFiltr::Podminky cPrijatePlatbyFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    const cFiltrPodminky items(FilterItems);
    Podminky p;
    p.DumID = items.IdItem("Dum");
    p.ObjektID = items.IdItem("Objekt");
    // One call fills both boxes, since an exact date has to show as a range of one day: the same
    // date from and to.
    items.Bounds("Datum", p.DatumOd, p.DatumDo, [](const QString& text) { return cFiltrPodminky::ParseDate(text).isValid(); });
    p.Doklad = items.Item("Doklad");
    // A missing payer item leaves the variant Null, which PolozkyZPodminek in turn does not write.
    if (!items.Item("NajemnikID").isEmpty())
        p.NajemceID = items.Item("NajemnikID");
    items.Bounds("Castka", p.CastkaOd, p.CastkaDo, [](const QString& text) { return vb::IsNumeric(text); });
    items.Bounds("Obdobi", p.ObdobiOd, p.ObdobiDo);
    return p;
}

QString cPrijatePlatbyFiltr::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                             const QString& TextBunky)
{
    // A row gives the grid column, the item to set and the field its value comes from. A cell of
    // Nazev shows a name but filters by NajemnikID; one of Dum sets the item Dum from DumID.
    return cFiltrPodminky::VyberDleSloupce(DataField, Pole, TextBunky,
                                           {{"Nazev", "NajemnikID", "NajemnikID"},
                                            {"Obdobi", "Obdobi", "Obdobi"},
                                            {"Dum", "Dum", "DumID"},
                                            {"Objekt", "Objekt", "ObjektID"}});
}

vb::Currency cPrijatePlatbyFiltr::Secti(jet::Recordset& Rows)
{
    // One column is asked for, so its sum is the first element.
    return cFiltrPodminky::Secti(Rows, {QStringLiteral("Castka")}).at(0);
}

QString cPrijatePlatbyFiltr::SumaText(const vb::Currency& Suma, bool FilterActive)
{
    return QStringLiteral("Celkový součet přijatých plateb%1: %2")
        .arg(FilterActive ? QStringLiteral(" (dle výběru) ") : QString(),
             vb::Format(QVariant::fromValue(Suma), QStringLiteral("Standard")));
}
