#include "platform/core/rtf/RtfReader.h"

#include "platform/core/codepage/CodePage.h"

#include <QHash>
#include <QVector>

namespace rtf {

namespace {

struct State {
    RtfRun format;
    bool skip = false;      // inside a destination whose text is not shown
    bool fontTable = false;
    int fontNumber = 0;
    int unicodeSkip = 1;
};

class Parser {
public:
    explicit Parser(const QByteArray& in) : m_In(in) { }

    void run(RtfDocument* document)
    {
        m_Doc = document;
        m_Doc->paragraphs = {RtfParagraph()};
        QVector<State> stack{State()};
        int pendingSkip = 0;
        while (m_Pos < m_In.size()) {
            const char c = m_In[m_Pos];
            State& s = stack.last();
            if (c == '{') {
                ++m_Pos;
                flush(s);
                stack.append(s);
                continue;
            }
            if (c == '}') {
                ++m_Pos;
                flush(s);
                if (s.fontTable && !m_FontName.isEmpty())
                    storeFont(s);
                if (stack.size() > 1)
                    stack.removeLast();
                continue;
            }
            if (c == '\\') {
                control(stack, pendingSkip);
                continue;
            }
            ++m_Pos;
            if (c == '\r' || c == '\n')
                continue;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            m_Bytes += c;
        }
        flush(stack.last());
    }

private:
    void control(QVector<State>& stack, int& pendingSkip)
    {
        State& s = stack.last();
        ++m_Pos;   // the backslash
        if (m_Pos >= m_In.size())
            return;
        const char c = m_In[m_Pos];
        if (c == '\'') {
            const QByteArray hex = m_In.mid(m_Pos + 1, 2);
            m_Pos += 3;
            if (pendingSkip > 0) {
                --pendingSkip;
                return;
            }
            m_Bytes += char(hex.toInt(nullptr, 16));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_Pos;
            if (c == '*')
                s.skip = true;
            else if (c == '\\' || c == '{' || c == '}')
                m_Bytes += c;
            else if (c == '~')
                text(s, QStringLiteral("\u00a0"));
            return;
        }
        QByteArray word;
        while (m_Pos < m_In.size() && std::isalpha(static_cast<unsigned char>(m_In[m_Pos])))
            word += m_In[m_Pos++];
        QByteArray digits;
        if (m_Pos < m_In.size() && (m_In[m_Pos] == '-' || std::isdigit(static_cast<unsigned char>(m_In[m_Pos])))) {
            digits += m_In[m_Pos++];
            while (m_Pos < m_In.size() && std::isdigit(static_cast<unsigned char>(m_In[m_Pos])))
                digits += m_In[m_Pos++];
        }
        if (m_Pos < m_In.size() && m_In[m_Pos] == ' ')
            ++m_Pos;
        const bool has = !digits.isEmpty();
        const int n = digits.toInt();
        flushIfFormat(s, word);
        apply(s, word, has, n, pendingSkip);
    }

    // Text collected so far belongs to the format before this control word.
    void flushIfFormat(State& s, const QByteArray& word)
    {
        static const QList<QByteArray> textWords{"u", "par", "line", "tab"};
        if (!textWords.contains(word))
            flush(s);
    }

    void apply(State& s, const QByteArray& w, bool has, int n, int& pendingSkip)
    {
        RtfParagraph& para = m_Doc->paragraphs.last();
        if (w == "fonttbl") { s.fontTable = true; s.skip = true; }
        else if (w == "colortbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "header"
                 || w == "footer" || w == "pntext" || w == "listtext") s.skip = true;
        else if (w == "pnlvlblt") para.bullet = true;
        else if (w == "ansicpg") m_Cp1250 = (n == 1250);
        else if (w == "f") { if (s.fontTable) s.fontNumber = n; else s.format.font = m_Fonts.value(n, s.format.font); }
        else if (w == "fs") s.format.size = n / 2.0;
        else if (w == "b") s.format.bold = !has || n != 0;
        else if (w == "i") s.format.italic = !has || n != 0;
        else if (w == "ul") s.format.underline = !has || n != 0;
        else if (w == "ulnone") s.format.underline = false;
        else if (w == "strike") s.format.strike = !has || n != 0;
        else if (w == "up") s.format.offset = (has ? n : 6) * 10;
        else if (w == "dn") s.format.offset = -(has ? n : 6) * 10;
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
        flush(s);
        if (s.skip)
            return;
        RtfParagraph next;
        const RtfParagraph& last = m_Doc->paragraphs.last();
        next.align = last.align;   // paragraph properties carry on until \pard
        next.leftIndent = last.leftIndent;
        next.rightIndent = last.rightIndent;
        next.firstIndent = last.firstIndent;
        next.bullet = last.bullet;
        m_Doc->paragraphs.append(next);
    }

    void text(State& s, const QString& value)
    {
        flush(s);
        m_Pending += value;
        flush(s);
    }

    void flush(State& s)
    {
        if (!m_Bytes.isEmpty()) {
            m_Pending += m_Cp1250 ? codepage::CodePage::windows1250().toUnicode(m_Bytes) : QString::fromLatin1(m_Bytes);
            m_Bytes.clear();
        }
        if (m_Pending.isEmpty())
            return;
        if (s.fontTable) {
            m_FontName += m_Pending;
        } else if (!s.skip) {
            QList<RtfRun>& runs = m_Doc->paragraphs.last().runs;
            if (!runs.isEmpty() && runs.last().sameFormat(s.format)) {
                runs.last().text += m_Pending;
            } else {
                RtfRun run = s.format;
                run.text = m_Pending;
                runs.append(run);
            }
        }
        m_Pending.clear();
    }

    void storeFont(const State& s)
    {
        QString name = m_FontName.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        m_Fonts.insert(s.fontNumber, name.trimmed());
        m_FontName.clear();
    }

    const QByteArray& m_In;
    qsizetype m_Pos = 0;
    RtfDocument* m_Doc = nullptr;
    QByteArray m_Bytes;
    QString m_Pending;
    QString m_FontName;
    QHash<int, QString> m_Fonts;
    bool m_Cp1250 = true;
};

} // namespace

bool RtfReader::read(const QByteArray& rtf, RtfDocument* document)
{
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    Parser(rtf).run(document);
    return true;
}

} // namespace rtf
