#pragma once
// The program's version, from the tree it was built from: the revision counts its commits, so a
// later build always has a higher one.
#include <QDate>
#include <QString>

namespace AppVersion {

int Major();
int Minor();
int Revision();
// The date of the tree's last commit (of the build without git history).
QDate BuildDate();
// The tree's commit, empty without git history.
QString Commit();
// "Verze 1.2"
QString VersionText();
// "Verze 1.2.345", the build, as the status bar names it
QString BuildVersionText();
// "Verze 1.2.345 z 28.12.2026"
QString FullVersionText();
// "Build 345 z 28.12.2026"
QString BuildText();
// "Kaveron 1.2.345 (28.12.2026, revize 1a2b3c4)", what `kvr --version` answers.
QString VersionLine();
// "Kaveron"
QString Title();

} // namespace AppVersion
