#pragma once
// Payments received that the automatic matching leaves for the clerk, one of each reason: a
// payer with several prescriptions due and no period, a payment above its one prescription by
// 50 Kč and one by 250 Kč, and one of a period its payer has paid (the SIPO payment of nobody
// is made with the year's payments).
namespace samplegen {

struct SampleContext;

bool VytvorNesparovanePlatby(SampleContext& context);

} // namespace samplegen
