/*
 * Finds the display names of units with one query over the passport tree and adds the building
 * where it is needed. The rows are collected first, because only after the last one is it known
 * how many buildings there are. The names are put together in a second pass.
 */
#include "KVRVystupy/settlement/VyuctovaniJednotky.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QSet>
#include <QStringList>

namespace {

// The level of a building in the passport tree; a unit lies under its floor or right under it.
constexpr int kJednotkyUroven_Dum = 3;

struct JednotkaDomu {
    QString Jednotka;
    int Dum = 0;
    QString NazevDomu;
};

} // namespace

namespace VyuctovaniJednotky {

QString SDomem(const QString& Dum, const QString& Jednotka)
{
    return Dum.isEmpty() ? Jednotka : Dum + QStringLiteral(" – ") + Jednotka;
}

QHash<int, QString> Nazvy(const std::shared_ptr<cConnection>& Connection, const QList<int>& Jednotky, bool SDomem)
{
    QHash<int, QString> nazvy;
    if (Jednotky.isEmpty())
        return nazvy;
    QStringList ids;
    for (int id : Jednotky)
        ids << QString::number(id);
    ids.removeDuplicates();
    QHash<int, JednotkaDomu> jednotky;
    QSet<int> domy;
    const bool precteno = modVystupy::Trap(QStringLiteral("VyuctovaniJednotky.Nazvy"), false, [&] {
        // u is the unit, f its parent and h its grandparent. The left joins keep a unit even when
        // one of the upper levels is absent.
        SettlementRows::Read(Connection,
                             QStringLiteral("SELECT u.ID, u.Caption, f.Level, f.ID, f.Caption, h.ID, h.Caption FROM (Pasporty AS u "
                                            "LEFT JOIN Pasporty AS f ON u.ParentID = f.ID) LEFT JOIN Pasporty AS h ON "
                                            "f.ParentID = h.ID WHERE u.ID IN (%1);")
                                 .arg(ids.join(u',')),
                             [&](const QVariantList& row) {
                                 // A parent of level 3 is the building itself, so its ID and
                                 // caption come from columns 3 and 4. Otherwise the parent is
                                 // taken as a floor and the building is read from columns 5 and 6.
                                 const bool podDomem = vb::CLng(vb::Nz(row.at(2), 0)) == kJednotkyUroven_Dum;
                                 JednotkaDomu jednotka{vb::CStr(vb::Nz(row.at(1), QString())),
                                                       vb::CLng(vb::Nz(row.at(podDomem ? 3 : 5), 0)),
                                                       vb::CStr(vb::Nz(row.at(podDomem ? 4 : 6), QString()))};
                                 // Buildings are told apart by ID, so two with the same caption
                                 // still count as two. Units with no building found share the ID
                                 // 0.
                                 domy.insert(jednotka.Dum);
                                 jednotky.insert(vb::CLng(row.at(0)), jednotka);
                             });
        return true;
    });
    if (!precteno)
        return nazvy;
    const bool sDomem = SDomem || domy.size() > 1;
    // The function has to be called with its namespace because the parameter SDomem hides it here.
    // An ID without a passport row gets no entry in the result.
    for (auto it = jednotky.cbegin(); it != jednotky.cend(); ++it)
        nazvy.insert(it.key(), sDomem ? VyuctovaniJednotky::SDomem(it->NazevDomu, it->Jednotka) : it->Jednotka);
    return nazvy;
}

} // namespace VyuctovaniJednotky
