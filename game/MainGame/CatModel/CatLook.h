// What sets one skin apart from another. Its model and its icon are both made from this; see assets/Cats/Looks.json.
#pragma once

#include "engine/Core/Color.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik::Tunefurs
{
struct CatAccessory
{
    std::string Kind; // one of those in CatAccessories.cpp
    Color Main = WHITE;
    Color Trim = WHITE;
};
BOOST_DESCRIBE_STRUCT(CatAccessory, (), (Kind, Main, Trim))

struct CatLook
{
    std::string Name;
    bool IsBall = false; // all head
    Color Coat = WHITE;
    Color Muzzle = WHITE; // and the chest
    Color Ears = WHITE;
    Color Paws = WHITE;
    Color Eyes = BLACK;
    std::string Pattern; // none, or one of those in CatShape.cpp
    Color Markings = BLACK;
    std::vector<CatAccessory> Accessories;
};
BOOST_DESCRIBE_STRUCT(CatLook, (), (Name, IsBall, Coat, Muzzle, Ears, Paws, Eyes, Pattern, Markings, Accessories))
} // namespace Zendrik::Tunefurs
