/*
 * True for the exact theme HighContrast or any name ending ":HighContrast"; "Foo-HighContrast"
 * gives false.
 */
#include "frame/HighContrast.h"

namespace frame {

bool ThemeAsksHighContrast(std::string_view gtkTheme) {
    constexpr std::string_view Name = "HighContrast";
    if (gtkTheme == Name) return true;
    return gtkTheme.ends_with(Name) && gtkTheme.size() > Name.size() &&
           gtkTheme[gtkTheme.size() - Name.size() - 1] == ':';
}

}  // namespace frame
