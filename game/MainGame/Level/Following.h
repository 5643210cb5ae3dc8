// Whether a player could steer the cat to every fish of a chart and past every spike, with a finger that stays on
// the screen and is read once a frame, at the slowest frame rate that the game is played at.
#pragma once

#include "engine/Core/Result.h"
#include "framework/GameData/SongMusicDataModel.h"
#include "game/MainGame/Cat/CatReach.h"

#include <cstddef>
#include <memory>

namespace Zendrik::Tunefurs
{
// The game aims for 60 frames a second, and a phone that cannot keep up falls to 30. A touch is read once a frame,
// so the cat moves once a frame however many steps the frame is run in; at any rate from this one up, any stretch of
// t seconds holds at least floor(30 t) frames. That holds only while no frame is longer than 1/30 s: a hitch, a frame
// held up for longer, is caught up in steps with the finger as it was, and takes the frames that it covers from the
// player, so a stretch that it falls in may hold too few to follow a chart that is accepted.
inline constexpr double SLOWEST_FRAME_RATE = 30;

// Seconds from the start of the run to the first fish, at the chart's note duration: the road before its first note
// passes at the speed of the run.
double LeadIn(const SongMusicDataModel& chart);

// Where the cat stands at a moment of a run, and how far ahead to look from there.
struct Standing
{
    double Time;          // of the chart, seconds, when the cat has gone there
    double Place;         // sideways
    std::size_t NextNote; // of the chart's notes, the first that the cat has still to meet
    double FrameSeconds;  // until the finger may move the cat on
    double Horizon;       // seconds
};

// The reckoning of one chart under one steering, at the chart's note duration. What depends on the whole chart (the
// zones of its notes, its spikes in order) is worked out once, so that a question about a stretch of the run costs in
// proportion to what lies within that stretch.
class Reckoning
{
public:
    Reckoning(const SongMusicDataModel& chart, const CatSteering& steering);
    Reckoning(Reckoning&&) noexcept;
    Reckoning& operator=(Reckoning&&) noexcept;
    ~Reckoning();

    // From the start of the run, where the cat stands at x 0 until the finger is down.
    Result<> CheckFromStart() const;

    // Whether the cat can still meet every fish and pass every spike that come within the horizon.
    bool CanStillFollow(const Standing& standing) const;

private:
    struct Worked;
    std::unique_ptr<const Worked> m_worked;
};

// At the chart's note duration, from the start of the run, where the cat stands at x 0 until the finger is down.
Result<> CheckFollowable(const SongMusicDataModel& chart, const CatSteering& steering);
} // namespace Zendrik::Tunefurs
