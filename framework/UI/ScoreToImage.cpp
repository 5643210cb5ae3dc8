/*
 * Splits a score into digits on a stack and deals them out to the image slots from the left,
 * hiding the slots left over.
 */
#include "framework/UI/ScoreToImage.h"

#include "engine/Scene/GameObject.h"

namespace Zendrik
{
void ScoreToImage::DisplayScore(int score)
{
    digits = {};
    // The lowest digit goes in first, so the highest comes out first: 42 pushes 2, then 4. The
    // test for an empty stack lets a score of 0, or a negative one, still give one digit.
    for (score = std::max(score, 0); score > 0 || digits.empty(); score /= 10)
        digits.push(score % 10);
    const bool overflows = digits.size() > imgNumber.size();

    for (const Handle<Image>& slot : imgNumber)
    {
        slot->Object().SetActive(!digits.empty());
        if (digits.empty())
            continue;
        // With three slots, 1234 shows as 999.
        slot->Picture = spriteNumber[overflows ? 9 : digits.top()];
        slot->SetNativeSize();
        digits.pop();
    }
}
} // namespace Zendrik
