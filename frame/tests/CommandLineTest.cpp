/*
 * Checks how AnswerCommandLine sorts an argument list into starting the program, printing the
 * version or help, or a usage error, and how ThemeAsksHighContrast reads a desktop theme name. Ask
 * turns a word list into argv and runs the parser with fixed program info and two string streams.
 * It returns the answer together with everything written to standard output and standard error, so
 * each test can check both streams.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/CommandLine.h"
#include "frame/HighContrast.h"

namespace frame {
namespace {

struct Answer {
    CommandLineAnswer answer;
    std::string out, err;
};

Answer Ask(std::vector<std::string> words) {
    std::vector<char*> argv;
    // data() gives a writable char* into each string; words is Ask's own copy, so these pointers
    // stay valid for the whole call.
    for (auto& w : words) argv.push_back(w.data());
    std::ostringstream out, err;
    const ProgramInfo info{"abacor", "abacor.INI", "abacor, the bead trainer."};
    const CommandLineAnswer answer = AnswerCommandLine(info, argv, out, err);
    return {answer, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentsOrHighContrastStartTheProgram) {
    const struct {
        std::vector<std::string> words;
        bool highContrast;
    } cases[] = {
        {{"abacor"}, false},
        {{"abacor", "--high-contrast"}, true},
        {{"abacor", "--high-contrast", "--high-contrast"}, true},
    };
    for (const auto& c : cases) {
        const Answer a = Ask(c.words);
        // The word count labels a failing case as 1, 2 or 3 words. Repeating --high-contrast still
        // starts the program, and a start prints nothing.
        EXPECT_FALSE(a.answer.exitStatus) << c.words.size();
        EXPECT_EQ(a.answer.highContrast, c.highContrast) << c.words.size();
        EXPECT_EQ(a.out + a.err, "");
    }
}

TEST(CommandLine, VersionIsOneLine) {
    const Answer a = Ask({"abacor", "--version"});
    EXPECT_EQ(a.answer.exitStatus, 0);
    EXPECT_EQ(a.out, "abacor " + std::string(Version()) + "\n");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, HelpIsAShortParagraphOnStandardOutput) {
    const Answer a = Ask({"abacor", "--help"});
    EXPECT_EQ(a.answer.exitStatus, 0);
    // rfind with position 0 can only match at the start, so this checks that help begins with the
    // capitalised Usage line.
    EXPECT_EQ(a.out.rfind("Usage: abacor [--high-contrast | --version | --help]\n", 0), 0u);
    EXPECT_NE(a.out.find("abacor, the bead trainer."), std::string::npos);
    EXPECT_NE(a.out.find("--high-contrast draws the window in black and white"), std::string::npos);
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, AnythingElseIsOneLineOfUsageAndTwo) {
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"abacor", "-v"},
             {"abacor", "file.txt"},
             {"abacor", "--version", "--help"},
             {"abacor", "--high-contrast", "--version"},
             {"abacor", "--version", "--high-contrast"},
             {"abacor", "--high-contrast", "file.txt"},
             {"abacor", "--high-contrast=yes"},
             {"abacor", ""}}) {
        const Answer a = Ask(words);
        // Each case is labelled by its second word, the one that breaks it. Errors use a
        // lower-case usage line, unlike help, and never turn high contrast on.
        EXPECT_EQ(a.answer.exitStatus, 2) << words[1];
        EXPECT_FALSE(a.answer.highContrast) << words[1];
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(a.err, "usage: abacor [--high-contrast | --version | --help]\n");
    }
}

TEST(HighContrastTheme, OnlyTheHighContrastThemeOrVariantAsksForIt) {
    const struct {
        const char* theme;
        bool asks;
    } cases[] = {
        {"Adwaita:HighContrast", true},
        {"HighContrast", true},
        {"Yaru:HighContrast", true},
        {"", false},
        {"Adwaita", false},
        {"Adwaita:dark", false},
        {"Adwaita:HighContrastInverse", false},
        {"MyHighContrast", false},
        {":HighContrast:dark", false},
        {"Adwaita:highcontrast", false},
    };
    // The match is case-sensitive and must be the whole name or its last colon-separated part, so
    // MyHighContrast, HighContrastInverse and :HighContrast:dark do not count.
    for (const auto& c : cases) EXPECT_EQ(ThemeAsksHighContrast(c.theme), c.asks) << '"' << c.theme << '"';
}

}  // namespace
}  // namespace frame
