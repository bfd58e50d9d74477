#include "KVRVystupy/outputs/cNajemniciAdresar.h"

#include "KVRVystupy/outputs/cZapisSouboru.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QSaveFile>

namespace {

// A field's text without the file's separator and line breaks, which would shift every field after it.
QString AdresarPole(QString text, int length)
{
    for (QChar& c : text) {
        if (c == u'|' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text.left(length);
}

QString AdresarText(const QVariant& value, int length)
{
    return AdresarPole(vb::CStr(vb::Nz(value, QString())), length);
}

codepage::CodePage AdresarKodovani(bool latin2)
{
    return latin2 ? codepage::CodePage::ibm852() : codepage::CodePage::windows1250();
}

} // namespace

QString cNajemniciAdresar::Pole(const QString& Text, int Delka)
{
    return AdresarPole(Text, Delka);
}

QString cNajemniciAdresar::Pole(const QVariant& Value, int Delka)
{
    return AdresarText(Value, Delka);
}

bool cNajemniciAdresar::Latin2(const QVariant& CiSoftKodovani)
{
    if (vb::isNullOrEmpty(CiSoftKodovani))
        return true;
    const auto number = vb::TryCDbl(CiSoftKodovani);
    return number && *number == 2;
}

QString cNajemniciAdresar::Radek(const std::function<QVariant(const QString&)>& Pole)
{
    const QVariant typ = Pole(QStringLiteral("TypPoplatnika"));
    const auto number = vb::isNullOrEmpty(typ) ? std::nullopt : vb::TryCDbl(typ);
    const QString ulice = vb::CStr(vb::Nz(Pole(QStringLiteral("Ulice")), QString())) + u' ' +
        vb::CStr(vb::Nz(Pole(QStringLiteral("CisloPopisne")), QString()));
    const QStringList fields{
        number && *number == 1 ? QStringLiteral("0") : QStringLiteral("1"),
        AdresarText(Pole(QStringLiteral("ObchJmeno")), 35),
        AdresarText(Pole(QStringLiteral("Prijmeni")), 20),
        AdresarText(Pole(QStringLiteral("Jmeno")), 15),
        AdresarText(Pole(QStringLiteral("Titul")), 20),
        QString(),
        AdresarPole(ulice, 35),
        AdresarText(Pole(QStringLiteral("PSC")), 6),
        AdresarText(Pole(QStringLiteral("Obec")), 30),
    };
    return fields.join(u'|');
}

QByteArray cNajemniciAdresar::Bajty(const QString& Radek, bool Latin2)
{
    return AdresarKodovani(Latin2).fromUnicode(Radek + QStringLiteral("\r\n"));
}

bool cNajemniciAdresar::Zapsatelny(const QString& Radek, bool Latin2)
{
    return AdresarKodovani(Latin2).canEncode(Radek);
}

QString cNajemniciAdresar::KodovaStranka(bool Latin2)
{
    return Latin2 ? QStringLiteral("852") : QStringLiteral("1250");
}

bool cNajemniciAdresar::Uloz(const QString& Path, const QByteArray& Bytes, QString* Chyba)
{
    QSaveFile file(Path);
    // Where no file can be made beside it, the old file is written over in place.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit())
        return true;
    if (Chyba)
        *Chyba = cZapisSouboru::Chyba(Path, file);
    file.cancelWriting();
    return false;
}

bool cNajemniciAdresar::Zapis(const QString& Path, const jet::Recordset& Rows, bool Latin2, QString* Chyba)
{
    QByteArray bytes;
    const int count = Rows.viewCount();
    for (int row = 0; row < count; ++row) {
        const auto pole = [&Rows, row](const QString& name) {
            const int column = Rows.fieldIndex(name);
            return column < 0 ? QVariant() : Rows.value(row, column);
        };
        bytes += Bajty(Radek(pole), Latin2);
    }
    return Uloz(Path, bytes, Chyba);
}
