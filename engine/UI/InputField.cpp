/*
 * Feeds the step's typed characters into Value while the field has focus, then refreshes the
 * display and the placeholder. Changed fires at most once a step, and not for a Value set from
 * outside Update.
 */
#include "engine/UI/InputField.h"

#include "engine/Core/Input.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"
#include "engine/UI/UISystem.h"

namespace Engine
{
namespace
{
void EraseLastCharacter(std::string& text)
{
    // In UTF-8 the later bytes of a character have the form 10xxxxxx. For C3 A9, A9 goes in the
    // loop and C3 after it, so no half character is left.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}
} // namespace

bool InputField::HasFocus() const
{
    return Use<UISystem>().Focus() == this;
}

void InputField::Update()
{
    const std::string before = Value;
    // Focus is checked for each character because a return clears it, and what follows in the same
    // step must be dropped.
    for (const char character : Use<Input>().TypedText())
        if (HasFocus())
            Type(character);
    if (Value != before)
        Changed(Value);

    const bool showsCaret = std::fmod(Time::RealNow(), 1.0) < 0.6;
    if (Text* display = Display.Get())
        display->Value = HasFocus() && showsCaret ? Value + "|" : Value;
    if (GameObject* placeholder = Placeholder.Get())
        placeholder->SetActive(Value.empty() && !HasFocus());
}

void InputField::Type(char character)
{
    // A minus is taken only as the first character.
    const bool continuesNumber = (character >= '0' && character <= '9') || (character == '-' && Value.empty());
    if (character == '\n')
        Use<UISystem>().ClearFocus();
    else if (character == '\b')
        EraseLastCharacter(Value);
    else if (!WholeNumbersOnly || continuesNumber)
        Value += character;
}
} // namespace Engine
