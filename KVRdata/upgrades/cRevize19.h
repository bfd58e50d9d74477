#pragma once
// Upgrade step 19: its blocks in order, each looking its object up first so that a run
// interrupted half way can run again. Raises vb::VbError when the step must end.
class cUpgradeSchema;

class cRevize19 {
public:
    static void Run(cUpgradeSchema& schema);
};
