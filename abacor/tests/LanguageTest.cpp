// The bead trainer in German: German words in the English order and timing,
// and German window texts that fit their boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "abacor/Controls.h"
#include "abacor/MenuWindow.h"
#include "abacor/tests/Session.h"
#include "frame/CommandLine.h"
#include "frame/SettingsManager.h"
#include "frame/TranslatedWindow.h"
#include "frame/testing/TextInk.h"
#include "frame/testing/WordInk.h"
#include "language/Catalog.h"
#include "language/Choice.h"
#include "runtime/DataFolder.h"
#include "runtime/Pictures.h"
#include "runtime/Services.h"

namespace abacor::testing {
namespace {

using Spoken = std::vector<std::pair<std::string, std::chrono::milliseconds>>;

// A problem posed and spoken: a number, the other, minus, then "=".
Spoken SpeakAProblem(const language::Choice& language) {
    // Clicks 3, then 7, then minus, then equals. Times are measured from the first sound played,
    // so only the spacing between words is compared.
    Session session({}, language);
    session.Click(ctl::N1_RADIO(4));
    session.Click(ctl::N2_RADIO(8));
    session.Click(ctl::MINUSB);
    session.Click(ctl::EQUALSB);
    Spoken spoken;
    const auto& played = session.headless.sound->played;
    for (const auto& p : played)
        spoken.emplace_back(p.file, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        p.at - played.front().at));
    return spoken;
}

TEST(German, SpeaksTheGermanFilesInTheEnglishOrderAndTiming) {
    Workspace workspace;
    // Adds an empty German voices folder under the data folder "."; the assert below checks that
    // German voices were chosen.
    std::filesystem::create_directories("voices/de");
    // The lambda stands in for the environment and answers only LANGUAGE, with "de".
    const language::Choice german = language::Choose(".", KORVANDA_LOCALE_DIR, [](const char* name) {
        return std::string(name) == "LANGUAGE" ? "de" : nullptr;
    });
    ASSERT_EQ(german.voices, "de");

    const Spoken english = SpeakAProblem({});
    Spoken expected = english;
    // Voice only puts its folder in front of each file name, so German must be the English list
    // with "voices/de/" added and the same times.
    for (auto& [file, at] : expected) file = "voices/de/" + file;
    EXPECT_EQ(SpeakAProblem(german), expected);
    // 3, 7, minus, then 3 minus 7 equals minus 4.
    ASSERT_EQ(english.size(), 9u);
    EXPECT_EQ(english[3].first, "3.wav");
    EXPECT_EQ(english.back().first, "4.wav");
}

class Texts : public ::testing::TestWithParam<const char*> {
protected:
    // Restores English after every parameter, even a failing one, so later tests do not run in
    // another language.
    ~Texts() override { language::UseCatalog(KORVANDA_LOCALE_DIR, "en"); }
};

TEST_P(Texts, FitTheirBoxes) {
    language::UseCatalog(KORVANDA_LOCALE_DIR, GetParam());
    const frame::TranslatedWindow window(MenuWindow);
    if (std::string(GetParam()) != "en") {
        // One sample control's text must differ from the table's in every language but English,
        // which shows that the catalog was applied.
        EXPECT_NE(window.Definition().controls[126].text, MenuWindow.controls[126].text);
    }
    // At scale 1; at scale 2 the font grows a little faster than the box,
    // and the English prompt itself reaches its box's edge.
    frame::testing::ExpectTextsInsideTheirBoxes(window.Definition(), 1.0);
}

TEST_P(Texts, ShowEveryWordAtEveryScale) {
    language::UseCatalog(KORVANDA_LOCALE_DIR, GetParam());
    const frame::TranslatedWindow window(MenuWindow);
    // Words must be drawn at all three scales, while FitTheirBoxes checks scale 1 only.
    for (double scale : {1.0, 1.5, 2.0}) frame::testing::ExpectEveryWordDrawn(window.Definition(), scale);
}

INSTANTIATE_TEST_SUITE_P(Language, Texts,
                         ::testing::Values("en", "de", "es", "fr", "it", "nl", "pl"));

struct Lines final : runtime::DebugOutput {
    // Lines are joined as written, so every expected text includes its final newline.
    void Write(std::string_view line) override { text += line; }
    std::string text;
};

// `text` with each "@" replaced by `folder`.
std::string In(std::string text, const std::string& folder) {
    // The search goes on after the inserted folder, so an "@" inside the folder itself is not
    // replaced: "@ is" with "/w" gives "/w is".
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

// What the programs write on standard error follows the window's language,
// the reasons within a line too; file names and folders stay as they are.
TEST(StandardError, LinesAreTranslatedLikeTheWindow) {
    struct Case {
        const char* language;
        const char* usage;
        const char* missing;
        const char* unshown;   // "@": the data folder
        const char* notSaved;  // "@": the settings file
    };
    const Case cases[] = {
        {"en", "usage: abacor [--high-contrast | --version | --help]\n", "no pictures or voices in /a or /b",
         "[Pictures] cannot show a.bmp from @ (a folder, not a file): pictures that cannot be read are left out\n",
         "settings are not saved: @ is read-only, and kept as it is\n"},
        {"de", "Aufruf: abacor [--high-contrast | --version | --help]\n", "keine Bilder oder Stimmen in /a oder /b",
         "[Pictures] kann a.bmp aus @ nicht zeigen (ein Ordner, keine Datei): Bilder, die sich nicht lesen lassen, "
         "werden weggelassen\n",
         "Einstellungen werden nicht gespeichert: @ ist schreibgeschützt und bleibt unverändert\n"},
        {"es", "uso: abacor [--high-contrast | --version | --help]\n", "no hay imágenes ni voces en /a ni en /b",
         "[Pictures] no se puede mostrar a.bmp de @ (una carpeta, no un archivo): las imágenes que no se pueden "
         "leer se omiten\n",
         "los ajustes no se guardan: @ es de solo lectura y se deja como está\n"},
    };
    Workspace workspace;
    // A folder named a.bmp makes loading fail with the "a folder, not a file" reason.
    std::filesystem::create_directory("a.bmp");
    const std::filesystem::path settings = workspace.Folder() / "fixed.INI";
    std::ofstream(settings) << "[Main]\nXPos=10\n";
    // With the settings file read-only, closing the manager must report that the settings are not
    // saved.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language::UseCatalog(KORVANDA_LOCALE_DIR, c.language);
        std::ostringstream out, err;
        // The arguments must be non-const char*, so they are copied into arrays. An unknown option
        // must end with status 2 and the usage line on standard error.
        char program[] = "abacor", wrong[] = "--colour";
        char* arguments[] = {program, wrong};
        EXPECT_EQ(frame::AnswerCommandLine({"abacor", "abacor.INI"}, arguments, out, err).exitStatus, 2);
        EXPECT_EQ(err.str(), c.usage);
        runtime::DataFolder data;
        // These two folders are the ones named as tried in the missing-data message.
        data.tried = {"/a", "/b"};
        EXPECT_EQ(runtime::DescribeMissing(data), c.missing);

        Lines pictureLines;
        runtime::PictureLibrary pictures;
        pictures.SetDebugOutput(&pictureLines);
        pictures.SetFolder(workspace.Folder());
        EXPECT_EQ(pictures.Load("a.bmp"), nullptr);
        EXPECT_EQ(pictureLines.text, In(c.unshown, workspace.Folder().string()));

        Lines settingsLines;
        frame::SettingsManager manager(&settingsLines);
        manager.OpenPath(settings);
        manager.Close();
        EXPECT_EQ(settingsLines.text, In(c.notSaved, settings.string()));
    }
    // Put back English for the tests that follow.
    language::UseCatalog(KORVANDA_LOCALE_DIR, "en");
}

TEST(English, TextsAreTheTableItself) {
    language::UseCatalog(KORVANDA_LOCALE_DIR, "en");
    const frame::TranslatedWindow window(MenuWindow);
    ASSERT_EQ(window.Definition().controls.size(), MenuWindow.controls.size());
    // Compares data pointers, not contents: in English the translated window must point at the
    // table's own strings.
    for (std::size_t i = 0; i < MenuWindow.controls.size(); ++i)
        EXPECT_EQ(window.Definition().controls[i].text.data(), MenuWindow.controls[i].text.data());
}

}  // namespace
}  // namespace abacor::testing
