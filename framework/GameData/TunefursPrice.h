// What a cat or an album costs. Songs have a price type of their own.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Zendrik::Tunefurs
{
enum class PriceType
{
    Free,
    Ads,
    VIP, // coins
    FirstWinGame,
    DailyReward
};
BOOST_DESCRIBE_ENUM(PriceType, Free, Ads, VIP, FirstWinGame, DailyReward)

struct ItemPrice
{
    PriceType Type = PriceType::Free;
    int Value = 0; // rewarded ads or coins
};
BOOST_DESCRIBE_STRUCT(ItemPrice, (), (Type, Value))
} // namespace Zendrik::Tunefurs
