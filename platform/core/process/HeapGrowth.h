#pragma once
// Large lists (a year's prescriptions, all payments) take a few hundred MB of small blocks at once.
// The heap grows in large steps rather than a page or two at a time, set in the running process
// (no second start of the program to pass glibc's tunables).
namespace platform {

class HeapGrowth {
public:
    static void use();
};

} // namespace platform
