/*
 * Keeps the picture list of a picture box, moves the shown window from one form model to another,
 * and ties layout rows to controls by name. Each row is bound in the table's order, and a row
 * without a control stops the program.
 */
#include "platform/controls.h"

#include "core/checked_array.h"

#include <cstring>

void PictureBox::draw(ImageList list, int index, int x, int y)
{
    const ImageListInfo info = Image_list_info(list);
    // Indices start at 1, so the valid range is 1 to the list's count.
    if (index < 1 || index > info.count) detail::index_fault(index, info.count);
    // An opaque image whose rectangle holds the whole visible area hides everything drawn before
    // it. For example, a visible area at 0,0 of 100 by 80 and an image at 0,0 of 120 by 80 covers
    // it, so the older operations are dropped.
    const bool covers = info.opaque && x <= visible_x && y <= visible_y &&
                        x + info.width >= visible_x + visible_w && y + info.height >= visible_y + visible_h;
    if (covers) clear();
    ops.push_back({list, index, x, y});
}

void Form_switch(FormModel& from, FormModel& to)
{
    // The new form takes the old one's position, so it appears where the player left the old
    // window.
    to.left = from.left;
    to.top = from.top;
    to.visible = true;
    from.visible = false;
}

std::vector<Control*> Layout_bind(const std::vector<ControlLayout>& table,
                                  std::initializer_list<std::pair<const char*, Control*>> named)
{
    std::vector<Control*> ordered;
    for (const ControlLayout& row : table) {
        Control* found = nullptr;
        // Where two names match, the later pair wins.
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
