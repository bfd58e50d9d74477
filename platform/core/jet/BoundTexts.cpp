/*
 * Packs encoded texts one behind another into chunks, which are kept for reuse when the texts are
 * dropped.
 */
#include "platform/core/jet/BoundTexts.h"

#include <QStringEncoder>
#include <algorithm>

namespace jet {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

} // namespace

const char* BoundTexts::Put(QStringView text, qsizetype* length)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // An upper bound for the length; only the bytes really written count as used below.
    const qsizetype need = encoder.requiredSpace(text.size());
    // A chunk is never moved or grown: texts put before keep their place.
    while (m_Current < m_Chunks.size() && m_Chunks[m_Current].Size - m_Used < need) {
        ++m_Current;
        m_Used = 0;
    }
    if (m_Current == m_Chunks.size()) {
        const qsizetype size = std::max(kChunk, need);
        m_Chunks.push_back({std::make_unique<char[]>(std::size_t(size)), size});
        m_Used = 0;
    }
    char* start = m_Chunks[m_Current].Data.get() + m_Used;
    char* end = encoder.appendToBuffer(start, text);
    m_Used += end - start;
    *length = end - start;
    return start;
}

void BoundTexts::Clear()
{
    // The chunks stay allocated and the next texts overwrite them, so pointers handed out before
    // lose their content.
    m_Current = 0;
    m_Used = 0;
}

} // namespace jet
