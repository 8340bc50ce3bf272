#pragma once

#include "form/Controls.h"

#include <string>
#include <vector>

// All that the window shows of a control: a widget or a painting that was brought up to date
// with one look needs no work while the control's look stays equal to it. The lines drawn on
// a picture are kept apart, so that a change of lines alone repaints only where they run.
struct ControlLook {
    struct Body {
        bool visible = false; // shown and not covered by a windowed sibling
        bool enabled = false; // windowed controls only: a painted one looks the same disabled
        int left = 0, top = 0, width = 0, height = 0;
        Font font;
        std::string text;              // a button's caption, a name box's or a label's text
        std::vector<std::string> rows; // a list's, while it is on the screen
        int itemIndex = -1;
        PictureId bitmap = PictureId::None;
        int progress = 0;
        bool operator==(const Body&) const = default;
    };
    Body body;
    std::vector<Stroke> strokes;
    bool operator==(const ControlLook&) const = default;
};

// Describes the control's look into `look`, reusing its storage, so that describing an
// unchanged control allocates nothing.
void Describe(const Control& control, ControlLook& look);
