#pragma once
// The lists of prescriptions by houses and by tenants name under their table the payments that
// are linked to no prescription of the payers they still ask to pay (as the summaries and the
// debtors overview do): those payments are not in the lists' figures. The closing's letters name
// the tenant's own with how the result is settled, which does not count them either, and the rent
// statement each of them by date and amount beside what it asks.
#include "platform/core/reports/ReportParameters.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class ReportService;
class cConnection;
namespace reports {
class ReportRows;
}

class SestavyNeprirazene {
public:
    using Spojeni = std::function<std::shared_ptr<cConnection>()>;

    // Registers the notice of the lists with the report service of the agenda's data file.
    static void Registruj(ReportService& Sestavy, Spojeni Connection);
    // The payers of the rows with an amount still due (columns Najemnik and Dluh).
    static QSet<int> Dluznici(const reports::ReportRows& Rows);
};
