/*
 * Checks the two programs' icon files. Each .ico must hold square 32-bit images of exactly 16, 32,
 * 48 and 256 pixels, and every icon file of shapor must differ from the matching one of abacor.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Assets.h"
#include "Ico.h"

namespace assetcheck {
namespace {

TEST(Icon, HoldsTheFourSizesTheDesktopAsksFor) {
    for (const char* path : {"builtin/working.ico", "builtin/shapor/working.ico"}) {
        SCOPED_TRACE(path);
        const auto file = ReadAsset(path);
        const auto icon = ParseIco(file);
        ASSERT_TRUE(icon) << icon.error;
        std::vector<int> sizes;
        for (const auto& image : *icon) {
            EXPECT_EQ(image.width, image.height);
            EXPECT_EQ(image.bits, 32) << "with an alpha channel";
            sizes.push_back(image.width);
        }
        // Sorting drops the order the images are stored in; a repeated or missing size still
        // fails.
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
    }
}

// Each program has an icon of its own, in the window and in the menu.
TEST(Icon, EachProgramHasItsOwn) {
    const std::pair<const char*, const char*> pairs[] = {
        {"builtin/working.ico", "builtin/shapor/working.ico"},
        {"icons/korvanda.svg", "icons/shapor/shapor.svg"},
        {"icons/16.png", "icons/shapor/16.png"},
        {"icons/48.png", "icons/shapor/48.png"},
        {"icons/256.png", "icons/shapor/256.png"},
    };
    for (const auto& [abacor, shapor] : pairs) {
        SCOPED_TRACE(shapor);
        const auto a = ReadAsset(abacor), s = ReadAsset(shapor);
        // shapor's file must actually be read, because the inequality alone would also pass if
        // only one of the two files were empty.
        EXPECT_FALSE(s.empty());
        EXPECT_NE(a, s);
    }
}

}  // namespace
}  // namespace assetcheck
