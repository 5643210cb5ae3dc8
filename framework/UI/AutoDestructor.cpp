/*
 * Starts a timer whenever it is enabled, then destroys its object or returns it to the pool for
 * reuse.
 */
#include "framework/UI/AutoDestructor.h"

#include "engine/Core/Services.h"
#include "engine/Scene/ObjectPool.h"

namespace Zendrik
{
void AutoDestructor::OnEnable()
{
    StartRoutine(RemoveLater());
}

Task AutoDestructor::RemoveLater()
{
    co_await Seconds(m_timeDestruction);
    if (m_isNormalObj)
        Object().Destroy();
    else
        Use<ObjectPool>().Despawn(Object());
}
} // namespace Zendrik
