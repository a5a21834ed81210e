#include "screens/events.h"

#include "core/startup.h"
#include "field/field_screen.h"

const std::vector<ClickHook>& Form_title_clicks()
{
    static const std::vector<ClickHook> hooks{
        {"Command_tudukikara", Command_tudukikara_Click},
        {"Command_hajimekara", Command_hajimekara_Click},
    };
    return hooks;
}

const std::vector<ClickHook>& Form_main_clicks()
{
    static const std::vector<ClickHook> hooks{
        {"Image1", Image1_Click},
        {"Image3", Image3_Click},
    };
    return hooks;
}
