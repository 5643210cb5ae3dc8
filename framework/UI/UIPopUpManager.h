// A scene's popups: each is made from its template when it is first asked for, and shown again from then on.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "framework/Namespace.h"

namespace Engine
{
class Canvas;
}

namespace Zendrik
{
// The entrance that PopUpAppear plays. Only ScaleFromButton reads the position passed along with
// it; None leaves the popup as it stands.
enum class PopUpAppearType : std::int32_t
{
    None,
    MoveDownToUp,
    MoveUpToDown,
    ScaleSmallToBig,
    ScaleFromButton
};

class UIPopUpManager final : public Component
{
public:
    static constexpr float APPEAR_TIME = 0.4f;

    // The manager of the open scene, which must have one.
    static UIPopUpManager& Instance() { return *m_instance; }
    // For callers that may run without a manager: gives null where Instance would dereference an
    // empty handle.
    static UIPopUpManager* TryInstance() { return m_instance.Get(); }

    Handle<Canvas> PopupCanvas;
    // May stay empty, as PlayButtonSound tests it before the call.
    Action OnPlayButtonSound;
    Handle<GameObject> m_objBlackBG;
    Handle<GameObject> m_tranParent;
    // Parent of popups created with isBoardFull; the others go under m_tranParent.
    Handle<GameObject> m_tranBoardFull;
    // Not owned, so the template must outlive its use here. Null turns CreateNotificationPopUp
    // into a no-op.
    const Template* m_prefBoardNotify = nullptr;

    // The result belongs to the scene and is shared: a later request for a template of the same
    // name returns the same object.
    GameObject& CreatePopUp(const Template& obj, bool keepScale, bool isBoardFull);

    // `pos` is in canvas units from the middle of the screen.
    GameObject& CreatePopUp(const Template& obj, PopUpAppearType appearType, float timeAnimationAppear, Vec3 pos,
                            bool keepScale, bool hasBlackBG, bool isBoardFull);
    GameObject& CreatePopUp(std::string_view resourcesPath, PopUpAppearType appearType = PopUpAppearType::None,
                            float timeAnimationAppear = APPEAR_TIME, Vec3 newPos = Vec3(0), bool keepScale = true,
                            bool hasBlackBG = false, bool isBoardFull = false);

    // From a template or its path.
    template <class T, class Source>
    T& CreatePopUp(const Source& source, PopUpAppearType appearType = PopUpAppearType::None,
                   float timeAnimationAppear = APPEAR_TIME, Vec3 pos = Vec3(0), bool keepScale = true,
                   bool hasBlackBG = false, bool isBoardFull = false)
    {
        // The source's type picks the overload, template or path. The popup's object must carry a
        // T.
        GameObject& popUp =
            CreatePopUp(source, appearType, timeAnimationAppear, pos, keepScale, hasBlackBG, isBoardFull);
        return popUp.Get<T>();
    }

    void CreateNotificationPopUp(std::string title, std::string description, Action action = {});
    void PopUpAppear(GameObject& popUp, PopUpAppearType type, float timeAnimation, Vec3 pos) const;

    void DisablePopUp(GameObject* obj);
    void DisableBlackImage();
    void CloseNewestPopUp();
    void PlayButtonSound() const;

    // Rebuilds the list of shown popups on each call, so it follows direct SetActive calls too.
    bool IsAnyPopupActive() const { return !ShownPopUps().empty(); }

    // Newest first.
    std::vector<GameObject*> ShownPopUps() const;

protected:
    int ExecutionOrder() const override { return -100; }
    void Awake() override;

private:
    // Only the ratio of these two matters: 1920 / 1080, about 1.778, is the shape at which popups
    // keep full size.
    static constexpr float m_targetScreenHeight = 1920;
    static constexpr float m_targetScreenWidth = 1080;
    // One handle for the whole class; the Awake of a later manager replaces it.
    static inline auto& m_instance = ClassWide<Handle<UIPopUpManager>>();

    std::vector<Handle<GameObject>> m_listPopUp; // newest first
    float m_targetScaleX = 1;
    // Stays at full size until Awake has measured the screen.
    Vec3 m_targetScale{1};
};
} // namespace Zendrik
