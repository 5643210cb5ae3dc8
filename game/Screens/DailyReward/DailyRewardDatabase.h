// The calendar of daily rewards, as assets/Database/DailyRewardDatabase.json lists it.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

namespace Zendrik::DailyReward
{
enum class RewardType
{
    Coin,
    Skin
};
BOOST_DESCRIBE_ENUM(RewardType, Coin, Skin)

struct RewardItem
{
    RewardType type = RewardType::Coin;
    int amount = 0; // coins, or the id of a cat
};
BOOST_DESCRIBE_STRUCT(RewardItem, (), (type, amount))

struct RewardPack
{
    RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(RewardPack, (), (reward))

struct DailyRewardDatabase
{
    std::vector<RewardPack> m_packs;

    static DailyRewardDatabase Packaged();

    int totalPack() const { return static_cast<int>(m_packs.size()); }
    const std::vector<RewardPack>& AllPacks() const { return m_packs; }
};
BOOST_DESCRIBE_STRUCT(DailyRewardDatabase, (), (m_packs))
} // namespace Zendrik::DailyReward
