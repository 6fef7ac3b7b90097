#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The program's desktop id ("org.korvanda.Abacor"), the name of its desktop
// entry and icon. A backend gives it to the windows it opens (the window
// class on X11, the app id on Wayland), so that a dock or task bar ties a
// running window to its menu entry. Set once at start, before the runtime
// is made; empty: the backend's default.
void SetDesktopId(std::string_view id);
const std::string& DesktopId();

}  // namespace runtime
