#pragma once
// Single-byte code pages of the files we exchange with peers: Windows-1250, IBM 852 and
// ISO 8859-2 (tables taken from ICU) and Kamenický (our own table, ICU lacks it).
// Every byte decodes to one character; a byte the code page leaves undefined decodes to
// the C1 control of the same value, so bytes survive a round trip unchanged.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace codepage {

class CodePageTable;

class CodePage {
public:
    enum class Id { Windows1250, Ibm852, Kamenicky, Iso88592 };

    explicit CodePage(Id id);
    static CodePage windows1250() { return CodePage(Id::Windows1250); }
    static CodePage ibm852() { return CodePage(Id::Ibm852); }
    static CodePage kamenicky() { return CodePage(Id::Kamenicky); }
    static CodePage iso88592() { return CodePage(Id::Iso88592); }

    // "CP1250", "windows-1250", "1250", "852", "IBM852", "cp852", "Kamenicky", "Kamenický",
    // "KEYBCS2", "895"…; letter case, spaces, '-' and '_' do not count. nullopt when unknown.
    static std::optional<CodePage> byName(QStringView name);
    // The codes of enmDoubleCodePage: 1 Kamenický, 2 Latin 2 (852), 3 Windows-1250.
    static std::optional<CodePage> byDoubleCode(int code);

    Id id() const { return id_; }
    QString name() const;   // "windows-1250", "IBM852", "Kamenicky", "ISO-8859-2"

    QString toUnicode(QByteArrayView bytes) const;
    // A character the code page cannot hold becomes '?'.
    QByteArray fromUnicode(QStringView text) const;
    // True when every character of the text has a byte in this code page.
    bool canEncode(QStringView text) const;

    bool operator==(const CodePage& other) const { return id_ == other.id_; }

private:
    const CodePageTable& table() const;
    Id id_;
};

} // namespace codepage
