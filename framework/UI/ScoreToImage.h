// Shows a number as a row of digit sprites.
#pragma once

#include "engine/UI/Image.h"
#include "framework/Namespace.h"

#include <array>
#include <stack>
#include <vector>

namespace Zendrik
{
class ScoreToImage final : public Component
{
public:
    std::array<SpriteRef, 10> spriteNumber;
    std::vector<Handle<Image>> imgNumber; // left to right
    bool isCompleted = false;

    // A score with more digits than there are slots is shown as all nines.
    void DisplayScore(int score);

private:
    std::stack<int> digits;
};
} // namespace Zendrik
