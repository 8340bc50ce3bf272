/*
 * Checks that the description of a control's look changes exactly when something visible changes.
 * One test describes a fresh control before and after a single change and compares the two; the
 * other fills one description again and again with different kinds of control and compares it with
 * a new one.
 */
#include "gui/ControlLook.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The window brings a widget up to date, or repaints a control, only when its look changed:
// every change that shows must change the look, and nothing else may.
struct LookCase {
    std::string what;
    // Builds a new control for the case, so no change carries over into the next one.
    std::function<std::unique_ptr<Control>()> make;
    std::function<void(Control&)> change;
    bool shows;
    // Set when the change shows but must leave the body of the look equal, with the difference
    // held outside it.
    bool onlyLines = false;
};

template <class Kind> std::function<std::unique_ptr<Control>()> Make() {
    return [] { return std::make_unique<Kind>("control"); };
}

// Wraps a typed change so that cases of all kinds fit one table. The cast is unchecked: Kind must
// be the type that Make builds in the same case, or a base of it, as Control is for the shared
// properties.
template <class Kind> std::function<void(Control&)> Change(std::function<void(Kind&)> change) {
    return [change](Control& control) { change(static_cast<Kind&>(control)); };
}

TEST(ControlLook, ChangesOfWhatShowsAndOnlyThoseChangeTheLook) {
    const LookCase cases[] = {
        {"position", Make<Picture>(), Change<Control>([](Control& c) { c.Left = 7; }), true},
        {"size", Make<Gauge>(), Change<Control>([](Control& c) { c.Height = 3; }), true},
        {"visibility", Make<Label>(), Change<Control>([](Control& c) { c.Visible = false; }), true},
        {"font", Make<Label>(), Change<Control>([](Control& c) { c.font.bold = true; }), true},
        {"a button's state", Make<Button>(), Change<Control>([](Control& c) { c.Enabled = false; }),
         true},
        {"a picture's state", Make<Picture>(),
         Change<Control>([](Control& c) { c.Enabled = false; }), false},
        {"a label's state", Make<Label>(), Change<Control>([](Control& c) { c.Enabled = false; }),
         false},
        {"tab order", Make<Button>(), Change<Control>([](Control& c) { c.TabOrder = 4; }), false},
        {"caption", Make<Button>(), Change<Button>([](Button& b) { b.Caption = "Quit"; }), true},
        {"label text", Make<Label>(), Change<Label>([](Label& l) { l.Text = "Mordi"; }), true},
        {"name text", Make<EditBox>(), Change<EditBox>([](EditBox& e) { e.Text = "Kim"; }), true},
        {"rows", Make<ListBox>(), Change<ListBox>([](ListBox& l) { l.Rows = {"57000"}; }), true},
        {"choice", Make<RadioGroup>(), Change<RadioGroup>([](RadioGroup& g) { g.ItemIndex = 2; }),
         true},
        {"progress", Make<Gauge>(), Change<Gauge>([](Gauge& g) { g.Progress = 40; }), true},
        {"bitmap", Make<Picture>(), Change<Picture>([](Picture& p) { p.Bitmap = PictureId::Map; }),
         true},
        {"a line", Make<Picture>(),
         Change<Picture>([](Picture& p) { p.DrawLine(Colour::White, 1, 2, 3, 4); }), true, true},
        {"a handler", Make<Picture>(), Change<Picture>([](Picture& p) { p.OnClick = [] {}; }),
         false},
    };
    for (const LookCase& c : cases) {
        const std::unique_ptr<Control> control = c.make();
        ControlLook before, after;
        Describe(*control, before);
        c.change(*control);
        Describe(*control, after);
        EXPECT_EQ(before != after, c.shows) << c.what;
        if (c.shows) {
            // Drawing a line must alter the look but not its body; a new caption must alter the
            // body too.
            EXPECT_EQ(before.body == after.body, c.onlyLines) << c.what;
        }
    }
}

// Guards the reuse of one description: the rows of the list must be gone when the picture is
// described, and the line of the picture when the button is.
TEST(ControlLook, DescribingAnotherControlLeavesNothingOfTheFirst) {
    ListBox list("list");
    list.Rows = {"10000", "9000"};
    Picture picture("picture");
    picture.DrawLine(Colour::Black, 0, 0, 5, 5);
    Button button("button");
    button.Caption = "Save";
    ControlLook fresh, reused;
    for (const Control* control :
         {static_cast<const Control*>(&list), static_cast<const Control*>(&picture),
          static_cast<const Control*>(&button)}) {
        Describe(*control, reused);
        // Only this description is reset; the other keeps whatever the previous control left in
        // it.
        fresh = ControlLook{};
        Describe(*control, fresh);
        EXPECT_EQ(reused, fresh) << control->Name;
    }
}

} // namespace
