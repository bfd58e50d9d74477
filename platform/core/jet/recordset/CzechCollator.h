#pragma once
// The collation SQLite knows as JETCZ, for comparing and ordering outside SQLite: Czech, accents
// count, letter case does not. One per thread (ICU collators are not shared between threads).
#include <QByteArray>
#include <QString>
#include <optional>

struct UCollator;

namespace jet {

class CzechCollator {
public:
    static const CzechCollator& forThread();

    CzechCollator();
    ~CzechCollator();
    CzechCollator(const CzechCollator&) = delete;
    CzechCollator& operator=(const CzechCollator&) = delete;

    // -1, 0 or 1; none when ICU has no Czech collation.
    std::optional<int> compare(const QString& a, const QString& b) const;
    // The bytes whose order (strcmp) is the texts' order; empty when ICU has no Czech collation.
    QByteArray sortKey(const QString& text) const;

private:
    UCollator* collator_ = nullptr;
};

} // namespace jet
