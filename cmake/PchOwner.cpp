// The owner of a precompiled header that libraries and test programs reuse; it compiles nothing else.
