/*
 * Turns the input that the page's script queues into the runtime's InputEvent. Translate sorts by
 * event type: pointer events fall through to take the position, exposure, resizing and contrast
 * changes return at once, and key presses get a key code from TranslateKey and then their modifier
 * flags; any other type yields nothing.
 */
#include "runtime/backends/web/PageInput.h"

#include "runtime/Event.h"

namespace runtime::web {

std::optional<int> TranslateKey(const PageEvent& key) {
    // Checked before the modifiers, so pressing Alt gives Key::Alt whatever else is held.
    if (key.named == PageEvent::Alt) return Key::Alt;
    // Ctrl and Meta combinations are left to the browser.
    if (key.modifiers & (PageEvent::Ctrl | PageEvent::Meta)) return std::nullopt;
    const bool shift = (key.modifiers & PageEvent::Shift) != 0;
    if (key.modifiers & PageEvent::AltHeld) {
        // Alt with a letter or digit opens a menu, by the key's place (Alt
        // changes the character it types on some keyboards); other Alt keys
        // are the browser's.
        return key.plain != 0 ? std::optional<int>(key.plain) : std::nullopt;
    }
    // Shift turns Tab into ShiftTab; the other named keys ignore it.
    switch (key.named) {
        case PageEvent::Tab:
            return shift ? Key::ShiftTab : Key::Tab;
        case PageEvent::Enter:
            return Key::Enter;
        case PageEvent::Escape:
            return Key::Escape;
        case PageEvent::Left:
            return Key::Left;
        case PageEvent::Up:
            return Key::Up;
        case PageEvent::Right:
            return Key::Right;
        case PageEvent::Down:
            return Key::Down;
        case PageEvent::F10:
            return Key::F10;
        default:
            break;
    }
    // Control characters and what lies past the Basic Multilingual Plane
    // are no keys of ours; the page gives capitals already shifted.
    const int c = key.character;
    // A named key outside the switch with no character has c == 0 and is dropped here; 127 to 159
    // covers DEL and the C1 controls.
    if (c < 32 || (c >= 127 && c < 160) || c > 0xFFFF) return std::nullopt;
    return c;
}

std::optional<InputEvent> Translate(const PageEvent& event) {
    InputEvent input;
    switch (event.type) {
        case PageEvent::PointerDown:
            input.type = InputEvent::Type::MouseDown;
            break;
        case PageEvent::PointerUp:
            input.type = InputEvent::Type::MouseUp;
            break;
        case PageEvent::PointerMove:
            input.type = InputEvent::Type::MouseMove;
            break;
        case PageEvent::Exposed:
            input.type = InputEvent::Type::Exposed;
            return input;
        case PageEvent::Resized:
            input.type = InputEvent::Type::Resized;
            return input;
        case PageEvent::Look:
            input.type = InputEvent::Type::LookChanged;
            // For Look events x carries the flag, 1 when the browser asks for more contrast.
            input.highContrast = event.x != 0;
            return input;
        case PageEvent::KeyDown: {
            const auto code = TranslateKey(event);
            if (!code) return std::nullopt;
            input.type = InputEvent::Type::KeyDown;
            input.keyCode = *code;
            input.shift = (event.modifiers & PageEvent::Shift) != 0;
            input.ctrl = (event.modifiers & PageEvent::Ctrl) != 0;
            // The Alt key itself does not also carry the alt flag.
            input.alt = (event.modifiers & PageEvent::AltHeld) != 0 && *code != Key::Alt;
            input.super = (event.modifiers & PageEvent::Meta) != 0;
            return input;
        }
        default:
            return std::nullopt;
    }
    // Only the three pointer types reach here.
    input.position = {event.x, event.y};
    return input;
}

}  // namespace runtime::web
