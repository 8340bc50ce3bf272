/*
 * Gathers what is visible of a control into one comparable value. The main window describes each
 * windowed control into a spare look, compares it with the one last shown, and on a difference
 * updates the widget and swaps the two.
 */
#include "gui/ControlLook.h"

#include "gui/ControlVisit.h"
#include "window/KeyboardOrder.h"

void Describe(const Control& control, ControlLook& look) {
    ControlLook::Body& body = look.body;
    body.visible = control.Visible && !Covered(control);
    body.enabled = control.Windowed() && control.Enabled;
    body.left = control.Left;
    body.top = control.Top;
    body.width = control.Width;
    body.height = control.Height;
    body.font = control.font;
    // A reused look still holds an earlier state, so whatever the control's kind does not fill in
    // below must be reset, or two equal states would compare as different.
    body.text.clear();
    body.itemIndex = -1;
    body.bitmap = PictureId::None;
    body.progress = 0;
    look.strokes.clear();
    // Clearing the rows would free their strings; a list assigns over them instead.
    bool hasRows = false;
    VisitControl(
        control,
        [&](const Picture& picture) {
            body.bitmap = picture.Bitmap;
            look.strokes.assign(picture.Strokes.begin(), picture.Strokes.end());
        },
        [&](const Label& label) { body.text.assign(label.Text); },
        [&](const Gauge& gauge) { body.progress = gauge.Progress; },
        [&](const Button& button) { body.text.assign(button.Caption); },
        [&](const ListBox& list) {
            // Rows out of sight are no rows: assistive technology would read them as shown.
            if (!OnScreen(list)) return;
            body.rows.assign(list.Rows.begin(), list.Rows.end());
            hasRows = true;
        },
        [&](const EditBox& box) { body.text.assign(box.Text); },
        [&](const RadioGroup& group) { body.itemIndex = group.ItemIndex; }, [](const Panel&) {});
    // Also clears the rows of a list that has gone off the screen, since its branch returns before
    // setting the flag.
    if (!hasRows) body.rows.clear();
}
