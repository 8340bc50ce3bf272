/*
 * Converts between layout and window pixels by one factor, and checks that three panels lie inside
 * the form.
 */
#include "gui/WindowZoom.h"

#include "form/Form.h"

#include <algorithm>
#include <cmath>

int WindowZoom::Scale(int layout) const {
    // Halves round up: 3 at 1.5 is 4.5, so 5.
    return static_cast<int>(std::floor(layout * factor_ + 0.5));
}

QRect WindowZoom::Rect(const QRect& layout) const {
    const int left = Scale(layout.left());
    const int top = Scale(layout.top());
    // The size is the distance between scaled edges: at 1.5, pixels 0 and 1 cover 0 to 2 and 2 to
    // 3, without gap or overlap.
    return QRect(left, top, Scale(layout.left() + layout.width()) - left,
                 Scale(layout.top() + layout.height()) - top);
}

int WindowZoom::LineWidth() const {
    return std::max(1, Scale(1));
}

QSize WindowZoom::LayoutSize(QSize window) const {
    return QSize(static_cast<int>(std::floor(window.width() / factor_)),
                 static_cast<int>(std::floor(window.height() / factor_)));
}

bool LayoutFits(const Form& form) {
    const QRect window(0, 0, form.MainForm.Width, form.MainForm.Height);
    for (const Panel* panel : {&form.PanelVal, &form.Panel3, &form.PanelKarta})
        if (!window.contains(QRect(panel->Left, panel->Top, panel->Width, panel->Height)))
            return false;
    return true;
}
