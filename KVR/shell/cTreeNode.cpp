/*
 * Counts direct children only, by walking their chain; deeper descendants are left out.
 */
#include "KVR/shell/cTreeNode.h"

int cTreeNode::Children() const
{
    int count = 0;
    for (Ptr node = Child(); node; node = node->NextNode())
        ++count;
    return count;
}
