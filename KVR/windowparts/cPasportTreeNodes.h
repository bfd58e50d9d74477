#pragma once
// What every passport tree shares about its nodes: the key ("ID" and the passport's ID), the
// tag (an item string "Level=3;Load=OK;"), the placeholder child that gives an unread node its
// expand button ("ID12X" with the text "X"), and the pictures a node shows by its level and
// kind, closed and expanded.
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>
#include <optional>

class cImageList;

class cPasportTreeNodes {
public:
    // The tree level of a flat or a space.
    static constexpr int UnitLevel = 5;

    // The data a node carries besides its text; trees add their own roles from FirstFreeRole.
    enum Role : int {
        KeyRole = Qt::UserRole,
        TagRole,
        ImageRole,
        ExpandedImageRole,
        FirstFreeRole,
    };

    // How a node of a passport row looks: its pictures, its tag and its placeholder.
    struct Look {
        QString Image;
        QString ExpandedImage;
        QString Tag;
        // Empty when the node gets no placeholder child.
        QString PlaceholderImage;
    };

    // A top node: house pictures and a placeholder whatever its level.
    static Look TopLook(const QVariant& Level, const QString& PlaceholderImage = QStringLiteral("OtherClose"));
    // A node below the top: a unit (Level 5) shows a flat or a space, is loaded and has no
    // placeholder; a building or group shows a house; anything else (a Null level too) a floor.
    static Look ChildLook(const QVariant& Level, const QVariant& PasportType,
                          const QString& PlaceholderImage = QStringLiteral("OtherOpen"));

    // A new node with its key, text and pictures, not yet in a tree.
    static QTreeWidgetItem* Make(const QString& Key, const QString& Text, const QString& Image,
                                 const QString& ExpandedImage, const cImageList* Images);
    // A new node as the look says, with its tag and its placeholder.
    static QTreeWidgetItem* Make(const QString& Key, const QString& Text, const Look& How, const cImageList* Images);
    static void AddPlaceholder(QTreeWidgetItem* Node, const QString& Image, const cImageList* Images);
    // Removes the placeholder child; true when there was one.
    static bool RemovePlaceholder(QTreeWidgetItem* Node);
    // Shows the closed or the expanded picture.
    static void ShowImage(QTreeWidgetItem* Node, bool Expanded, const cImageList* Images);

    static QString Key(const QTreeWidgetItem* Node) { return Node->data(0, KeyRole).toString(); }
    static QString Tag(const QTreeWidgetItem* Node) { return Node->data(0, TagRole).toString(); }
    static void setTag(QTreeWidgetItem* Node, const QString& Tag) { Node->setData(0, TagRole, Tag); }
    // The tag's "Load" is "OK": the children are read.
    static bool IsLoaded(const QTreeWidgetItem* Node);
    static void MarkLoaded(QTreeWidgetItem* Node);
    // A tag item read as a whole number; Default when it is missing or not a number.
    static int TagNumber(const QTreeWidgetItem* Node, const QString& Item, int Default);
    // The passport ID of a key ("ID123" gives 123); none for a key without one.
    static std::optional<int> ID(const QString& Key);
    static QString PlaceholderKey(const QString& Key) { return Key + QLatin1Char('X'); }
    static QString KeyOf(int ID) { return QStringLiteral("ID%1").arg(ID); }
};
