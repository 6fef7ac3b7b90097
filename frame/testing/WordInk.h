#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/Window.h"
#include "runtime/backends/headless/Headless.h"

namespace frame::testing {

namespace detail {

inline std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Runs of inked columns of rows [top, bottom) in `ink` (a frame-sized
// mask), where a gap of `wordGap` empty columns or more parts two words.
inline int WordsInked(const std::vector<bool>& ink, int frameWidth, int left, int right, int top, int bottom,
                      int wordGap) {
    int words = 0, gap = wordGap;
    for (int x = left; x < right; ++x) {
        bool any = false;
        for (int y = top; y < bottom && !any; ++y) any = ink[static_cast<std::size_t>(y) * frameWidth + x];
        if (!any) {
            ++gap;
            continue;
        }
        if (gap >= wordGap) ++words;
        gap = 0;
    }
    return words;
}

}  // namespace detail

// Checks that every word of every shown text of `definition` (prompts,
// buttons, constant texts, menu titles, text radios) is drawn at `scale`:
// the window is drawn once as it is and once for each control with its text
// left out, and the pixels that differ are the text's ink. A prompt is laid
// out in lines that together hold its words in order and fit its box's
// height, and each line's band of the box shows as many words of ink as the
// line holds; any other text shows all its words in its box. No text
// reaches the last column or row of a box of given size, where it is cut.
inline void ExpectEveryWordDrawn(const runtime::WindowDefinition& definition, double scale) {
    runtime::HeadlessOptions options;
    options.scale = scale;
    runtime::Headless full = runtime::CreateHeadlessRuntime(options);
    runtime::Window window(definition, *full.runtime);
    ASSERT_TRUE(window.Open());
    const runtime::Image shown = window.Frame();

    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
        const runtime::ControlDefinition& c = definition.controls[i];
        using runtime::ControlKind;
        const bool textRadio = c.kind == ControlKind::Radio && c.text == c.value;
        const bool text = c.kind == ControlKind::Prompt || c.kind == ControlKind::Menu ||
                          c.kind == ControlKind::Button || c.kind == ControlKind::String || textRadio;
        if (!text || detail::Words(c.text).empty()) continue;
        SCOPED_TRACE(std::string(c.label) + " \"" + std::string(c.text) + "\" at scale " + std::to_string(scale));

        std::vector<runtime::ControlDefinition> controls(definition.controls.begin(), definition.controls.end());
        controls[i].text = "";
        runtime::WindowDefinition blank = definition;
        blank.controls = controls;
        runtime::Headless other = runtime::CreateHeadlessRuntime(options);
        runtime::Window without(blank, *other.runtime);
        ASSERT_TRUE(without.Open());
        const runtime::Image& empty = without.Frame();
        ASSERT_EQ(empty.width, shown.width);
        ASSERT_EQ(empty.height, shown.height);
        std::vector<bool> ink(shown.pixels.size());
        for (std::size_t p = 0; p < ink.size(); ++p) ink[p] = shown.pixels[p] != empty.pixels[p];

        const runtime::ControlId id{c.number};
        const runtime::Rect box = window.FrameRect(id);
        // A blank is more than a fifth of a line's height; letters of a
        // word stand closer than that, at any size.
        const int wordGap = std::max(3, static_cast<int>(16 * scale) / 5);
        const std::vector<std::string> words = detail::Words(c.text);
        // A box of a given size cuts what reaches its last column or row.
        if (c.width != runtime::DefaultSize && c.height != runtime::DefaultSize) {
            int onEdge = 0;
            for (int y = std::max(0, box.y); y < box.y + box.height; ++y)
                for (int x = std::max(0, box.x); x < box.x + box.width; ++x)
                    onEdge += (x == box.x + box.width - 1 || y == box.y + box.height - 1) &&
                              ink[static_cast<std::size_t>(y) * shown.width + x];
            EXPECT_EQ(onEdge, 0) << "pixels of the text on its box's edge: cut there";
        }
        if (c.kind != ControlKind::Prompt) {
            EXPECT_EQ(detail::WordsInked(ink, shown.width, std::max(0, box.x), box.x + box.width,
                                         std::max(0, box.y), box.y + box.height, wordGap),
                      static_cast<int>(words.size()));
            continue;
        }
        const runtime::Window::TextLines laid = window.WrappedLines(id);
        std::vector<std::string> wrapped;
        for (const std::string& line : laid.lines)
            for (std::string& w : detail::Words(line)) wrapped.push_back(std::move(w));
        EXPECT_EQ(wrapped, words) << "the lines hold every word, in order";
        EXPECT_LE(static_cast<int>(laid.lines.size()) * laid.lineHeight, box.height) << "the lines fit the box";
        const int lineGap = std::max(3, laid.lineHeight / 5);
        for (std::size_t k = 0; k < laid.lines.size(); ++k) {
            const int top = box.y + static_cast<int>(k) * laid.lineHeight;
            EXPECT_EQ(detail::WordsInked(ink, shown.width, box.x, box.x + box.width, top,
                                         std::min(top + laid.lineHeight, box.y + box.height), lineGap),
                      static_cast<int>(detail::Words(laid.lines[k]).size()))
                << "words of ink in line " << k << " \"" << laid.lines[k] << "\"";
        }
    }
}

}  // namespace frame::testing
