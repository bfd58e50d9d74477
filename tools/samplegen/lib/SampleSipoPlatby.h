#pragma once
// The Czech Post's file of paid SIPO payments for the month after the sample's last payments,
// with its accompanying file, in the SIPO folder beside the agenda: one line per SIPO payer, one
// unknown connection number and one bad date, ready for the payments list's import.
namespace samplegen {

struct SampleContext;

bool VytvorSouborZaplacenychSIPO(SampleContext& context);

} // namespace samplegen
