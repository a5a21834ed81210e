#pragma once
// The controls of the game's windows as plain values. The game's handlers
// change them; the Qt front end keeps real widgets equal to them, and tests
// read them directly. Places and sizes are in twips (15 to the pixel).
#include "windows/image_lists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The layouts' unit: twips, 15 to the pixel at 100 %.
constexpr int kTwipsPerPixel = 15;

enum class Kind {
    Button,
    Label,
    TextBox,  // one line of text; centred when its layout says so, read-only when locked
    ListBox,
    PictureBox,
    Panel,
    ClickArea,
    Line,
    Frame,         // a box drawn around other controls, with an optional caption
    OptionButton,  // options that share a parent exclude one another
    Menu,          // a menu on the window's menu bar
    MenuItem,      // an item of the menu named as its parent; caption "-" is a separator
    TextArea,      // read-only lines (the caption's), wrapped to its width, kept scrolled to the last
};
enum class Align { Left, Centre, Right };

constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;
constexpr std::uint32_t kWindowTextColour = 0x80000008u;  // the system's window-text colour

// One row of a window's layout table: everything fixed about a control.
struct ControlLayout {
    const char* name;
    Kind kind;
    const char* parent;            // name of the containing control, or "" for the window
    int left, top, width, height;  // twips; a line gives x1, y1, x2, y2 instead
    const char* caption;
    const char* tooltip;
    std::uint32_t back = kNoColour;  // 0x00BBGGRR
    std::uint32_t fore = kNoColour;
    double font_pt = 12;
    Align align = Align::Left;
    bool border = false;
    int tab_index = -1;        // order in which the focus moves; -1 takes no focus
    bool autosize = false;     // a label that sizes itself to its text, keeping its left (its
                               // right, left + width, when it is right-aligned with a width)
    bool transparent = false;  // a label that shows the window behind it
    bool locked = false;       // a text box the player cannot edit
    bool cancel = false;       // the button that Escape presses while it is shown
    const char* widest = "";   // a number box's widest text: its text size is set once for it
    const char* glyphs = "";   // the characters a box shows by turns (the compass's four): each is
                               // read from the font file when the box is made, not at its first showing
};

// A window's fixed look.
struct WindowLayout {
    const char* name;
    const char* caption;
    int width, height;  // client area in twips
    std::uint32_t back;
    // A window that stands beside another (named here, or kBesideScreen for whichever
    // screen is shown), moves with it, and is shown only while that one is; "" for a window of its own.
    const char* beside = "";
    // It stands on the left of that window, or on its right where the screen has no room; else the other way round.
    bool left_first = false;
};

// The `beside` of a window that stands beside the screen the player looks at, whichever it is.
inline constexpr const char* kBesideScreen = "*";

struct Control {
    const ControlLayout* layout = nullptr;
    QString caption;  // a text box's text
    bool visible = true;
    bool enabled = true;
    int left = 0;  // twips; buttons can move between layouts
    int top = 0;
    QString tooltip;                 // the layout's, unless the game marks the control
    std::uint32_t back = kNoColour;  // a label's colours: the layout's, unless the game marks it
    std::uint32_t fore = kNoColour;
    std::function<void()> on_click;   // the control's Click event, tied by the window table
    std::function<void(int)> on_key;  // its KeyDown event with the key code

    void init(const ControlLayout& row)
    {
        layout = &row;
        caption = QString::fromUtf8(row.caption);
        left = row.left;
        top = row.top;
        tooltip = QString::fromUtf8(row.tooltip);
        back = row.back;
        fore = row.fore;
    }
};

using Button = Control;
using Label = Control;
using ClickArea = Control;
using TextBox = Control;
using Frame = Control;
using Menu = Control;
using MenuItem = Control;

// An option button: selecting one deselects the others of its parent.
struct OptionButton : Control {
    bool value = false;
};

struct ListBox : Control {
    QStringList entries;
    int selected = -1;  // 0 is the first entry, -1 none

    void clear()
    {
        entries.clear();
        selected = -1;
    }
    // Setting the selection from code runs the Click event, as a click would.
    void set_selected(int index)
    {
        selected = index;
        if (on_click) on_click();
    }
};

// One drawing into a picture box: picture `index` of `list` at pixel (x, y).
struct DrawOp {
    ImageList list;
    int index;
    int x;
    int y;
    bool operator==(const DrawOp&) const = default;
};

// A picture box with a persistent surface, kept as the drawings made since it
// was last cleared. A drawing of an opaque picture that covers the whole
// visible area replaces everything under it, so the list stays short.
struct PictureBox : Control {
    std::vector<DrawOp> ops;
    int generation = 0;  // grows whenever the surface starts afresh
    int refreshes = 0;   // how often the surface was put on screen
    int nudges = 0;      // grows each time the drawings over the first are nudged forward and back
    int visible_x = 0, visible_y = 0, visible_w = 0, visible_h = 0;  // pixels of the surface on screen

    void clear()
    {
        ops.clear();
        ++generation;
    }
    void draw(ImageList list, int index, int x, int y);
    void refresh() { ++refreshes; }
    // A short nudge of what stands on the first drawing, forward and back: felt,
    // not drawn. It takes no time of the game's own and changes no drawing.
    void nudge() { ++nudges; }
};

// The common part of every window model.
struct FormModel {
    const WindowLayout* window = nullptr;
    bool visible = false;
    int left = 0;  // pixels on the screen
    int top = 0;
    Control* focus = nullptr;         // the control that should have the focus
    int focus_requests = 0;           // grows each time the game moves the focus
    std::vector<Control*> controls;   // every control, in the order of the layout table (front to back)
    std::function<void(int)> on_key;  // sees every key pressed in the window before its controls do
    std::function<void()> on_close;   // a close request from the window system (close box, Alt+F4)

    FormModel() = default;
    FormModel(const FormModel&) = delete;  // controls point into the model itself
    FormModel& operator=(const FormModel&) = delete;

    // Moves the focus. Focusing an option that is not selected selects it and runs its Click.
    void set_focus(Control& c);
    // The control of the layout row `name`, or null.
    Control* control(const char* name) const;
};

// Whether the window has a menu bar: a control of its layout is a menu.
bool Form_has_menu(const FormModel& form);

// The window's cancel button (the one Escape presses) when it is shown and enabled, else null.
Control* Form_cancel_button(const FormModel& form);

// Selects an option, deselects the others of its parent, and runs its Click.
void Option_select(FormModel& form, OptionButton& option);

// Turns from one window to another: the new one takes the old one's place,
// is shown, and the old one is hidden.
void Form_switch(FormModel& from, FormModel& to);

// Gives each control of a window its layout row by name, and returns the
// controls in the order of the table; a row without a control is a programming error.
std::vector<Control*> Layout_bind(const std::vector<ControlLayout>& table,
                                  const std::vector<std::pair<const char*, Control*>>& named);
