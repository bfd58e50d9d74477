#pragma once
// Column property values the historic steps write again and again.
#include <QString>
#include <QVariant>

inline const QString kStandard = QStringLiteral("Standard");
inline const QString kShortDate = QStringLiteral("Short date");
inline const QString kYesNo = QStringLiteral("Yes/No");
inline const QVariant kFalse{false};
