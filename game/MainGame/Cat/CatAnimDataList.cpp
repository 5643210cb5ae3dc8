/*
 * Gives access to the shared clip record, names a clip's animator parameter and picks random
 * special idles.
 */
#include "game/MainGame/Cat/CatAnimDataList.h"

#include "engine/Core/Random.h"
#include "engine/Storage/Resources.h"

#include <boost/describe/enum_to_string.hpp>

namespace Zendrik::Tunefurs
{
const char* CatAnimData::ParamName() const
{
    return boost::describe::enum_to_string(Param, "none");
}

const CatAnimDataList& CatAnimDataList::Instance()
{
    return KeptRecord<CatAnimDataList>("Cats/CatAnimDataList");
}

const CatAnimData& CatAnimDataList::GetSpecialIdle() const
{
    // at() throws on an empty list, so the record needs a special idle.
    return SpecialIdles.at(Use<Random>().Range(0, static_cast<int>(SpecialIdles.size())));
}
} // namespace Zendrik::Tunefurs
