#include "framework/Debug/GMManager.h"

#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/Kit/Kit.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik
{
namespace
{
constexpr float ROW_HEIGHT = 104;
constexpr float EDITOR_WIDTH = 330;

void BuildDebugPanel(GameObject& root)
{
    auto& panel = root.Add<GMManager>();
    GameObject& card = Card(root, "Debug", Palette::GRAPE, At::Center().Width(940));
    panel.m_btnClosePopUp = CloseButton(card);
    panel.m_contentParent = ScrollArea(card, Axis::Vertical, 10, At::Size(850, 1200)).Content();
}

bool IsEditable(FieldKind kind)
{
    return kind == FieldKind::Boolean || kind == FieldKind::Whole || kind == FieldKind::Real || kind == FieldKind::Text;
}
} // namespace

const Template DEBUG_PANEL("Prefabs/UI_PopUp_GMTool", BuildDebugPanel);

void GMManager::Awake()
{
    AddSection("Debug Config", [] { return FieldsOf(ZKGameConfig::Instance().DebugConfig); });
    AddSection("Remote Config", [] { return FieldsOf(GameManager::Instance().RemoteConfigData()); });
}

void GMManager::AddSection(std::string title, LiveFields fields)
{
    Label(*m_contentParent, std::move(title), Typo::HEADING.Left(), At::Wide(12).Height(ROW_HEIGHT));
    for (std::size_t index = 0; const Field& field : fields())
    {
        if (IsEditable(field.Kind()))
            AddRow(fields, index, field);
        ++index;
    }
}

void GMManager::AddRow(LiveFields fields, std::size_t index, const Field& field)
{
    GameObject& row = Box(*m_contentParent, Palette::BISCUIT, 28, At::Wide().Height(ROW_HEIGHT)).Object();
    row.Name = field.Name;
    Label(row, field.Name, Typo::BODY.Sized(34).Left(), At::Fill(24, 0, EDITOR_WIDTH + 24, 0));

    if (field.Kind() == FieldKind::Boolean)
    {
        Toggle& toggle = Switch(row, field.As<bool>(), At::Right(-12, 0).Size(160, 84));
        toggle.Changed.Add(*this, [fields, index](bool isOn) { fields()[index].As<bool>() = isOn; });
        return;
    }

    InputField& input = TextField(row, "", At::Right(-12, 0).Size(EDITOR_WIDTH, 84));
    input.Value = ToText(field);
    input.WholeNumbersOnly = field.Kind() == FieldKind::Whole;

    // A number that is only half typed leaves the field as it was.
    input.Changed.Add(*this, [fields, index](const std::string& text) { (void)SetFromText(fields()[index], text); });
}

void GMManager::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    ZKGameConfig::Instance().SaveDebugConfig();
}

void UIButtonGMTool::OnEnable()
{
    Object().SetActive(ZKGameConfig::Instance().IsDebugMode);
}

void UIButtonGMTool::OnButtonGMTool()
{
    UIPopUpManager::Instance().CreatePopUp(*m_prefGMTool, true, false);
}
} // namespace Zendrik
