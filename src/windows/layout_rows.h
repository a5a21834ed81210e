#pragma once
// The colours and the button row that the game's windows share.
#include "windows/controls.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

constexpr std::uint32_t kButtonColour = 0x00FFFF80;  // every button
constexpr std::uint32_t kPanelColour = 0x00808000;   // lists, message areas, number boxes
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kFormColour = 0x00C0C000;    // the windows themselves
constexpr std::uint32_t kPoisonedColour = 0x00802070; // the hit points' box of a poisoned hero

// A button in the game's colour, at its place in the tab order.
inline ControlLayout Button_row(const char* name, int left, int top, int width, int height, const char* caption,
                                const char* tooltip, int tab, double font_pt = 12)
{
    return {.name = name, .kind = Kind::Button, .parent = "", .left = left, .top = top, .width = width,
            .height = height, .caption = caption, .tooltip = tooltip, .back = kButtonColour, .font_pt = font_pt,
            .tab_index = tab};
}

// A window's キャンセル button, which Escape presses while it is shown.
inline ControlLayout Cancel_row(ControlLayout row)
{
    row.cancel = true;
    return row;
}

// A box that shows each of `glyphs` by turns, all of them read from the font when it is made.
inline ControlLayout Glyphs_row(ControlLayout row, const char* glyphs)
{
    row.glyphs = glyphs;
    return row;
}
// clang-format on
