#pragma once
// One node of a cTreeNodes: its key and its links to root, parent, siblings and first child.
#include "KVRZaklad/core/TreeLinks.h"

class cTreeNode : public TreeNodeLinks<cTreeNode> { };
