#pragma once
// The message log (履歴): a window beside the screen the player looks at, with the
// lines the field window's message area has shown, the newest at the bottom. F2 opens and closes it.
#include "windows/controls.h"

const WindowLayout& Form_log_window();
const std::vector<ControlLayout>& Form_log_layout();

struct Form_log : FormModel {
    Control Text_rireki;  // the log's lines, each battle's under its heading

    Form_log();
};
