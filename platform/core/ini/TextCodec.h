#pragma once
// How the bytes of a text file become text and back. INI files of Windows programs (such as
// Pohoda's) are in windows-1250; our own can be UTF-8.
#include "platform/core/codepage/CodePage.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace ini {

class TextCodec {
public:
    using Decoder = std::function<QString(QByteArrayView)>;
    using Encoder = std::function<QByteArray(QStringView)>;

    TextCodec(Decoder decoder, Encoder encoder)
        : decoder_(std::move(decoder)), encoder_(std::move(encoder)) {}

    static TextCodec codePage(const codepage::CodePage& page);
    static TextCodec windows1250() { return codePage(codepage::CodePage::windows1250()); }
    // A leading byte-order mark is dropped on reading.
    static TextCodec utf8();
    static TextCodec latin1();

    QString decode(QByteArrayView bytes) const { return decoder_(bytes); }
    QByteArray encode(QStringView text) const { return encoder_(text); }

private:
    Decoder decoder_;
    Encoder encoder_;
};

} // namespace ini
