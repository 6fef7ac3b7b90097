#pragma once

#include <string_view>

namespace frame {

// Whether a GTK_THEME value asks for high contrast: the theme named
// HighContrast, or a theme's HighContrast variant ("Adwaita:HighContrast").
bool ThemeAsksHighContrast(std::string_view gtkTheme);

}  // namespace frame
