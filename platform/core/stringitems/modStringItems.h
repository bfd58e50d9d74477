#pragma once
// Item strings: "Name=Value;Name=Value;", names found without regard to case.
#include <QString>
#include <QVariant>
#include <QVariantList>

// 1-based position of the first item of the name, 0 when there is none.
int FindStringItem(const QString& List, const QString& Name);
// The value of the first item of the name, or Default when there is none.
QVariant GetStringItem(const QString& List, const QString& Name, const QVariant& Default = QVariant());
QString RemoveStringItem(const QString& List, const QString& Name);
// Sets the item; an empty (or Null) value removes it.
QString SetStringItem(const QString& List, const QString& Name, const QVariant& Value);
// Names and values alternate: ("A", 1, "B", 2) gives "A=1;B=2;".
QString JoinStringItems(const QVariantList& NamesAndValues);
