#pragma once
// The formatting AddText gives to appended text. Each value is handed to the text unchanged.
#include <QVariant>

class cRTFReportFont {
public:
    QVariant Name = QStringLiteral("Courier New CE");
    QVariant Size = 10;
    QVariant Bold = false;
    QVariant Italic = false;
    QVariant Underline = false;
    QVariant Strikethrough = false;
    QVariant HangingIndent = 0;   // centimetres
    QVariant Indent = 0;          // centimetres
    QVariant RightIndent = 0;     // centimetres
    QVariant Bullet = false;
    QVariant Alignment = 0;       // 0 left, 1 right, 2 centre
};
