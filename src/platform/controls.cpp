#include "platform/controls.h"

#include "core/checked_array.h"

#include <cstring>

void PictureBox::draw(ImageList list, int index, int x, int y)
{
    const ImageListInfo info = Image_list_info(list);
    if (index < 1 || index > info.count) detail::index_fault(index, info.count);
    const bool covers = info.opaque && x <= visible_x && y <= visible_y &&
                        x + info.width >= visible_x + visible_w && y + info.height >= visible_y + visible_h;
    if (covers) clear();
    ops.push_back({list, index, x, y});
}

void Form_switch(FormModel& from, FormModel& to)
{
    to.left = from.left;
    to.top = from.top;
    to.visible = true;
    from.visible = false;
}

const ControlLayout& Layout_row(const std::vector<ControlLayout>& table, const char* name)
{
    for (const ControlLayout& row : table)
        if (std::strcmp(row.name, name) == 0) return row;
    std::fprintf(stderr, "no control named %s\n", name);
    std::abort();
}
