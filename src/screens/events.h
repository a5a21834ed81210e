#pragma once
// Which handler answers a click on which control, for each window. The Qt
// front end and the tests both dispatch through these tables.
#include <vector>

struct Game;

struct ClickHook {
    const char* control;
    void (*handler)(Game&);
};

const std::vector<ClickHook>& Form_title_clicks();
const std::vector<ClickHook>& Form_main_clicks();
