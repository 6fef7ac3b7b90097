// Values put into translated sentences, in their order or the translation's.
#include <gtest/gtest.h>

#include <string>

#include "language/Fill.h"

namespace language {
namespace {

struct FillCase {
    const char* text;
    const char* filled;
};

TEST(Fill, PutsTheValuesWhereTheSentenceSays) {
    const FillCase cases[] = {
        {"cannot show %s from %s (%s)", "cannot show a.bmp from /p (damaged)"},
        // A translation that names them in another order.
        {"%3$s: %1$s aus %2$s", "damaged: a.bmp aus /p"},
        {"%2$s, %2$s", "/p, /p"},
        {"100%% of %s", "100% of a.bmp"},
        {"", ""},
        {"no placeholder", "no placeholder"},
        // What has no value, or is no placeholder we fill, stays as written.
        {"%s %s %s %s", "a.bmp /p damaged %s"},
        {"%4$s %0$s %d %", "%4$s %0$s %d %"},
        {"%99999999999999999999$s", "%99999999999999999999$s"},
        {"%1$", "%1$"},
        {"%1", "%1"},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Fill(c.text, std::string("a.bmp"), "/p", std::string_view("damaged")), c.filled);
    }
}

TEST(Fill, ASentenceWithoutValuesIsItself) {
    EXPECT_EQ(Fill("100%% and %s"), "100% and %s");
}

}  // namespace
}  // namespace language
