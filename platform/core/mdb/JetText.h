#pragma once
// Texts as a Jet file stores them: Jet 4 in UCS-2 or in its compressed form (a 0xFF 0xFE mark,
// then runs of one byte per character and of two, each 0x00 byte switching between them),
// Jet 3 in the file's code page (windows-1250 for the Czech files of the Windows version).
#include <QByteArrayView>
#include <QString>

namespace jet::text {

QString fromJet4(QByteArrayView bytes);
QString fromJet3(QByteArrayView bytes);

} // namespace jet::text
