#pragma once

#include <array>

#include "abacor/Problem.h"
#include "language/Catalog.h"
#include "runtime/Window.h"

namespace abacor::picture {

// What the bead and shape pictures show, in words a screen reader says.
inline constexpr std::array<runtime::Window::PictureWords, 8> Words{{
    {BlackBead, language::N_("black bead")},
    {RedBead, language::N_("red bead")},
    {NegativeBead, language::N_("yellow bead")},
    {ShapePictures[0], language::N_("star")},
    {ShapePictures[1], language::N_("dinosaur")},
    {ShapePictures[2], language::N_("cube")},
    {ShapePictures[3], language::N_("pyramid")},
    {ShapePictures[4], language::N_("coin")},
}};

}  // namespace abacor::picture
