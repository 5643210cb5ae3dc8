/*
 * Plays out the store's review with the outcome named in the settings. Either step can be made to
 * fail; otherwise the request yields a ticket and the launch shows a note on an overlay canvas. An
 * operation is a shared optional that is empty while it runs: EndNextFrame fills it from a queued
 * task, ThanksNote when its time on screen is over.
 */
#include "services/Review/LocalStoreReview.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Palette.h"
#include "engine/Storage/Settings.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Shape.h"
#include "engine/UI/Text.h"

namespace Services
{
using namespace Engine;

namespace
{
BOOST_DEFINE_ENUM_CLASS(ReviewOutcome, success, request_failure, launch_failure)

struct ReviewSettings
{
    ReviewOutcome Outcome = ReviewOutcome::success;
};
BOOST_DESCRIBE_STRUCT(ReviewSettings, (), (Outcome))

bool IsOutcome(ReviewOutcome outcome)
{
    return Use<Settings>().Section<ReviewSettings>("Review").Outcome == outcome;
}

// The caller and the queued task share the optional, so the caller sees the result appear in its
// own copy of the pointer and either side may let go first.
template <class T>
ReviewOperation<T> EndNextFrame(Result<T> result)
{
    const auto operation = std::make_shared<std::optional<Result<T>>>();
    Use<MainThreadQueue>().Enqueue([operation, result] { *operation = result; });
    return operation;
}

// Ends the operation when it has left the screen again.
class ThanksNote final : public Component
{
public:
    // Made along with the component, so LaunchReviewFlow can return it as soon as the note is
    // added.
    const ReviewOperation<> Operation = std::make_shared<std::optional<Result<>>>();

private:
    static constexpr float STAY = 2.2f; // seconds, the slides included
    static constexpr float SLIDE = 0.25f;

    void Awake() override
    {
        const Color ink = ParseColor("Ink").value_or(BLACK);
        m_note = AddRect(Object(), "Note", At::Top(0, 200).Size(860, 150));
        m_note->Add<Shape>(ParseColor("Cream").value_or(WHITE),
                           ShapeStyle{.Radius = ShapeStyle::ROUND, .Outline = 7, .OutlineColor = ink});
        AddRect(*m_note, "Words", At::Fill(20))
            .Add<Text>("Thank you for your stars!", TextStyle{.Size = 54, .Fill = ink});
    }

    void Update() override
    {
        m_age += Time::RealDelta();
        // The smaller of the age and the time left drives both slides. At 0.125 s it is half of
        // SLIDE, so `hidden` is 0.5, its square 0.25 and y -62.5; from 0.25 s to 1.95 s `hidden`
        // is 0 and the note rests at -150. Past STAY the clamp holds it at 200.
        const float hidden = 1 - Clamp01(std::min(m_age, STAY - m_age) / SLIDE);
        m_note->Local.Position.y = Lerp(-150.0f, 200.0f, hidden * hidden);
        if (m_age < STAY)
            return;
        // Marks success; the caller's share of the operation keeps the result alive after the
        // object is destroyed.
        Operation->emplace();
        Object().Destroy();
    }

    Handle<GameObject> m_note;
    float m_age = 0;
};
} // namespace

ReviewOperation<ReviewTicket> LocalStoreReview::RequestReviewFlow()
{
    if (IsOutcome(ReviewOutcome::request_failure))
        return EndNextFrame<ReviewTicket>(Failure{"the store cannot be reached"});
    return EndNextFrame<ReviewTicket>(ReviewTicket{});
}

ReviewOperation<> LocalStoreReview::LaunchReviewFlow(ReviewTicket)
{
    if (IsOutcome(ReviewOutcome::launch_failure))
        return EndNextFrame<void>(Failure{"the review could not be shown"});
    GameObject& cover = Use<Scenes>().PersistentRoot().AddChild("StoreReview");
    cover.Add<Canvas>(SortOrder::OVERLAY);
    return cover.Add<ThanksNote>().Operation;
}
} // namespace Services
