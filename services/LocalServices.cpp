#include "services/LocalServices.h"

#include "engine/Core/Services.h"

namespace Services
{
void ProvideLocalServices() {}
} // namespace Services
