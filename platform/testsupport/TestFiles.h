#pragma once
// Whole files read and written by tests, outside the code under test.
#include <QByteArray>
#include <QString>
#include <functional>

namespace kvrtest {

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes the bytes as the whole file, making its folder first; a failed write fails the test.
void writeFile(const QString& path, const QByteArray& bytes);
// Copies every file below `from` to the same place below `to`, making the folders; a failed
// copy fails the test.
void copyFolder(const QString& from, const QString& to);
// A copy at `to` of the data file at `from` as a writer that ended in the middle of a save
// running `statements` left it: the file unchanged, its journal beside it. A failure fails the test.
void copyWithStaleJournal(const QString& from, const QString& to, const char* statements);
// What a reader of files from outside must refuse unopened: `path` made (in place of what was
// there) a FIFO, then a link to /dev/zero; `each` called with it after each. A failure fails the test.
void eachNotAFile(const QString& path, const std::function<void()>& each);

} // namespace kvrtest
