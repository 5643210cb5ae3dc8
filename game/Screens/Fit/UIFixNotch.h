// Keeps a popup's content from under the notch, while its background reaches up behind it.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/UI/RectTransform.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs::UI
{
// Measures the notch once, and outlives scenes.
class UIFixNotchManager final : public Component
{
public:
    static inline auto& Instance = ClassWide<Handle<UIFixNotchManager>>();

    Handle<GameObject> m_canvas;
    Handle<RectTransform> m_safeRect;

    float SafeAreaTop() const { return m_safeAreaTop; }
    float RectHeightSafe(float height) const { return height - m_safeAreaTop; }

    // Either may be null.
    void FixPopUp(RectTransform* popupRect, RectTransform* content) const;

protected:
    void Awake() override;
    void Start() override;

private:
    float m_safeAreaTop = 0; // canvas units
};

// For the start-up scene.
UIFixNotchManager& AddUIFixNotchManager(GameObject& scene);

class UIFixNotch final : public Component
{
public:
    Handle<RectTransform> m_popupRect;
    Handle<RectTransform> m_content;

protected:
    void Start() override;
};
} // namespace Zendrik::Tunefurs::UI
