#pragma once

#include <cstdint>
#include <optional>

#include "runtime/Platform.h"

namespace runtime::web {

// One piece of input as the page's script queues it (page.js writes these
// fields, in this order, as 32-bit integers).
struct PageEvent {
    enum Type : std::int32_t {
        None = 0,
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        Exposed,
        Resized,
        Look  // the browser's wish for more contrast changed: x is 1 when it asks
    };
    // Keys without a character, by name.
    enum Named : std::int32_t { NoName = 0, Tab, Enter, Escape, Left, Up, Right, Down, F10, Alt };
    enum Modifier : std::int32_t { Shift = 1, Ctrl = 2, AltHeld = 4, Meta = 8 };

    std::int32_t type = None;
    std::int32_t x = 0, y = 0;    // pointer: frame pixels
    std::int32_t named = NoName;  // key: a key without a character
    std::int32_t character = 0;   // key: the character it types, or 0
    std::int32_t plain = 0;       // key: the letter or digit of its place, unshifted, or 0
    std::int32_t modifiers = 0;   // key: Modifier bits
};

// The key code of runtime/Event.h for a key press, as the desktop gives it:
// nothing for Ctrl and Meta combinations, Alt with a letter or digit for a
// menu, the named keys, printable characters by themselves.
std::optional<int> TranslateKey(const PageEvent& key);

// The runtime's input for a page event; nothing for one it does not take.
std::optional<InputEvent> Translate(const PageEvent& event);

}  // namespace runtime::web
