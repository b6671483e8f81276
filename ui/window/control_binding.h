#pragma once

// How a window's table hands each control it creates to the window: a row
// names the member of the window's typed handles that holds the control, and
// the builder stores the new control there once, at construction. Adding a
// control the window uses is one row (and its member); after construction the
// window reaches its controls through the handles only, never by name.

#include <QWidget>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

// Stores `widget` into `handles`; null for rows the window never touches again
// (captions, frames).
template <class Handles> using BindControl = void (*)(Handles& handles, QWidget* widget);

namespace control_binding {

template <class Member> struct MemberOf;
template <class Handles, class Control> struct MemberOf<Control * Handles::*> {
    using HandlesType = Handles;
    using ControlType = Control;
};
template <class Handles, class Control, std::size_t N>
struct MemberOf<std::array<Control*, N> Handles::*> {
    using HandlesType = Handles;
    using ControlType = Control;
};

// A row whose kind creates another type than its member holds is a slip in
// the table; it shows at start-up.
template <class Control> Control* checked(QWidget* widget) {
    auto* control = dynamic_cast<Control*>(widget);
    if (control == nullptr)
        throw std::logic_error("Contrôle " + widget->objectName().toStdString() +
                               " : genre différent de celui de sa poignée");
    return control;
}

} // namespace control_binding

// The row's control goes into `member`.
template <auto member>
void bindTo(typename control_binding::MemberOf<decltype(member)>::HandlesType& handles,
            QWidget* widget) {
    using Control = typename control_binding::MemberOf<decltype(member)>::ControlType;
    handles.*member = control_binding::checked<Control>(widget);
}

// The row's control goes into item `index` of the array `member` (one per carrier).
template <auto member, std::size_t index>
void bindItem(typename control_binding::MemberOf<decltype(member)>::HandlesType& handles,
              QWidget* widget) {
    using Control = typename control_binding::MemberOf<decltype(member)>::ControlType;
    static_assert(index < std::tuple_size_v<std::remove_reference_t<decltype(handles.*member)>>);
    (handles.*member)[index] = control_binding::checked<Control>(widget);
}
