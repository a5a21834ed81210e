#pragma once
// Which handler each control's Click and KeyDown events run, window by window.
#include <vector>

struct Game;

struct ClickHook {
    const char* control;
    void (*handler)(Game&);
};

struct KeyHook {
    const char* control;
    void (*handler)(Game&, int key_code);
};

const std::vector<ClickHook>& Form_title_clicks();
const std::vector<ClickHook>& Form_main_clicks();
const std::vector<KeyHook>& Form_main_keys();
const std::vector<ClickHook>& Form_shop_clicks();
const std::vector<KeyHook>& Form_shop_keys();
const std::vector<ClickHook>& Form_status_clicks();
const std::vector<KeyHook>& Form_status_keys();
const std::vector<ClickHook>& Form_help_clicks();
