#pragma once
// The dBase and FoxPro driver of attached tables: a table attached with a connect string
// "dBase 5.0;…;DATABASE=<folder>" or "FoxPro 2.0;…" is an SQLite virtual table of the handle
// (TEMP schema) that reads the DBF file at every scan, so it always shows the file as it is
// now, and appends, changes and deletes rows in the file itself.
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/LinkHandler.h"

#include <optional>

namespace kvrdata {

class DbfLinkHandler : public jet::LinkHandler {
public:
    // Registers the driver with the engine (once per process).
    static void install();

    // Code page in which the texts of attached DBF files arrive; without one, each file's
    // language driver (else Windows-1250) decides.
    static void setTextCodePage(const std::optional<codepage::CodePage>& page);
    static std::optional<codepage::CodePage> textCodePage();

    // The DBF file an attachment names: the folder of DATABASE= and the source table name,
    // found also when the file's name differs in letter case. "" when there is none.
    static QString filePath(const QString& connect, const QString& sourceTableName);

    bool handles(const QString& connect) const override;
    bool attach(jet::Database& db, jet::TableInfo& link, jet::Error* error) override;
};

} // namespace kvrdata
