// UTF-8 text that fits its rectangle: it wraps if its style allows, then shrinks, and at last ends in an ellipsis.
#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/Layout.h"

#include <memory>
#include <string>

namespace Engine
{
enum class TextAlign
{
    Left,
    Center,
    Right
};

struct TextStyle
{
    float Size = 48; // of the em, in units
    Color Fill = WHITE;
    float Outline = 0; // as a share of the size
    Color OutlineColor = BLACK;
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;

private:
    // Defined before its callers, so that they can be evaluated while the class is still being read.
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Colored(Color fill) const { return With(&TextStyle::Fill, fill); }
    constexpr TextStyle Left() const { return With(&TextStyle::Align, TextAlign::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::Align, TextAlign::Right); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::Wraps, true); }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextBlock;

class Text final : public Graphic, public SelfSizing
{
public:
    explicit Text(std::string value = {}, const TextStyle& style = {});
    ~Text() override;

    std::string Value;
    TextStyle Style;

    // The rectangle follows the text, instead of the text the rectangle.
    bool HugsWidth = false;
    bool HugsHeight = false;

    // The text as it is set in its rectangle now.
    const TextBlock& Block();

    void Resize() override;
    void Draw(Painter& painter, const Rect& bounds) override;

protected:
    void LateUpdate() override { Resize(); }

private:
    struct Setting;

    const TextBlock& SetWithin(Vec2 box);

    std::unique_ptr<Setting> m_setting;
};
} // namespace Engine
