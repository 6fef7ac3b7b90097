// The public face of Window; the work is done by Window::Impl.
#include "runtime/Window.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/PngFile.h"
#include "runtime/window/WindowImpl.h"

namespace runtime {

namespace {

// The width and height a bitmap file's header gives (rows stored top first
// counted positive); none when it has no such header.
std::optional<Size> BmpSize(std::span<const std::uint8_t> file) {
    // The header must reach byte 26 so that the width (bytes 18 to 21) and the height (bytes 22 to
    // 25) can be read, and the file must start with the "BM" signature.
    if (file.size() < 26 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const auto le32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(std::uint32_t{file[at]} | std::uint32_t{file[at + 1]} << 8 |
                                         std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 3]} << 24);
    };
    // The 32-bit size of the info header sits at offset 14; a header shorter than 40 bytes does
    // not hold 32-bit width and height at 18 and 22, so no size is given.
    if (le32(14) < 40) return std::nullopt;
    const std::int32_t width = le32(18), height = le32(22);
    // A negative height marks rows stored top first and is given as its magnitude, so -100 yields
    // 100; INT32_MIN is refused because negating it would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return Size{width, height < 0 ? -height : height};
}

}  // namespace

Window::Window(const WindowDefinition& definition, Runtime& runtime)
    : impl_(std::make_unique<Impl>(definition, runtime)) {}

// Closing here withdraws the accessible tree and the platform window before the Impl goes; Close
// does nothing if the window is already closed.
Window::~Window() { Close(); }

void Window::Bind(ControlId control, std::int16_t& variable) {
    const int i = impl_->IndexOf(control);
    if (i < 0) return;
    // A binding holds either a number's address or a text span, never both; an unknown control id
    // is ignored without error.
    impl_->controls[static_cast<std::size_t>(i)].binding = {&variable, std::nullopt};
    impl_->ApplyBinding(i);
}

void Window::Bind(ControlId control, TextSpan variable) {
    const int i = impl_->IndexOf(control);
    if (i < 0) return;
    impl_->controls[static_cast<std::size_t>(i)].binding = {nullptr, variable};
    impl_->ApplyBinding(i);
}

bool Window::Open() {
    Impl& w = *impl_;
    // Opening twice is harmless: a window already open reports success and nothing is sent to the
    // platform again.
    if (w.open) return true;
    WindowRequest request;
    request.caption = std::string(w.def.caption);
    if (w.runtime.platform().ShowsWindowIcon())
        if (auto icon = w.runtime.pictures().Load(w.def.icon)) request.icon = *icon;
    request.frameSize = w.FrameSize();
    if (w.position) {
        // A stored position is in dialog units: it becomes 96-DPI pixels and is then multiplied by
        // the scale, the inverse of what Position does.
        request.position = Point{static_cast<int>(std::lround(w.UnitsToPixelsX(w.position->x) * w.scale)),
                                 static_cast<int>(std::lround(w.UnitsToPixelsY(w.position->y) * w.scale))};
    }
    request.minimizeBox = w.def.minimizeBox;
    request.maximizeBox = w.def.maximizeBox;
    request.resizable = w.def.resizable;
    // If the platform refuses, the window stays closed, with no bindings applied and no event
    // posted.
    if (!w.runtime.platform().OpenWindow(request)) return false;
    w.open = true;
    w.ApplyAllBindings();
    w.MarkAll();
    w.RenderDirty();
    // The first frame goes to the platform whole through Present, so the rectangles RenderDirty
    // just recorded for a partial present are dropped.
    w.unpresented.clear();
    w.runtime.platform().Present(w.frame);
    w.PublishAccessible();
    // Maximize and minimize wishes set before opening can only take effect once the platform
    // window exists.
    if (w.wantMaximized) w.runtime.platform().SetMaximized(true);
    if (w.wantMinimized) w.runtime.platform().SetMinimized(true);
    w.Post({EventKind::OpenWindow, ControlId::None, 0});
    return true;
}

void Window::Close() {
    if (!impl_->open) return;
    impl_->open = false;
    impl_->WithdrawAccessible();
    impl_->runtime.platform().CloseWindow();
}

bool Window::IsOpen() const { return impl_->open; }

// Queued events come first, even after closing, so a window that has closed still hands out what
// was posted; held inputs are handled before new platform input is read. With wait false, the
// deadline is now, making the read a poll.
std::optional<Event> Window::NextEvent(bool wait) {
    Impl& w = *impl_;
    for (;;) {
        if (!w.queue.empty()) {
            w.current = w.queue.front();
            w.queue.pop_front();
            return w.current;
        }
        if (!w.open) return std::nullopt;
        if (!w.held.empty()) {
            w.HandleHeld();
            continue;
        }
        Platform& platform = w.runtime.platform();
        const auto now = std::chrono::steady_clock::now();
        // Input already there is taken before presenting, so that all one
        // click or key changes (its pressed look included) reach the screen
        // in one present.
        std::optional<InputEvent> input;
        // Input already waiting is read with a deadline of now and handled before any present.
        if (platform.InputWaiting()) input = platform.WaitInput(now);
        if (!input) {
            w.PresentIfOpen();
            // A wait without deadline that brings nothing means the platform has
            // nothing more to give (a headless desktop) or was woken on purpose.
            input = platform.WaitInput(wait ? std::nullopt : std::optional(now));
            // No input means there is no event to give: the caller gets nothing, and the same
            // holds when a poll finds nothing.
            if (!input) return std::nullopt;
        }
        w.Handle(*input);
    }
}

const Event& Window::CurrentEvent() const { return impl_->current; }
void Window::Post(const Event& event) { impl_->Post(event); }

bool Window::WaitShowing(std::chrono::steady_clock::time_point deadline) {
    Impl& w = *impl_;
    Clock& clock = w.runtime.clock();
    w.PresentIfOpen();
    // The loop ends at the deadline or as soon as a close is queued, and the result is false in
    // the second case.
    while (!w.CloseQueued() && clock.Now() < deadline) {
        const std::optional<InputEvent> input =
            w.open ? w.runtime.platform().WaitInput(deadline) : std::nullopt;
        if (!input) {
            // The platform had nothing before the deadline (or never waits, as a
            // headless one): whatever time is left is slept.
            if (clock.Now() < deadline) clock.SleepUntil(deadline);
            continue;
        }
        // Only inputs that concern the window as a whole are handled and presented at once;
        // clicks, keys and the rest are held, and NextEvent handles them later through HandleHeld,
        // in the order they came.
        switch (input->type) {
            case InputEvent::Type::Exposed:
            case InputEvent::Type::Resized:
            case InputEvent::Type::Restored:
            case InputEvent::Type::Minimized:
            case InputEvent::Type::CloseRequested:
            case InputEvent::Type::LookChanged:
                w.Handle(*input);
                w.PresentIfOpen();
                break;
            default:
                w.Hold(*input);
                break;
        }
    }
    return !w.CloseQueued();
}

void Window::MergeHeldPresses(ControlId button) {
    impl_->mergedButton = button;
    // The counter is bumped each time, even for the same button, and the button replaces any one
    // recorded before.
    ++impl_->spell;
}

void Window::Refresh() { impl_->ApplyAllBindings(); }

// The span is stored as given: the words it views must outlive the window or be replaced first.
void Window::DescribePictures(std::span<const PictureWords> words) { impl_->pictureWords = words; }

void Window::SetAccessibleName(ControlId control, std::string words) {
    if (auto* c = impl_->Find(control)) c->accessibleName = std::move(words);
}

// Keys are kept in a set, so registering one twice has no further effect.
void Window::RegisterAlertKey(int keyCode) { impl_->alertKeys.insert(keyCode); }

ControlId Window::Choice(ControlId group) const {
    const auto* g = impl_->Find(group);
    if (!g || g->choice < 0) return ControlId::None;
    return impl_->controls[static_cast<std::size_t>(g->choice)].Id();
}

// Focusing an option group moves the focus to its chosen radio, else to its first radio, and
// leaves it on the group only when the group has none; an unknown id passes -1 on.
void Window::SetFocus(ControlId control) {
    int i = impl_->IndexOf(control);
    if (i >= 0 && impl_->controls[static_cast<std::size_t>(i)].Kind() == ControlKind::OptionGroup) {
        const auto& group = impl_->controls[static_cast<std::size_t>(i)];
        i = group.choice >= 0 ? group.choice : (group.children.empty() ? i : group.children.front());
    }
    impl_->SetFocus(i);
}

ControlId Window::Focus() const {
    return impl_->focus < 0 ? ControlId::None : impl_->controls[static_cast<std::size_t>(impl_->focus)].Id();
}

void Window::Hide(ControlId control) {
    if (int i = impl_->IndexOf(control); i >= 0) impl_->SetHidden(i, true);
}

void Window::Unhide(ControlId control) {
    if (int i = impl_->IndexOf(control); i >= 0) impl_->SetHidden(i, false);
}

bool Window::IsHidden(ControlId control) const {
    const auto* c = impl_->Find(control);
    // An unknown control is reported hidden.
    return c ? c->hidden : true;
}

void Window::SetPicture(ControlId control, std::string_view fileName) {
    const int i = impl_->IndexOf(control);
    if (i < 0) return;
    auto& c = impl_->controls[static_cast<std::size_t>(i)];
    // Loading by name drops any bytes given in memory and any pending decode, so a deferred decode
    // of older bytes cannot overwrite this picture; picture controls of kind Image are loaded
    // through LoadCutOut.
    c.pictureName = std::string(fileName);
    c.pictureBytes.clear();
    c.pictureStale = false;
    PictureLibrary& pictures = impl_->runtime.pictures();
    impl_->SetPicture(i, c.Kind() == ControlKind::Image ? pictures.LoadCutOut(fileName) : pictures.Load(fileName));
}

std::string Window::Picture(ControlId control) const {
    const auto* c = impl_->Find(control);
    return c ? c->pictureName : std::string();
}

void Window::SetPictureFromMemory(ControlId control, std::span<const std::uint8_t> bitmapFile) {
    const int i = impl_->IndexOf(control);
    if (i < 0) return;
    auto& c = impl_->controls[static_cast<std::size_t>(i)];
    c.pictureName.clear();
    // The bytes are kept for PictureBytes whether or not they decode.
    c.pictureBytes.assign(bitmapFile.begin(), bitmapFile.end());
    // New pixels of the size shown: decoded when painted (the layout,
    // which depends on the size, stays as it is).
    if (c.picture && BmpSize(bitmapFile) == Size{c.picture->width, c.picture->height}) {
        c.pictureStale = true;
        impl_->MarkDirty(i);
        return;
    }
    c.pictureStale = false;
    std::shared_ptr<const Image> picture;
    if (auto decoded = PictureLibrary::DecodeBmp(bitmapFile)) picture = std::make_shared<const Image>(std::move(*decoded));
    impl_->SetPicture(i, std::move(picture));
    impl_->MarkDirty(i);  // same size, new pixels: always repaint
}

std::vector<std::uint8_t> Window::PictureBytes(ControlId control) const {
    const auto* c = impl_->Find(control);
    return c ? c->pictureBytes : std::vector<std::uint8_t>();
}

bool Window::ShowsPicture(ControlId control) const {
    const int i = impl_->IndexOf(control);
    // True only for a known control that has a picture and is shown.
    return i >= 0 && impl_->controls[static_cast<std::size_t>(i)].picture && impl_->IsShown(i);
}

void Window::SetFill(ControlId control, Colour colour) {
    const int i = impl_->IndexOf(control);
    if (i < 0) return;
    auto& c = impl_->controls[static_cast<std::size_t>(i)];
    // Setting the same colour again repaints nothing.
    if (c.fill == colour) return;
    c.fill = colour;
    impl_->MarkDirty(i);
}

Colour Window::Fill(ControlId control) const {
    const auto* c = impl_->Find(control);
    return c ? c->fill : NoColour;
}

Rect Window::ControlRect(ControlId control) const {
    const auto* c = impl_->Find(control);
    return c ? c->rect : Rect{};
}

bool Window::SetControlSize(ControlId control, Size pixels) {
    const int i = impl_->IndexOf(control);
    // Negative sizes are refused; zero is allowed.
    if (i < 0 || pixels.width < 0 || pixels.height < 0) return false;
    auto& c = impl_->controls[static_cast<std::size_t>(i)];
    // The old area is marked before the size changes and the new one after, so both get repainted;
    // the prompt is wrapped again to the new width in between.
    impl_->MarkDirty(i);  // where it was
    c.rect.width = pixels.width;
    c.rect.height = pixels.height;
    c.frameRect = impl_->ToFrame(c.rect);
    impl_->WrapPrompt(c);
    impl_->MarkDirty(i);
    return true;
}

ControlId Window::ControlAt(Point clientPixel) const {
    const int i = impl_->HitTest(clientPixel);
    return i < 0 ? ControlId::None : impl_->controls[static_cast<std::size_t>(i)].Id();
}

// Labels are compared in definition order and the first match wins, so a later control with the
// same label cannot be found this way.
ControlId Window::Find(std::string_view label) const {
    for (const auto& c : impl_->controls)
        if (c.def->label == label) return c.Id();
    return ControlId::None;
}

FontSpec Window::WindowFont() const {
    const window::ControlFont& f = impl_->windowFont;
    return {f.face, f.points, f.bold, impl_->def.font.colour};
}

Size Window::ClientSize() const { return impl_->client; }
// The base width and height divided by 4 and by 8 give one dialog unit in 96-DPI pixels, before
// scaling.
double Window::DialogUnitX() const { return impl_->baseX / 4.0; }
double Window::DialogUnitY() const { return impl_->baseY / 8.0; }

Point Window::Position() const {
    const Impl& w = *impl_;
    // A closed window reports the stored position, or the origin if none was set.
    if (!w.open) return w.position.value_or(Point{0, 0});
    const Point px = w.runtime.platform().WindowPosition();
    // Platform pixels are divided by the scale and then by pixels per unit: at scale 1.5 with
    // baseX 8, 300 pixels become 300 / 1.5 / 2 = 100 units.
    return {static_cast<int>(std::lround(px.x / w.scale / (w.baseX / 4.0))),
            static_cast<int>(std::lround(px.y / w.scale / (w.baseY / 8.0)))};
}

void Window::SetPosition(Point units) {
    Impl& w = *impl_;
    // A coordinate given as NotGiven keeps its current value; the target is stored even while
    // closed, so Open places the window there.
    Point target = Position();
    if (units.x != NotGiven) target.x = units.x;
    if (units.y != NotGiven) target.y = units.y;
    w.position = target;
    if (w.open) {
        w.runtime.platform().SetWindowPosition({static_cast<int>(std::lround(w.UnitsToPixelsX(target.x) * w.scale)),
                                                static_cast<int>(std::lround(w.UnitsToPixelsY(target.y) * w.scale))});
    }
}

namespace {

// Dialog units from screen pixels, for edges that must stay inside (inwards)
// or that must not be cut (outwards).
int Inwards(int pixels, double perUnit, bool low) {
    // The low edge rounds up and the high edge rounds down, so the units stay within the pixels:
    // 10 pixels at 3 per unit give 4 as a low edge and 3 as a high edge.
    const double units = pixels / perUnit;
    return static_cast<int>(low ? std::ceil(units) : std::floor(units));
}
// Rounding the other way makes the units cover every pixel.
int Outwards(int pixels, double perUnit, bool low) { return Inwards(pixels, perUnit, !low); }

// A caption of usual height, for desktops that do not tell theirs (96-DPI pixels).
constexpr int UsualCaption = 30;

}  // namespace

std::vector<Rect> Window::ScreenAreas() const {
    const Impl& w = *impl_;
    const double perX = w.scale * (w.baseX / 4.0), perY = w.scale * (w.baseY / 8.0);
    std::vector<Rect> areas;
    for (const Rect& s : w.runtime.platform().Screens()) {
        const int left = Inwards(s.x, perX, true), right = Inwards(s.x + s.width, perX, false);
        const int top = Inwards(s.y, perY, true), bottom = Inwards(s.y + s.height, perY, false);
        // A screen narrower or shorter than one whole unit gives no area.
        if (right > left && bottom > top) areas.push_back({left, top, right - left, bottom - top});
    }
    return areas;
}

Rect Window::Outline() const {
    const Impl& w = *impl_;
    const double perX = w.scale * (w.baseX / 4.0), perY = w.scale * (w.baseY / 8.0);
    // The frame's top-left is the origin, so the left and top of the outline fall at or below
    // zero, taking in the borders. A closed window, or a platform that gives no borders or no
    // caption height, is assumed to have only a caption of 30 pixels times the scale.
    Borders borders{0, static_cast<int>(std::lround(UsualCaption * w.scale)), 0, 0};
    if (w.open)
        if (const auto told = w.runtime.platform().WindowBorders(); told && told->top > 0) borders = *told;
    const Size frame = w.FrameSize();
    const int left = Outwards(-borders.left, perX, true), top = Outwards(-borders.top, perY, true);
    const int right = Outwards(frame.width + borders.right, perX, false);
    const int bottom = Outwards(frame.height + borders.bottom, perY, false);
    return {left, top, right - left, bottom - top};
}

// While closed, the wish given last is reported in place of the platform's state.
bool Window::IsMaximized() const { return impl_->open ? impl_->runtime.platform().IsMaximized() : impl_->wantMaximized; }
bool Window::IsMinimized() const { return impl_->open ? impl_->runtime.platform().IsMinimized() : impl_->wantMinimized; }

void Window::SetMaximized(bool maximized) {
    impl_->wantMaximized = maximized;
    if (impl_->open) impl_->runtime.platform().SetMaximized(maximized);
}

void Window::SetMinimized(bool minimized) {
    impl_->wantMinimized = minimized;
    if (impl_->open) impl_->runtime.platform().SetMinimized(minimized);
}

bool Window::IsResizable() const { return impl_->def.resizable; }
// The flag is accepted and ignored.
void Window::SetBuffered(bool) {}  // frames are always rendered off-screen
const WindowDefinition& Window::Definition() const { return impl_->def; }
Runtime& Window::GetRuntime() const { return impl_->runtime; }
double Window::Scale() const { return impl_->scale; }

// Pending changes are rendered first, so the frame and a screenshot taken from it are current even
// before anything is presented.
const Image& Window::Frame() {
    impl_->RenderDirty();
    return impl_->frame;
}

bool Window::SaveScreenshot(const std::string& path) { return WritePng(Frame(), path); }

Point Window::FrameFromClient(Point clientPixel) const { return impl_->FrameFromClient(clientPixel); }
Rect Window::FrameRect(ControlId control) const {
    const auto* c = impl_->Find(control);
    return c ? c->frameRect : Rect{};
}

Window::TextLines Window::WrappedLines(ControlId control) const {
    const auto* c = impl_->Find(control);
    // A control with no wrapping font gives no lines.
    if (!c || !c->wrapped.font) return {};
    return {c->wrapped.lines, c->wrapped.font->Height(), c->wrapped.font->Ascent()};
}

Point Window::ClientFromFrame(Point framePixel) const { return impl_->ClientFromFrame(framePixel); }

}  // namespace runtime
