/*
 * Turns a fixed-column text file of SIPO payments into received payments, the whole file or
 * nothing. Importuj leads the way: Precti hands the lines to Rozdel, the accompanying file's
 * period and count are compared, repeated lines are dropped, Platce finds who paid, and the new
 * items are inserted in one transaction. The map of payers comes from NactiPlatce and has to be
 * built beforehand. What stopped an import is left in m_Chyba, with m_Odmitnut set when the file
 * itself was refused; notes on payments that were stored gather in m_Zprava.
 */
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"

#include "KVRZaklad/core/entity/EntityCheck.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/payments/PlatbaMeze.h"
#include "KVRZaklad/payments/cNulovePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CzechCount.h"
#include "platform/core/codepage/TextFileLines.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/outside/OutsideFile.h"
#include "platform/core/vb/VbDate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The fields of a payment end in column 44; the text after them may be left out.
constexpr int kDelkaPlatby = 44;
// A long file's reading is heard of every so many lines, so that the window can paint meanwhile.
constexpr qsizetype kRadkuNaZpravu = 4096;

// The text of the line from a 1-based column, at most Width characters (-1: to the end).
QString SipoPole(const QString& line, int column, int width = -1)
{
    // A line that ends before the column gives an empty text: column 45 of a line of 44 characters
    // is "".
    return line.size() < column ? QString() : line.mid(column - 1, width);
}

bool SipoCislice(QStringView text)
{
    // The digits 0 to 9 and nothing else: a sign, a blank or a digit of another script fails, and
    // so does an empty text. The number conversions after this test rely on it.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool SipoRok(int rok)
{
    return PlatbaMeze::Rok(rok);
}

// Whole crowns, with a decimal point or comma and one or two digits of hellers.
std::optional<vb::Currency> SipoCastka(const QString& field)
{
    const QString text = field.trimmed();
    // The point is looked for first, so "1.234,50" splits at the point, leaves "234,50" as hellers
    // and is refused, not read as a thousand.
    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.indexOf(u',');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView hellers = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    // Digits are needed on both sides of a separator: ".50" and "100." are refused.
    if (!SipoCislice(whole) || (point >= 0 && (hellers.size() > 2 || !SipoCislice(hellers))))
        return std::nullopt;
    // Filled with zeros on the right, since a single digit means tens of hellers: "12,5" gives
    // "50", and a text without a separator gives "00".
    const qint64 part = hellers.toString().leftJustified(2, u'0').toLongLong();
    // Counted in whole numbers, so no heller is lost to rounding. The field has at most ten
    // characters, which the conversion holds.
    return vb::Currency::fromRaw(whole.toLongLong() * vb::Currency::Scale + part * (vb::Currency::Scale / 100));
}

QDate SipoDatum(const QString& field)
{
    // DD.MM.YYYY, and the same without leading zeros as the Czech date setting reads it.
    const QString text = field.trimmed();
    QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    // A year outside the limits gives the same invalid date as an unreadable text, so callers need
    // to ask isValid() and nothing more.
    return date.isValid() && SipoRok(date.year()) ? date : QDate();
}

// MMYYYY as YYYYMM; "" when it is no month of a year.
QString SipoObdobi(const QString& field)
{
    if (field.size() != 6 || !SipoCislice(field))
        return QString();
    const int mesic = field.left(2).toInt();
    if (mesic < 1 || mesic > 12 || !SipoRok(field.mid(2).toInt()))
        return QString();
    // "032024" becomes "202403". With the year in front, periods compare as plain text in the
    // order of time, which PruvodkaNesouhlasi relies on.
    return field.mid(2) + field.left(2);
}

// Every line of the Post's file ends with its line end (a DOS end mark may follow the last):
// a file whose last line has none was cut short, in the middle of that line.
bool SipoKonciRadkem(QFile& file)
{
    // Four bytes are enough for a line end and an end mark of two bytes each. The seek moves the
    // reading position, so this is called after the lines have been read.
    if (!file.seek(std::max<qint64>(0, file.size() - 4)))
        return false;
    QByteArray tail = file.read(4);
    // End marks are taken off first, in their one-byte or two-byte form: "\r\n\x1a" shortens to
    // "\r\n" and counts as complete.
    while (tail.endsWith('\x1a') || tail.endsWith(QByteArrayView("\x1a\0", 2)))
        tail.chop(tail.endsWith('\x1a') ? 1 : 2);
    for (const QByteArrayView end : {QByteArrayView("\n"), QByteArrayView("\r"), QByteArrayView("\n\0", 2), QByteArrayView("\r\0", 2)})
        if (tail.endsWith(end))
            return true;
    return false;
}

// The accompanying file in the Post's form of one line of 28 characters (organisation, MMYYYY,
// the count right-aligned in 8, DDMMYYYY): the count and the period (YYYYMM) it states, or why it
// is not in that form.
struct SipoPruvodka {
    // -1 stands for no count; Importuj compares the count from 0 up.
    int Pocet = -1;
    QString Obdobi;
    QString Chyba;
};

// Importuj also calls this with the empty path that Pruvodka returns when there is no accompanying
// file. The result is then a count of -1, which switches the comparison off.
SipoPruvodka SipoPruvodkaSouboru(const QString& path)
{
    QFile file(path);
    QString refusal;
    if (!outside::OutsideFile::Open(file, QIODevice::ReadOnly, &refusal))
        return {-1, {}, QStringLiteral("nelze ji přečíst: ") + refusal};
    // The organisation's blanks on the left may have been lost.
    const QString line = QString::fromLatin1(file.readLine(256)).trimmed().rightJustified(28);
    // Places counted from 0: organisation 0 to 5, period 6 to 11, count 12 to 19, date 20 to 27.
    // "274512032024     12015032024" thus states 120 payments for 202403. An organisation of four
    // digits that lost its two blanks has 26 characters and is padded back to 28.
    const QString pocet = line.mid(12, 8).trimmed();
    const QString obdobi = SipoObdobi(line.mid(6, 6));
    // The date is tested for digits alone and is not used further. A second line with text in it
    // means that this is some other file.
    const bool post = line.size() == 28 && !obdobi.isEmpty() && SipoCislice(pocet) && SipoCislice(QStringView(line).mid(20, 8))
                      && file.readLine(256).trimmed().isEmpty();
    if (!post)
        return {-1, {}, QStringLiteral("není ve tvaru průvodky České pošty (jeden řádek s kódem organizace, obdobím MMRRRR, "
                                       "počtem plateb a datem DDMMRRRR)")};
    return {pocet.toInt(), obdobi, {}};
}

// Lets Rozdel give the reason and the empty result in one return; the caller may pass null when it
// does not want the reason.
std::optional<cPrijatePlatbySipo::Radek> SipoNeni(QString* duvod, const QString& text)
{
    if (duvod)
        *duvod = text;
    return std::nullopt;
}

} // namespace

// Reads one line into a payment, or gives the first reason why it is none. Columns counted from 1:
// 7 to 16 connection number, 17 to 22 period, 23 to 25 fee code, 26 to 34 amount, 35 to 44 date,
// from 45 the text. Columns 1 to 6 are not read.
std::optional<cPrijatePlatbySipo::Radek> cPrijatePlatbySipo::Rozdel(const QString& Line, QString* Duvod)
{
    // Fixed columns hold no TAB either.
    qsizetype control = codepage::TextFileLines::controlCharacter(Line);
    const qsizetype tab = Line.indexOf(u'\t');
    // The earlier of the two is reported: a TAB at index 4 before another control character at
    // index 11 is named as position 5.
    if (tab >= 0 && (control < 0 || tab < control))
        control = tab;
    if (control >= 0)
        return SipoNeni(Duvod, QStringLiteral("obsahuje neplatný znak na pozici %1").arg(control + 1));
    if (Line.trimmed().isEmpty())
        return SipoNeni(Duvod, QStringLiteral("je prázdný"));
    // From here on the columns up to 44 are there, so the fields below have their full width.
    if (Line.size() < kDelkaPlatby)
        return SipoNeni(Duvod, QStringLiteral("je zkrácený: má %1 znaků, platba jich má nejméně %2").arg(Line.size()).arg(kDelkaPlatby));
    Radek radek;
    radek.SpojoveCislo = SipoPole(Line, 7, 10);
    if (!SipoCislice(radek.SpojoveCislo))
        return SipoNeni(Duvod, QStringLiteral("spojové číslo \"%1\" není deset číslic").arg(radek.SpojoveCislo));
    const QString obdobi = SipoPole(Line, 17, 6);
    radek.Obdobi = SipoObdobi(obdobi);
    if (radek.Obdobi.isEmpty())
        return SipoNeni(Duvod, QStringLiteral("období \"%1\" není měsíc a rok (MMRRRR)").arg(obdobi));
    // Kept with its blanks as the file has it; trimmed just to see whether anything is there.
    radek.KodSIPO = SipoPole(Line, 23, 3);
    if (radek.KodSIPO.trimmed().isEmpty())
        return SipoNeni(Duvod, QStringLiteral("chybí kód poplatku"));
    const QString castka = SipoPole(Line, 26, 9);
    const auto kc = SipoCastka(castka);
    if (!kc)
        return SipoNeni(Duvod, QStringLiteral("částka \"%1\" není částka v korunách").arg(castka.trimmed()));
    radek.Castka = *kc;
    // The written form is kept beside the value, because "12,5" and "12,50" are the same amount
    // and PojmenujZapis has to tell them apart.
    radek.CastkaZapsana = castka.trimmed();
    const QString datum = SipoPole(Line, 35, 10);
    // For "1234567,89" followed by "01.03.2024" the amount field reads "1234567,8", which passes,
    // and the date field "901.03.202", which does not. The test below then names the amount as the
    // cause and not the date.
    radek.Datum = SipoDatum(datum);
    // An amount of more digits than its column holds fills it and pushes the date one column on.
    if (!radek.Datum.isValid() && !castka.contains(u' ') && SipoCastka(SipoPole(Line, 26, 10))
        && SipoDatum(SipoPole(Line, 36, 10)).isValid())
        return SipoNeni(Duvod, QStringLiteral("částka \"%1\" je delší než 9 znaků, které pro ni řádek má").arg(SipoPole(Line, 26, 10).trimmed()));
    if (!radek.Datum.isValid())
        return SipoNeni(Duvod, QStringLiteral("datum úhrady \"%1\" není platné datum").arg(datum.trimmed()));
    radek.Text = SipoPole(Line, 45);
    return radek;
}

// Wraps the bytes as a device, so that bytes and files go through the same reading.
cPrijatePlatbySipo::Obsah cPrijatePlatbySipo::Precti(const QByteArray& Bytes, const std::function<void(int Radky)>& Radky)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    return Precti(buffer, Radky);
}

cPrijatePlatbySipo::Obsah cPrijatePlatbySipo::Precti(QIODevice& Soubor, const std::function<void(int Radky)>& Radky)
{
    Obsah obsah;
    // The index counts from 0, and a false returned here puts the line with its reason among
    // Chyby. Well-formed lines stay in Platby even when others fail, so a caller must look at Text
    // and Chyby before using the payments.
    obsah.Text = obsah.Chyby.Projdi(Soubor, [&obsah, &Radky](qsizetype i, const QString& line, QString& duvod) {
        auto radek = Rozdel(line, &duvod);
        if (radek) {
            radek->Cislo = int(i + 1);
            obsah.Platby << *radek;
        }
        if (Radky && (i + 1) % kRadkuNaZpravu == 0)
            Radky(int(i + 1));
        return radek.has_value();
    });
    return obsah;
}

QString cPrijatePlatbySipo::Doklad(const QString& Path)
{
    // Without its extension the path's end is the organisation's code, shared by all its files.
    if (QFileInfo(Path).suffix().isEmpty())
        return QString();
    // "ZA274512.101" gives "SIPO101". Importuj writes this on the file's payments and counts the
    // stored ones by it to notice that the file was loaded meanwhile.
    return QStringLiteral("SIPO") + Path.right(3);
}

// Returns the question for the clerk, or "" when there is nothing to ask: the name has another
// form, no code is set, or the two codes agree.
QString cPrijatePlatbySipo::DotazCiziOrganizace(const QString& Path, const QString& KodSIPO)
{
    // The digits must reach the dot or the end of the name, so "ZA27A.101" states no organisation.
    static const QRegularExpression named(QStringLiteral("^ZA(\\d+)(?:\\.|$)"), QRegularExpression::CaseInsensitiveOption);
    const QString kod = named.match(QFileInfo(Path).fileName()).captured(1);
    const QString agendy = KodSIPO.trimmed();
    if (kod.isEmpty() || agendy.isEmpty())
        return QString();
    // Codes of digits compare as numbers: a leading zero makes no other organisation.
    bool number = false;
    const qulonglong agendyCislo = agendy.toULongLong(&number);
    // "ZA004512.101" agrees with the code 4512 as a number. A code that does not convert is
    // compared as text, regardless of case.
    if (number ? kod.toULongLong() == agendyCislo : kod.compare(agendy, Qt::CaseInsensitive) == 0)
        return QString();
    return QStringLiteral("Soubor %1 je podle svého názvu souborem zaplacených plateb organizace %2, kód organizace SIPO "
                          "této agendy je %3.\r\n\r\nNačíst jeho platby přesto ?")
        .arg(QDir::toNativeSeparators(Path), kod, agendy);
}

// Finds the accompanying file in the same folder, "PZ274512.101" for "ZA274512.101", or returns
// "". The folder is listed and the names compared without regard to case, as a direct lookup would
// miss "pz274512.101" where the file system tells cases apart.
QString cPrijatePlatbySipo::Pruvodka(const QString& Path)
{
    const QFileInfo data(Path);
    const QString wanted = QStringLiteral("PZ") + data.fileName().mid(2);
    const QDir folder = data.absoluteDir();
    // A FIFO or a device in its place too, which the reading then refuses.
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

QString cPrijatePlatbySipo::Filtr(const QString& KodSIPO)
{
    // Letters as [xX]: the Post's files come from Windows, where names ignore case.
    QString pattern;
    // The code 4512 gives "[Zz][Aa]4512", and an empty code leaves the two letters, which match
    // the files of every organisation.
    for (const QChar c : QStringLiteral("ZA") + KodSIPO.trimmed()) {
        if (c.isLetter())
            pattern += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            pattern += c;
    }
    return QStringLiteral("Soubory zaplacených plateb|") + pattern + QStringLiteral(".*|Všechny soubory (*.*)|*.*");
}

// Maps each connection number to the IDs of the persons who carry it. Several under one number are
// all kept, for Platce to decide between them by date.
cPrijatePlatbySipo::Platci cPrijatePlatbySipo::NactiPlatce(cADODBRecordset& Najemnici)
{
    Platci platci;
    // MoveFirst on an empty recordset is an error in ADO, so an empty one ends here.
    if (Najemnici.RecordCount() <= 0)
        return platci;
    for (Najemnici.MoveFirst(); !Najemnici.isEOF(); EntityRows::MoveNext(Najemnici)) {
        const QString sipo = EntityRows::Text(Najemnici, QStringLiteral("SIPO"));
        if (!sipo.isEmpty())
            platci[sipo] << EntityRows::Long(Najemnici, QStringLiteral("ID"));
    }
    return platci;
}

// Returns the payer's ID, or 0 when nobody or no single person can be named. With one person the
// database is not asked.
int cPrijatePlatbySipo::Platce(cPrijatePlatby& Platby, const Radek& Radek, const QList<int>& Osoby, QStringList& Sporne)
{
    if (Osoby.size() <= 1 || !Platby.Connection())
        return Osoby.value(0, 0);
    // The household's payment passed to the unit's new tenant with its number: whoever rents
    // a unit on the payment's day pays it.
    jet::Database& database = BulkDatabase::Of(Platby.Connection());
    QVariantList hodnoty;
    for (const int osoba : Osoby)
        hodnoty << osoba;
    // The values follow the question marks: first the persons, then the payment's day twice, for
    // the start and for the end of the tenancy.
    hodnoty << Radek.Datum << Radek.Datum;
    // DISTINCT counts a person who rents two units once. If person 12 rented until 29.2. and
    // person 57 has rented since 1.3., a payment of 15.3. finds 57 alone.
    auto rows = database.query(QStringLiteral("SELECT DISTINCT Najemnik FROM Najemce WHERE Najemnik IN (%1) AND PlatiOd <= ? "
                                              "AND (PlatiDo Is Null Or PlatiDo >= ?);")
                                   .arg(QStringList(Osoby.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                               jet::Dialect::Ado, hodnoty);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QList<int> najimaji;
    while (rows->next())
        najimaji << rows->value(0).toInt();
    // Asked after the loop, because a reading that broke off ends it just as the last row does,
    // and a shortened list could name the wrong payer.
    EntityCheck::RequireRead(*rows);
    rows.reset();
    if (najimaji.size() == 1)
        return najimaji.front();
    QStringList jmena;
    for (const int osoba : Osoby) {
        // The name serves the message alone, so a failed query does not stop the import; the ID is
        // shown in its place.
        auto jmeno = database.query(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), jet::Dialect::Ado, {osoba});
        jmena << (jmeno && jmeno->next() ? jmeno->value(0).toString() : QString::number(osoba));
    }
    Sporne << QStringLiteral("řádek %1: spojové číslo %2, %3 Kč ze dne %4 (%5)")
                  .arg(Radek.Cislo)
                  .arg(Radek.SpojoveCislo, Radek.Castka.toLocalString(2, true), Radek.Datum.toString(QStringLiteral("d.M.yyyy")),
                       jmena.join(QStringLiteral(", ")));
    // Without a payer the payment is still stored, and the line added to Sporne tells the clerk to
    // complete it.
    return 0;
}

// Keeps the first of equal payments in the file's order and reports the others in Opakovane. The
// text after column 44 is not compared, so two lines that differ just there are one payment.
QList<cPrijatePlatbySipo::Radek> cPrijatePlatbySipo::BezOpakovani(const QList<Radek>& Platby, cChybneRadky& Opakovane)
{
    QList<Radek> jednou;
    jednou.reserve(Platby.size());
    // The payment's fields -> its first line; in UTF-8, as a file of a million lines holds them all.
    QHash<QByteArray, int> prvni;
    prvni.reserve(Platby.size());
    for (const Radek& radek : Platby) {
        // The amount and the day go in as numbers, so "100" and "100,00" make the same key. A TAB
        // can join the fields because Rozdel refuses lines that contain one.
        const QByteArray klic = QStringList{radek.SpojoveCislo, radek.Obdobi, radek.KodSIPO, QString::number(radek.Castka.raw()),
                                            QString::number(radek.Datum.toJulianDay())}
                                    .join(u'\t')
                                    .toUtf8();
        if (const auto pred = prvni.constFind(klic); pred != prvni.constEnd()) {
            Opakovane.Pridej(radek.Cislo, QStringLiteral("stejná platba jako na řádku %1 (spojové číslo %2, období %3/%4, kód %5, "
                                                         "%6 Kč, %7)")
                                              .arg(*pred)
                                              .arg(radek.SpojoveCislo, radek.Obdobi.mid(4), radek.Obdobi.left(4),
                                                   radek.KodSIPO, radek.Castka.toLocalString(2, true),
                                                   radek.Datum.toString(QStringLiteral("d.M.yyyy"))));
            continue;
        }
        prvni.insert(klic, radek.Cislo);
        jednou << radek;
    }
    return jednou;
}

namespace {

QString SipoObdobiTextem(const QString& Obdobi)
{
    return Obdobi.mid(4) + u'/' + Obdobi.left(4);
}

// Why the file's accompanying file, where it lies beside it, does not go with it: not in the
// Post's form, no line of its period, or a line of a later one. The Post collects late payments
// of earlier periods with a month's: those lines go with it, and are gathered in Drivejsi. ""
// when it goes, or there is none.
QString PruvodkaNesouhlasi(const QString& Path, const QList<cPrijatePlatbySipo::Radek>& Platby, cChybneRadky& Drivejsi)
{
    // Platby must not be empty, as the last message reads its first payment; Importuj refuses an
    // empty file before it calls this.
    const QString path = cPrijatePlatbySipo::Pruvodka(Path);
    if (path.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(path);
    const SipoPruvodka pruvodka = SipoPruvodkaSouboru(path);
    if (!pruvodka.Chyba.isEmpty())
        return QStringLiteral("jeho průvodka %1 %2. Průvodka je poškozená, nebo k souboru nepatří").arg(shown, pruvodka.Chyba);
    const QString obdobi = SipoObdobiTextem(pruvodka.Obdobi);
    bool sviho = false;
    for (const cPrijatePlatbySipo::Radek& radek : Platby) {
        // YYYYMM compares as the months do.
        if (radek.Obdobi > pruvodka.Obdobi)
            return QStringLiteral("jeho průvodka %1 uvádí období %2, řádek %3 souboru je platbou za pozdější období %4. "
                                  "Průvodka patří k jinému souboru")
                .arg(shown, obdobi)
                .arg(radek.Cislo)
                .arg(SipoObdobiTextem(radek.Obdobi));
        // With 202403 stated, lines of 202402 and 202403 go together and the first are gathered as
        // late. Lines of 202402 alone are refused below.
        sviho = sviho || radek.Obdobi == pruvodka.Obdobi;
        if (radek.Obdobi < pruvodka.Obdobi)
            Drivejsi.Pridej(radek.Cislo, QStringLiteral("období %1, spojové číslo %2, %3 Kč")
                                             .arg(SipoObdobiTextem(radek.Obdobi), radek.SpojoveCislo,
                                                  radek.Castka.toLocalString(2, true)));
    }
    if (!sviho)
        return QStringLiteral("jeho průvodka %1 uvádí období %2, řádek %3 souboru je platbou za období %4 a žádný jeho "
                              "řádek není platbou za období %2. Průvodka patří k jinému souboru")
            .arg(shown, obdobi)
            .arg(Platby.front().Cislo)
            .arg(SipoObdobiTextem(Platby.front().Obdobi));
    return QString();
}

} // namespace

namespace {

// What a line's payment stores otherwise than the line writes it, for the clerk to be told: an
// amount of one decimal ("9999999.9" as 9 999 999,90 Kč), a text a payment without a payer drops.
void PojmenujZapis(const cPrijatePlatbySipo::Radek& Radek, int Platce, cChybneRadky& Desetiny, cChybneRadky& BezTextu)
{
    const QString& zapsana = Radek.CastkaZapsana;
    // SipoCastka has let through one separator at most, so the larger index is its place, or -1
    // without one. In "9999999.9" it is 7 of 9 characters, which leaves one decimal.
    const qsizetype carka = std::max(zapsana.indexOf(u'.'), zapsana.indexOf(u','));
    if (carka >= 0 && zapsana.size() - carka - 1 == 1)
        Desetiny.Pridej(Radek.Cislo, QStringLiteral("„%1“ uloženo jako %2 Kč").arg(zapsana, Radek.Castka.toLocalString(2, true)));
    if (Platce == 0 && !Radek.Text.trimmed().isEmpty())
        BezTextu.Pridej(Radek.Cislo, QStringLiteral("spojové číslo %1, text „%2“")
                                         .arg(Radek.SpojoveCislo, cChybneRadky::Zacatek(Radek.Text.trimmed())));
}

} // namespace

// For a file refused for what it is. Where it could not be opened or read, Importuj sets m_Chyba
// alone, and m_Odmitnut stays false.
void cPrijatePlatbySipo::Odmitni(const QString& Text)
{
    m_Chyba = Text;
    m_Odmitnut = true;
}

// Returns the number of payments stored, or -1 with none stored. The checks come before the first
// item is created, and each ends the import with its own message.
int cPrijatePlatbySipo::Importuj(cPrijatePlatby& Platby, const Platci& Najemnici, const QString& Path,
                                 const Prubeh& Progress)
{
    m_Chyba.clear();
    m_Zprava.clear();
    m_Odmitnut = false;
    const QString name = QDir::toNativeSeparators(Path);
    // The count at the start, or the one set in m_PocetDokladu. Payments already stored do not
    // stop the import here; the number is compared again inside the transaction.
    const int pocetDokladu = m_PocetDokladu.value_or(Doklad(Path).isEmpty() ? 0 : Platby.PocetDokladuSIPO(Doklad(Path)));
    if (QFileInfo(Path).isDir()) {
        Odmitni(QStringLiteral("%1 je složka, ne soubor. Zvolte v ní soubor zaplacených plateb SIPO (ZA…). Žádná platba "
                               "nebyla uložena.")
                    .arg(name));
        return -1;
    }
    if (Doklad(Path).isEmpty()) {
        Odmitni(QStringLiteral("Soubor %1 nemá příponu. Soubor zaplacených plateb SIPO má za kódem organizace příponu s číslem "
                               "souboru (např. ZA274512.101), podle které se jeho platby označí dokladem a pozná se jeho "
                               "opakované načtení. Soubor nebyl načten, žádná platba nebyla uložena.")
                    .arg(name));
        return -1;
    }
    Obsah obsah;
    {
        QFile file(Path);
        if (QString refusal; !outside::OutsideFile::Open(file, QIODevice::ReadOnly, &refusal)) {
            m_Chyba = refusal + QStringLiteral(" Žádná platba nebyla uložena.");
            return -1;
        }
        // Asked before reading, so that an oversized file is not taken into memory.
        if (file.size() > NejvetsiSoubor) {
            Odmitni(outside::OutsideFile::TooLarge(Path, file.size(), NejvetsiSoubor)
                    + QStringLiteral(" Soubor nebyl načten, žádná platba nebyla uložena."));
            return -1;
        }
        if (file.isOpen())
            obsah = Precti(file, [&](int radky) {
                if (Progress)
                    Progress(radky, 0, 0);
            });
        // Tested after the reading, because a read error in the middle looks like the end of the
        // file and would pass for a shorter one.
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            m_Chyba = QStringLiteral("Soubor %1 nelze přečíst: %2").arg(name, file.errorString());
            return -1;
        }
        // Asked when all else is in order: for a file that is no text or has bad lines, the
        // messages below say more.
        if (obsah.Text && obsah.Chyby.isEmpty() && !obsah.Platby.isEmpty() && !SipoKonciRadkem(file)) {
            Odmitni(QStringLiteral("Soubor %1 nebyl načten: jeho poslední řádek %2 je neúplný, končí bez konce řádku, kterým "
                                   "končí každý řádek souboru zaplacených plateb SIPO. Soubor je zkrácený (nedokončené "
                                   "kopírování nebo stažení); žádná platba nebyla uložena.")
                        .arg(name)
                        .arg(obsah.Platby.last().Cislo));
            return -1;
        }
    }
    if (!obsah.Text && !obsah.Chyby.Kodovani().isEmpty()) {
        Odmitni(QStringLiteral("Soubor %1 není v kódování windows-1250 ani IBM 852: %2. Soubor zaplacených plateb "
                               "SIPO musí být v kódování windows-1250; žádná platba nebyla uložena.")
                    .arg(name, obsah.Chyby.Kodovani()));
        return -1;
    }
    if (!obsah.Text) {
        Odmitni(QStringLiteral("Soubor %1 není textový soubor zaplacených plateb SIPO. Žádná platba nebyla uložena.").arg(name));
        return -1;
    }
    if (!obsah.Chyby.isEmpty()) {
        Odmitni(QStringLiteral("Soubor %1 nebyl načten: tyto řádky nejsou platbou ve tvaru souboru zaplacených plateb SIPO.\n\n%2"
                               "\n\nŽádná platba nebyla uložena.")
                    .arg(name, obsah.Chyby.Text()));
        return -1;
    }
    if (obsah.Platby.isEmpty()) {
        Odmitni(QStringLiteral("Soubor %1 neobsahuje žádnou platbu. Nic nebylo uloženo.").arg(name));
        return -1;
    }
    cChybneRadky drivejsi;
    if (const QString chyba = PruvodkaNesouhlasi(Path, obsah.Platby, drivejsi); !chyba.isEmpty()) {
        Odmitni(QStringLiteral("Soubor %1 nebyl načten: %2; žádná platba nebyla uložena.").arg(name, chyba));
        return -1;
    }
    // Compared before the repeated lines are dropped, as the accompanying file counts lines. With
    // 120 stated and 118 found, two are missing after the last line; with 121 found, the lines
    // from 121 on are not covered.
    if (const int uvedeno = SipoPruvodkaSouboru(Pruvodka(Path)).Pocet; uvedeno >= 0 && uvedeno != obsah.Platby.size()) {
        Odmitni(QStringLiteral("Soubor %1 nebyl načten: jeho průvodka %2 uvádí %3, soubor jich má %4 (%5). Soubor je "
                               "neúplný, nebo průvodka patří k jinému souboru; žádná platba nebyla uložena.")
                    .arg(name, QDir::toNativeSeparators(Pruvodka(Path)),
                         codepage::CzechCount(uvedeno, QStringLiteral("platbu"), QStringLiteral("platby"), QStringLiteral("plateb")))
                    .arg(obsah.Platby.size())
                    .arg(uvedeno > obsah.Platby.size()
                             ? QStringLiteral("za řádkem %1 chybí %2 řádků").arg(obsah.Platby.last().Cislo).arg(uvedeno - obsah.Platby.size())
                             : QStringLiteral("řádky od %1 průvodka neuvádí").arg(uvedeno + 1)));
        return -1;
    }
    cChybneRadky opakovane;
    // Comes before the zero amounts are gathered, so a repeated zero payment is listed once.
    obsah.Platby = BezOpakovani(obsah.Platby, opakovane);
    cNulovePlatby nulove;
    for (const Radek& radek : std::as_const(obsah.Platby))
        if (radek.Castka.isZero())
            nulove.Pridej(radek.Cislo, QStringLiteral("spojové číslo %1, období %2/%3, kód %4")
                                           .arg(radek.SpojoveCislo, radek.Obdobi.mid(4), radek.Obdobi.left(4), radek.KodSIPO));
    // A false ends the import before anything is stored. Otherwise the zero payments stay in the
    // list and are stored with the others.
    if (!nulove.Ulozit(Path, QStringLiteral("SIPO 2000"))) {
        Odmitni(QStringLiteral("Soubor %1 nebyl načten, žádná platba nebyla uložena.").arg(name));
        return -1;
    }
    if (!opakovane.isEmpty())
        m_Zprava = QStringLiteral("Tyto řádky souboru %1 opakují platbu předchozího řádku, platba je uložena jen jednou:\n\n%2")
                       .arg(name, opakovane.Text());
    if (!drivejsi.isEmpty())
        m_Zprava += (m_Zprava.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("Tyto řádky souboru %1 jsou opožděnou platbou za období před obdobím %2 jeho průvodky; "
                                  "jsou uloženy, každá se svým obdobím:\n\n%3")
                       .arg(name, SipoObdobiTextem(SipoPruvodkaSouboru(Pruvodka(Path)).Obdobi), drivejsi.Text());
    const int celkem = int(obsah.Platby.size());
    const QString doklad = Doklad(Path);
    QList<std::shared_ptr<cPrijatePlatbyItem>> nove;
    nove.reserve(celkem);
    // The former setting is remembered and put back after the loop, so a caller that had events
    // off keeps them off.
    const bool events = Platby.EnableEvents();
    Platby.setEnableEvents(false);
    QStringList sporne;
    cChybneRadky desetiny;
    cChybneRadky bezTextu;
    for (const Radek& radek : std::as_const(obsah.Platby)) {
        const QList<int> osoby = Najemnici.value(radek.SpojoveCislo);
        const int platce = Platce(Platby, radek, osoby, sporne);
        PojmenujZapis(radek, platce, desetiny, bezTextu);
        auto item = Platby.CreateItem();
        if (platce != 0)
            item->setNajemnikID(platce);
        item->setDatum(radek.Datum);
        item->setObdobi(radek.Obdobi);
        item->setDoklad(doklad);
        item->setCastka(radek.Castka);
        item->setMena(QStringLiteral("CZK"));
        item->setKodSIPO(radek.KodSIPO);
        // Without a payer the note carries the connection number, and its wording tells a number
        // nobody has from one that several persons share. The line's own text has no place then,
        // which PojmenujZapis has reported.
        if (platce == 0)
            item->setPoznamka((osoby.isEmpty() ? QStringLiteral("'Spojové číslo nenalezeno: ") : QStringLiteral("'Spojové číslo nese více osob: "))
                              + radek.SpojoveCislo + QStringLiteral("', "));
        else if (!radek.Text.isEmpty())
            item->setPoznamka(radek.Text);
        item->setImportSIPO(true);
        item->setPopis(QStringLiteral("platba SIPO"));
        Platby.Add(item, item->Key());
        // Held apart from the collection, because the inserts and the clean-up after a failure
        // concern these items and not the payments that were there before.
        nove << item;
        // The three numbers are lines read or prepared, payments stored, and the total. The total
        // is 0 during the reading, when it is not known yet.
        if (Progress)
            Progress(int(nove.size()), 0, celkem);
    }
    Platby.setEnableEvents(events);
    if (!sporne.isEmpty())
        m_Zprava += (m_Zprava.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("Spojové číslo těchto plateb nese více osob a ke dni platby má jednotku v nájmu žádná nebo více "
                             "z nich; platby jsou uloženy bez plátce, doplňte ho na kartě platby:\n\n")
            + sporne.join(u'\n');
    if (!desetiny.isEmpty())
        m_Zprava += (m_Zprava.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("Částka těchto řádků je zapsána s jedním desetinným místem a je uložena jako desítky "
                             "haléřů; ověřte ji podle dokladu pošty:\n\n")
            + desetiny.Text();
    if (!bezTextu.isEmpty())
        m_Zprava += (m_Zprava.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("Text těchto řádků se k platbě neuložil, poznámka platby bez plátce uvádí jen spojové číslo:\n\n")
            + bezTextu.Text();
    // The lines are payments now: their second copy goes before the long store.
    obsah = Obsah();
    // One transaction for the file, one prepared insert a row: a save through the collection
    // would read the whole payments table first.
    {
        EntityTransaction transaction(Platby.Connection());
        bool stored = Platby.Connection() != nullptr;
        // Counted again inside the transaction: if 0 payments had this document number at the
        // start and 118 have it now, the same file came in meanwhile, and storing it would double
        // them.
        if (stored && Platby.PocetDokladuSIPO(doklad) != pocetDokladu) {
            Odmitni(QStringLiteral("Soubor mezitím načetla jiná pracovní stanice: v archivu přijatých plateb jsou už platby "
                                   "dokladu %1 ze souboru %2. Soubor nebyl načten, žádná platba nebyla uložena.")
                        .arg(doklad, name));
            stored = false;
        }
        // The first failed insert ends the loop, and without a commit the rows before it go as
        // well.
        for (int i = 0; stored && i < celkem; ++i) {
            stored = nove[i]->Insert(*Platby.Connection());
            if (stored && Progress)
                Progress(celkem, i + 1, celkem);
        }
        // One announcement for the whole file, with ID 0 in place of a single payment's.
        if (stored && celkem > 0)
            EntityNotifier::Oznam(Platby.Connection(), enmZmena::Platby, 0);
        // Without a successful commit control leaves this block, which ends the transaction before
        // the items are cleaned up below.
        if (stored && transaction.Commit())
            return celkem;
    }
    // Rolled back: new again and out of the collection, so that no later store writes them twice.
    const bool quiet = Platby.EnableEvents();
    Platby.setEnableEvents(false);
    for (const auto& item : nove) {
        item->setNewRecord(true);
        Platby.Remove(item->Key());
    }
    Platby.setEnableEvents(quiet);
    return -1;
}
