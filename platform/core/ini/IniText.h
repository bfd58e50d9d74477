#pragma once
// The lines of one INI file, read and changed by the Windows profile-string rules while every
// line that is not touched (comments, blank lines, order, line endings) stays as it was.
//
// A section starts at a "[name]" line and runs to the next one; within it a "key=value" line
// sets a key (a line without '=' is a key with no value); lines starting with ';' are comments.
// Names compare without regard to letter case; keys and values are trimmed; of two sections or
// keys of one name, the first counts.
#include <QStringList>
#include <optional>

namespace ini {

class IniText {
public:
    explicit IniText(const QString& text = QString());
    QString toText() const;

    // The raw value as written, trimmed; nullopt when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Writes "key=value", adding the section at the end and the key after the last key of
    // its section when they are missing.
    void setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Range {
        qsizetype header = 0;   // line of "[name]"
        qsizetype end = 0;      // the next header or the end
    };

    static std::optional<QString> sectionName(QStringView line);
    static std::optional<Entry> entry(QStringView line);
    std::optional<Range> findSection(const QString& section) const;
    qsizetype findKey(const Range& range, const QString& key) const;
    qsizetype lastKey(const Range& range) const;
    void appendSection(const QString& section);

    QStringList lines_;
    QString eol_ = QStringLiteral("\r\n");
    bool finalEol_ = true;
};

} // namespace ini
