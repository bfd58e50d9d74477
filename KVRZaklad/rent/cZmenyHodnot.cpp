/*
 * Changes or removes one kind of service in the rent records of chosen units or of all units, from
 * a given date. AktualizujHodnoty resets the run and picks the units; Projdi has Zeptej collect
 * the answers first, then walks the units in large transactions, with Nacti reading each batch
 * ahead. For each unit AktualizujPasport finds the record, Rozhodni picks the action, and Oprav
 * corrects it in place or NovaVerze ends it and writes a successor. The shared m_Stav steers the
 * walk: 0 goes by the single answers, 1 corrects without asking, -1 stops.
 */
#include "KVRZaklad/rent/cZmenyHodnot.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/MoneyText.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbVariant.h"

#include <QRegularExpression>

namespace {

const QString kZmenyHodnotTitle = QStringLiteral("Změna hodnot");
// Units written between two commits that reach the disk: each commit writes the pages it
// changed twice (journal and file), and the units' index pages are much the same from
// commit to commit.
constexpr int kZmenyHodnotDavka = 2000;

// Exact up to n = 18, the largest power of ten a qint64 holds. The callers here reach 14 at most:
// 2 plus the twelve decimals setNovaSazba admits. Zero gives 1.
qint64 ZmenyHodnotPow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// value / divisor, halves away from zero.
__int128 ZmenyHodnotDivAway(__int128 value, __int128 divisor)
{
    // Integer division cuts towards zero, so half the divisor is added to the value without its
    // sign: 125 by 10 gives 130 / 10 = 13, and -125 gives -13. The divisor must be positive.
    const __int128 half = divisor / 2;
    return value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
}

vb::Currency ZmenyHodnotRaw(__int128 raw)
{
    // The 128-bit result is tested before it is narrowed, because the cast alone would silently
    // give a wrong amount.
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        return vb::Currency::fromUnits(std::numeric_limits<qint64>::max());   // raises Overflow
    return vb::Currency::fromRaw(qint64(raw));
}

QDate ZmenyHodnotDate(const QVariant& value)
{
    // A null date becomes an invalid QDate, which Rozhodni reads in PlatiDo as a record without an
    // end. A time of day is dropped, so that comparisons go by whole days.
    if (value.isNull() || !value.isValid())
        return {};
    return value.metaType().id() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
}

vb::Currency ZmenyHodnotCastka(const QVariant& value)
{
    // A Currency is taken as it is, without a detour through double. Other numbers are converted,
    // and a null amount counts as zero.
    if (value.metaType() == QMetaType::fromType<vb::Currency>())
        return value.value<vb::Currency>();
    return value.isNull() ? vb::Currency() : vb::Currency::fromDouble(value.toDouble());
}

} // namespace

cZmenyHodnot::cZmenyHodnot() = default;

cZmenyHodnot::~cZmenyHodnot() = default;

bool cZmenyHodnot::setNovaSazba(const QString& Text)
{
    QString text = Text;
    // Spaces, also the non-breaking ones used between thousands, are removed and the comma becomes
    // a point: "1 234,50" is read as "1234.50".
    text.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto match = number.match(text);
    // Both digit groups may be empty in the pattern, so a lone sign or point matches it and is
    // refused by the length test; ",5" passes.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return false;
    QString whole = match.captured(2);
    QString decimals = match.captured(3);
    // Trailing zeros go, so that the scale is the smallest that holds the value: "12,50" becomes
    // the digits 125 with scale 1, and "0,05" the digits 5 with scale 2.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    QString digits = whole + decimals;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Seventeen digits fit a qint64, and their product with any raw Currency still fits 128 bits
    // in NovaCastka. A refused text leaves the earlier value in place, since the members are set
    // only below.
    if (digits.size() > 17 || decimals.size() > 12)
        return false;
    m_SazbaDigits = digits.isEmpty() ? 0 : digits.toLongLong();
    if (match.captured(1) == QLatin1String("-"))
        m_SazbaDigits = -m_SazbaDigits;
    m_SazbaScale = int(decimals.size());
    return true;
}

QString cZmenyHodnot::Odmitnuti(int DruhZmeny, const QString& Text)
{
    // The text is tried on a temporary object, so the check uses the run's own parser and changes
    // no stored rate. An empty result means the text is accepted.
    cZmenyHodnot hodnota;
    hodnota.setDruhZmeny(DruhZmeny);
    if (Text.trimmed().isEmpty() || !hodnota.setNovaSazba(Text))
        return QStringLiteral("Musí být zadána platná částka nové sazby !");
    if (DruhZmeny == Koeficient)
        return hodnota.m_SazbaDigits < 0 ? QStringLiteral("Koeficient nesmí být záporný !") : QString();
    // An addition or a fixed amount goes into the records as typed, so finer decimals than the
    // haléř are refused. A coefficient may have them, since its product is rounded.
    if (vb::MoneyText::beyondHaler(Text))
        return vb::MoneyText::refusal(Text, DruhZmeny == Navyseni ? QStringLiteral("částka navýšení") : QStringLiteral("pevná částka"));
    return QString();
}

QString cZmenyHodnot::NovaSazba() const
{
    // Padding to one digit more than the scale leaves a zero before the point: 5 with scale 2
    // becomes "005" and then "0.05". The sign is kept aside so that it is not padded.
    QString digits = QString::number(qAbs(m_SazbaDigits)).rightJustified(m_SazbaScale + 1, QLatin1Char('0'));
    if (m_SazbaScale > 0)
        digits.insert(digits.size() - m_SazbaScale, QLatin1Char('.'));
    return (m_SazbaDigits < 0 ? QStringLiteral("-") : QString()) + digits;
}

vb::Currency cZmenyHodnot::NovaCastka(vb::Currency C) const
{
    // The typed value at four decimals.
    const auto sazba = [this] {
        // Up to four decimals the value is only scaled up: 125 with scale 1 becomes 125000, that
        // is 12.5000. Finer values are rounded: 0.00005 gives 0.0001.
        const __int128 raw = m_SazbaScale <= 4 ? __int128(m_SazbaDigits) * ZmenyHodnotPow10(4 - m_SazbaScale)
                                               : ZmenyHodnotDivAway(m_SazbaDigits, ZmenyHodnotPow10(m_SazbaScale - 4));
        return ZmenyHodnotRaw(raw);
    };
    switch (m_DruhZmeny) {
    case Koeficient: {
        // C has four decimals, the value m_SazbaScale: the exact product, then two decimals.
        const __int128 product = __int128(C.raw()) * m_SazbaDigits;
        // The division leaves whole hundredths and the factor 100 brings back four decimals. For
        // 100.55 times 1.05, 1005500 * 105 = 105577500, divided by 10000 is 10558 after rounding,
        // and the raw 1055800 is 105.58.
        const vb::Currency dve = ZmenyHodnotRaw(ZmenyHodnotDivAway(product, __int128(ZmenyHodnotPow10(2 + m_SazbaScale))) * 100);
        const qint64 raw = dve.raw();
        const qint64 whole = vb::Currency::Scale;
        // The further rounding starts from the amount already at two decimals and applies to the
        // coefficient alone; additions and fixed amounts ignore m_Zaokrouhleni.
        switch (m_Zaokrouhleni) {
        case 2: return dve.roundHalfAway(1);
        case 3: return dve.roundHalfAway(0);
        // Up to the next whole: 105.01 gives 106. Division cuts towards zero, so a negative amount
        // is already rounded up by it, and -105.01 gives -105.
        case 4: return vb::Currency::fromRaw((raw / whole + (raw % whole > 0 ? 1 : 0)) * whole);
        // Down to the whole below: 105.99 gives 105. A negative amount with a fraction needs one
        // less than the cut value, so -105.01 gives -106.
        case 5: return vb::Currency::fromRaw((raw / whole - (raw % whole < 0 ? 1 : 0)) * whole);
        default: return dve;
        }
    }
    case Navyseni: return C + sazba();
    default: return sazba();
    }
}

bool cZmenyHodnot::AktualizujHodnoty()
{
    return modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujHodnoty"), false, [this] {
        // All results of an earlier run are cleared, so the same object can run again and its
        // final message tells of this run only.
        m_Stav = 0;
        m_Zmenena = 0;
        m_Zmenene.clear();
        m_Vynechane.clear();
        m_BezSluzby = 0;
        m_Predepsane.clear();
        // The file's columns are read again for each run.
        m_KopieVerze.clear();
        // m_Vybrane keeps an empty selection on the path of chosen units; without it, choosing
        // nothing would change every unit.
        if (m_Vybrane || !m_Pasporty.isEmpty())
            AktualizujVybranePasporty();
        else
            AktualizujVsechnyPasporty();
        return m_Stav != -1;
    });
}

void cZmenyHodnot::AktualizujVsechnyPasporty()
{
    QList<int> ids;
    // The numbers are read to the end and the recordset is closed before the first write, so the
    // walk does not depend on a cursor over a file being changed.
    const bool read = modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujVsechnyPasporty"), [&] {
        const auto rs = m_DAODB ? m_DAODB->OpenRecordset(QStringLiteral("SELECT ID FROM Pasporty WHERE ((Level)=5) ORDER BY ID"), 4)
                                : nullptr;
        if (!rs)
            throw std::runtime_error("Nelze načíst seznam jednotek.");
        for (; !rs->isEOF(); rs->MoveNext())
            ids.append(rs->value(0).toInt());
        rs->Close();
    });
    if (!read) {
        m_Stav = -1;
        return;
    }
    Projdi(ids.size(), [&](int index) { return std::pair{ids.at(index), 5}; });
}

void cZmenyHodnot::AktualizujVybranePasporty()
{
    // A selection may mix units with other levels. Those others are passed over in the walk, and
    // only a selection without a single unit ends here, with nothing changed and m_Stav still 0.
    if (std::none_of(m_Pasporty.cbegin(), m_Pasporty.cend(), [](const Vyber& v) { return v.Level == 5; })) {
        prompt::msgBox(QStringLiteral("Ve výběru není žádná jednotka, nájemné nebylo změněno !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, kZmenyHodnotTitle);
        return;
    }
    Projdi(m_Pasporty.size(), [&](int index) { return std::pair{m_Pasporty.at(index).ID, m_Pasporty.at(index).Level}; });
}

void cZmenyHodnot::Projdi(int Count, const std::function<std::pair<int, int>(int index)>& Pasport)
{
    if (m_Progress.Activate)
        m_Progress.Activate(Count);
    // No question stands while another station waits for the file.
    Zeptej(Count, Pasport);
    // The units' own transactions nest in one that reaches the disk every two thousand units:
    // a commit of each unit alone would wait for the disk ten thousand times.
    bool davka = m_DAODB && m_DAODB->BeginTrans();
    // When the outer transaction could not be opened, davka is false: nothing is read ahead, each
    // unit is looked up in the file and its own transaction stands alone.
    for (int index = 0; index < Count && m_Stav != -1; ++index) {
        // The units of a transaction are read at its start, under its write lock.
        if (davka && index % kZmenyHodnotDavka == 0 && !Nacti(Davka(Count, index, Pasport))) {
            m_Stav = -1;
            break;
        }
        const auto [id, level] = Pasport(index);
        if (level == 5 && !AktualizujPasport(id))
            m_Stav = -1;
        if (m_Stav != -1 && m_Progress.Increment)
            m_Progress.Increment();
        // With 4500 entries this commits after the 2000th and the 4000th; the last 500 are
        // committed after the loop. The index counts all entries, also those that are not units,
        // and must match the step at which Nacti is called.
        if (davka && (index + 1) % kZmenyHodnotDavka == 0)
            davka = m_DAODB->CommitTrans() && m_DAODB->BeginTrans();
    }
    // Whatever was read ahead for units not reached is dropped, because it holds only for the
    // transaction it was read in.
    m_Nactene.clear();
    // What was done stays, also after a stop: a failed unit has rolled back its own part.
    if (davka)
        m_DAODB->CommitTrans();
    // The writes go through the file's services, past the connection's transactions: told
    // once here, after they reached the file.
    if (m_Zmenena != 0)
        EntityNotifier::Oznam(m_Connection, enmZmena::Najemne, std::max(m_Zmenena, 0));
    if (m_Stav != -1)
        prompt::msgBox(Hotovo(), prompt::Buttons::Ok, prompt::Icon::Information, kZmenyHodnotTitle);
    else
        prompt::msgBox(QStringLiteral("Zpracování bylo přerušeno !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       kZmenyHodnotTitle);
    if (m_Progress.Deactivate)
        m_Progress.Deactivate();
}

QList<int> cZmenyHodnot::Davka(int Count, int From, const std::function<std::pair<int, int>(int index)>& Pasport)
{
    QList<int> ids;
    // From 4000 of 4500 entries this covers 4000 to 4499. Entries of other levels take up places
    // in the batch but give no number, so the list may be shorter than the batch, or empty.
    for (int i = From; i < std::min(Count, From + kZmenyHodnotDavka); ++i) {
        if (const auto [id, level] = Pasport(i); level == 5)
            ids.append(id);
    }
    return ids;
}

void cZmenyHodnot::Zeptej(int Count, const std::function<std::pair<int, int>(int index)>& Pasport)
{
    // A rehearsal of the run that writes nothing: it finds each unit's record just as the run will
    // and keeps the answers for Rozhodni. What it reads is thrown away, since the file may change
    // before the write lock is taken.
    m_Odpovedi.clear();
    if (!m_Otazka || !m_DAODB)
        return;
    QSet<int> videne;
    for (int index = 0; index < Count && m_Stav == 0; ++index) {
        if (index % kZmenyHodnotDavka == 0 && !Nacti(Davka(Count, index, Pasport)))
            break;
        const auto [id, level] = Pasport(index);
        // A unit's second turn meets the record its first turn answered for.
        if (level != 5 || videne.contains(id))
            continue;
        videne.insert(id);
        Zaznam zaznam;
        if (!modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujPasport"), false, [&] {
                zaznam = Najdi(id);
                return true;
            }))
            break;
        if (zaznam.ID == 0 || !Ptat(zaznam))
            continue;
        // Every answer is stored, also one that ends the questions. The run therefore acts on it
        // at the same record: a stop given at the third question still lets the units before it be
        // changed, and "all" corrects from its own record onwards.
        const int odpoved = m_Otazka();
        m_Odpovedi.insert(Klic(zaznam), odpoved);
        if (odpoved == OpravitVse)
            m_Stav = 1;
        else if (odpoved != Opravit && odpoved != Neopravovat)
            m_Stav = -1;
    }
    m_Nactene.clear();
    // The run meets the answers again in their order.
    m_Stav = 0;
}

QString cZmenyHodnot::Klic(const Zaznam& Zaznam)
{
    // The dates are part of the key, so a record whose validity changed after the question no
    // longer matches its answer. An open end gives an empty last part, as in "12/2024-01-01/".
    return QStringLiteral("%1/%2/%3").arg(Zaznam.ID).arg(Zaznam.PlatiOd.toString(Qt::ISODate), Zaznam.PlatiDo.toString(Qt::ISODate));
}

cZmenyHodnot::Akce cZmenyHodnot::Rozhodni(const Zaznam& Zaznam)
{
    const QDate& d = m_DatumPlatnosti;
    // With 1 July as the date, an open record from January gets a new version, one from 1 July is
    // corrected in place, since a version before it would have no day left, and one from August is
    // left alone.
    if (!Zaznam.PlatiDo.isValid()) {
        if (Zaznam.PlatiOd < d)
            return Akce::NovaVerze;
        return Zaznam.PlatiOd == d ? Akce::Oprava : Akce::Nic;
    }
    // A record ended on or before the date is left alone. One that ends later cannot simply be
    // followed by an open version, so its correction depends on an answer.
    if (Zaznam.PlatiDo <= d)
        return Akce::Nic;
    if (m_Stav == 1)
        return Akce::Oprava;
    // The answer given for this record; another record than the one answered for is left out.
    const auto odpoved = m_Odpovedi.constFind(Klic(Zaznam));
    if (m_Otazka && odpoved == m_Odpovedi.cend())
        return Akce::Zmenena;
    // m_Otazka is tested before the iterator is read, which is the end iterator when no questions
    // were asked. Without a way to ask, such a record stops the run; so does an unknown answer.
    switch (m_Otazka ? *odpoved : Prerusit) {
    case Opravit: return Akce::Oprava;
    case OpravitVse: m_Stav = 1; return Akce::Oprava;
    case Neopravovat: return Akce::Nic;
    default: m_Stav = -1; return Akce::Nic;
    }
}

bool cZmenyHodnot::AktualizujPasport(int ID)
{
    // False means a failure and stops the whole run. A unit that is merely left out returns true
    // and is only noted for the final message.
    Zaznam zaznam;
    if (!modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujPasport"), false, [&] {
            zaznam = Najdi(ID);
            return true;
        }))
        return false;
    // The number 0 stands for no record with this service. Such units are counted and not named.
    if (zaznam.ID == 0) {
        ++m_BezSluzby;
        return true;
    }
    const Akce akce = Rozhodni(zaznam);
    if (akce == Akce::Zmenena) {
        m_Vynechane << NazevJednotky(ID) + QStringLiteral(": záznam nájemného mezitím změnila jiná pracovní stanice");
        return true;
    }
    if (akce == Akce::Nic) {
        // A stop is told as such; every other unit left out is named with its reason.
        if (m_Stav != -1)
            m_Vynechane << NazevJednotky(ID) + QStringLiteral(": ") + Duvod(zaznam);
        return true;
    }
    // Compared before the write, from the amounts just read. When no amount differs, existing
    // prescriptions still agree with the rent and need no mention.
    const bool meni = Meni(zaznam.Slozky);
    const bool ok = akce == Akce::Oprava ? Oprav(zaznam.Slozky) : NovaVerze(zaznam.ID, zaznam.Slozky);
    if (ok) {
        // m_Zmenene is a set, so a unit chosen twice counts once in the final message.
        Zmenena(ID);
        m_Zmenene.insert(ID);
        // A correction changes the record from its start, a new version from the date.
        const QDate od = akce == Akce::Oprava && zaznam.PlatiOd.isValid() ? std::min(zaznam.PlatiOd, m_DatumPlatnosti) : m_DatumPlatnosti;
        // A record from January corrected with the date 1 July changes January too, so
        // prescriptions are looked up from January. A record without a start is looked up from the
        // date.
        if (const QStringList mesice = meni ? Predepsane(ID, od) : QStringList(); !mesice.isEmpty())
            m_Predepsane << NazevJednotky(ID) + QStringLiteral(": ") + mesice.join(QStringLiteral(", "));
    }
    return ok;
}

bool cZmenyHodnot::Meni(const QList<Slozka>& Slozky) const
{
    // A removal counts as a change even for a zero amount. A coefficient of 1 does not, unless the
    // rounding moves the amount.
    return std::any_of(Slozky.cbegin(), Slozky.cend(), [this](const Slozka& s) {
        return s.Druh == m_SkupinaSluzeb && (m_Odstranit || NovaCastka(s.Castka) != s.Castka);
    });
}

QString cZmenyHodnot::Duvod(const Zaznam& Zaznam) const
{
    const auto datum = [](const QDate& d) { return d.toString(QStringLiteral("d.M.yyyy")); };
    // A record ending before it starts is tested first, as the later tests would give it a
    // misleading reason. The others follow the branches of Rozhodni, so what remains at the end is
    // the user's own answer.
    if (Zaznam.PlatiDo.isValid() && Zaznam.PlatiOd.isValid() && Zaznam.PlatiDo < Zaznam.PlatiOd)
        return QStringLiteral("záznam nájemného od %1 končí %2, dříve než začíná").arg(datum(Zaznam.PlatiOd), datum(Zaznam.PlatiDo));
    if (!Zaznam.PlatiDo.isValid())
        return QStringLiteral("nejnovější záznam nájemného začíná až %1, po datu změny").arg(datum(Zaznam.PlatiOd));
    if (Zaznam.PlatiDo <= m_DatumPlatnosti)
        return QStringLiteral("záznam nájemného skončil %1, před datem změny").arg(datum(Zaznam.PlatiDo));
    return QStringLiteral("ponechán odpovědí Neopravovat");
}

QStringList cZmenyHodnot::Predepsane(int ID, const QDate& Od) const
{
    QStringList mesice;
    modMain::Trap(QStringLiteral("cZmenyHodnot.Predepsane"), false, [&] {
        // Periods are six-digit texts, so >= orders them by month. The change is already written
        // here; a failure of this query only shortens the list of months and does not undo the
        // unit.
        const auto rs = m_DAODB->OpenRecordset(
            QStringLiteral("SELECT DISTINCT p.Obdobi FROM Predpisy AS p INNER JOIN PredpisyPolozky AS i ON i.Predpis = p.ID "
                           "WHERE p.Pasport = ? AND p.TypPredpisu = 1 AND p.Obdobi >= ? AND i.DruhSluzby = ? ORDER BY p.Obdobi"),
            4, {ID, Od.toString(QStringLiteral("yyyyMM")), m_SkupinaSluzeb});
        if (!rs)
            return false;
        for (; !rs->isEOF(); rs->MoveNext()) {
            const QString obdobi = rs->value(0).toString();
            // "202403" becomes "3/2024"; the conversion to a number drops the leading zero of the
            // month.
            mesice << QStringLiteral("%1/%2").arg(obdobi.mid(4).toInt()).arg(obdobi.left(4));
        }
        rs->Close();
        return true;
    });
    return mesice;
}

QString cZmenyHodnot::NazevJednotky(int ID) const
{
    QStringList nazvy;
    QVariant uzel = ID;
    // Up to the building: units of one name lie in several buildings.
    for (int depth = 0; depth < 8 && !vb::isNullOrEmpty(uzel) && m_DAODB; ++depth) {
        // Climbs by ParentID and keeps only the captions of the unit and the building, as in
        // "building / unit". The limit of eight steps ends the climb even if the parents form a
        // circle.
        const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT Caption, ParentID, PasportType FROM Pasporty WHERE ID = ?"), 4,
                                               {uzel.toInt()});
        if (!rs || rs->isEOF())
            break;
        const QString caption = vb::Nz(rs->value(0), QString()).toString();
        const QVariant parent = rs->value(1);
        const bool dum = vb::Nz(rs->value(2), 0).toInt() == 1;
        rs->Close();
        if (depth == 0 || dum)
            nazvy.prepend(caption.isEmpty() ? QStringLiteral("ID %1").arg(uzel.toInt()) : caption);
        if (dum)
            break;
        uzel = parent;
    }
    return nazvy.isEmpty() ? QStringLiteral("ID %1").arg(ID) : nazvy.join(QStringLiteral(" / "));
}

QString cZmenyHodnot::Hotovo() const
{
    // The sections below are added only when they have something to tell, so an undisturbed run
    // gives just the count of changed units.
    const int pocet = int(m_Zmenene.size());
    const QString zmeneno = pocet == 0 ? QStringLiteral("Nájemné žádné jednotky nebylo změněno.")
                                       : QStringLiteral("Změněno nájemné %1.")
                                             .arg(CeskyPocet::Pocet(pocet, QStringLiteral("jednotky"), QStringLiteral("jednotek"),
                                                                    QStringLiteral("jednotek")));
    QString text = QStringLiteral("Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\n") + zmeneno;
    if (!m_Vynechane.isEmpty())
        text += QStringLiteral("\r\n\r\nNezměněné jednotky:\r\n") + m_Vynechane.join(QStringLiteral("\r\n"));
    if (m_BezSluzby > 0)
        text += QStringLiteral("\r\n\r\nJednotek bez této služby v nájemném: %1.").arg(m_BezSluzby);
    if (!m_Predepsane.isEmpty())
        text += QStringLiteral("\r\n\r\nJiž vytvořené předpisy těchto měsíců neodpovídají změněnému nájemnému "
                               "(opravte je nebo je vytvořte znovu):\r\n")
            + m_Predepsane.join(QStringLiteral("\r\n"));
    return text;
}

cZmenyHodnot::Zaznam cZmenyHodnot::Najdi(int ID)
{
    // What was read ahead serves one turn: a unit chosen twice reads its first turn's writes.
    if (m_Nactene.contains(ID))
        return NajdiNacteny(m_Nactene.take(ID));
    return NajdiVSouboru(ID);
}

bool cZmenyHodnot::MaDruh(const QList<Slozka>& Slozky) const
{
    return std::any_of(Slozky.cbegin(), Slozky.cend(), [this](const Slozka& s) { return s.Druh == m_SkupinaSluzeb; });
}

cZmenyHodnot::Zaznam cZmenyHodnot::NajdiNacteny(const QList<Zaznam>& Zaznamy) const
{
    // The first match is the latest record with the service only because NactiZaznamy reads the
    // newest first. Its ORDER BY must stay in step with that of NajdiVSouboru, or the two ways
    // would pick different records.
    const auto zaznam = std::find_if(Zaznamy.cbegin(), Zaznamy.cend(), [this](const Zaznam& z) { return MaDruh(z.Slozky); });
    return zaznam == Zaznamy.cend() ? Zaznam{} : *zaznam;
}

cZmenyHodnot::Zaznam cZmenyHodnot::NajdiVSouboru(int ID) const
{
    // The unit's records latest first, then the components of each until one holds the kind:
    // two lookups by the unit and the record, not a walk over every component of the kind.
    const auto rs = m_DAODB ? m_DAODB->OpenRecordset(
                                  QStringLiteral("SELECT ID, PlatiOd, PlatiDo FROM Najemne WHERE Pasport = ? ORDER BY PlatiOd DESC, ID DESC"), 4, {ID})
                            : nullptr;
    if (!rs)
        throw std::runtime_error("Nelze načíst předpisy nájemného jednotky.");
    Zaznam nalezeny;
    // Stops at the first record holding the kind, so a newer record without the service does not
    // hide an older one that has it. If none has it, the number stays 0.
    for (; !rs->isEOF() && nalezeny.ID == 0; rs->MoveNext()) {
        QList<Slozka> slozky = Slozky(rs->value(0).toInt());
        if (MaDruh(slozky))
            nalezeny = {rs->value(0).toInt(), ZmenyHodnotDate(rs->value(1)), ZmenyHodnotDate(rs->value(2)), std::move(slozky)};
    }
    rs->Close();
    return nalezeny;
}

bool cZmenyHodnot::Nacti(const QList<int>& Jednotky)
{
    m_Nactene.clear();
    QStringList znacky;
    QVariantList jednotky;
    for (int id : Jednotky) {
        // Each unit gets an entry even before its records are known. One without any is then found
        // here as empty, and Najdi does not go to the file for it.
        m_Nactene.insert(id, {});
        znacky << QStringLiteral("?");
        jednotky << id;
    }
    // An empty list would leave "IN ()", which is no valid SQL; a batch without units has simply
    // nothing to read.
    if (Jednotky.isEmpty())
        return true;
    const QString seznam = znacky.join(QStringLiteral(", "));
    const bool ok = modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujPasport"), false,
                                  [&] {
                                      // Records must come first, as NactiSlozky places the
                                      // components into them. After a failure everything is
                                      // dropped: records without their components would look like
                                      // units without the service.
                                      NactiZaznamy(seznam, jednotky);
                                      NactiSlozky(seznam, jednotky);
                                      return true;
                                  });
    if (!ok)
        m_Nactene.clear();
    return ok;
}

void cZmenyHodnot::NactiZaznamy(const QString& Seznam, const QVariantList& Jednotky)
{
    const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT ID, Pasport, PlatiOd, PlatiDo FROM Najemne WHERE Pasport IN (%1) "
                                                          "ORDER BY Pasport, PlatiOd DESC, ID DESC")
                                               .arg(Seznam),
                                           4, Jednotky);
    if (!rs)
        throw std::runtime_error("Nelze načíst předpisy nájemného jednotky.");
    for (; !rs->isEOF(); rs->MoveNext())
        m_Nactene[rs->value(1).toInt()].append({rs->value(0).toInt(), ZmenyHodnotDate(rs->value(2)), ZmenyHodnotDate(rs->value(3)), {}});
    rs->Close();
}

void cZmenyHodnot::NactiSlozky(const QString& Seznam, const QVariantList& Jednotky)
{
    // Where each record lies: its unit and its place among the unit's records.
    QHash<int, std::pair<int, qsizetype>> mista;
    // The places stay valid during the reading below, because only the component lists grow and no
    // record is added or moved.
    for (auto it = m_Nactene.cbegin(); it != m_Nactene.cend(); ++it) {
        for (qsizetype i = 0; i < it.value().size(); ++i)
            mista.insert(it.value().at(i).ID, {it.key(), i});
    }
    const auto rs = m_DAODB->OpenRecordset(
        QStringLiteral("SELECT s.ID, s.Najemne, s.DruhSluzby, s.Castka FROM NajemneSlozky AS s INNER JOIN Najemne AS n "
                       "ON s.Najemne = n.ID WHERE n.Pasport IN (%1) ORDER BY s.Najemne, s.Poradi, s.ID")
            .arg(Seznam),
        4, Jednotky);
    if (!rs)
        throw std::runtime_error("Nelze načíst složky předpisu nájemného.");
    for (; !rs->isEOF(); rs->MoveNext()) {
        // A component whose record was not read before is skipped. In the pass of Zeptej no
        // transaction is held, so another station may add a record between the two queries.
        const auto misto = mista.constFind(rs->value(1).toInt());
        if (misto != mista.cend())
            m_Nactene[misto->first][misto->second].Slozky.append(
                {rs->value(0).toInt(), vb::Nz(rs->value(2), 0).toInt(), ZmenyHodnotCastka(rs->value(3))});
    }
    rs->Close();
}

QList<cZmenyHodnot::Slozka> cZmenyHodnot::Slozky(int NajemneID) const
{
    const auto rs = m_DAODB->OpenRecordset(
        QStringLiteral("SELECT ID, DruhSluzby, Castka FROM NajemneSlozky WHERE Najemne = ? ORDER BY Poradi, ID"), 4, {NajemneID});
    if (!rs)
        throw std::runtime_error("Nelze načíst složky předpisu nájemného.");
    QList<Slozka> slozky;
    for (; !rs->isEOF(); rs->MoveNext())
        slozky.append({rs->value(0).toInt(), vb::Nz(rs->value(1), 0).toInt(), ZmenyHodnotCastka(rs->value(2))});
    rs->Close();
    return slozky;
}

bool cZmenyHodnot::Run(const QString& sql, const QVariantList& Hodnoty)
{
    // The service object reports a failed statement itself.
    return m_DAODB->Execute(sql, Hodnoty);
}

bool cZmenyHodnot::Jednotka(const std::function<bool()>& Zapis)
{
    // Makes the writes of one unit all or nothing: a false result, an exception or a failed commit
    // all lead to the rollback, and the caller gets false.
    if (!m_DAODB->BeginTrans())
        return false;
    const bool ok = modMain::Trap(QStringLiteral("cZmenyHodnot.AktualizujPasport"), false, Zapis) && m_DAODB->CommitTrans();
    if (!ok)
        m_DAODB->RollBack();
    return ok;
}

bool cZmenyHodnot::Oprav(const QList<Slozka>& Slozky)
{
    return Jednotka([&] {
        for (const Slozka& slozka : Slozky) {
            // Components of other kinds are passed over, so a correction touches just the chosen
            // service and keeps the record and its dates.
            if (slozka.Druh != m_SkupinaSluzeb)
                continue;
            const bool ok = m_Odstranit ? Run(QStringLiteral("DELETE FROM NajemneSlozky WHERE ID = ?"), {slozka.ID})
                                        : Run(QStringLiteral("UPDATE NajemneSlozky SET Castka = ? WHERE ID = ?"),
                                              {QVariant::fromValue(NovaCastka(slozka.Castka)), slozka.ID});
            if (!ok)
                return false;
        }
        return true;
    });
}

QString cZmenyHodnot::Kopie(const QString& Tabulka, const QList<std::pair<QString, QString>>& Jinak) const
{
    // Every column of the table is copied but the counter and those given otherwise, so that a
    // version never loses what it was not asked to change, whatever columns the file has.
    jet::TableDefs* tables = m_DAODB->TableDefs();
    const auto table = tables ? tables->Item(Tabulka) : nullptr;
    if (!table)
        throw std::runtime_error("Nelze načíst strukturu tabulky nájemného.");
    QStringList sloupce;
    QStringList hodnoty;
    // The given columns come first in both lists and the record's number last, so the values must
    // be bound in exactly this order. A column given as NULL or [Castka] takes no value.
    for (const auto& [sloupec, hodnota] : Jinak) {
        sloupce << QLatin1Char('[') + sloupec + QLatin1Char(']');
        hodnoty << hodnota + QStringLiteral(" AS [") + sloupec + QLatin1Char(']');
    }
    const auto jinak = [&](const QString& name) {
        return std::any_of(Jinak.cbegin(), Jinak.cend(), [&](const auto& j) { return j.first.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const jet::ColumnInfo& column : table->Fields().infos()) {
        // The counter is left out so that the copy gets a number of its own. Names are compared
        // without case, as Jet does, or a column could appear twice in the statement.
        if (column.autoIncrement() || jinak(column.name))
            continue;
        sloupce << QLatin1Char('[') + column.name + QLatin1Char(']');
        hodnoty << QLatin1Char('[') + column.name + QLatin1Char(']');
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE ID = ?")
        .arg(Tabulka, sloupce.join(QStringLiteral(", ")), hodnoty.join(QStringLiteral(", ")));
}

void cZmenyHodnot::PripravKopie()
{
    // The statements are the same for every unit, so the table structure is read once a run;
    // AktualizujHodnoty empties this text to have them built again.
    if (!m_KopieVerze.isEmpty())
        return;
    const QString parametr = QStringLiteral("?");
    m_KopieVerze = Kopie(QStringLiteral("Najemne"), {{QStringLiteral("PlatiOd"), parametr},
                                                     {QStringLiteral("PlatiDo"), QStringLiteral("NULL")},
                                                     {QStringLiteral("Poznamka"), parametr},
                                                     {QStringLiteral("RowGUID"), parametr}});
    const auto slozka = [&](const QString& castka) {
        return Kopie(QStringLiteral("NajemneSlozky"),
                     {{QStringLiteral("Najemne"), parametr}, {QStringLiteral("Castka"), castka}, {QStringLiteral("RowGUID"), parametr}});
    };
    // One statement takes the new amount as a value and the other copies it from the source row,
    // hence four values for the first and three for the second.
    m_KopieNova = slozka(parametr);
    m_KopieStejna = slozka(QStringLiteral("[Castka]"));
}

bool cZmenyHodnot::NovaVerze(int NajemneID, const QList<Slozka>& Slozky)
{
    static const QString ukonci = QStringLiteral("UPDATE Najemne SET PlatiDo = ? WHERE ID = ?");
    return Jednotka([&] {
        PripravKopie();
        // With the date 1 July the old record ends on 30 June, so the two versions meet without a
        // gap or an overlap.
        if (!Run(ukonci, {m_DatumPlatnosti.addDays(-1), NajemneID}))
            return false;
        if (!Run(m_KopieVerze, {m_DatumPlatnosti, QStringLiteral("automatická aktualizace"), NewGuidString(), NajemneID}))
            return false;
        // An INSERT from a SELECT that finds no row succeeds without adding one. The number read
        // next would then belong to some earlier insert, and the components would go to the wrong
        // record.
        if (m_DAODB->RecordsAffected() != 1)
            throw std::runtime_error("Nová verze předpisu nájemného nebyla nalezena.");
        // Read before the components are written, since each of those inserts makes a newer
        // number.
        const int noveID = int(m_DAODB->Database()->lastInsertId());
        for (const Slozka& s : Slozky) {
            const bool zmenena = s.Druh == m_SkupinaSluzeb;
            // A removed service ends with the old version.
            if (zmenena && m_Odstranit)
                continue;
            // The values follow the order set in PripravKopie: the new record, the amount where it
            // changes, a fresh RowGUID and the component copied from. The old components stay with
            // the ended version.
            const QVariantList hodnoty = zmenena ? QVariantList{noveID, QVariant::fromValue(NovaCastka(s.Castka)), NewGuidString(), s.ID}
                                                 : QVariantList{noveID, NewGuidString(), s.ID};
            if (!Run(zmenena ? m_KopieNova : m_KopieStejna, hodnoty))
                return false;
        }
        return true;
    });
}
