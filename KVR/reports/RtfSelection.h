#pragma once
// The attributes of a text box's selection, each with a mixed answer (Null) when the selected
// text does not share it, and setting them on the selection. Indents in centimetres.
#include <QTextCharFormat>
#include <QVariant>
#include <functional>

class QTextEdit;

class RtfSelection {
public:
    explicit RtfSelection(QTextEdit* edit) : m_Edit(edit) { }

    QVariant Bold() const;
    QVariant Italic() const;
    QVariant Underline() const;
    QVariant Strikethrough() const;
    QVariant FontName() const;
    QVariant FontSize() const;
    QVariant CharOffset() const;   // twips
    QVariant Alignment() const;    // 0 left, 1 right, 2 centre
    QVariant HangingIndent() const;
    QVariant Indent() const;
    QVariant RightIndent() const;
    QVariant Bullet() const;

    void setBold(bool value);
    void setItalic(bool value);
    void setUnderline(bool value);
    void setStrikethrough(bool value);
    void setFontName(const QString& value);
    void setFontSize(double value);
    void setCharOffset(int twips);
    void setAlignment(int value);
    void setHangingIndent(double centimetres);
    void setIndent(double centimetres);
    void setRightIndent(double centimetres);
    void setBullet(bool value);

    static double pixelsPerCm() { return 96.0 / 2.54; }

private:
    QVariant common(const std::function<QVariant(const QTextCharFormat&)>& read) const;
    QVariant commonBlock(const std::function<QVariant(const class QTextBlock&)>& read) const;
    void mergeChar(const QTextCharFormat& format);
    void changeBlocks(const std::function<void(class QTextCursor&, const class QTextBlock&)>& change);

    QTextEdit* m_Edit;
};
