#include "KVRVystupy/inspections/cRevizeTypySoubor.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/codepage/TextFileLines.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/outside/OutsideFile.h"
#include "platform/core/vb/VbConvert.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kNazevZnaku = 50;
// No equipment waits longer for its inspection; a longer interval is a slip of the keyboard.
constexpr int kNejdelsiLhuta = 1200;

// The four fields of a line: cut at its first three TABs, the last one the rest of the line.
QStringList RevizePole(const QString& line)
{
    QStringList fields = line.split(u'\t');
    if (fields.size() > 4)
        fields = fields.mid(0, 3) << QStringList(fields.mid(3)).join(u'\t');
    return fields;
}

// A header names its columns: an interval without a single digit.
bool RevizeZahlavi(const QString& line)
{
    const QStringList fields = RevizePole(line);
    return fields.size() == 4 && !IsGuidString(fields.at(0).trimmed())
           && std::none_of(fields.at(3).begin(), fields.at(3).end(), [](QChar c) { return c.isDigit(); });
}

QByteArray RevizeBajty(const QString& path, QString& chyba)
{
    const std::optional<QByteArray> bytes = outside::OutsideFile::ReadAll(path, &chyba);
    return bytes.value_or(QByteArray());
}

// Why the file's types cannot be stored; "" when they can.
QString RevizeOdmitnuti(const cRevizeTypySoubor::Obsah& obsah, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    if (!obsah.Text && !obsah.Chyby.Kodovani().isEmpty())
        return QStringLiteral("Soubor %1 není v kódování windows-1250 ani IBM 852: %2. Seznam typů zařízení musí "
                              "být v kódování windows-1250; nic nebylo uloženo.")
            .arg(name, obsah.Chyby.Kodovani());
    if (!obsah.Text)
        return QStringLiteral("Soubor %1 není textový seznam typů zařízení. Nic nebylo uloženo.").arg(name);
    if (!obsah.Chyby.isEmpty())
        return QStringLiteral("Soubor %1 nebyl načten: tyto řádky nejsou typem zařízení ve tvaru seznamu typů "
                              "(ID, název, popis a lhůta v měsících oddělené tabulátorem).\n\n%2\n\nNic nebylo uloženo.")
            .arg(name, obsah.Chyby.Text());
    if (obsah.Typy.isEmpty())
        return QStringLiteral("Soubor %1 neobsahuje žádný typ zařízení. Nic nebylo uloženo.").arg(name);
    return QString();
}

// The name a line without an ID is known by: the same whatever its blanks and letter case.
QString RevizeKlicNazvu(const QString& nazev)
{
    return nazev.simplified().toLower();
}

// A type given on two lines: the later one left out when it repeats the first, refused when its
// values differ.
void RevizeOpakovani(cRevizeTypySoubor::Obsah& obsah)
{
    // The types the lines with an ID give, by name: a line without one may name the same type.
    QHash<QString, QString> guidNazvu;
    for (const auto& radek : std::as_const(obsah.Typy))
        if (!radek.RowGUID.isEmpty())
            guidNazvu.insert(RevizeKlicNazvu(radek.Nazev), radek.RowGUID);
    QHash<QString, int> prvni;   // the type -> its first line in Typy
    QList<cRevizeTypySoubor::Radek> jednou;
    for (const auto& radek : std::as_const(obsah.Typy)) {
        const QString klic = !radek.RowGUID.isEmpty() ? radek.RowGUID
                                                      : guidNazvu.value(RevizeKlicNazvu(radek.Nazev), u'~' + RevizeKlicNazvu(radek.Nazev));
        const auto pred = prvni.constFind(klic);
        if (pred == prvni.constEnd()) {
            prvni.insert(klic, int(jednou.size()));
            jednou << radek;
            continue;
        }
        const auto& first = jednou.at(*pred);
        if (first.Nazev.simplified() != radek.Nazev.simplified() || first.Popis.trimmed() != radek.Popis.trimmed()
            || first.Lhuta != radek.Lhuta)
            obsah.Chyby.Pridej(radek.Cislo, QStringLiteral("typ „%1“ je už na řádku %2 s jiným názvem, popisem nebo lhůtou; nelze "
                                                          "poznat, který z řádků platí")
                                                .arg(first.Nazev.simplified())
                                                .arg(first.Cislo));
    }
    obsah.Typy = jednou;
}

} // namespace

bool cRevizeTypySoubor::Rozdel(const QString& Line, Radek& Typ, QString& Duvod)
{
    const qsizetype control = codepage::TextFileLines::controlCharacter(Line);
    if (control >= 0) {
        Duvod = QStringLiteral("obsahuje neplatný znak na pozici %1").arg(control + 1);
        return false;
    }
    const QStringList fields = RevizePole(Line);
    if (fields.size() < 4) {
        Duvod = QStringLiteral("nemá čtyři pole oddělená tabulátorem");
        return false;
    }
    Typ.RowGUID = fields.at(0).trimmed();
    // The same form as every RowGUID of the data file, or empty for a new type.
    if (!Typ.RowGUID.isEmpty() && !IsGuidString(Typ.RowGUID)) {
        Duvod = QStringLiteral("ID typu \"%1\" není 32 šestnáctkových číslic").arg(cChybneRadky::Zacatek(Typ.RowGUID));
        return false;
    }
    Typ.Nazev = fields.at(1);
    if (Typ.Nazev.trimmed().isEmpty()) {
        Duvod = QStringLiteral("chybí název typu");
        return false;
    }
    if (Typ.Nazev.size() > kNazevZnaku) {
        Duvod = QStringLiteral("název typu má %1 znaků, pole jich pojme nejvýše %2").arg(Typ.Nazev.size()).arg(kNazevZnaku);
        return false;
    }
    Typ.Popis = fields.at(2);
    const QString lhuta = fields.at(3).trimmed();
    // Whole months in digits (zeros after a decimal comma or point still whole); no exponent, no
    // sign. A part of a month would be rounded away unseen.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,10})(?:[.,](\\d+))?$"));
    const auto match = form.match(lhuta);
    if (match.hasMatch() && match.captured(2).count(u'0') != match.captured(2).size()) {
        Duvod = QStringLiteral("lhůta \"%1\" není celý počet měsíců").arg(cChybneRadky::Zacatek(lhuta));
        return false;
    }
    const double months = match.hasMatch() ? match.captured(1).toDouble() : 0;
    // A type is inspected at least monthly.
    if (months > kNejdelsiLhuta) {
        Duvod = QStringLiteral("lhůta %1 měsíců je delší než %2 měsíců (%3 let)").arg(lhuta).arg(kNejdelsiLhuta).arg(kNejdelsiLhuta / 12);
        return false;
    }
    if (months < 0.5 || vb::CLng(months) < 1) {
        Duvod = QStringLiteral("lhůta \"%1\" není kladný počet měsíců").arg(cChybneRadky::Zacatek(lhuta));
        return false;
    }
    Typ.Lhuta = vb::CLng(months);
    return true;
}

cRevizeTypySoubor::Obsah cRevizeTypySoubor::Precti(const QByteArray& Bytes)
{
    Obsah obsah;
    Radek typ;
    obsah.Text = obsah.Chyby.Projdi(Bytes, [&obsah, &typ](qsizetype i, const QString& line, QString& duvod) {
        if (line.trimmed().isEmpty() || (i == 0 && RevizeZahlavi(line)))
            return true;
        if (!Rozdel(line, typ, duvod))
            return false;
        typ.Cislo = int(i + 1);
        obsah.Typy << typ;
        return true;
    });
    RevizeOpakovani(obsah);
    return obsah;
}

QList<cRevizeTypy::TypedPtr> cRevizeTypySoubor::Nacti(const QString& path, const cRevizeTypy& typy)
{
    QString chyba;
    const Obsah obsah = Precti(RevizeBajty(path, chyba));
    const bool vsechnySGuid = std::all_of(obsah.Typy.begin(), obsah.Typy.end(), [](const Radek& r) { return !r.RowGUID.isEmpty(); });
    if (!chyba.isEmpty() || !RevizeOdmitnuti(obsah, path).isEmpty() || !vsechnySGuid)
        return {};
    QList<cRevizeTypy::TypedPtr> types;
    for (const Radek& row : obsah.Typy) {
        auto type = typy.CreateItem(row.RowGUID);
        type->setNazev(row.Nazev.trimmed());
        type->setPopis(row.Popis.trimmed());
        type->setLhuta(row.Lhuta);
        types << type;
    }
    return types;
}

cRevizeTypySoubor::Vysledek cRevizeTypySoubor::Importuj(const QString& path, cRevizeTypy& typy,
                                                          const std::function<void()>& Step)
{
    Vysledek result;
    const Obsah obsah = Precti(RevizeBajty(path, result.Chyba));
    if (result.Chyba.isEmpty())
        result.Chyba = RevizeOdmitnuti(obsah, path);
    if (!result.Chyba.isEmpty() || !typy.Connection())
        return result;
    // The stored types are found by the collection's keys.
    if (typy.Count() == 0 && !typy.LoadData())
        return result;
    {
        const auto reporting = modVystupy::Reporting();
        EntityTransaction transaction(typy.Connection());
        cConnection& connection = *typy.Connection();
        // A line without an ID is the stored type of its name: an import of the same list again
        // makes no type twice.
        QHash<QString, cRevizeTypy::TypedPtr> podleNazvu;
        for (int i = 1; i <= typy.Count(); ++i)
            if (const auto stored = typy.Item(i); stored && !podleNazvu.contains(RevizeKlicNazvu(stored->Nazev())))
                podleNazvu.insert(RevizeKlicNazvu(stored->Nazev()), stored);
        bool ok = true;
        for (const Radek& row : obsah.Typy) {
            cRevizeTypy::TypedPtr type = row.RowGUID.isEmpty() ? podleNazvu.value(RevizeKlicNazvu(row.Nazev))
                                                               : typy.Item(QStringLiteral("G") + row.RowGUID);
            if (!type)
                type = typy.CreateItem(row.RowGUID);
            type->setNazev(row.Nazev);
            type->setPopis(row.Popis);
            type->setLhuta(row.Lhuta);
            const bool nova = type->NewRecord();
            ok = nova ? type->Insert(connection) : type->Update(connection);
            if (!ok)
                break;
            ++(nova ? result.Nove : result.Prepsano);
            if (Step)
                Step();
        }
        result.Ulozeno = result.Nove + result.Prepsano;
        result.Ok = ok && transaction.Commit();
    }
    // What the collection held in memory went with a rolled-back store, and a store of many
    // rows is shown at once: the collection reads the table again either way.
    typy.Clear();
    typy.LoadData();
    if (!result.Ok)
        result.Ulozeno = result.Nove = result.Prepsano = 0;
    return result;
}

QString cRevizeTypySoubor::Zprava(const Vysledek& Vysledek)
{
    return QStringLiteral("Načtení seznamu typů zařízení a jejich lhůt revizí dokončeno.\n\nNově uloženo typů: %1\n"
                          "Přepsáno dříve uložených: %2")
        .arg(Vysledek.Nove)
        .arg(Vysledek.Prepsano);
}
