// A value over time, through keys with slopes (cubic Hermite). It is level before the first key and after the last.
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

namespace Engine
{
struct CurveKey
{
    float Time = 0;
    float Value = 0;
    float Slope = 0;
};
BOOST_DESCRIBE_STRUCT(CurveKey, (), (Time, Value, Slope))

struct Curve
{
    std::vector<CurveKey> Keys; // by ascending time

    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys))
} // namespace Engine
