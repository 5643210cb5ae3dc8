#include "game/Startup/Launch.h"

#include "engine/Scene/Application.h"
#include "services/LocalServices.h"

namespace Zendrik::Tunefurs
{
void Launch()
{
    Services::ProvideLocalServices();
    App().Start();
}
} // namespace Zendrik::Tunefurs
