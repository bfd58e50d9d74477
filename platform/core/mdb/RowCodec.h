#pragma once
// The bytes in which a source's tables and rows travel between the reading helper and the
// program: frames of a kind, a length and the payload, values tagged by their type. Both ends
// are this program on one machine, so numbers go in the machine's own order; the reading end
// still takes nothing on trust, as the helper may have died half way.
#include "platform/core/mdb/TableSource.h"

#include <QByteArray>

namespace jet {

class RowCodec {
public:
    // What the helper sends: the result of opening, the tables, a batch of rows, a table's end.
    enum Frame : char { Opened = 'O', Tables = 'T', Rows = 'B', End = 'E' };
    // What the program asks for: the tables, the rows of a table (its name the payload).
    enum Command : char { ListTables = 't', ReadRows = 'r' };

    static constexpr int HeaderSize = 5;   // the kind and the payload's length
    // A payload beyond it is no frame of the helper's.
    static constexpr quint32 MaxPayload = 1u << 30;

    // A frame is begun, filled and then closed, which writes its length.
    static qsizetype begin(QByteArray& out, char kind);
    static void close(QByteArray& out, qsizetype begun);

    static void putError(QByteArray& out, const Error& error);
    static void putTables(QByteArray& out, const QList<SourceTable>& tables);
    static void putText(QByteArray& out, const QString& text);
    static void putRow(QByteArray& out, const QVariantList& row);

    // Reads a payload; each get is false once the bytes run short or make no sense.
    class Cursor {
    public:
        Cursor(const char* data, qsizetype size) : p_(data), end_(data + size) {}

        bool getError(Error* error);
        bool getTables(QList<SourceTable>* tables);
        bool getText(QString* text);
        bool getRow(QVariantList* row);
        bool getFlag(char* flag);
        bool atEnd() const { return p_ == end_; }

    private:
        template <class T>
        bool get(T* value);
        template <class Stored, class Given = Stored>
        bool getNumber(QVariant* value);
        bool getValue(QVariant* value);

        const char* p_;
        const char* end_;
    };

    // The frame's kind and payload length from its header.
    static bool header(const char* bytes, char* kind, quint32* length);
};

} // namespace jet
