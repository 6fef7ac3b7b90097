// How each kind of control is drawn, in the window's look (Palette.h).
#include <algorithm>
#include <climits>
#include <utility>

#include "runtime/render/Contrast.h"
#include "runtime/render/MinusSign.h"
#include "runtime/window/WindowImpl.h"

namespace runtime {

using render::Inflate;
using window::ControlState;

namespace {

constexpr double ReadableContrast = 3.0;

render::Font* MenuFont(double scale) {
    return render::FontCache::Shared().Get("Arial", false, render::PixelSizeFor(9, scale));
}

// The rows a text's ink takes, from its top to below its bottom, relative
// to the baseline (negative above it).
std::pair<int, int> InkRows(render::Font& font, std::string_view text) {
    int top = INT_MAX, bottom = INT_MIN;
    for (std::size_t at = 0; at < text.size();) {
        const render::Glyph& g = font.GlyphFor(render::NextCharacter(text, at));
        if (g.height == 0) continue;
        top = std::min(top, -g.top);
        bottom = std::max(bottom, g.height - g.top);
    }
    return top <= bottom ? std::pair{top, bottom} : std::pair{0, 0};
}

// An etched outline of `t` pixels: a dark line with a light one below and
// right of it, around panels and option groups.
void Etch(render::Painter& p, const Rect& r, const window::Palette& look, int t) {
    p.Frame({r.x + t, r.y + t, r.width - t, r.height - t}, look.etchLight, t);
    p.Frame({r.x, r.y, r.width - t, r.height - t}, look.etchDark, t);
}

}  // namespace

// A display's text that barely differs from the window's ground, such as
// the white counts beside the beads, keeps its colour and gets a dark rim to
// read by.
int Window::Impl::RimWidth(const ControlState& c) const {
    const bool faint = c.Kind() == ControlKind::Display && c.def->transparent &&
                       render::ContrastRatio(TextColour(c), Colours().ground) < ReadableContrast;
    return faint ? Px(1.5) : 0;
}

std::uint32_t Window::Impl::TextColour(const ControlState& c) const {
    return Colours().textsInTheirColours ? c.font.argb : Colours().text;
}

std::uint32_t Window::Impl::GroundUnder(const ControlState& c) const {
    const ControlState* group = c.parent >= 0 ? &controls[static_cast<std::size_t>(c.parent)] : nullptr;
    return group && group->fill >= 0 ? render::ToArgb(group->fill) : Colours().ground;
}

// Two pixels (at scale 1) in black, or in white on a dark ground, so that it
// stands out 3:1 or more from what lies beside it and from the window's
// ground; solid, as a dotted line of one pixel is easily missed.
void Window::Impl::DrawFocusFrame(render::Painter& p, const Rect& r, std::uint32_t ground) {
    p.Frame(r, window::FocusColourOn(ground), Px(2));
}

void Window::Impl::DrawControl(render::Painter& p, int index) {
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    switch (c.Kind()) {
    case ControlKind::Panel: DrawPanel(p, c); break;
    case ControlKind::Group:
        if (c.fill >= 0) p.Fill(c.frameRect, render::ToArgb(c.fill));
        break;
    case ControlKind::OptionGroup: DrawOptionGroup(p, c); break;
    case ControlKind::Radio: DrawRadio(p, index); break;
    case ControlKind::Button: DrawButton(p, index); break;
    case ControlKind::Display: DrawDisplay(p, c); break;
    case ControlKind::String: DrawText(p, c, c.binding.Bound() ? std::string_view(c.shown) : c.def->text, false); break;
    case ControlKind::Prompt: DrawText(p, c, c.def->text, true); break;
    case ControlKind::Image: DrawImage(p, c); break;
    case ControlKind::Line: DrawLine(p, c); break;
    default: break;
    }
}

void Window::Impl::DrawPanel(render::Painter& p, const ControlState& c) {
    if (c.fill >= 0) {
        p.Fill(c.frameRect, render::ToArgb(c.fill));
        return;
    }
    // An etched outline, so empty panels still group what lies on them.
    Etch(p, c.frameRect, Colours(), Px(1));
}

void Window::Impl::DrawOptionGroup(render::Painter& p, const ControlState& c) {
    if (c.fill >= 0) p.Fill(c.frameRect, render::ToArgb(c.fill));
    if (!c.def->boxed) return;
    Etch(p, c.frameRect, Colours(), Px(1));
}

void Window::Impl::DrawRadio(render::Painter& p, int index) {
    const window::Palette& look = Colours();
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    const bool chosen = c.parent >= 0 && controls[static_cast<std::size_t>(c.parent)].choice == index;
    const bool held = pressed == index && pressedInside;
    const Rect r = c.frameRect;
    if (c.pictureRadio) {
        // Push-like: raised when free, lowered and tinted when chosen.
        const std::uint32_t face = chosen ? look.chosenFace : held ? look.pressedFace : look.face;
        p.Fill(r, face);
        int edge = chosen ? Px(3) : Px(2);
        if (focus == index) {
            // The numerals fill the button: the frame takes the place of its
            // edges, a pixel of face apart from what lies within, and a chosen
            // radio keeps a line of its chosen edge inside that.
            DrawFocusFrame(p, r, face);
            edge = Px(2) + Px(1);
            if (chosen) {
                p.Frame(Inflate(r, -edge), look.chosenEdge, Px(1));
                edge += Px(1);
            }
        } else if (chosen) {
            p.Frame(r, look.chosenEdge, edge);
        } else {
            p.Bevel(r, look.edgeLight, look.edgeDark, Px(1), held);
            p.Bevel(Inflate(r, -Px(1)), look.innerLight, look.innerDark, Px(1), held);
        }
        if (c.picture) {
            const Size picture = PictureSizeAtScale(*c.picture);
            const int shift = (chosen || held) ? Px(1) : 0;
            const int x = r.x + (r.width - picture.width) / 2 + shift, y = r.y + (r.height - picture.height) / 2 + shift;
            BlitPicture(p, c.picture, x, y, Inflate(r, -edge));  // the edges stay in view
        }
        return;
    }
    // A round mark and its text.
    const int size = Px(13);
    const int top = r.y + (r.height - size) / 2;
    p.Disc(r.x, top, size, held ? look.heldMarkRing : look.markRing);
    p.Disc(r.x + Px(1), top + Px(1), size - 2 * Px(1), held ? look.heldMarkFace : look.markFace);
    if (chosen) {
        const int dot = std::max(2, size * 5 / 13);
        p.Disc(r.x + (size - dot) / 2, top + (size - dot) / 2, dot, look.text);
    }
    if (render::Font* font = c.font.atScale) {
        const int x = r.x + size + Px(5);
        const int baseline = r.y + (r.height - font->Height()) / 2 + font->Ascent();
        render::DrawText(p.Target(), p.Clip(), *font, x, baseline, c.def->text, TextColour(c));
        if (focus == index) {
            // Around the text, one pixel apart from it; it may reach a little
            // beyond the radio's box (PaintBounds makes room).
            const Rect text{x, baseline - font->Ascent(), font->TextWidth(c.def->text), font->Height()};
            DrawFocusFrame(p, Inflate(text, Px(1) + Px(2)), GroundUnder(c));
        }
    }
}

void Window::Impl::DrawButton(render::Painter& p, int index) {
    const ControlState& c = controls[static_cast<std::size_t>(index)];
    const bool held = pressed == index && pressedInside;
    const Rect r = c.frameRect;
    const window::Palette& look = Colours();
    const std::uint32_t face = held ? look.pressedFace : look.face;
    p.Fill(r, face);
    p.Bevel(r, look.edgeLight, look.edgeDark, Px(1), held);
    p.Bevel(Inflate(r, -Px(1)), look.innerLight, look.innerDark, Px(1), held);
    if (render::Font* font = c.font.atScale) {
        const std::string text = render::WithMinusSigns(*font, c.def->text);
        const int shift = held ? Px(1) : 0;
        const int x = r.x + (r.width - font->TextWidth(text)) / 2 + shift;
        const int baseline = r.y + (r.height - font->Height()) / 2 + font->Ascent() + shift;
        render::Painter inside(p.Target(), render::Intersect(p.Clip(), Inflate(r, -Px(2))));
        render::DrawText(inside.Target(), inside.Clip(), *font, x, baseline, text, TextColour(c));
    }
    // Inside the two edges, a pixel of face apart from them; the text keeps clear of it.
    if (focus == index) DrawFocusFrame(p, Inflate(r, -3 * Px(1)), face);
}

void Window::Impl::DrawText(render::Painter& p, const ControlState& c, std::string_view text, bool wrap) {
    render::Font* font = wrap ? c.wrapped.font : c.font.atScale;
    if (!font || text.empty()) return;
    const Rect r = c.frameRect;
    if (!wrap) {
        // A text wider than the size its box is given shows whole, smaller,
        // on the baseline of its full size (as a display's does).
        int baseline = r.y + font->Ascent();
        if (c.def->width != DefaultSize && font->InkWidth(text) >= r.width) {
            font = render::FontCache::Shared().Fitting(c.font.face, c.font.bold, font->PixelSize(), text, r.width - 1);
            if (!font) return;
        }
        if (c.def->height != DefaultSize && font->Height() >= r.height) {
            // A box lower than its font (the big "=" between the picture
            // boxes): the ink stands in the box's middle rather than cut off.
            const auto [top, bottom] = InkRows(*font, text);
            baseline = r.y + (r.height - (bottom - top)) / 2 - top;
        }
        render::DrawText(p.Target(), p.Clip(), *font, r.x, baseline, text, TextColour(c));
        return;
    }
    int baseline = r.y + font->Ascent();
    for (const std::string& line : c.wrapped.lines) {
        render::DrawText(p.Target(), p.Clip(), *font, r.x, baseline, line, TextColour(c));
        baseline += font->Height();
    }
}

void Window::Impl::DrawDisplay(render::Painter& p, const ControlState& c) {
    if (!c.def->transparent) p.Fill(c.frameRect, Colours().ground);
    render::Font* font = c.font.atScale;
    if (!font || c.shown.empty()) return;
    const Rect box = c.frameRect;
    const std::string text = render::WithMinusSigns(*font, c.shown);
    // A text wider than its box is shown whole, in a smaller size of its face,
    // standing on the baseline the full size would have.
    const int baseline = box.y + font->Ascent();
    if (font->TextWidth(text) > box.width) {
        font = render::FontCache::Shared().Fitting(c.font.face, c.font.bold, font->PixelSize(), text, box.width);
        if (!font) return;
    }
    int x = box.x;
    if (const int positions = window::NumberPositions(c.def->picture)) {
        // Digits right-aligned in a field of `positions` characters, as a number
        // field; a field wider than its box ends at the box's right edge.
        const int field = std::min(box.width, font->TextWidth("-") + (positions - 1) * font->TextWidth("0"));
        x += std::max(0, field - font->TextWidth(text));
    }
    if (const int rim = RimWidth(c)) {
        render::DrawOutlinedText(p.Target(), p.Clip(), *font, x, baseline, text, TextColour(c), Colours().rim, rim);
        return;
    }
    render::DrawText(p.Target(), p.Clip(), *font, x, baseline, text, TextColour(c));
}

void Window::Impl::DrawImage(render::Painter& p, const ControlState& c) {
    if (!c.picture) return;
    // Natural size (times the scale) at the top left, cut to the control.
    BlitPicture(p, c.picture, c.frameRect.x, c.frameRect.y, c.frameRect);
}

void Window::Impl::DrawLine(render::Painter& p, const ControlState& c) {
    const Rect a = ToFrame({c.rect.x, c.rect.y, 0, 0});
    const Rect b = ToFrame({c.rect.x + c.rect.width, c.rect.y + c.rect.height, 0, 0});
    p.Line({a.x, a.y}, {b.x, b.y}, Px(c.def->lineWidth), render::ToArgb(c.def->lineColour < 0 ? 0 : c.def->lineColour));
}

void Window::Impl::DrawMenuBar(render::Painter& p) {
    const window::Palette& look = Colours();
    const int height = Px(menuBar);
    p.Fill({0, 0, frame.width, height}, look.menuBar);
    p.Fill({0, height - Px(1), frame.width, Px(1)}, look.menuLine);
    render::Font* font = MenuFont(scale);
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        const ControlState& c = controls[static_cast<std::size_t>(i)];
        if (c.Kind() != ControlKind::Menu || !IsShown(i)) continue;
        if (openMenu == i) p.Fill(c.frameRect, look.chosenFace);
        if (!font) continue;
        const auto [label, underline] = window::MenuLabel(c.def->text);
        const int x = c.frameRect.x + Px(7);
        const int baseline = c.frameRect.y + (c.frameRect.height - font->Height()) / 2 + font->Ascent();
        render::DrawText(p.Target(), p.Clip(), *font, x, baseline, label, look.menuText);
        if (underline >= 0) {
            const int ux = x + font->TextWidth(std::string_view(label).substr(0, static_cast<std::size_t>(underline)));
            const int uw = font->GlyphFor(static_cast<unsigned char>(label[static_cast<std::size_t>(underline)])).advance;
            p.Fill({ux, baseline + Px(1), uw, Px(1)}, look.menuText);
        }
    }
}

void Window::Impl::DrawDropDown(render::Painter& p) {
    const window::Palette& look = Colours();
    const ControlState& menu = controls[static_cast<std::size_t>(openMenu)];
    Rect box;
    for (int item : menu.children) box = render::Union(box, controls[static_cast<std::size_t>(item)].frameRect);
    if (render::IsEmpty(box)) return;
    const Rect outline = Inflate(box, Px(1));
    p.Fill({outline.x + Px(3), outline.y + Px(3), outline.width, outline.height}, look.dropDownShadow);
    p.Fill(outline, look.dropDownFace);
    p.Frame(outline, look.dropDownEdge, Px(1));
    render::Font* font = MenuFont(scale);
    for (int item : menu.children) {
        const ControlState& c = controls[static_cast<std::size_t>(item)];
        const Rect r = c.frameRect;
        if (c.Kind() == ControlKind::MenuSeparator) {
            if (r.height == 0) continue;  // parts nothing
            p.Fill({r.x + Px(4), r.y + r.height / 2, r.width - Px(8), Px(1)}, look.menuLine);
            continue;
        }
        if ((pressed == item && pressedInside) || menuHover == item) p.Fill(r, look.chosenFace);
        // The item Enter takes shows the focus frame when the keyboard chose
        // it; in high contrast, where the highlight is white, always.
        if (menuHover == item && (menuHoverByKey || highContrast))
            DrawFocusFrame(p, Inflate(r, -Px(1)), look.chosenFace);
        if (!font) continue;
        const auto [label, underline] = window::MenuLabel(c.def->text);
        const int x = r.x + Px(24);
        const int baseline = r.y + (r.height - font->Height()) / 2 + font->Ascent();
        render::DrawText(p.Target(), p.Clip(), *font, x, baseline, label, look.menuText);
        if (underline >= 0) {
            const int ux = x + font->TextWidth(std::string_view(label).substr(0, static_cast<std::size_t>(underline)));
            const int uw = font->GlyphFor(static_cast<unsigned char>(label[static_cast<std::size_t>(underline)])).advance;
            p.Fill({ux, baseline + Px(1), uw, Px(1)}, look.menuText);
        }
    }
}

}  // namespace runtime
