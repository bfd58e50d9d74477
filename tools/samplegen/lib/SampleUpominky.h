#pragma once
// The second reminder run of the sample agenda: with the penalty of 2.5 per mille a day, to the
// two payers who owe the most months (the first one reminded the second time).
#include <QDateTime>

namespace samplegen {

struct SampleContext;

bool VytvorDruhouUpominku(SampleContext& context);

// While it lives the clock stands at a moment of the sample's own story (a day of December of
// its year), so a reminder run is dated, and its debts counted, within the story rather than
// when the sample was made.
class CasVPribehu {
public:
    CasVPribehu(const SampleContext& context, int Den, const QTime& Cas);
    ~CasVPribehu();
    CasVPribehu(const CasVPribehu&) = delete;
    CasVPribehu& operator=(const CasVPribehu&) = delete;
};

} // namespace samplegen
