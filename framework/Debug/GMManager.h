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

    // The three kinds of row. Each has its caption for its first child, and its editor, if any, for its second.
    const Template* m_lable = nullptr;
    const Template* m_inputField = nullptr;
    const Template* m_toggle = nullptr;

    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

private:
    // Asked anew for each edit, since a record may have been replaced.
    using LiveFields = std::vector<Field> (*)();

    void Awake() override;

    void AddSection(const std::string& title, LiveFields fields);
    void AddEditor(LiveFields fields, std::size_t index, const Field& field);
    GameObject& AddRow(const Template& kind, const std::string& caption);

    LiveFields m_remoteConfigData = nullptr;
    LiveFields m_gameConfigData = nullptr;
};

extern const Template DEBUG_PANEL;
} // namespace Zendrik
