#include "KVRZaklad/payments/cPrijatePlatbySipo.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/vb/VbConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The text of the line from a 1-based column, at most Width characters (-1: to the end).
QString SipoPole(const QString& line, int column, int width = -1)
{
    return line.size() < column ? QString() : line.mid(column - 1, width);
}

QDate SipoDatum(const QString& text)
{
    // Only DD.MM.YYYY and what the Czech date setting reads as a date of that length.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(':')))
        return QDate();
    const QDate date = QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy"));
    if (date.isValid())
        return date;
    return QDate::fromString(trimmed, QStringLiteral("d.M.yyyy"));
}

} // namespace

cPrijatePlatbySipo::Radek cPrijatePlatbySipo::Rozdel(const QString& Line)
{
    Radek radek;
    radek.SpojoveCislo = SipoPole(Line, 7, 10);
    const QString obdobi = SipoPole(Line, 17, 6);
    radek.Obdobi = obdobi.mid(2, 4) + obdobi.left(2);
    radek.KodSIPO = SipoPole(Line, 23, 3);
    QString castka = SipoPole(Line, 26, 9).trimmed();
    castka.replace(QLatin1Char('.'), QLatin1Char(','));
    // The Czech form only: a decimal comma and no point.
    if (!castka.isEmpty())
        radek.Castka = vb::Currency::fromText(castka).value_or(vb::Currency());
    radek.Datum = SipoDatum(SipoPole(Line, 35, 10));
    radek.Text = SipoPole(Line, 45);
    return radek;
}

QStringList cPrijatePlatbySipo::Radky(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return {};
    QStringList lines = codepage::CodePage::windows1250().toUnicode(Bytes).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString cPrijatePlatbySipo::Doklad(const QString& Path)
{
    return QStringLiteral("SIPO") + Path.right(3);
}

QString cPrijatePlatbySipo::Pruvodka(const QString& Path)
{
    const QFileInfo data(Path);
    const QString wanted = QStringLiteral("PZ") + data.fileName().mid(2);
    const QDir folder = data.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

QString cPrijatePlatbySipo::Filtr(const QString& KodSIPO)
{
    // Letters as [xX]: the Post's files come from Windows, where names ignore case.
    QString pattern;
    for (const QChar c : QStringLiteral("ZA") + KodSIPO.trimmed()) {
        if (c.isLetter())
            pattern += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            pattern += c;
    }
    return QStringLiteral("Soubory zaplacených plateb|") + pattern + QStringLiteral(".*|Všechny soubory (*.*)|*.*");
}

cPrijatePlatbySipo::Platci cPrijatePlatbySipo::NactiPlatce(cADODBRecordset& Najemnici)
{
    Platci platci;
    if (Najemnici.RecordCount() <= 0)
        return platci;
    Najemnici.setSort(QStringLiteral("SIPO"));
    for (Najemnici.MoveFirst(); !Najemnici.isEOF(); EntityRows::MoveNext(Najemnici)) {
        const QString sipo = EntityRows::Text(Najemnici, QStringLiteral("SIPO"));
        if (!sipo.isEmpty() && !platci.contains(sipo))
            platci.insert(sipo, EntityRows::Long(Najemnici, QStringLiteral("ID")));
    }
    Najemnici.setSort(QString());
    return platci;
}

int cPrijatePlatbySipo::Importuj(cPrijatePlatby& Platby, const Platci& Najemnici, const QString& Path,
                                 const std::function<void(int)>& Progress)
{
    m_Chyba.clear();
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_Chyba = QStringLiteral("Soubor %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(Path), file.errorString());
        return -1;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_Chyba = QStringLiteral("Soubor %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(Path), file.errorString());
        return -1;
    }
    const QString doklad = Doklad(Path);
    QList<std::shared_ptr<cPrijatePlatbyItem>> nove;
    const bool events = Platby.EnableEvents();
    Platby.setEnableEvents(false);
    for (const QString& line : Radky(bytes)) {
        const Radek radek = Rozdel(line);
        const int platce = Najemnici.value(radek.SpojoveCislo, 0);
        auto item = Platby.CreateItem();
        if (platce != 0)
            item->setNajemnikID(platce);
        item->setDatum(radek.Datum.isValid() ? QVariant(radek.Datum) : QVariant());
        item->setObdobi(radek.Obdobi);
        item->setDoklad(doklad);
        item->setCastka(radek.Castka);
        item->setMena(QStringLiteral("CZK"));
        item->setKodSIPO(radek.KodSIPO);
        if (platce == 0)
            item->setPoznamka(QStringLiteral("'Spojové číslo nenalezeno: ") + radek.SpojoveCislo + QStringLiteral("', "));
        else if (!radek.Text.isEmpty())
            item->setPoznamka(radek.Text);
        item->setImportSIPO(true);
        item->setPopis(QStringLiteral("platba SIPO"));
        Platby.Add(item, item->Key());
        nove << item;
        if (Progress)
            Progress(nove.size());
    }
    Platby.setEnableEvents(events);
    // One transaction for the file, one prepared insert a row: a save through the collection
    // would read the whole payments table first.
    {
        EntityTransaction transaction(Platby.Connection());
        bool stored = Platby.Connection() != nullptr;
        for (const auto& item : nove) {
            if (!stored || !item->Insert(*Platby.Connection())) {
                stored = false;
                break;
            }
        }
        if (stored && transaction.Commit())
            return nove.size();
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
