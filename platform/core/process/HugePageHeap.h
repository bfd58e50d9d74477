#pragma once
// Large lists (a year's prescriptions, all payments) take a few hundred MB of small blocks at once.
// On machines where every first touch of a fresh 4 KB page is slow (virtual machines above all),
// faulting the memory in cost more than reading the rows. glibc backs its heap with huge pages
// and grows it in large steps when told so at start; this starts the program again once with
// that setting. Nothing happens when GLIBC_TUNABLES is set already or the start fails.
namespace platform {

class HugePageHeap {
public:
    static void use(char** argv);
};

} // namespace platform
