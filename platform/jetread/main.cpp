// kvr-jetread <file>: reads a Jet file of the Windows version for the program, which starts it
// (see MdbFile) and talks to it on stdin and stdout. libmdb's own output goes to stderr, which
// the program keeps for its log.
#include "platform/core/mdb/MdbReader.h"
#include "platform/core/mdb/SourceServer.h"

#include <QFile>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // The program's frames get a descriptor of their own: whatever libmdb prints lands in stderr.
    const int wire = ::dup(1);
    if (wire < 0 || ::dup2(2, 1) < 0)
        return 1;
    jet::Error error;
    const auto reader = jet::MdbReader::open(QFile::decodeName(argv[1]), &error);
    return jet::SourceServer::serve(reader.get(), error, 0, wire);
}
