/*
 * Keeps the window models' shared behaviour: the picture box's list of drawings, focus and option
 * selection, lookups over a form's controls, and the binding of each control to its layout row.
 * The lookups and option code read each control's layout pointer, which Layout_bind sets.
 */
#include "windows/controls.h"

#include "core/checked_array.h"

#include <algorithm>
#include <cstring>

void PictureBox::draw(ImageList list, int index, int x, int y)
{
    const ImageListInfo info = Image_list_info(list);
    // Picture numbers start at 1; any other index faults before anything is recorded.
    if (index < 1 || index > info.count) detail::index_fault(index, info.count);
    // With visible 414, 0, 550, 330, an opaque 550 x 330 picture at (414, 0) reaches 964 and 330,
    // so it covers: the earlier drawings are dropped and the generation grows.
    const bool covers = info.opaque && x <= visible_x && y <= visible_y && x + info.width >= visible_x + visible_w &&
                        y + info.height >= visible_y + visible_h;
    if (covers) clear();
    ops.push_back({list, index, x, y});
}

void FormModel::set_focus(Control& c)
{
    focus = &c;
    ++focus_requests;
    // Only a control with a layout is tested, so an unbound control just takes the focus.
    if (c.layout && c.layout->kind == Kind::OptionButton && !static_cast<OptionButton&>(c).value)
        Option_select(*this, static_cast<OptionButton&>(c));
}

Control* FormModel::control(const char* name) const
{
    for (Control* c : controls)
        if (std::strcmp(c->layout->name, name) == 0) return c;
    return nullptr;
}

void Option_select(FormModel& form, OptionButton& option)
{
    for (Control* c : form.controls)
        if (c->layout->kind == Kind::OptionButton && std::strcmp(c->layout->parent, option.layout->parent) == 0)
            static_cast<OptionButton*>(c)->value = false;
    option.value = true;
    if (option.on_click) option.on_click();
}

bool Form_has_menu(const FormModel& form)
{
    return std::any_of(form.controls.begin(), form.controls.end(),
                       [](const Control* c) { return c->layout->kind == Kind::Menu; });
}

Control* Form_cancel_button(const FormModel& form)
{
    // The first match in layout order wins.
    for (Control* c : form.controls)
        if (c->layout->cancel && c->visible && c->enabled && c->on_click) return c;
    return nullptr;
}

void Form_switch(FormModel& from, FormModel& to)
{
    to.left = from.left;
    to.top = from.top;
    to.visible = true;
    from.visible = false;
}

std::vector<Control*> Layout_bind(const std::vector<ControlLayout>& table,
                                  const std::vector<std::pair<const char*, Control*>>& named)
{
    std::vector<Control*> ordered;
    for (const ControlLayout& row : table) {
        Control* found = nullptr;
        for (const auto& [name, control] : named)
            if (std::strcmp(name, row.name) == 0) found = control;
        if (!found) {
            std::fprintf(stderr, "no control for layout row %s\n", row.name);
            std::abort();
        }
        found->init(row);
        ordered.push_back(found);
    }
    return ordered;
}
