#include "KVRVystupy/outputs/cKVRVystupy.h"

#include "KVRVystupy/core/modVystupy.h"

cKVRVystupy::cKVRVystupy()
{
    // The first root object makes the error object; later ones share it.
    modVystupy::ErrObject();
    modVystupy::Log();
}
