#pragma once
// The reading sheets' table MeridlaOdecty of the report file: emptied, then filled batch by
// batch with each protocol's cold-water lines padded to three and its hot-water lines padded
// to three, one transaction a protocol.
#include <QList>
#include <memory>

class cConnection;
class cDAODBServices;
class cMeridlaProtokoly;
class cMeridlaProtokolyPrehledItem;

namespace MeridlaOdectySestava {

// The lines of the protocols, in the collection's order, one transaction a protocol. Raises on a
// reading whose meter the protocol does not hold, that protocol's lines rolled back.
void ZapsatProtokoly(const cMeridlaProtokoly& Protokoly, cDAODBServices& SestavyDB);
// Empties the table and writes the lines of the batches, loading their protocols (readings
// and meters) where none is held yet. An error is logged and shown under the window's name;
// the lines of the protocols written before it stay. True when all went in.
bool VytvorDataSestavy(cDAODBServices& SestavyDB, const QList<std::shared_ptr<cMeridlaProtokolyPrehledItem>>& Davky,
                       const std::shared_ptr<cConnection>& Connection);

} // namespace MeridlaOdectySestava
