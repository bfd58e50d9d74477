/*
 * Decides how a passport's node looks and builds it, keeping its key, picture names and tag in the
 * item itself. A look chosen from level and type goes to Make, which creates the item and, if a
 * placeholder picture is named, a dummy child. When the real children are read, the dummy can be
 * taken out and the tag marked as loaded; later questions are answered from the key and tag alone.
 */
#include "KVR/windowparts/cPasportTreeNodes.h"

#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/imagelist/cImageList.h"

namespace {

constexpr int kFlat = 2;

// Null stays Null, so the tag leaves the item out.
bool Equals(const QVariant& value, int number)
{
    // Text that is no number matches nothing, and a fraction is cut off: 2.9 counts as 2.
    const auto n = vb::TryCDbl(value);
    return !vb::isNull(value) && n && int(*n) == number;
}

} // namespace

cPasportTreeNodes::Look cPasportTreeNodes::TopLook(const QVariant& Level, const QString& PlaceholderImage)
{
    return {QStringLiteral("HouseClose"), QStringLiteral("HouseOpen"), JoinStringItems({QStringLiteral("Level"), Level}),
            PlaceholderImage};
}

cPasportTreeNodes::Look cPasportTreeNodes::ChildLook(const QVariant& Level, const QVariant& PasportType,
                                                     const QString& PlaceholderImage)
{
    // A unit has no children to read, so it is marked loaded at once and gets no placeholder. Type
    // 2 gives "Byt"; any other type, Null included, gives "NeByt".
    if (Equals(Level, cPasportTreeNodes::UnitLevel)) {
        return {Equals(PasportType, kFlat) ? QStringLiteral("Byt") : QStringLiteral("NeByt"), QString(),
                JoinStringItems({QStringLiteral("Level"), cPasportTreeNodes::UnitLevel, QStringLiteral("Load"), QStringLiteral("OK"),
                                 QStringLiteral("PasportType"), PasportType}),
                QString()};
    }
    // A Null or non-numeric level falls to the "Other" pictures. Level 3 still shows a house, 4
    // does not.
    const auto level = vb::isNull(Level) ? std::nullopt : vb::TryCDbl(Level);
    const bool house = level && *level <= 3;
    return {house ? QStringLiteral("HouseClose") : QStringLiteral("OtherClose"),
            house ? QStringLiteral("HouseOpen") : QStringLiteral("OtherOpen"),
            JoinStringItems({QStringLiteral("Level"), Level}), PlaceholderImage};
}

QTreeWidgetItem* cPasportTreeNodes::Make(const QString& Key, const QString& Text, const QString& Image,
                                         const QString& ExpandedImage, const cImageList* Images)
{
    auto* node = new QTreeWidgetItem(QStringList{Text});
    node->setData(0, KeyRole, Key);
    node->setData(0, ImageRole, Image);
    node->setData(0, ExpandedImageRole, ExpandedImage);
    // QTreeWidgetItem is not editable by default; without this flag the edit triggers would not
    // open an editor.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    // Must follow the setData calls, as the picture names are read back from the item.
    ShowImage(node, false, Images);
    return node;
}

QTreeWidgetItem* cPasportTreeNodes::Make(const QString& Key, const QString& Text, const Look& How,
                                         const cImageList* Images)
{
    QTreeWidgetItem* node = Make(Key, Text, How.Image, How.ExpandedImage, Images);
    setTag(node, How.Tag);
    // The placeholder's key is derived from the node's own, so the node must already carry its
    // key.
    if (!How.PlaceholderImage.isEmpty())
        AddPlaceholder(node, How.PlaceholderImage, Images);
    return node;
}

void cPasportTreeNodes::AddPlaceholder(QTreeWidgetItem* Node, const QString& Image, const cImageList* Images)
{
    Node->addChild(Make(PlaceholderKey(Key(Node)), QStringLiteral("X"), Image, QString(), Images));
}

bool cPasportTreeNodes::RemovePlaceholder(QTreeWidgetItem* Node)
{
    const QString placeholder = PlaceholderKey(Key(Node));
    for (int i = Node->childCount() - 1; i >= 0; --i) {
        if (Key(Node->child(i)) == placeholder) {
            // takeChild only detaches the item and passes ownership to the caller, hence the
            // delete.
            delete Node->takeChild(i);
            return true;
        }
    }
    return false;
}

void cPasportTreeNodes::ShowImage(QTreeWidgetItem* Node, bool Expanded, const cImageList* Images)
{
    // Without an image list the node keeps the icon it has.
    if (!Images)
        return;
    const QString expandedImage = Node->data(0, ExpandedImageRole).toString();
    // Nodes with no expanded picture, such as units and placeholders, show their ordinary one in
    // both states.
    const QString image = Expanded && !expandedImage.isEmpty() ? expandedImage : Node->data(0, ImageRole).toString();
    Node->setIcon(0, Images->Item(image));
}

bool cPasportTreeNodes::IsLoaded(const QTreeWidgetItem* Node)
{
    return GetStringItem(Tag(Node), QStringLiteral("Load"), QString()).toString() == QLatin1String("OK");
}

void cPasportTreeNodes::MarkLoaded(QTreeWidgetItem* Node)
{
    // Only the Load item is set, so the level stays readable: "Level=3;" becomes
    // "Level=3;Load=OK;".
    setTag(Node, SetStringItem(Tag(Node), QStringLiteral("Load"), QStringLiteral("OK")));
}

int cPasportTreeNodes::TagNumber(const QTreeWidgetItem* Node, const QString& Item, int Default)
{
    // Default serves both a missing item and one that is not a number; fractions are cut off.
    const auto value = vb::TryCDbl(GetStringItem(Tag(Node), Item, Default));
    return value ? int(*value) : Default;
}

std::optional<int> cPasportTreeNodes::ID(const QString& Key)
{
    bool ok = false;
    // Skips the two characters of "ID": "ID123" gives 123. The placeholder's "ID123X" fails to
    // convert and gives no value, so it cannot be taken for a passport.
    const int id = Key.mid(2).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}
