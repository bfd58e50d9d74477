/*
 * Turns a text into a command by a case-sensitive linear search over the KVR_COMMAND_NAMES list.
 */
#include "KVR/shell/CommandNames.h"

cCommandName cmd::Find(QStringView Text)
{
#define KVR_COMMAND(Name) cmd::Name,
    static constexpr cCommandName all[] = {KVR_COMMAND_NAMES(KVR_COMMAND)};
#undef KVR_COMMAND
    for (const cCommandName name : all)
        if (name.View() == Text)
            return name;
    return {};
}
