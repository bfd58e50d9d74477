// The CiSoft stage of the sample's peers.
#include "tools/samplegen/lib/SamplePeers.h"

namespace samplegen {

bool PripojCiSoft(const QString& /*agendaPath*/, const QString& /*folder*/, QString* /*error*/)
{
    return true;
}

} // namespace samplegen
