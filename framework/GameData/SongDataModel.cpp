/*
 * Turns tags and price types into text through their Boost descriptions, and searches a song's
 * tags.
 */
#include "framework/GameData/SongDataModel.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace Zendrik
{
std::string SongTagExtension::ToStringDisplay(SongTag tag)
{
    // Tested before the general lookup, which would return the enumerator's own name.
    if (tag == SongTag::Instrumentals)
        return "Funk";
    if (tag == SongTag::Vocals)
        return "Kpop";
    const char* name = boost::describe::enum_to_string(tag, nullptr);
    // A value without an enumerator, such as 30, shows as "30".
    return name ? name : std::to_string(static_cast<int>(tag));
}

bool ItemPrice::IsType(std::string_view typeName) const
{
    // Null for an undescribed value, which then matches no name.
    const char* name = boost::describe::enum_to_string(Type, nullptr);
    return name && name == typeName;
}

bool SongDataModel::HasTag(SongTag tag) const
{
    return std::ranges::find(Tags, tag) != Tags.end();
}
} // namespace Zendrik
