/*
 * Keeps one object per popup template in a list ordered newest first, and shows, animates and
 * hides those objects. Requests by template or by path funnel into the first CreatePopUp, which
 * reuses or instantiates, while the wider overloads add the backdrop and the entrance tween.
 * Hiding only deactivates a popup, so it stays listed for its next showing, and DisablePopUp drops
 * the backdrop once no listed popup is active. Awake has to run before the others, since it
 * publishes the instance and computes the scale.
 */
#include "framework/UI/UIPopUpManager.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Services.h"
#include "engine/Tween/Tween.h"
#include "framework/UI/UIPopUpNotification.h"

namespace Zendrik
{
namespace
{
constexpr float BELOW_THE_SCREEN = -1000;
constexpr float ABOVE_THE_SCREEN = 1500;
constexpr float SMALL_SCALE = 0.7f;
constexpr Vec3 BUTTON_SCALE{0.2f, 0.2f, 1};
} // namespace

void UIPopUpManager::Awake()
{
    m_instance = *this;
    const Vec2 screen = Use<Screen>().Size();
    // Shrinks popups on screens squatter than 9:16 and never enlarges them: 1536x2048 gives 1.333
    // / 1.778 = 0.75, while 1080x2400 gives 1.25 and is capped at 1.
    m_targetScaleX = std::min((screen.y / screen.x) / (m_targetScreenHeight / m_targetScreenWidth), 1.0f);
    m_targetScale = {m_targetScaleX, m_targetScaleX, 1};
}

GameObject& UIPopUpManager::CreatePopUp(const Template& obj, bool keepScale, bool isBoardFull)
{
    // Empty handles have to go first, because the search below reads the name through each entry.
    std::erase(m_listPopUp, nullptr);
    const auto listed = std::ranges::find(m_listPopUp, obj.Name(), [](const auto& popUp) { return popUp->Name; });
    if (listed != m_listPopUp.end())
    {
        // Brings the match to the front and keeps the order of the rest: [A, B, C] with C found
        // becomes [C, A, B]. A reused popup keeps its parent and scale, so keepScale and
        // isBoardFull count only at its first creation.
        std::rotate(m_listPopUp.begin(), listed, listed + 1);
        GameObject& popUp = *m_listPopUp.front();
        popUp.SetAsLastSibling();
        popUp.SetActive(true);
        return popUp;
    }

    GameObject& popUp = obj.Instantiate(isBoardFull ? *m_tranBoardFull : *m_tranParent);
    m_listPopUp.insert(m_listPopUp.begin(), popUp);
    popUp.Local.Scale = keepScale ? Vec3(1) : m_targetScale;
    popUp.SetActive(true);
    return popUp;
}

GameObject& UIPopUpManager::CreatePopUp(const Template& obj, PopUpAppearType appearType, float timeAnimationAppear,
                                        Vec3 pos, bool keepScale, bool hasBlackBG, bool isBoardFull)
{
    if (hasBlackBG)
        m_objBlackBG->SetActive(true);
    GameObject& popUp = CreatePopUp(obj, keepScale, isBoardFull);
    if (appearType != PopUpAppearType::None)
        PopUpAppear(popUp, appearType, timeAnimationAppear, pos);
    return popUp;
}

GameObject& UIPopUpManager::CreatePopUp(std::string_view resourcesPath, PopUpAppearType appearType,
                                        float timeAnimationAppear, Vec3 newPos, bool keepScale, bool hasBlackBG,
                                        bool isBoardFull)
{
    return CreatePopUp(Template::Get(resourcesPath), appearType, timeAnimationAppear, newPos, keepScale, hasBlackBG,
                       isBoardFull);
}

void UIPopUpManager::CreateNotificationPopUp(std::string title, std::string description, Action action)
{
    // Without a template nothing is shown and the action is dropped without being run.
    if (m_prefBoardNotify)
        CreatePopUp<UIPopUpNotification>(*m_prefBoardNotify, PopUpAppearType::ScaleSmallToBig, APPEAR_TIME, Vec3(0),
                                         true, true, false)
            .SetUp(std::move(title), std::move(description), std::move(action));
}

void UIPopUpManager::PopUpAppear(GameObject& popUp, PopUpAppearType type, float timeAnimation, Vec3 pos) const
{
    // Or a popup that is shown twice in quick succession would grow back to a scale caught half way.
    CompleteTweens(popUp);

    Transform& local = popUp.Local;
    switch (type)
    {
    case PopUpAppearType::MoveDownToUp:
    case PopUpAppearType::MoveUpToDown:
        local.Position.x = 0;
        local.Position.y = type == PopUpAppearType::MoveDownToUp ? BELOW_THE_SCREEN : ABOVE_THE_SCREEN;
        TweenTo(popUp, local.Position.y, 0, timeAnimation).SetEase(Ease::OutQuad);
        break;
    case PopUpAppearType::ScaleSmallToBig:
        // The exchange shrinks the popup and hands its former scale to the tween as the goal, so a
        // scale of 1 starts at 0.7 and grows back to 1.
        ScaleTo(popUp, std::exchange(local.Scale, local.Scale * SMALL_SCALE), timeAnimation).SetEase(Ease::OutQuad);
        break;
    case PopUpAppearType::ScaleFromButton:
        popUp.SetWorldPosition(pos);
        local.Scale = BUTTON_SCALE;
        // Ends at the manager's own scale, whatever keepScale was at creation.
        ScaleTo(popUp, m_targetScale, timeAnimation).SetEase(Ease::InOutQuad);
        MoveTo(popUp, Vec3(0), timeAnimation).SetEase(Ease::InOutQuad);
        break;
    case PopUpAppearType::None: break;
    }
}

void UIPopUpManager::DisablePopUp(GameObject* obj)
{
    // Null or an unlisted object is left alone, but the backdrop check below still runs.
    if (obj && std::ranges::count(m_listPopUp, Handle(obj)) > 0)
        obj->SetActive(false);
    if (!IsAnyPopupActive())
        DisableBlackImage();
}

void UIPopUpManager::DisableBlackImage()
{
    m_objBlackBG->SetActive(false);
}

void UIPopUpManager::CloseNewestPopUp()
{
    // The list is newest first, so returning at the first active popup closes just one.
    for (GameObject* shown : ShownPopUps())
        if (shown->IsActive())
            return shown->Get<UIPopUp>().ClosePopUp(false, true);
}

void UIPopUpManager::PlayButtonSound() const
{
    if (OnPlayButtonSound)
        OnPlayButtonSound();
}

std::vector<GameObject*> UIPopUpManager::ShownPopUps() const
{
    // A separate vector, so callers can close or create popups while walking it without disturbing
    // m_listPopUp.
    std::vector<GameObject*> shown;
    for (const Handle<GameObject>& popUp : m_listPopUp)
        if (popUp && popUp->IsActiveSelf())
            shown.push_back(popUp.Get());
    return shown;
}
} // namespace Zendrik
