/*
 * Gives a tree node its passport, created on first request, and builds the node's path from the
 * captions along its Parent links.
 */
#include "KVRZaklad/passports/cPasportItem.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QSet>

cPasportItem::cPasportItem()
{
    modMain::Started();
}

cPasportItem::~cPasportItem() = default;

std::shared_ptr<cPasport> cPasportItem::Pasport()
{
    // The result is never null, and asking a new item for its ID creates the passport too.
    if (!m_Pasport)
        m_Pasport = std::make_shared<cPasport>();
    return m_Pasport;
}

int cPasportItem::ID()
{
    return Pasport()->ID();
}

QVariant cPasportItem::FullPath(const QString& Separator)
{
    return modMain::Trap(QStringLiteral("cPasportItem.FullPath"), QVariant(QString()), [&] {
        // The node's own caption is required, while an ancestor's Null caption counts as empty
        // text.
        if (!m_Pasport || vb::isNull(m_Pasport->Caption()))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        QString path = vb::CStr(m_Pasport->Caption());
        // Links set by hand could form a cycle: the walk ends at the first node met again.
        QSet<const cPasportItem*> seen{this};
        for (Ptr ancestor = Parent(); ancestor && !seen.contains(ancestor.get()); ancestor = ancestor->Parent()) {
            seen.insert(ancestor.get());
            // Put in front at each step: for C under B under A with separator "/", the path grows
            // from C to B/C to A/B/C.
            path = vb::CStr(vb::Nz(ancestor->Pasport()->Caption(), QString())) + Separator + path;
        }
        return QVariant(path);
    });
}
