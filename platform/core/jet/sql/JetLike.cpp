/*
 * Rewrites an Ado pattern into VB's wildcards and leaves the match to vb::Like; a Dao pattern
 * passes through unchanged.
 */
#include "platform/core/jet/sql/JetLike.h"
#include "platform/core/vb/VbLike.h"

namespace jet::sql {

QString JetLike::toVbPattern(const QString& pattern, Dialect dialect)
{
    if (dialect == Dialect::Dao)
        return pattern;
    // Outside a list, a mark that only VB treats as a wildcard is wrapped in a list of one: 5*3
    // becomes 5[*]3.
    QString out;
    out.reserve(pattern.size() + 8);
    bool inList = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (inList) {
            // Only a ^ right after the bracket negates: [^a] becomes [!a].
            out += (c == u'^' && out.endsWith(u'[')) ? QChar(u'!') : c;
            inList = c != u']';
        } else if (c == u'%')
            out += u'*';
        else if (c == u'_')
            out += u'?';
        else if (c == u'*' || c == u'?' || c == u'#')
            out += u'[' + QString(c) + u']';
        else {
            out += c;
            inList = c == u'[';
        }
    }
    return out;
}

bool JetLike::matches(const QString& text, const QString& pattern, Dialect dialect)
{
    return vb::Like(text, toVbPattern(pattern, dialect), true);
}

} // namespace jet::sql
