#pragma once
// Rich text as the report window keeps it: paragraphs of runs with their character and
// paragraph attributes. Written to RTF and read back by RtfWriter and RtfReader.
#include <QList>
#include <QString>

namespace rtf {

struct RtfRun {
    QString text;           // "\n" is a line break inside the paragraph
    QString font = QStringLiteral("Courier New CE");
    double size = 10;       // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int offset = 0;         // raised (+) or lowered (-) by twips

    bool sameFormat(const RtfRun& other) const;
};

struct RtfParagraph {
    enum class Align { Left, Right, Center };
    QList<RtfRun> runs;
    Align align = Align::Left;
    int leftIndent = 0;     // twips, of the lines after the first
    int rightIndent = 0;    // twips
    int firstIndent = 0;    // twips, of the first line against leftIndent (negative: hanging)
    bool bullet = false;

    QString text() const;
};

struct RtfDocument {
    QList<RtfParagraph> paragraphs;
    // The text, paragraphs joined by "\n".
    QString plainText() const;
};

} // namespace rtf
