#pragma once
// The passport cards of a building, a flat, a space and a tree level, opened or brought
// forward; other areas open them by command (cmd::OtevriPasportDomu …) with the ID, the caption
// and the building or the node in Args.
#include <QString>
#include <QVariant>

class IMainWindow;

namespace modPasportKarty {

// False when the card cannot be made or read (its message shown).
bool OtevriPasportDomu(IMainWindow& Main, qint32 ID, const QString& Caption);
bool OtevriPasportBytu(IMainWindow& Main, qint32 ID, const QString& Caption, qint32 PasportDomuID);
bool OtevriPasportProstoru(IMainWindow& Main, qint32 ID, const QString& Caption, qint32 PasportDomuID);
bool OtevriPasportLevel(IMainWindow& Main, qint32 ID, const QVariant& NodeKey, const QString& Caption);

void RegisterCommands();

} // namespace modPasportKarty
