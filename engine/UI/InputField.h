// A text that the player types, from a press on the field until the return key or a press elsewhere.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Control.h"

#include <string>

namespace Engine
{
class Text;

class InputField final : public Control
{
public:
    std::string Value;
    bool WholeNumbersOnly = false;
    Handle<Text> Display;
    Handle<GameObject> Placeholder;     // shown while it is empty and not being typed in
    Signal<const std::string&> Changed; // by the player

    bool HasFocus() const;

protected:
    void Update() override;

private:
    void Type(char character);
};
} // namespace Engine
