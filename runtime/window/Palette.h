#pragma once

// The colours the runtime draws its controls in, by the part they paint:
// the calm light-grey desktop look, and the high-contrast look in black and
// white. Colours a window table or a program gives (fills, lines, pictures)
// are not here: both looks keep them.

#include <cstdint>

#include "runtime/render/Contrast.h"

namespace runtime::window {

struct Palette {
    std::uint32_t ground;       // the window's ground, and a display's box
    std::uint32_t face;         // push buttons and free picture radios
    std::uint32_t pressedFace;  // held down with the mouse
    std::uint32_t chosenFace;   // a chosen picture radio; an open menu, a highlighted item
    std::uint32_t chosenEdge;
    std::uint32_t edgeLight, edgeDark;     // the outer edges of a raised control
    std::uint32_t innerLight, innerDark;   // its inner edges
    std::uint32_t etchLight, etchDark;     // the outline of panels and option groups
    std::uint32_t markRing, heldMarkRing;  // the round mark of a text radio
    std::uint32_t markFace, heldMarkFace;
    std::uint32_t text;  // every text in high contrast; in the calm look, those given no colour
    std::uint32_t rim;   // around a display's text that barely shows on the ground
    std::uint32_t menuBar, menuLine, menuText;
    std::uint32_t dropDownFace, dropDownEdge, dropDownShadow;
    bool textsInTheirColours;  // false: every text is drawn in `text`
};

inline constexpr Palette CalmLook{
    .ground = 0xFFF0F0F0,
    .face = 0xFFE1E1E1,
    .pressedFace = 0xFFCCCCCC,
    .chosenFace = 0xFFCCE4F7,
    .chosenEdge = 0xFF005499,
    .edgeLight = 0xFFFFFFFF,
    .edgeDark = 0xFF696969,
    .innerLight = 0xFFE1E1E1,
    .innerDark = 0xFFA0A0A0,
    .etchLight = 0xFFFFFFFF,
    .etchDark = 0xFFA0A0A0,
    .markRing = 0xFF696969,
    .heldMarkRing = 0xFFA0A0A0,
    .markFace = 0xFFFFFFFF,
    .heldMarkFace = 0xFFCCCCCC,
    .text = 0xFF000000,
    .rim = 0xFF303030,
    .menuBar = 0xFFF8F8F8,
    .menuLine = 0xFFD0D0D0,
    .menuText = 0xFF000000,
    .dropDownFace = 0xFFFFFFFF,
    .dropDownEdge = 0xFF999999,
    .dropDownShadow = 0xFFB8B8B8,
    .textsInTheirColours = true,
};

// White grounds and faces, black edges and texts. A raised control keeps a
// second black edge at its bottom right, which moves to its top left when
// it is held down, so pressing still shows.
inline constexpr Palette HighContrastLook{
    .ground = 0xFFFFFFFF,
    .face = 0xFFFFFFFF,
    .pressedFace = 0xFFFFFFFF,
    .chosenFace = 0xFFFFFFFF,
    .chosenEdge = 0xFF000000,
    .edgeLight = 0xFF000000,
    .edgeDark = 0xFF000000,
    .innerLight = 0xFFFFFFFF,
    .innerDark = 0xFF000000,
    .etchLight = 0xFFFFFFFF,
    .etchDark = 0xFF000000,
    .markRing = 0xFF000000,
    .heldMarkRing = 0xFF000000,
    .markFace = 0xFFFFFFFF,
    .heldMarkFace = 0xFFFFFFFF,
    .text = 0xFF000000,
    .rim = 0xFF000000,
    .menuBar = 0xFFFFFFFF,
    .menuLine = 0xFF000000,
    .menuText = 0xFF000000,
    .dropDownFace = 0xFFFFFFFF,
    .dropDownEdge = 0xFF000000,
    .dropDownShadow = 0xFF000000,
    .textsInTheirColours = false,
};

// The focus frame: black, or white on a ground too dark for black to show.
constexpr std::uint32_t FocusBlack = 0xFF000000, FocusWhite = 0xFFFFFFFF;
inline std::uint32_t FocusColourOn(std::uint32_t ground) {
    return render::ContrastRatio(FocusBlack, ground) >= render::ContrastRatio(FocusWhite, ground)
               ? FocusBlack
               : FocusWhite;
}

}  // namespace runtime::window
