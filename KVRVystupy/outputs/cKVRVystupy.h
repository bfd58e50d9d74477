#pragma once
// The library's root object: creating it starts the library (its error object and log);
// releasing it leaves them in place for the library's other objects.
class cKVRVystupy {
public:
    cKVRVystupy();
};
