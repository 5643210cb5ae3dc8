/*
 * Links each class-wide value into a list as it is constructed, and resets them newest first.
 */
#include "engine/Core/ClassWide.h"

namespace Engine
{
namespace
{
// Constant initialisation makes the head ready before static initialisers in other files add to
// the list.
constinit ClassWideValue* newest = nullptr;
}

ClassWideValue::ClassWideValue() : m_next(newest)
{
    newest = this;
}

void ClassWideValue::ResetAll()
{
    for (ClassWideValue* value = newest; value; value = value->m_next)
        value->Reset();
}
} // namespace Engine
