#pragma once
// The two rounding rules of the system, on doubles. Exact decimal rounding is what
// vb::Currency gives; on doubles the binary value shows through:
// - RoundHalfEven rounds the binary value itself: 2.675 is held as 2.67499999…, so it gives
//   2.67, as VB's Round does.
// - RoundHalfAway scales by 10^digits in double arithmetic first, as the system's own helper
//   does: 2.675 × 100 is 267.5 there, so it gives 2.68.

namespace vb {

// VB's Round, CLng and CCur: halves to even. Negative digits raise VbError 5.
double RoundHalfEven(double x, int digits = 0);
// The system's own helper: halves away from zero.
double RoundHalfAway(double x, int digits = 0);

} // namespace vb
