/*
 * Turns RTF bytes into paragraphs and runs in one pass, with a stack of group states. Plain bytes
 * gather in Bytes_, are decoded into Pending_ and reach the document in flush(), under the format
 * of the state passed to it. Collected text must therefore be flushed before a format, a group or
 * a paragraph changes. Paragraph properties bypass the stack and go straight to the last
 * paragraph. Font names take the same path as text, but end in Fonts_.
 */
#include "platform/core/rtf/RtfReader.h"

#include "platform/core/codepage/CodePage.h"

#include <QHash>
#include <QVector>

namespace rtf {

namespace {

// Far longer than any line of a page or a window: a word beyond it (a damaged memo's megabyte of
// letters) is broken into lines, which text layout can wrap in time.
constexpr qsizetype kLongestWord = 1000;

// A '{' copies the state and '}' drops the copy, so a \b inside a group ends with it, and groups
// nested in a skipped destination are skipped too. The text of format stays empty; flush() fills
// in a copy.
struct State {
    RtfRun format;
    bool skip = false;      // inside a destination whose text is not shown
    bool fontTable = false;
    int fontNumber = 0;
    int unicodeSkip = 1;
};

class Parser {
public:
    explicit Parser(const QByteArray& in) : In_(in) { }

    void run(RtfDocument* document)
    {
        Doc_ = document;
        // One paragraph must exist from the start, because apply() and flush() use
        // paragraphs.last(). Earlier content of the document is replaced.
        Doc_->paragraphs = {RtfParagraph()};
        QVector<State> stack{State()};
        int pendingSkip = 0;
        while (Pos_ < In_.size()) {
            const char c = In_[Pos_];
            State& s = stack.last();
            if (c == '{') {
                ++Pos_;
                flush(s);
                stack.append(s);
                continue;
            }
            if (c == '}') {
                ++Pos_;
                flush(s);
                // The group of a single font ends here. The brace that closes the whole table then
                // finds FontName_ empty and stores nothing.
                if (s.fontTable && !FontName_.isEmpty())
                    storeFont(s);
                // The bottom state stays, so a surplus '}' cannot empty the stack that last()
                // reads.
                if (stack.size() > 1)
                    stack.removeLast();
                continue;
            }
            if (c == '\\') {
                control(stack, pendingSkip);
                continue;
            }
            ++Pos_;
            // Raw line ends only lay out the RTF source. They are not text and do not use up
            // pendingSkip.
            if (c == '\r' || c == '\n')
                continue;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            Bytes_ += c;
        }
        // Keeps the last text when the input ends before its closing brace.
        flush(stack.last());
    }

private:
    void control(QVector<State>& stack, int& pendingSkip)
    {
        State& s = stack.last();
        ++Pos_;   // the backslash
        if (Pos_ >= In_.size())
            return;
        const char c = In_[Pos_];
        if (c == '\'') {
            const QByteArray hex = In_.mid(Pos_ + 1, 2);
            Pos_ += 3;
            if (pendingSkip > 0) {
                --pendingSkip;
                return;
            }
            // \'e8 adds the byte 0xE8, which is decoded later in flush(), as č under windows-1250.
            Bytes_ += char(hex.toInt(nullptr, 16));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++Pos_;
            // Only the text of the destination is dropped. Its control words are still applied,
            // which is how \pnlvlblt inside {\*\pn ...} sets the bullet.
            if (c == '*')
                s.skip = true;
            else if (c == '\\' || c == '{' || c == '}')
                Bytes_ += c;
            else if (c == '~')
                text(s, QStringLiteral("\u00a0"));
            return;
        }
        QByteArray word;
        while (Pos_ < In_.size() && std::isalpha(static_cast<unsigned char>(In_[Pos_])))
            word += In_[Pos_++];
        QByteArray digits;
        if (Pos_ < In_.size() && (In_[Pos_] == '-' || std::isdigit(static_cast<unsigned char>(In_[Pos_])))) {
            digits += In_[Pos_++];
            while (Pos_ < In_.size() && std::isdigit(static_cast<unsigned char>(In_[Pos_])))
                digits += In_[Pos_++];
        }
        // One space ends the control word and is not text; a second one would be.
        if (Pos_ < In_.size() && In_[Pos_] == ' ')
            ++Pos_;
        // Tells \b from \b0, as n is 0 for both.
        const bool has = !digits.isEmpty();
        const int n = digits.toInt();
        flushIfFormat(s, word);
        apply(s, word, has, n, pendingSkip);
    }

    // Text collected so far belongs to the format before this control word.
    void flushIfFormat(State& s, const QByteArray& word)
    {
        // These words flush through text() or newParagraph(). The others may change the format, so
        // the text before them must be flushed first.
        static const QList<QByteArray> textWords{"u", "par", "line", "tab"};
        if (!textWords.contains(word))
            flush(s);
    }

    // A raise or drop beyond the largest font (1638 points) is no text a page can show.
    static int halfPoints(int n) { return qBound(-3276, n, 3276); }

    void apply(State& s, const QByteArray& w, bool has, int n, int& pendingSkip)
    {
        RtfParagraph& para = Doc_->paragraphs.last();
        if (w == "fonttbl") { s.fontTable = true; s.skip = true; }
        else if (w == "colortbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "header"
                 || w == "footer" || w == "pntext" || w == "listtext") s.skip = true;
        else if (w == "pnlvlblt") para.bullet = true;
        else if (w == "ansicpg") Cp1250_ = (n == 1250);
        else if (w == "f") { if (s.fontTable) s.fontNumber = n; else s.format.font = Fonts_.value(n, s.format.font); }
        else if (w == "fs") s.format.size = n / 2.0;
        else if (w == "b") s.format.bold = !has || n != 0;
        else if (w == "i") s.format.italic = !has || n != 0;
        else if (w == "ul") s.format.underline = !has || n != 0;
        else if (w == "ulnone") s.format.underline = false;
        else if (w == "strike") s.format.strike = !has || n != 0;
        else if (w == "up") s.format.offset = halfPoints(has ? n : 6) * 10;
        else if (w == "dn") s.format.offset = -halfPoints(has ? n : 6) * 10;
        else if (w == "plain") { const QString font = s.format.font; s.format = RtfRun(); s.format.font = font; }
        else if (w == "pard") { para.align = RtfParagraph::Align::Left; para.leftIndent = para.rightIndent = para.firstIndent = 0; para.bullet = false; }
        else if (w == "ql") para.align = RtfParagraph::Align::Left;
        else if (w == "qr") para.align = RtfParagraph::Align::Right;
        else if (w == "qc") para.align = RtfParagraph::Align::Center;
        else if (w == "li") para.leftIndent = n;
        else if (w == "ri") para.rightIndent = n;
        else if (w == "fi") para.firstIndent = n;
        else if (w == "uc") s.unicodeSkip = n;
        else if (w == "u") { text(s, QString(QChar(char16_t(n < 0 ? n + 65536 : n)))); pendingSkip = s.unicodeSkip; }
        else if (w == "line") text(s, QStringLiteral("\n"));
        else if (w == "tab") text(s, QStringLiteral("\t"));
        else if (w == "par") newParagraph(s);
    }

    void newParagraph(State& s)
    {
        // Must come before the append, or the collected text would land in the new paragraph.
        flush(s);
        if (s.skip)
            return;
        RtfParagraph next;
        const RtfParagraph& last = Doc_->paragraphs.last();
        next.align = last.align;   // paragraph properties carry on until \pard
        next.leftIndent = last.leftIndent;
        next.rightIndent = last.rightIndent;
        next.firstIndent = last.firstIndent;
        next.bullet = last.bullet;
        Doc_->paragraphs.append(next);
        Word_ = 0;
    }

    void text(State& s, const QString& value)
    {
        // Moves the waiting bytes ahead of value; otherwise they would be decoded after it and the
        // order would turn round.
        flush(s);
        Pending_ += value;
        flush(s);
    }

    void flush(State& s)
    {
        if (!Bytes_.isEmpty()) {
            Pending_ += Cp1250_ ? codepage::CodePage::windows1250().toUnicode(Bytes_) : QString::fromLatin1(Bytes_);
            Bytes_.clear();
        }
        if (Pending_.isEmpty())
            return;
        // Tested before skip, because \fonttbl sets both flags.
        if (s.fontTable) {
            FontName_ += Pending_;
        } else if (!s.skip) {
            breakLongWords();
            QList<RtfRun>& runs = Doc_->paragraphs.last().runs;
            if (!runs.isEmpty() && runs.last().sameFormat(s.format)) {
                runs.last().text += Pending_;
            } else {
                RtfRun run = s.format;
                run.text = Pending_;
                runs.append(run);
            }
        }
        Pending_.clear();
    }

    // A line break into every kLongestWord characters without a space, counted across runs.
    void breakLongWords()
    {
        QString broken;
        for (qsizetype i = 0; i < Pending_.size(); ++i) {
            const QChar c = Pending_.at(i);
            if (c.isSpace()) {
                Word_ = 0;
            } else if (++Word_ > kLongestWord) {
                // broken stays empty until the first break and then takes over the text before it,
                // so ordinary text is not copied.
                if (broken.isEmpty())
                    broken = Pending_.left(i);
                broken += u'\n';
                Word_ = 1;
            }
            if (!broken.isEmpty())
                broken += c;
        }
        if (!broken.isEmpty())
            Pending_ = broken;
    }

    void storeFont(const State& s)
    {
        // "Courier New CE;" is stored as "Courier New CE", the name runs refer to by number.
        QString name = FontName_.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        Fonts_.insert(s.fontNumber, name.trimmed());
        FontName_.clear();
    }

    // A reference, so the bytes must outlive the parser.
    const QByteArray& In_;
    qsizetype Pos_ = 0;
    RtfDocument* Doc_ = nullptr;
    QByteArray Bytes_;
    QString Pending_;
    QString FontName_;
    QHash<int, QString> Fonts_;
    bool Cp1250_ = true;
    qsizetype Word_ = 0;   // characters since the last space, of the text shown
};

} // namespace

bool RtfReader::read(const QByteArray& rtf, RtfDocument* document)
{
    // On false the document is left untouched.
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    Parser(rtf).run(document);
    return true;
}

} // namespace rtf
