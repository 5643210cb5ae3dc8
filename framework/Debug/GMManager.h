// The debug panel: a row for each plain field of the debug record and of the remote record. An edit goes straight into
// the live record, and closing the panel saves the debug record.
#pragma once

#include "engine/Scene/Template.h"
#include "engine/Storage/Fields.h"
#include "framework/UI/UIPopUp.h"

namespace Zendrik
{
class GMManager final : public UIPopUp
{
public:
    Handle<GameObject> m_contentParent;

    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

private:
    // Asked anew for each edit, since a record may have been replaced.
    using LiveFields = std::vector<Field> (*)();

    void Awake() override;

    void AddSection(std::string title, LiveFields fields);
    void AddRow(LiveFields fields, std::size_t index, const Field& field);
};

extern const Template DEBUG_PANEL;

// A button that opens the panel, and hides itself outside debug mode.
class UIButtonGMTool final : public Component
{
public:
    const Template* m_prefGMTool = &DEBUG_PANEL;

    void OnButtonGMTool();

private:
    void OnEnable() override;
};
} // namespace Zendrik
