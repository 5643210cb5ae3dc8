// The result screen's step towards a new cat.
#include "engine/Core/Random.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/UI/UIPopUpManager.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "game/Screens/Shop/UIPopUpNewCharacter.h"

namespace Zendrik::Tunefurs::UI
{
namespace
{
constexpr float BADGE_SECONDS = 5;

// Gathers the IDs of the cats that are priced in ads and still locked. An empty list means that
// there is no cat to step towards.
std::vector<int> LockedAdCats(const CatShopDatabase& database)
{
    std::vector<int> ids;
    for (const CatShopModel& cat : database.ListCats)
        if (cat.Price.Type == PriceType::Ads && !ProfileManager::Instance().IsUnlockedCat(cat))
            ids.push_back(cat.ID);
    return ids;
}

// A cat that was filled and then turned down gives way to another, if there is one.
IntPair Advanced(IntPair progress, std::vector<int> candidates)
{
    // In the pair, x is a cat's ID and y its percent. A new cat is drawn when x has left the list,
    // as an unlocked cat does, or when y is at or past full.
    const bool isCandidate = std::ranges::count(candidates, progress.x) > 0;
    if (!isCandidate || progress.y >= UIPopUpNewCharacter::FULL_PERCENT)
    {
        // With candidates {4, 7} and 4 full, 4 is erased and 7 starts from 0. With {4} alone, 4 is
        // kept and starts over. The list must not be empty, or the draw below has nothing to pick;
        // CheckShowNewCharacter returns before that can happen.
        if (candidates.size() > 1)
            std::erase(candidates, progress.x);
        const int drawn = Use<Random>().Range(0, static_cast<int>(candidates.size()));
        progress = {candidates[static_cast<std::size_t>(drawn)], 0};
    }
    progress.y += GameConfig::NEW_CHARACTER_PERCENT_UNIT;
    return progress;
}
} // namespace

void QP_ResultController::CheckShowNewCharacter()
{
    const std::vector<int> candidates = LockedAdCats(*shopDatabase);
    m_isWaitShowNewCharacter = !candidates.empty();
    if (!m_isWaitShowNewCharacter)
        return;

    auto& profile = ProfileManager::Instance();
    // The step is stored before the pop-up is created, so it counts whatever the player answers
    // there.
    profile.SetNewCharacterProgress(Advanced(profile.NewCharacterProgress(), candidates));
    UIPopUpManager::Instance()
        .CreatePopUp<UIPopUpNewCharacter>(GameDataFilePath::UI_POPUP_NEWCHARACTER)
        .SetUp(Guarded(*this, [this](bool unlocked) { OnFinishedShowNewCharacter(unlocked); }));
}

void QP_ResultController::OnFinishedShowNewCharacter(bool unlocked)
{
    // Cleared ahead of the checks, so that a cat turned down ends the wait as well.
    m_isWaitShowNewCharacter = false;
    // The picture is that of the profile's current cat, not of the cat in the progress pair.
    const CatShopModel* cat = shopDatabase->GetCat(ProfileManager::Instance().CurrentCatID());
    if (!unlocked || !cat)
        return;

    GameObject& badge = *iconNewCharacterUnlocked->Object().Parent();
    iconNewCharacterUnlocked->Picture = cat->Icon;
    badge.SetActive(true);
    DelayedCall(badge, BADGE_SECONDS, [&badge] { badge.SetActive(false); });
}
} // namespace Zendrik::Tunefurs::UI
