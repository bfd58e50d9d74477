#pragma once
// The previous year of the sample agenda, settled: its prescriptions and payments (most paid,
// one debtor, one overpayment, the first flat's tenant changing at midyear), a settlement of
// every advance service of each building from that year's invoices, and the closings of the
// first two buildings with the prescriptions of their results; the third stays unclosed.
namespace samplegen {

struct SampleContext;

bool VytvorVyuctovani(SampleContext& context);

} // namespace samplegen
