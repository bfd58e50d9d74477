#include "KVRVystupy/inspections/cRevizeTypySoubor.h"

#include "platform/core/codepage/CodePage.h"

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
