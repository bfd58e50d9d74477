/*
 * Wraps a window and its key in one item, shared by list and caller.
 */
#include "KVR/windowparts/cFormItems.h"

cFormItems::Ptr cFormItems::Add(const QString& Key, QWidget* Form)
{
    const Ptr item = std::make_shared<cFormItem>();
    item->setKey(Key);
    item->setForm(Form);
    m_Items.Add(item, Key);
    return item;
}
