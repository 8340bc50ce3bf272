#pragma once

#include "form/PictureCatalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The kinds of control the window is made of, as plain data. Each record holds what the
// game changes or reads back; the GUI shows it and feeds events back through the On...
// handlers. Texts are UTF-8.

enum class ControlKind { Panel, Picture, Label, Gauge, Button, ListBox, EditBox, RadioGroup };

enum class Bevel { None, Raised, Lowered };

enum class Colour { WindowText, ButtonFace, Black, White, Olive, Red };

enum class Cursor { Arrow, Cross };

enum class FontFace { MsSansSerif, Arial, CourierNew };

struct Font {
    FontFace face = FontFace::MsSansSerif;
    int pixelHeight = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = Colour::WindowText;
    bool operator==(const Font&) const = default;
};

struct Panel;

struct Control {
    Control(ControlKind kind, std::string name) : Kind(kind), Name(std::move(name)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const ControlKind Kind;
    const std::string Name;
    Panel* Parent = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    int TabOrder = -1; // -1: not in the keyboard order
    Font font;

    // Windowed controls are real widgets lying above the painted ones of the same parent.
    bool Windowed() const {
        return Kind != ControlKind::Picture && Kind != ControlKind::Label &&
               Kind != ControlKind::Gauge;
    }
};

struct Panel : Control {
    explicit Panel(std::string name) : Control(ControlKind::Panel, std::move(name)) {}
    Bevel BevelOuter = Bevel::Raised;
    Bevel BevelInner = Bevel::None;
    Colour Color = Colour::ButtonFace;
    std::vector<Control*> Children; // creation order, which is also the stacking order
};

// A line drawn on a picture's bitmap with the pen, in the bitmap's pixel coordinates.
struct Stroke {
    Colour colour;
    int x1, y1, x2, y2;
    bool operator==(const Stroke&) const = default;
};

struct Picture : Control {
    explicit Picture(std::string name) : Control(ControlKind::Picture, std::move(name)) {}
    PictureId Bitmap = PictureId::None;
    bool AutoSize = false;
    bool Stretch = false;
    bool Transparent = false;
    Cursor cursor = Cursor::Arrow;
    std::vector<Stroke> Strokes; // lines drawn on the bitmap since it was last assigned
    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

    // Assigning a bitmap replaces whatever was drawn on the old one; an auto-size
    // picture takes the new bitmap's size.
    void Assign(PictureId bitmap) {
        Bitmap = bitmap;
        Strokes.clear();
        if (AutoSize && bitmap != PictureId::None) {
            Width = Info(bitmap).width;
            Height = Info(bitmap).height;
        }
    }
    void CopyFrom(const Picture& source) { Assign(source.Bitmap); }
    void Clear() { Assign(PictureId::None); }
    void DrawLine(Colour colour, int x1, int y1, int x2, int y2) {
        Strokes.push_back({colour, x1, y1, x2, y2});
    }
};

struct Label : Control {
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}
    std::string Text;
    bool AutoSize = true;
    bool Transparent = false;
    bool Centred = false;
    std::function<void()> OnDblClick;
};

struct Gauge : Control {
    explicit Gauge(std::string name) : Control(ControlKind::Gauge, std::move(name)) {}
    int Progress = 0; // 0..100; more shows as full
    Colour ForeColor = Colour::Olive;
    Colour BackColor = Colour::Red;
};

struct Button : Control {
    explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}
    std::string Caption;
    std::function<void()> OnClick;
};

struct ListBox : Control {
    explicit ListBox(std::string name) : Control(ControlKind::ListBox, std::move(name)) {}
    std::vector<std::string> Rows;
    int RowHeight = 16;
};

// The key codes an edit box reports to its key handler: a key's own code, and these.
namespace KeyCode {
inline constexpr int Enter = 13;
} // namespace KeyCode

struct EditBox : Control {
    explicit EditBox(std::string name) : Control(ControlKind::EditBox, std::move(name)) {}
    std::string Text;
    int MaxLength = 0;                    // the most characters the box takes; 0: no limit
    std::function<void(int key)> OnKeyUp; // a key code
    std::function<void()> OnExit;         // runs when the box loses the focus
};

struct RadioGroup : Control {
    explicit RadioGroup(std::string name) : Control(ControlKind::RadioGroup, std::move(name)) {}
    std::string Caption;
    std::vector<std::string> Items;
    int Columns = 1;
    int ItemIndex = -1;
    Colour Color = Colour::ButtonFace;
    std::function<void()> OnClick;
};

struct Timer {
    explicit Timer(std::string name) : Name(std::move(name)) {}
    const std::string Name;
    int Interval = 1000;
    std::function<void()> OnTimer;

    bool Enabled() const { return enabled; }
    // Enabling a running timer changes nothing; enabling a stopped one starts its wait anew.
    void SetEnabled(bool on) {
        if (on && !enabled) ++starts;
        enabled = on;
    }
    void SetInterval(int ms) {
        if (ms != Interval && enabled) ++starts;
        Interval = ms;
    }
    // Counts the times the wait started over, so that a view can see a restart.
    unsigned Starts() const { return starts; }

private:
    bool enabled = false;
    unsigned starts = 0;
};
