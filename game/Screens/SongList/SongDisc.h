// A song's cover as a record, and the bars that dance to it.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Place.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs::UI
{
// A turning record. The image returned is its label, which takes the cover.
Image& AddRecord(GameObject& parent, const Place& place);

// White bars that dance while a song plays, and rest otherwise.
void AddEqualizer(GameObject& parent, const Place& place);
} // namespace Zendrik::Tunefurs::UI
