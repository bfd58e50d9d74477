#pragma once
// Column settings the revision steps give over and over.
#include <QString>

namespace upgradetext {

inline const QString yesNo = QStringLiteral("Yes/No");
inline const QString falseText = QStringLiteral("False");
inline const QString primaryKey = QStringLiteral("Primární klíč");
// DisplayControl values.
inline constexpr int textBox = 109;
inline constexpr int checkBox = 106;

} // namespace upgradetext
