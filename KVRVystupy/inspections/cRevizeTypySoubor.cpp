#include "KVRVystupy/inspections/cRevizeTypySoubor.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/vb/VbConvert.h"

#include <QFile>
#include <QRegularExpression>

QList<cRevizeTypy::TypedPtr> cRevizeTypySoubor::Nacti(const QString& path, const cRevizeTypy& typy)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = codepage::CodePage::windows1250().toUnicode(file.readAll());
    static const QRegularExpression guid(QStringLiteral("^[0-9A-F]{32}$"));
    QList<cRevizeTypy::TypedPtr> types;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        bool whole = false;
        const int lhuta = parts.size() == 4 ? parts.at(3).trimmed().toInt(&whole) : 0;
        if (!whole || !guid.match(parts.at(0)).hasMatch() || parts.at(1).trimmed().isEmpty())
            return {};
        auto type = typy.CreateItem(parts.at(0));
        type->setNazev(parts.at(1).trimmed());
        type->setPopis(parts.at(2).trimmed());
        type->setLhuta(lhuta);
        types << type;
    }
    return types;
}

QList<cRevizeTypySoubor::Radek> cRevizeTypySoubor::Radky(const QString& text)
{
    QList<Radek> rows;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : normal.split(u'\n')) {
        QStringList fields = line.split(u'\t');
        // The fourth field is the rest of the line.
        if (fields.size() > 4)
            fields = fields.mid(0, 3) << QStringList(fields.mid(3)).join(u'\t');
        while (fields.size() < 4)
            fields << QString();
        const QString nazev = fields.at(1).left(50);
        const QString lhuta = fields.at(3).trimmed();
        if (nazev.isEmpty() || lhuta.isEmpty() || !vb::IsNumeric(lhuta))
            continue;
        const double months = vb::CDbl(lhuta);
        if (months < -2147483648.0 || months > 2147483647.0)
            continue;
        rows << Radek{fields.at(0).trimmed(), nazev, fields.at(2), vb::CLng(months)};
    }
    return rows;
}

cRevizeTypySoubor::Vysledek cRevizeTypySoubor::Importuj(const QString& path, cRevizeTypy& typy,
                                                          const std::function<void()>& Step)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<Radek> rows = Radky(codepage::CodePage::windows1250().toUnicode(file.readAll()));
    file.close();
    Vysledek result;
    {
        EntityTransaction transaction(typy.Connection());
        bool ok = true;
        for (const Radek& row : rows) {
            auto type = typy.Item(QStringLiteral("G") + row.RowGUID);
            const bool nova = !type || row.RowGUID.isEmpty();
            if (nova)
                type = typy.CreateItem(row.RowGUID);
            type->setNazev(row.Nazev);
            type->setPopis(row.Popis);
            type->setLhuta(row.Lhuta);
            ok = nova ? typy.SaveData(QString(), type, false) : typy.SaveData(type->Key(), nullptr, false);
            if (!ok)
                break;
            ++result.Ulozeno;
            if (Step)
                Step();
        }
        result.Ok = ok && transaction.Commit();
    }
    if (!result.Ok) {
        // What the collection took in memory went with the rolled-back rows.
        typy.Clear();
        typy.LoadData();
        result.Ulozeno = 0;
    }
    return result;
}
