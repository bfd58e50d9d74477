/*
 * Produces the postal-order file: Dotaz gives the statement for its rows, ZNastaveni reads the
 * settings, and Zapis goes through the rows, turning each into a line or noting why it was left
 * out. The row tests and Radek see a row only as a function from column name to value, so they do
 * not depend on the recordset. Rows with something to pay fall into exactly one of Zahrnout,
 * Neobsazeny, BezJmena and BezUctu. The bytes are gathered in memory and stored in one step at the
 * end; Poznamka then words the lists that Zapis filled.
 */
#include "KVRVystupy/outputs/cSlozenkyCiSoft.h"

#include "KVRVystupy/outputs/cNajemniciAdresar.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QHash>

namespace {

QString SlozenkySetting(const QVariant& value)
{
    // Null, which also stands for an absent setting or column, becomes an empty text before the
    // conversion.
    return vb::CStr(vb::Nz(value, QString()));
}

vb::Currency SlozenkyCastka(const QVariant& value)
{
    // A missing amount counts as zero and so as nothing to pay.
    return vb::isNullOrEmpty(value) ? vb::Currency() : vb::CCur(value);
}

int SlozenkyCislo(const QVariant& value)
{
    return vb::CLng(vb::Nz(value, 0));
}

bool SlozenkyBezPlatce(const cSlozenkyCiSoft::Sloupec& pole)
{
    // A Null payer and payer 0 mean the same: nobody is assigned.
    return SlozenkyCislo(pole(QStringLiteral("Najemnik"))) == 0;
}

bool SlozenkyBezJmena(const cSlozenkyCiSoft::Sloupec& pole)
{
    return SlozenkySetting(pole(QStringLiteral("Nazev"))).trimmed().isEmpty();
}

bool SlozenkyKUhrade(const cSlozenkyCiSoft::Sloupec& pole)
{
    // Strictly above zero, so neither a settled row nor an overpaid one with a negative rest gets
    // an order.
    return SlozenkyCastka(pole(QStringLiteral("KUhrade"))) > vb::Currency();
}

bool SlozenkyBezUctu(const cSlozenkyCiSoft::Sloupec& pole)
{
    return SlozenkySetting(pole(QStringLiteral("BankaUcet"))).trimmed().isEmpty();
}

// Something to pay by a payer the order can be addressed to.
bool SlozenkyPlatce(const cSlozenkyCiSoft::Sloupec& pole)
{
    return SlozenkyKUhrade(pole) && !SlozenkyBezPlatce(pole) && !SlozenkyBezJmena(pole);
}

// "VS 1234567890 za 12/2026 (Novák Jan)": the prescription as the clerk finds it in the archive.
QString SlozenkyOznaceni(const cSlozenkyCiSoft::Sloupec& pole)
{
    // The period is named only when it has six characters: 202612 becomes "za 12/2026". Otherwise
    // it is left out of the text rather than cut at the wrong place.
    const QString obdobi = SlozenkySetting(pole(QStringLiteral("Obdobi")));
    const QString nazev = SlozenkySetting(pole(QStringLiteral("Nazev"))).trimmed();
    return QStringLiteral("VS %1").arg(SlozenkySetting(pole(QStringLiteral("VS"))))
        + (obdobi.size() == 6 ? QStringLiteral(" za %1/%2").arg(obdobi.right(2), obdobi.left(4)) : QString())
        + (nazev.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nazev));
}

// The first ones named, the rest counted, as the note of empty months does.
QString SlozenkySeznam(const QStringList& radky)
{
    constexpr int kJmen = 10;
    QString text = radky.mid(0, kJmen).join(QStringLiteral("; "));
    // With 12 entries ten are named and "další (2)" follows; with exactly ten nothing is added.
    if (radky.size() > kJmen)
        text += QStringLiteral("; další (%1)").arg(radky.size() - kJmen);
    return text + u'.';
}

// A row left out for its empty month, with what is left to pay of it.
cNeobsazeneMesice::Predpis SlozenkyNeobsazeny(const cSlozenkyCiSoft::Sloupec& pole)
{
    const auto text = [&pole](const char* name) { return SlozenkySetting(pole(QString::fromLatin1(name))); };
    return {text("Obdobi"), cNeobsazeneMesice::Jednotka(text("Dum"), text("Objekt"), SlozenkyCislo(pole(QStringLiteral("Pasport")))),
            SlozenkyCislo(pole(QStringLiteral("ID"))), SlozenkyCastka(pole(QStringLiteral("KUhrade")))};
}

} // namespace

QString cSlozenkyCiSoft::Dotaz(const QVariant& Filter, QString* Chyba)
{
    // The leading space is needed, because this is appended directly to the query name or to the
    // criteria.
    const QString order = QStringLiteral(" ORDER BY Obdobi, Nazev;");
    if (Filter.typeId() != QMetaType::QString || Filter.toString().trimmed().isEmpty())
        return QStringLiteral("SELECT * FROM sqlSlozenkyCiSoft") + order;
    const jet::sql::Criteria criteria = jet::sql::Criteria::parse(Filter.toString(), jet::Dialect::Ado);
    if (!criteria.isValid()) {
        // The empty statement returned next is what marks the refusal; the reason is optional, as
        // Chyba may be null.
        if (Chyba)
            *Chyba = criteria.error().description;
        return QString();
    }
    return QStringLiteral("SELECT * FROM sqlSlozenkyCiSoft WHERE ") + criteria.jetSql() + order;
}

cSlozenkyCiSoft::Nastaveni cSlozenkyCiSoft::ZNastaveni(const Setting& Hodnota)
{
    Nastaveni result;
    result.KonstSymbol = KonstantniSymbol(Hodnota(QStringLiteral("CiSoftKonstSymbol")));
    result.SmerovyKod = SlozenkySetting(Hodnota(QStringLiteral("CiSoftSmerovyKod")));
    result.TransKod = TransakcniKod(Hodnota(QStringLiteral("CiSoftTransKod")));
    result.Latin2 = cNajemniciAdresar::Latin2(Hodnota(QStringLiteral("CiSoftKodovani")));
    return result;
}

QString cSlozenkyCiSoft::KonstantniSymbol(const QVariant& Setting)
{
    // Padding and cutting in one step: "79" becomes "000079" and then "0079", while a full "0308"
    // stays as it is. An empty setting leaves "0000", which is replaced by the default.
    const QString symbol = (QStringLiteral("0000") + SlozenkySetting(Setting)).right(4);
    return symbol == QLatin1String("0000") ? QStringLiteral("0079") : symbol;
}

QString cSlozenkyCiSoft::TransakcniKod(const QVariant& Setting)
{
    const QString kod = SlozenkySetting(Setting);
    return kod.isEmpty() ? QStringLiteral("110") : kod;
}

QString cSlozenkyCiSoft::Castka(const vb::Currency& Value)
{
    QString text = Value.toString();
    // Only a whole amount is extended: 1234 becomes 1234.00, and a text that already has a point
    // keeps its decimals as they are. The field holds 11 characters, which 99999999.00 fills
    // exactly.
    if (!text.contains(u'.'))
        text += QStringLiteral(".00");
    return text.right(11);
}

bool cSlozenkyCiSoft::Zahrnout(const Sloupec& Pole)
{
    // A month the unit stood empty has no payer, a payer without a name no address line: nobody
    // gets a postal order for it.
    return SlozenkyPlatce(Pole) && !SlozenkyBezUctu(Pole);
}

bool cSlozenkyCiSoft::Neobsazeny(const Sloupec& Pole)
{
    return SlozenkyKUhrade(Pole) && SlozenkyBezPlatce(Pole);
}

bool cSlozenkyCiSoft::BezJmena(const Sloupec& Pole)
{
    // The payer is tested as well as the name, because a row without a payer belongs to Neobsazeny
    // and would otherwise match both.
    return SlozenkyKUhrade(Pole) && !SlozenkyBezPlatce(Pole) && SlozenkyBezJmena(Pole);
}

bool cSlozenkyCiSoft::BezUctu(const Sloupec& Pole)
{
    // Starts from SlozenkyPlatce, as Zahrnout does, so the two differ only in the account and
    // cannot both hold.
    return SlozenkyPlatce(Pole) && SlozenkyBezUctu(Pole);
}

QString cSlozenkyCiSoft::Poznamka(const Vynechane& Vynechane, const Nastaveni& Nastaveni)
{
    // The Neobsazene list is not worded here; it stays in Vynechane for the caller. The paragraphs
    // are separated by an empty line, and without any entries the result is empty.
    QStringList texty;
    if (!Vynechane.BezJmena.isEmpty())
        texty << QStringLiteral("Tyto předpisy nebyly exportovány, protože jejich plátce chybí v evidenci nájemníků nebo nemá "
                                "jméno: ")
                + SlozenkySeznam(Vynechane.BezJmena);
    if (!Vynechane.BezUctu.isEmpty())
        texty << QStringLiteral("Tyto předpisy nebyly exportovány, protože neuvádějí bankovní účet, na který se má platit: ")
                + SlozenkySeznam(Vynechane.BezUctu);
    // Unlike the rows of the two lists above, these orders are in the file; only some of their
    // characters were replaced.
    if (!Vynechane.Znaky.isEmpty())
        texty << QStringLiteral("Ve složenkách těchto předpisů jsou znaky, které kódová stránka %1 nemá, a jsou zapsány jako „?“: ")
                     .arg(cNajemniciAdresar::KodovaStranka(Nastaveni.Latin2))
                + SlozenkySeznam(Vynechane.Znaky);
    return texty.join(QStringLiteral("\n\n"));
}

QString cSlozenkyCiSoft::Radek(const Sloupec& Pole, const Nastaveni& Nastaveni)
{
    // Two things are called Pole here: the parameter, which reads a column of the row, and the
    // function of cNajemniciAdresar, which prepares a value for its field.
    const auto text = [&Pole](const char* name, int length) {
        return cNajemniciAdresar::Pole(Pole(QString::fromLatin1(name)), length);
    };
    const auto okno = [](const QString& value, int length) { return cNajemniciAdresar::Pole(value, length); };
    const QString ucet = cNajemniciAdresar::Pole(Pole(QStringLiteral("BankaUcet")), -1);
    // The account is split at its first hyphen: "19-123456" puts 19 into field 12 and 123456 into
    // field 13. Without a hyphen field 12 stays empty and the whole number goes into field 13.
    const qsizetype pomlcka = ucet.indexOf(u'-');
    // Fields are told apart by position alone, so the empty strings must stay to hold places 5 and
    // 9. SmerovyKod occurs twice from different sources: field 10 comes from the settings, field
    // 14 from the row. Reading the address with value() gives an empty field when the list has
    // fewer than four parts.
    const QStringList fields{
        text("Nazev", 35),
        text("DumUlice", 35),
        text("DumPSC", 6),
        text("DumMesto", 27),
        QString(),
        Castka(SlozenkyCastka(Pole(QStringLiteral("KUhrade")))),
        text("VS", 10),
        okno(Nastaveni.KonstSymbol, -1),
        QString(),
        okno(Nastaveni.SmerovyKod, -1),
        okno(Nastaveni.TransKod, -1),
        pomlcka < 0 ? QString() : ucet.left(pomlcka),
        pomlcka < 0 ? ucet : ucet.mid(pomlcka + 1),
        text("SmerovyKod", 4),
        text("SidloBanky", 25),
        okno(Nastaveni.Ucel, 35),
        okno(Nastaveni.Adresa.value(0), 23),
        okno(Nastaveni.Adresa.value(1), 23),
        okno(Nastaveni.Adresa.value(2), 6),
        okno(Nastaveni.Adresa.value(3), 15),
    };
    return fields.join(u'|');
}

bool cSlozenkyCiSoft::Zapis(const QString& Path, const jet::Recordset& Rows, const Nastaveni& Nastaveni, QString* Chyba,
                            Vynechane* Vynechane)
{
    // Column positions are looked up once; a missing column reads as Null.
    QHash<QString, int> columns;
    // A missing column is remembered too, with its negative index, so it is not searched for again
    // in every row.
    const auto column = [&Rows, &columns](const QString& name) {
        auto found = columns.constFind(name);
        if (found == columns.constEnd())
            found = columns.insert(name, Rows.fieldIndex(name));
        return *found;
    };
    QByteArray bytes;
    const int count = Rows.viewCount();
    for (int row = 0; row < count; ++row) {
        // Bound to the current row and used only within this turn of the loop, by the tests as
        // well as by Radek.
        const auto pole = [&Rows, &column, row](const QString& name) {
            const int at = column(name);
            return at < 0 ? QVariant() : Rows.value(row, at);
        };
        // A row with nothing to pay matches no branch and leaves no note. Without a Vynechane
        // object the other left-out rows are skipped silently as well.
        if (Zahrnout(pole)) {
            const QString radek = Radek(pole, Nastaveni);
            bytes += cNajemniciAdresar::Bajty(radek, Nastaveni.Latin2);
            // Checked on the finished line, after the fields were prepared. The order is already
            // among the bytes; this only records it for the note.
            if (Vynechane && !cNajemniciAdresar::Zapsatelny(radek, Nastaveni.Latin2))
                Vynechane->Znaky << SlozenkyOznaceni(pole);
        } else if (Vynechane && Neobsazeny(pole)) {
            Vynechane->Neobsazene << SlozenkyNeobsazeny(pole);
        } else if (Vynechane && BezJmena(pole)) {
            Vynechane->BezJmena << SlozenkyOznaceni(pole);
        } else if (Vynechane && BezUctu(pole)) {
            Vynechane->BezUctu << SlozenkyOznaceni(pole);
        }
    }
    // Reached even when no row qualified, so Uloz then receives an empty content.
    return cNajemniciAdresar::Uloz(Path, bytes, Chyba);
}
