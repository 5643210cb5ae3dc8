// Small records that travel as JSON.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik
{
// The order sets the numbers, None 0 to Song 3, so inserting an entry in the middle renumbers
// those after it.
enum class RewardType
{
    None,
    Coin,
    Life,
    Song
};

// Type and TypeString are separate fields; setting one leaves the other unchanged.
struct RewardDataModel
{
    RewardType Type = RewardType::None;
    std::string TypeString;
    int Value = 0;
};
// A new field must be listed here too, or code that walks the described members misses it.
BOOST_DESCRIBE_STRUCT(RewardDataModel, (), (Type, TypeString, Value))

struct RateDataModel
{
    int Star = 0;
    std::string ContentReview;
    std::string DateString;
};
BOOST_DESCRIBE_STRUCT(RateDataModel, (), (Star, ContentReview, DateString))

struct ListStringData
{
    std::vector<std::string> ListString;
};
BOOST_DESCRIBE_STRUCT(ListStringData, (), (ListString))
} // namespace Zendrik
