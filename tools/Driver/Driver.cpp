#include "engine/Core/Services.h"
