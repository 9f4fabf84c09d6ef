/*
 * Builds the config text in one pass: prefix w, count 2 and times 2 give a w1 naming w2 twice and
 * a w2 without children.
 */
#include "WidgetChain.h"

std::string widgetChain(const std::string& prefix, int count, int times)
{
    std::string text = "widget = {\n";
    for (int i = 1; i <= count; ++i) {
        text += "  " + prefix + std::to_string(i) + " = { children = {";
        for (int child = 0; child < times && i < count; ++child)
            text += " \"" + prefix + std::to_string(i + 1) + "\",";
        text += " } },\n";
    }
    return text + "}\n";
}
