// The Zelor stage of the sample's peers.
#include "tools/samplegen/lib/SamplePeers.h"

namespace samplegen {

bool PripojZelor(const QString& /*agendaPath*/, const QString& /*folder*/, QString* /*error*/)
{
    return true;
}

} // namespace samplegen
