#pragma once
// The UTF-8 of the texts bound to one step of a statement, kept where SQLite can read them in
// place: a many-row insert binds thousands of texts, and each copied by SQLite would cost an
// allocation, a copy and a free. What was put stays where it is until Clear; the holder clears
// it only after the statement is reset, before it binds the next values.
#include <QStringView>
#include <memory>
#include <vector>

namespace jet {

class BoundTexts {
public:
    // The text's UTF-8 (not terminated) and its length in bytes.
    const char* Put(QStringView text, qsizetype* length);
    void Clear();

private:
    struct Chunk {
        std::unique_ptr<char[]> Data;
        qsizetype Size = 0;
    };
    std::vector<Chunk> m_Chunks;
    std::size_t m_Current = 0;
    qsizetype m_Used = 0;
};

} // namespace jet
