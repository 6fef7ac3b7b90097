// The controls model: the table of controls, bindings and properties.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "runtime/window/WindowImpl.h"

namespace runtime {

using window::ControlState;

namespace window {

// Case-insensitive test of the text after the last dot: pic.BMP and a.png name pictures, while
// text without a dot, or ending in one, does not.
bool NamesPicture(std::string_view text) {
    const auto dot = text.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string ext(text.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "bmp" || ext == "ico" || ext == "png";
}

// Reads the first digit run of a picture starting with n or N, so n-3 gives 3. Zero means not a
// numeric picture, also when no digit appears; a parsed count is clamped to 1..20, so n0 gives 1
// and n99 gives 20.
int NumberPositions(std::string_view picture) {
    if (picture.empty() || (picture[0] != 'n' && picture[0] != 'N')) return 0;
    int positions = 0;
    const auto digits = picture.find_first_of("0123456789");
    if (digits == std::string_view::npos) return 0;
    // A digit run too large to fit leaves positions at 0, which the clamp turns into 1.
    std::from_chars(picture.data() + digits, picture.data() + picture.size(), positions);
    return std::clamp(positions, 1, 20);
}

namespace {
// Leading blanks are skipped. Text that does not start with a number, such as x, yields 0, because
// from_chars leaves value untouched on failure.
long ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

// A numeric picture reformats the parsed value and shows positions copies of '#' when the result
// is too long: with n-3, 999 stays while 1000 and -100 give ###. An s picture keeps at most its
// length in characters, so s1 of AB gives A, and a zero or unreadable length keeps everything.
// Other pictures only lose trailing blanks.
std::string FormatDisplay(std::string_view picture, std::string_view value) {
    if (const int positions = NumberPositions(picture)) {
        std::string text = std::to_string(ParseNumber(value));
        // A number that does not fit shows as a row of '#', not as a wrong number.
        if (static_cast<int>(text.size()) > positions) return std::string(static_cast<std::size_t>(positions), '#');
        return text;
    }
    if (picture.size() > 1 && (picture[0] == 's' || picture[0] == 'S')) {
        int length = 0;
        std::from_chars(picture.data() + 1, picture.data() + picture.size(), length);
        if (length > 0) value = value.substr(0, static_cast<std::size_t>(length));
    }
    // For empty or all-blank text, npos + 1 wraps to 0 and the result is empty.
    return std::string(value.substr(0, value.find_last_not_of(' ') + 1));
}

// An & marks the next character as underlined and is dropped: &File gives File with underline 0.
// && gives one literal &, and a trailing & stays as it is. With several markers the last one wins;
// -1 means none.
std::pair<std::string, int> MenuLabel(std::string_view text) {
    std::string label;
    int underline = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') underline = static_cast<int>(label.size());
        }
        label += text[i];
    }
    return {label, underline};
}

}  // namespace window

// The first pass copies each definition's hidden flag and fill and indexes it by number; with
// duplicate numbers, emplace keeps the first. The second pass links parents, ignoring unknown and
// self parents, and loads pictures. Layout runs only once the whole table and its links exist.
Window::Impl::Impl(const WindowDefinition& definition, Runtime& rt)
    : def(definition), runtime(rt), highContrast(rt.HighContrast()) {
    controls.reserve(def.controls.size());
    for (const ControlDefinition& d : def.controls) {
        ControlState c;
        c.def = &d;
        c.hidden = d.hidden;
        c.fill = d.fill;
        indexOf.emplace(d.number, static_cast<int>(controls.size()));
        controls.push_back(std::move(c));
    }
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        ControlState& c = controls[static_cast<std::size_t>(i)];
        if (c.def->parent != 0) {
            const int parent = IndexOf(static_cast<ControlId>(c.def->parent));
            if (parent >= 0 && parent != i) {
                c.parent = parent;
                controls[static_cast<std::size_t>(parent)].children.push_back(i);
            }
        }
        const ControlKind kind = c.Kind();
        if (kind == ControlKind::Radio && window::NamesPicture(c.def->text)) c.pictureRadio = true;
        // A picture radio loads its file with Load, while an image with a file name loads it with
        // LoadCutOut.
        if (c.pictureRadio || (kind == ControlKind::Image && !c.def->text.empty())) {
            c.pictureName = c.def->text;
            c.picture = c.pictureRadio ? runtime.pictures().Load(c.pictureName)
                                       : runtime.pictures().LoadCutOut(c.pictureName);
        }
    }
    // A parent chain that loops would hang visibility checks; cut it.
    for (ControlState& c : controls) {
        int steps = 0;
        // A chain longer than the table must revisit a control, so that control loses its parent.
        // With A under B under A, A's link is cut and B stays under A.
        for (int p = c.parent; p >= 0; p = controls[static_cast<std::size_t>(p)].parent) {
            if (++steps > static_cast<int>(controls.size())) {
                c.parent = -1;
                break;
            }
        }
    }
    Layout();
}

int Window::Impl::IndexOf(ControlId id) const {
    const auto hit = indexOf.find(ToInt(id));
    // -1 for a number that is not in the table.
    return hit == indexOf.end() ? -1 : hit->second;
}

ControlState* Window::Impl::Find(ControlId id) {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &controls[static_cast<std::size_t>(i)];
}

const ControlState* Window::Impl::Find(ControlId id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &controls[static_cast<std::size_t>(i)];
}

// A control is shown only when neither it nor any ancestor is hidden; the walk ends because the
// constructor cut parent loops.
bool Window::Impl::IsShown(int index) const {
    for (int i = index; i >= 0; i = controls[static_cast<std::size_t>(i)].parent)
        if (controls[static_cast<std::size_t>(i)].hidden) return false;
    return true;
}

// Copies a bound variable into its control. For an option group, the first radio child whose value
// matches, as a number or as text with trailing blanks trimmed, becomes the choice, or -1 if none
// does; the old and new radios are marked for repaint. Other controls take the value as text,
// displays through their picture, and are marked only when the shown text changes, so a refresh
// with nothing changed draws nothing.
void Window::Impl::ApplyBinding(int index) {
    ControlState& c = controls[static_cast<std::size_t>(index)];
    const window::Binding& b = c.binding;
    if (!b.Bound()) return;
    if (c.Kind() == ControlKind::OptionGroup) {
        int chosen = -1;
        for (int r : c.children) {
            const ControlState& radio = controls[static_cast<std::size_t>(r)];
            if (radio.Kind() != ControlKind::Radio) continue;
            const bool matches = b.number ? window::ParseNumber(radio.def->value) == *b.number
                                          : TextSpan{b.text->chars}.Trimmed() ==
                                                radio.def->value.substr(0, radio.def->value.find_last_not_of(' ') + 1);
            if (matches) {
                chosen = r;
                break;
            }
        }
        if (chosen != c.choice) {
            if (c.choice >= 0) MarkDirty(c.choice);
            if (chosen >= 0) MarkDirty(chosen);
            c.choice = chosen;
        }
        return;
    }
    const std::string value = b.number ? std::to_string(*b.number) : std::string(b.text->Trimmed());
    std::string shown = c.Kind() == ControlKind::Display ? window::FormatDisplay(c.def->picture, value) : value;
    if (shown != c.shown) {
        c.shown = std::move(shown);
        MarkDirty(index);
    }
}

void Window::Impl::ApplyAllBindings() {
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) ApplyBinding(i);
}

void Window::Impl::Choose(int radio) {
    const ControlState& r = controls[static_cast<std::size_t>(radio)];
    if (r.Kind() != ControlKind::Radio || r.parent < 0) return;
    ControlState& group = controls[static_cast<std::size_t>(r.parent)];
    if (group.Kind() != ControlKind::OptionGroup || group.choice == radio) return;  // no change, no event
    // The choice is written back into the bound variable first: a number binding gets the radio's
    // value parsed and narrowed to 16 bits, a text binding gets the value text.
    if (group.binding.number) {
        *group.binding.number = static_cast<std::int16_t>(window::ParseNumber(r.def->value));
    } else if (group.binding.text) {
        group.binding.text->Assign(r.def->value);
    }
    if (group.choice >= 0) MarkDirty(group.choice);
    MarkDirty(radio);
    group.choice = radio;
    // Accepted is posted for the group, not for the radio.
    Post({EventKind::Accepted, group.Id(), 0});
}

void Window::Impl::SetHidden(int index, bool hidden) {
    ControlState& c = controls[static_cast<std::size_t>(index)];
    // Setting the same flag again marks nothing for repaint.
    if (c.hidden == hidden) return;
    c.hidden = hidden;
    MarkDirty(index);
}

void Window::Impl::SetPicture(int index, std::shared_ptr<const Image> picture) {
    ControlState& c = controls[static_cast<std::size_t>(index)];
    // Compared by pointer, so setting the same shared image again marks nothing, while an equal
    // image held in another object still repaints.
    if (c.picture == picture) return;
    c.picture = std::move(picture);
    MarkDirty(index);
}

}  // namespace runtime
