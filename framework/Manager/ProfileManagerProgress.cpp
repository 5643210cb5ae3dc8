// Single values of the profile, cats and coins.
#include "framework/Manager/ProfileManager.h"

#include "engine/Core/Math.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Observer/EventDispatcher.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
// During a run a FORCED change still causes a write, while a NORMAL one asks for none and stays in
// memory until something else writes the profile.
constexpr bool FORCED = true;
constexpr bool NORMAL = false;
constexpr int LAUNCHES_COUNTED = 2;
} // namespace

// Setting the value that is already there causes no save. The result tells the caller whether
// anything changed, so that events and analytics follow real changes only. The body is in this
// file, so setters that use it belong here too.
template <class T>
bool ProfileManager::Change(T& field, T value, bool forceSave)
{
    if (field == value)
        return false;
    field = std::move(value);
    SaveLocalUserData(forceSave);
    return true;
}

void ProfileManager::SetIsTutorialSongCompleted(bool value)
{
    Change(UserData.IsTutorialSongCompleted, value, NORMAL);
}

void ProfileManager::SetIsFirstWinGameRewardCollected(bool value)
{
    Change(UserData.IsFirstWinGameRewardCollected, value, FORCED);
}

void ProfileManager::SetLifeAmount(int value)
{
    Change(UserData.LifeAmount, value, FORCED);
}

void ProfileManager::SetCurrentCatID(int value)
{
    Change(UserData.CurrentCatID, value, FORCED);
}

void ProfileManager::SetNewCharacterProgress(IntPair value)
{
    Change(UserData.NewCharacterProgress, value, FORCED);
}

void ProfileManager::SetIsRated(bool value)
{
    Change(UserData.IsRated, value, NORMAL);
}

// A negative level is corrected to 1 in the profile itself, which is why this getter is not const.
// A level of 0 is returned as it is.
int ProfileManager::Level()
{
    if (UserData.Level < 0)
        UserData.Level = 1;
    return UserData.Level;
}

void ProfileManager::SetLevel(int value)
{
    if (Change(UserData.Level, value, FORCED))
        TrackingManager::Instance().SetUserProperty({ZKTrackingEvent::LEVEL, std::to_string(value)});
}

void ProfileManager::SetName(std::string value)
{
    Change(UserData.Name, std::move(value), NORMAL);
}

void ProfileManager::SetCoin(int value)
{
    if (Change(UserData.Coin, value, NORMAL))
        PostEvent(*this, ZKEventID::CoinChanged);
}

void ProfileManager::SetCountShowDailyReward(int value)
{
    // The test is on the stored count, not on the new value: from 0 or 1 it may still change, and
    // from 2 on it is fixed, which keeps CanShowDailyReward true.
    if (UserData.CountShowDailyReward < LAUNCHES_COUNTED)
        Change(UserData.CountShowDailyReward, value, FORCED);
}

bool ProfileManager::HasUnlockedCat(int id) const
{
    return std::ranges::count(UserData.ListCatIDUnlocked, id) > 0;
}

void ProfileManager::UnlockCat(int id)
{
    // Keeps each id in the list once and spares a needless save.
    if (HasUnlockedCat(id))
        return;
    UserData.ListCatIDUnlocked.push_back(id);
    SaveLocalUserData(FORCED);
}

// With a maxCount of 3 and 2 ads watched, this call makes 3, unlocks and selects the cat, and
// returns 3. With 1 watched it stores 2 and returns 2.
int ProfileManager::CountAdsUnlockCat(int id, int maxCount)
{
    const int count = AddClamped(GetCountAdsUnlockCat(id), 1);
    // The old entry goes first, so a cat has at most one. After the unlock none is left, and
    // GetCountAdsUnlockCat gives 0 again.
    std::erase_if(UserData.ListCountAdsUnlockCat, [id](IntPair watched) { return watched.x == id; });
    if (count >= maxCount)
    {
        UserData.CurrentCatID = id;
        UnlockCat(id);
    }
    else
        UserData.ListCountAdsUnlockCat.push_back({id, count});
    // Needed after an unlock too: UnlockCat returns without a save if the cat was already owned,
    // yet the selection and the erased entry have changed.
    SaveLocalUserData(FORCED);
    return count;
}

int ProfileManager::GetCountAdsUnlockCat(int id) const
{
    const auto watched = std::ranges::find(UserData.ListCountAdsUnlockCat, id, &IntPair::x);
    return watched == UserData.ListCountAdsUnlockCat.end() ? 0 : watched->y;
}

void ProfileManager::CurrencyCoinEarn(int value, std::string_view source, int level)
{
    // Logged before the coins are added, so the analytics call comes ahead of the CoinChanged
    // event.
    TrackingManager::Instance().LogVirtualCurrencyEarn(TrackingEventParameterValue::COIN, value, source,
                                                       level > 0 ? level : Level());
    AddCoins(value, source);
}

void ProfileManager::CurrencyCoinSpend(int value, std::string_view itemID, int level)
{
    TrackingManager::Instance().LogVirtualCurrencySpend(TrackingEventParameterValue::COIN, value, itemID,
                                                        level > 0 ? level : Level());
    // Spending is earning a negative amount, so it shares the clamped sum, the event and the save:
    // 50 coins less 20 leave 30. Nothing here compares the price with the balance.
    AddCoins(-value, itemID);
}

// The purse is kept on the device alone, so there is nobody to object.
bool ProfileManager::ValidateCurrency(std::string_view, int, int, std::string_view)
{
    return true;
}

void ProfileManager::AddCoins(int amount, std::string_view source)
{
    if (!ValidateCurrency(TrackingEventParameterValue::COIN, UserData.Coin, amount, source))
        return;
    // Not done through SetCoin, whose save is not forced: coins earned or spent during a run must
    // be written without waiting for its end.
    UserData.Coin = AddClamped(UserData.Coin, amount);
    PostEvent(*this, ZKEventID::CoinChanged);
    SaveLocalUserData(FORCED);
}
} // namespace Zendrik
