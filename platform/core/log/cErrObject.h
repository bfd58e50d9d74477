#pragma once
// The error object of a component: a view of the thread's current error, a stack of saved
// error states and a stack of the names of the procedures entered.
#include "platform/core/log/CurrentError.h"

#include <QStringList>
#include <vector>

namespace kvrlog {

class cErrObject {
public:
    cErrObject();

    QString Description() const;
    void setDescription(const QString& value);
    int HelpContext() const;
    void setHelpContext(int value);
    QString HelpFile() const;
    void setHelpFile(const QString& value);
    int Number() const;
    void setNumber(int value);          // raises nothing
    QString Source() const;
    void setSource(const QString& value);

    void Clear();
    void Push();
    // Restores the top saved state; with none saved, empties the current error and raises 28.
    void Pop();

    void ProcEnter(const QString& sProcID);
    // Raises 28 when no name is left.
    void ProcExit();
    int ProcTreeCount() const;
    // 0 gives the empty text; outside 0..ProcTreeCount raises 9.
    QString ProcTreeItem(int Index) const;

private:
    std::vector<ErrorRecord> errors_;   // element 0 is the empty record, never removed
    QStringList procedures_;            // element 0 is the empty text, never removed
};

} // namespace kvrlog
