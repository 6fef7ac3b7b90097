/*
 * Checks that Translate and TranslateKey turn hand-built seven-integer page events into the
 * program's input. Keys become the desktop's codes, pointer events become mouse input at the given
 * pixel, page changes become window input, and unknown types become nothing. No page is needed,
 * since every event is filled in directly.
 */
#include <gtest/gtest.h>

#include "runtime/Event.h"
#include "runtime/backends/web/PageInput.h"

namespace runtime::web {
namespace {

// Only the key fields are set; every other field stays as PageEvent declares it.
PageEvent KeyPress(int named, int character, int plain, int modifiers) {
    PageEvent event;
    event.type = PageEvent::KeyDown;
    event.named = named;
    event.character = character;
    event.plain = plain;
    event.modifiers = modifiers;
    return event;
}

// One labelled case: the expected code, or nullopt where TranslateKey must drop the key.
struct KeyCase {
    const char* what;
    PageEvent key;
    std::optional<int> code;
};

// The same keys give the same codes as on the desktop; the page hands over
// the character a key types (shift and caps lock already applied) and the
// letter or digit of its place.
TEST(PageInput, KeysBecomeTheProgramsCodes) {
    using E = PageEvent;
    // KeyPress takes the named key, the typed character, the letter of the key's place and the
    // modifiers, in that order. With Alt held, the place letter wins over the typed character and
    // is lowered. Ctrl, Meta, control characters and characters beyond 0xFFFF give no code.
    const KeyCase cases[] = {
        {"space", KeyPress(0, ' ', 0, 0), Key::Space},
        {"shifted space is still space", KeyPress(0, ' ', 0, E::Shift), Key::Space},
        {"letter", KeyPress(0, 'a', 'a', 0), 'a'},
        {"capital", KeyPress(0, 'A', 'a', E::Shift), 'A'},
        {"digit", KeyPress(0, '7', '7', 0), '7'},
        {"a non-ASCII letter of the layout", KeyPress(0, 0xE4, 0, 0), 0xE4},
        {"tab", KeyPress(E::Tab, 0, 0, 0), Key::Tab},
        {"shift tab", KeyPress(E::Tab, 0, 0, E::Shift), Key::ShiftTab},
        {"enter", KeyPress(E::Enter, 0, 0, 0), Key::Enter},
        {"escape", KeyPress(E::Escape, 0, 0, 0), Key::Escape},
        {"left", KeyPress(E::Left, 0, 0, 0), Key::Left},
        {"up", KeyPress(E::Up, 0, 0, 0), Key::Up},
        {"right", KeyPress(E::Right, 0, 0, 0), Key::Right},
        {"down", KeyPress(E::Down, 0, 0, 0), Key::Down},
        {"F10", KeyPress(E::F10, 0, 0, 0), Key::F10},
        {"a lone alt", KeyPress(E::Alt, 0, 0, E::AltHeld), Key::Alt},
        {"ctrl+space is not space", KeyPress(0, ' ', 0, E::Ctrl), std::nullopt},
        {"a command key combination is the browser's", KeyPress(0, 'r', 'r', E::Meta),
         std::nullopt},
        {"alt+letter opens a menu by the key's place", KeyPress(0, 0xE5, 'a', E::AltHeld), 'a'},
        {"alt+shift+letter too, in lower case", KeyPress(0, 'F', 'f', E::AltHeld | E::Shift), 'f'},
        {"alt+space is the browser's", KeyPress(0, ' ', 0, E::AltHeld), std::nullopt},
        {"alt+tab is the desktop's", KeyPress(E::Tab, 0, 0, E::AltHeld), std::nullopt},
        {"a key that types nothing", KeyPress(0, 0, 0, 0), std::nullopt},
        {"a control character", KeyPress(0, 8, 0, 0), std::nullopt},
        {"C1 controls are no keys", KeyPress(0, 0x85, 0, 0), std::nullopt},
        {"beyond the basic plane", KeyPress(0, 0x1F600, 0, 0), std::nullopt},
    };
    // The message names the failing case, since one loop checks them all.
    for (const auto& c : cases) EXPECT_EQ(TranslateKey(c.key), c.code) << c.what;
}

TEST(PageInput, ModifiersTravelWithTheKey) {
    // Shift arrives as a flag beside the translated key, not only in its character.
    const auto input = Translate(KeyPress(0, 'A', 'a', PageEvent::Shift));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->type, InputEvent::Type::KeyDown);
    EXPECT_TRUE(input->shift);
    EXPECT_FALSE(input->alt);
    // The alt flag stays off even though AltHeld is set.
    const auto alone = Translate(KeyPress(PageEvent::Alt, 0, 0, PageEvent::AltHeld));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->alt) << "the Alt key alone is no Alt combination";
}

TEST(PageInput, PointersBecomeMouseInputAtTheirFramePixel) {
    const struct {
        int type;
        InputEvent::Type expected;
    } cases[] = {{PageEvent::PointerDown, InputEvent::Type::MouseDown},
                 {PageEvent::PointerUp, InputEvent::Type::MouseUp},
                 {PageEvent::PointerMove, InputEvent::Type::MouseMove}};
    for (const auto& c : cases) {
        PageEvent event;
        event.type = c.type;
        // For each of the three pointer types, the position passes through exactly as given.
        event.x = 123;
        event.y = 45;
        const auto input = Translate(event);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->type, c.expected);
        EXPECT_EQ(input->position, (Point{123, 45}));
    }
}

TEST(PageInput, PageChangesAreWindowInputAndUnknownEventsAreDropped) {
    PageEvent event;
    event.type = PageEvent::Exposed;
    ASSERT_TRUE(Translate(event));
    EXPECT_EQ(Translate(event)->type, InputEvent::Type::Exposed);
    event.type = PageEvent::Resized;
    ASSERT_TRUE(Translate(event));
    EXPECT_EQ(Translate(event)->type, InputEvent::Type::Resized);
    // For Look events the x field carries the high-contrast flag, 1 or 0.
    event.type = PageEvent::Look;
    for (const bool asks : {true, false}) {
        event.x = asks ? 1 : 0;
        ASSERT_TRUE(Translate(event));
        EXPECT_EQ(Translate(event)->type, InputEvent::Type::LookChanged);
        EXPECT_EQ(Translate(event)->highContrast, asks);
    }
    // None, an unused type and a negative one all yield no input.
    for (int unknown : {static_cast<int>(PageEvent::None), 99, -1}) {
        event.type = unknown;
        EXPECT_FALSE(Translate(event)) << unknown;
    }
}

}  // namespace
}  // namespace runtime::web
