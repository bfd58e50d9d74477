#pragma once
// Values already converted as the columns they go to store them (storeValue), kept in one
// buffer until they are bound: a bulk store converts its rows on one thread while another binds
// and writes the rows before them. Texts are kept as UTF-8 and bound in place.
#include <QByteArray>
#include <QStringView>
#include <vector>

struct sqlite3_stmt;

namespace jet {

class StoredValues {
public:
    void appendNull();
    void appendInteger(qint64 value);
    void appendReal(double value);
    void appendText(QStringView text);
    void appendBlob(const QByteArray& bytes);
    // Values [from, from + count) of other, after these.
    void append(const StoredValues& other, qsizetype from, qsizetype count);

    qsizetype size() const { return qsizetype(m_Values.size()); }
    bool isEmpty() const { return m_Values.empty(); }
    void clear();

    // Binds values [from, from + count) to the parameters first, first + 1, ...; texts and
    // blobs are read where they are kept, which must stay as it is until the statement is reset
    // and bound again. SQLite's code of the first binding that fails, else SQLITE_OK.
    int bind(sqlite3_stmt* stmt, int first, qsizetype from, qsizetype count) const;

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
    struct Value {
        Kind kind;
        union {
            qint64 integer;
            double real;
            struct {
                qsizetype offset;
                qsizetype length;
            } bytes;
        };
    };
    void appendBytes(Kind kind, const char* data, qsizetype length);

    std::vector<Value> m_Values;
    QByteArray m_Bytes;
};

} // namespace jet
