#pragma once
// The library's root object: creating it starts the library, releasing it drops the error object.
class cKVRZaklad {
public:
    cKVRZaklad();
    ~cKVRZaklad();
    cKVRZaklad(const cKVRZaklad&) = delete;
    cKVRZaklad& operator=(const cKVRZaklad&) = delete;
};
