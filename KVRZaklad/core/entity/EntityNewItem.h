#pragma once
// A new item whose store failed: out of the collection that the save put it in (the lists that
// showed it are told), and new again, so that a second store (the dialog stays open with it)
// adds it anew.
#include <memory>

class cEntityCollectionBase;
class cEntityItem;

namespace EntityNewItem {

void TakeBack(cEntityCollectionBase& Collection, const std::shared_ptr<cEntityItem>& Item);

} // namespace EntityNewItem
