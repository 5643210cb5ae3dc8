#include "services/LocalServices.h"

#include "engine/Core/Services.h"
#include "services/Sound/LocalSoundMiddleware.h"

namespace Services
{
void ProvideLocalServices()
{
    Engine::Provide<SoundMiddleware, LocalSoundMiddleware>();
}
} // namespace Services
