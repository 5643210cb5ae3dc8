// The whole widget kit, for the source file that builds a screen.
#pragma once

#include "framework/UI/Kit/Controls.h"
#include "framework/UI/Kit/Motion.h"
#include "framework/UI/Kit/Screens.h"
