/*
 * Builds the debug panel and its three kinds of row, then fills it from two live records. Awake
 * adds a section for each record: a heading, then an editor for each field whose kind has one.
 * Each editor keeps a way to fetch its record and the field's index, and writes a change back
 * through them.
 */
#include "framework/Debug/GMManager.h"

#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/Manager/GameManager.h"
#include "framework/UI/Kit/Kit.h"

namespace Zendrik
{
namespace
{
constexpr float ROW_HEIGHT = 104;
constexpr float EDITOR_WIDTH = 330;

void BuildHeadingRow(GameObject& row)
{
    SetPlace(row, At::Wide().Height(ROW_HEIGHT));
    Label(row, "", Typo::HEADING.Left(), At::Fill(12, 0, 12, 0));
}

void BuildFieldRow(GameObject& row)
{
    SetPlace(row, At::Wide().Height(ROW_HEIGHT));
    row.Add<Shape>(Palette::BISCUIT, ShapeStyle{.Radius = 28});
    // The right margin keeps the caption clear of the editor: the editor ends 12 from the edge and
    // is 330 wide, so it reaches 342, and the caption stops at 354.
    Label(row, "", Typo::BODY.Sized(34).Left(), At::Fill(24, 0, EDITOR_WIDTH + 24, 0));
}

void BuildInputRow(GameObject& row)
{
    // The caption has to be added before the editor, since AddRow takes the first child and
    // EditorOf the second.
    BuildFieldRow(row);
    TextField(row, "", At::Right(-12, 0).Size(EDITOR_WIDTH, 84));
}

void BuildSwitchRow(GameObject& row)
{
    BuildFieldRow(row);
    Switch(row, false, At::Right(-12, 0).Size(160, 84));
}

const Template HEADING_ROW("Prefabs/UI_GMTool_Heading", BuildHeadingRow);
const Template INPUT_ROW("Prefabs/UI_GMTool_Input", BuildInputRow);
const Template SWITCH_ROW("Prefabs/UI_GMTool_Switch", BuildSwitchRow);

void BuildDebugPanel(GameObject& root)
{
    auto& panel = root.Add<GMManager>();
    GameObject& card = Card(root, "Debug", Palette::GRAPE, At::Center().Width(940));
    panel.m_btnClosePopUp = CloseButton(card);
    panel.m_contentParent = ScrollArea(card, Axis::Vertical, 10, At::Size(850, 1200)).Content();
    // The panel keeps bare pointers to the row templates, which is sound because these live as
    // long as the program.
    panel.m_lable = &HEADING_ROW;
    panel.m_inputField = &INPUT_ROW;
    panel.m_toggle = &SWITCH_ROW;
}

template <class Editor>
Editor& EditorOf(GameObject& row)
{
    // For input and switch rows only: a heading row has no second child.
    return row.Children()[1]->Get<Editor>();
}
} // namespace

const Template DEBUG_PANEL("Prefabs/UI_PopUp_GMTool", BuildDebugPanel);

void GMManager::Awake()
{
    // These lambdas capture nothing, so they convert to the plain function pointers of LiveFields
    // and look the record up at each call.
    m_gameConfigData = [] { return FieldsOf(ZKGameConfig::Instance().DebugConfig); };
    m_remoteConfigData = [] { return FieldsOf(GameManager::Instance().RemoteConfigData()); };
    AddSection("Debug Config", m_gameConfigData);
    AddSection("Remote Config", m_remoteConfigData);
}

void GMManager::AddSection(const std::string& title, LiveFields fields)
{
    AddRow(*m_lable, title);
    // The index counts the fields that get no row as well, so that it still fits the full list at
    // edit time. With a number, a list and a switch, the switch has index 2 although it is the
    // second row.
    for (std::size_t index = 0; const Field& field : fields())
        AddEditor(fields, index++, field);
}

// A list or a nested record gets none.
void GMManager::AddEditor(LiveFields fields, std::size_t index, const Field& field)
{
    const FieldKind kind = field.Kind();
    if (kind == FieldKind::Boolean)
    {
        auto& toggle = EditorOf<Toggle>(AddRow(*m_toggle, field.Name));
        toggle.IsOn = field.As<bool>();
        // The listener is added after the starting value is set, so filling the row does not count
        // as an edit. It captures the index and not the field, whose list is gone once the section
        // is built.
        toggle.Changed.Add(*this, [fields, index](bool isOn) { fields()[index].As<bool>() = isOn; });
    }
    else if (kind == FieldKind::Whole || kind == FieldKind::Real || kind == FieldKind::Text)
    {
        auto& input = EditorOf<InputField>(AddRow(*m_inputField, field.Name));
        input.Value = ToText(field);
        input.WholeNumbersOnly = kind == FieldKind::Whole;

        // A number that is only half typed leaves the field as it was.
        input.Changed.Add(*this,
                          [fields, index](const std::string& text) { (void)SetFromText(fields()[index], text); });
    }
}

GameObject& GMManager::AddRow(const Template& kind, const std::string& caption)
{
    GameObject& row = kind.Instantiate(*m_contentParent);
    row.Name = row.Children().front()->Get<Text>().Value = caption;
    return row;
}

void GMManager::ClosePopUp(bool hasSound, bool closeByButtonBack)
{
    // Each edit is already in its record, so nothing is gathered from the rows before saving.
    // Edits to the remote record are not saved here.
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
    ZKGameConfig::Instance().SaveDebugConfig();
}
} // namespace Zendrik
