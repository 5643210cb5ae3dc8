// The local stand-ins for every outside service.
#pragma once

namespace Services
{
// A build for a real device would provide its SDKs' adapters here instead.
void ProvideLocalServices();
} // namespace Services
