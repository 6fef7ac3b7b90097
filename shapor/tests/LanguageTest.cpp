// The shape trainer in other languages: the shown texts change, the values
// the program compares do not, and every text fits its box.
#include <gtest/gtest.h>

#include <string>

#include "frame/TranslatedWindow.h"
#include "frame/testing/TextInk.h"
#include "frame/testing/WordInk.h"
#include "language/Catalog.h"
#include "shapor/Controls.h"
#include "shapor/MenuWindow.h"
#include "shapor/testing/Trainer.h"

namespace shapor {
namespace {

// Each instance switches the catalog to its locale on construction and back to "en" on
// destruction, so the tests that follow start from English again.
class Language : public ::testing::TestWithParam<const char*> {
protected:
    Language() { language::UseCatalog(KORVANDA_LOCALE_DIR, GetParam()); }
    ~Language() override { language::UseCatalog(KORVANDA_LOCALE_DIR, "en"); }
};

TEST_P(Language, TextsFitTheirBoxes) {
    const frame::TranslatedWindow window(MenuWindow);
    // Scales 1.0 and 2.0 check that each translated text fits its control's box, both at normal
    // size and at double size.
    for (double scale : {1.0, 2.0}) frame::testing::ExpectTextsInsideTheirBoxes(window.Definition(), scale);
}

TEST_P(Language, EveryWordIsShownAtEveryScale) {
    const frame::TranslatedWindow window(MenuWindow);
    for (double scale : {1.0, 1.5, 2.0}) frame::testing::ExpectEveryWordDrawn(window.Definition(), scale);
}

// The operator radio's value must stay the English keyword in every locale, because the trainer
// compares values and never compares shown texts.
TEST_P(Language, OperatorButtonsStillStandForPlusAndMinus) {
    testing::Trainer trainer;
    const auto& controls = trainer.main.window.Definition().controls;
    EXPECT_EQ(controls[19].value, "MINUS");  // OPERATOR:RADIO2, whatever it shows
    // Picking 7, MINUS and 9 should give 7 - 9 = -2 in SUMIT and "-" as the symbol, whatever the
    // buttons read.
    trainer.Click(ctl::N1_RADIO.ForNumber(7));
    trainer.Click(ctl::OPERATOR_RADIO2);
    trainer.Click(ctl::N2_RADIO.ForNumber(9));
    EXPECT_EQ(trainer.main.v.OPERATOR, "MINUS");
    EXPECT_EQ(trainer.main.v.SUMIT, -2);
    EXPECT_EQ(trainer.main.v.OPERATORSYMBOL, "-");
}

INSTANTIATE_TEST_SUITE_P(Shapor, Language,
                         ::testing::Values("en", "de", "es", "fr", "it", "nl", "pl"));

TEST(German, MenuAndOperatorTexts) {
    // The catalog goes back to English straight after the window is built, so these expectations
    // also show that the window keeps the German texts it was built with.
    language::UseCatalog(KORVANDA_LOCALE_DIR, "de");
    const frame::TranslatedWindow window(MenuWindow);
    language::UseCatalog(KORVANDA_LOCALE_DIR, "en");
    const auto& c = window.Definition().controls;
    EXPECT_EQ(c[0].text, "&Datei");
    EXPECT_EQ(c[2].text, "&Beenden");
    EXPECT_EQ(c[19].text, "MINUS");
    // The label is an identifier and stays untranslated, even though the text beside it is German.
    EXPECT_EQ(c[0].label, "FILEMENU");
}

TEST(Spanish, ShowsMasButKeepsPlus) {
    language::UseCatalog(KORVANDA_LOCALE_DIR, "es");
    const frame::TranslatedWindow window(MenuWindow);
    language::UseCatalog(KORVANDA_LOCALE_DIR, "en");
    // Control 18 is the first operator radio: its shown text turns Spanish while its compared
    // value keeps "PLUS".
    const auto& radio = window.Definition().controls[18];
    EXPECT_EQ(radio.label, "OPERATOR:RADIO1");
    EXPECT_EQ(radio.text, "MÁS");
    EXPECT_EQ(radio.value, "PLUS");
}

}  // namespace
}  // namespace shapor
