#pragma once
// The three shares of the step to revision 13, run in this order by Revize_13.
class HistoricStep;

namespace revize13 {

// Short service names, floor areas, the tenant as a number, rent kinds, prescription types
// and the saved queries built on them.
void RentAndTenants(HistoricStep& step);
// The links of payments to prescriptions (carrying what the old model paired), the reworked
// prescription columns and the prescription types.
void PrescriptionLinks(HistoricStep& step);
// The settlement closing tables and the accounting-link columns.
void SettlementClosing(HistoricStep& step);

} // namespace revize13
