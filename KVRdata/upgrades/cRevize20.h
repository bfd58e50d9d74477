#pragma once
// Upgrade step 20: a reminder's line keeps what it printed of its prescription, and the last
// report to the Post who each of its payers was. Each block looks its column up first, so a
// run interrupted half way can run again. Raises vb::VbError when the step must end.
class cUpgradeSchema;

class cRevize20 {
public:
    static void Run(cUpgradeSchema& schema);
};
