/*
 * Answers one command at a time: ListTables with a single Tables frame, ReadRows with any number
 * of Rows frames and a closing End frame. An error of the source travels inside the answer and
 * leaves the loop running. A failed write, a bad header or an unknown command ends it with exit
 * code 1, while a header that cannot be read ends it with 0.
 */
#include "platform/core/mdb/SourceServer.h"

#include "platform/core/mdb/RowCodec.h"
#include "platform/core/mdb/WholeBytes.h"

namespace jet {

namespace {

// A batch goes once it holds this many rows or bytes: the program gets to work early, and a
// table of large values is never held whole.
constexpr int SentBatchRows = 256;
// Checked after a row has been added, so a frame can pass this size by up to one row.
constexpr qsizetype SentBatchBytes = 1 << 20;

bool sendRows(TableSource& source, const QString& table, int out)
{
    QByteArray frame;
    qsizetype begun = RowCodec::begin(frame, RowCodec::Rows);
    int rows = 0;
    bool sent = true;
    // A failed write makes the callback return false and stops the source, so `sent` is looked at
    // before `complete`: there is no one left to tell.
    const bool complete = source.readRows(table, [&](const QVariantList& row) {
        RowCodec::putRow(frame, row);
        if (++rows < SentBatchRows && frame.size() < SentBatchBytes)
            return true;
        RowCodec::close(frame, begun);
        sent = WholeBytes::write(out, frame);
        frame.clear();
        begun = RowCodec::begin(frame, RowCodec::Rows);
        rows = 0;
        return sent;
    });
    if (!sent)
        return false;
    // The last rows and the End frame share one write. 600 small rows go as 256, 256 and then 88
    // with the End; after exactly 512 the frame already begun is empty and is dropped.
    if (rows > 0)
        RowCodec::close(frame, begun);
    else
        frame.clear();
    const qsizetype end = RowCodec::begin(frame, RowCodec::End);
    frame.append(char(complete ? 1 : 0));
    RowCodec::putError(frame, complete ? Error{} : source.lastError());
    RowCodec::close(frame, end);
    return WholeBytes::write(out, frame);
}

} // namespace

int SourceServer::serve(TableSource* source, const Error& opened, int in, int out)
{
    QByteArray frame;
    qsizetype begun = RowCodec::begin(frame, RowCodec::Opened);
    frame.append(char(source ? 1 : 0));
    RowCodec::putError(frame, source ? Error{} : opened);
    RowCodec::close(frame, begun);
    // A refused source is still announced to the program before the helper ends.
    if (!WholeBytes::write(out, frame) || !source)
        return 1;
    for (;;) {
        char head[RowCodec::HeaderSize];
        if (!WholeBytes::read(in, head, sizeof head))
            return 0;   // the program has done
        char kind = 0;
        quint32 length = 0;
        if (!RowCodec::header(head, &kind, &length))
            return 1;
        QByteArray payload(qsizetype(length), Qt::Uninitialized);
        if (!WholeBytes::read(in, payload.data(), payload.size()))
            return 1;
        if (kind == RowCodec::ListTables) {
            const QList<SourceTable> tables = source->tables();
            frame.clear();
            begun = RowCodec::begin(frame, RowCodec::Tables);
            RowCodec::putError(frame, tables.isEmpty() ? source->lastError() : Error{});
            RowCodec::putTables(frame, tables);
            RowCodec::close(frame, begun);
            if (!WholeBytes::write(out, frame))
                return 1;
        } else if (kind == RowCodec::ReadRows) {
            QString table;
            RowCodec::Cursor cursor(payload.constData(), payload.size());
            if (!cursor.getText(&table) || !sendRows(*source, table, out))
                return 1;
        } else {
            return 1;
        }
    }
}

} // namespace jet
