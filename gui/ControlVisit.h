#pragma once

#include "form/Controls.h"

#include <type_traits>
#include <utility>

// Several lambdas as one callable: the one taking the argument's own type is chosen.
template <class... Functions> struct Overloaded : Functions... { using Functions::operator()...; };
template <class... Functions> Overloaded(Functions...) -> Overloaded<Functions...>;

// A kind of control, const when From is.
template <class From, class Kind>
using SameConstAs = std::conditional_t<std::is_const_v<From>, const Kind, Kind>;

// Calls the one of the functions that takes the control as its own kind (Button&, Label&...);
// a function taking Control& (or auto&) catches the kinds the others leave out. A const
// control is passed on as const.
template <class AnyControl, class... Functions>
decltype(auto) VisitControl(AnyControl& control, Functions&&... functions) {
    static_assert(std::is_same_v<std::remove_const_t<AnyControl>, Control>);
    auto visit = Overloaded{std::forward<Functions>(functions)...};
    switch (control.Kind) {
    case ControlKind::Panel:
        return visit(static_cast<SameConstAs<AnyControl, Panel>&>(control));
    case ControlKind::Picture:
        return visit(static_cast<SameConstAs<AnyControl, Picture>&>(control));
    case ControlKind::Label:
        return visit(static_cast<SameConstAs<AnyControl, Label>&>(control));
    case ControlKind::Gauge:
        return visit(static_cast<SameConstAs<AnyControl, Gauge>&>(control));
    case ControlKind::Button:
        return visit(static_cast<SameConstAs<AnyControl, Button>&>(control));
    case ControlKind::ListBox:
        return visit(static_cast<SameConstAs<AnyControl, ListBox>&>(control));
    case ControlKind::EditBox:
        return visit(static_cast<SameConstAs<AnyControl, EditBox>&>(control));
    case ControlKind::RadioGroup:
        break;
    }
    return visit(static_cast<SameConstAs<AnyControl, RadioGroup>&>(control));
}
