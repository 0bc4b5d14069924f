/*
 * Tests text from markup to placed glyphs: which tags are understood, where lines may break, when
 * a font shrinks, which link lies under a point, and how translated terms follow the language.
 * Some tests go through a Text component in a shown tree. Those about line breaks use Paragraph
 * directly, which takes parsed text, is given a box by Arrange and then reports its glyphs. Pen
 * positions grow upwards, so a smaller y means a later line.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "engine/localisation/localisation.h"
#include "engine/text/format.h"
#include "engine/ui/type/paragraph.h"
#include "engine/ui/ui_testing.h"

using namespace Engine;

namespace {

using TextTest = UiTest;

TEST_F(TextTest, ReadsGoodMarkupAndShowsTheRestAsItStands) {
    Testing::MountContent();
    Show(R"(<text name="text"/>)");
    // A tag that is understood vanishes from the plain text, and a line break tag becomes a
    // newline. Anything malformed or unknown stays as typed, such as the colour with two digits or
    // the size that is no number. A character cut short at the end becomes one replacement
    // character.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color> <#53ce43>b</color>", "a b"},
        {"<style=\"ColorGreen\">é<br>字</style>", "é\n字"},
        {"<sprite name=\"Cash\" tint=0>  5", "  5"},
        {"a < b <i>c</i> <color=#12>d</color> <", "a < b <i>c</i> <color=#12>d</color> <"},
        {"<style=\"Unknown\">x<size=big>", "<style=\"Unknown\">x<size=big>"},
        {"cut \xE5\xAD", "cut \uFFFD"},
    };
    for (const auto& [markup, shown] : cases) {
        Get<Text>("text").SetText(markup);
        EXPECT_EQ(Get<Text>("text").PlainText(), shown);
    }

    // Closing the inner colour returns to the outer one, so c is red again. After the last closing
    // tag the letter has no colour set at all, which differs from being set to a default.
    const MarkedText nested = ParseMarkup("<#f00>a<#00f>b</color>c</color>d");
    EXPECT_EQ(nested.letters[1].style.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(nested.letters[2].style.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(nested.letters[3].style.color);

    Get<Text>("text").SetText("<b>名字</b>");
    EXPECT_EQ(Get<Text>("text").CharacterCount(), 2);
    // The stored text keeps its tags, so turning markup off afterwards shows them again; with
    // markup on, the count covers the two visible characters.
    Get<Text>("text").SetRichText(false);
    EXPECT_EQ(Get<Text>("text").PlainText(), "<b>名字</b>");
}

TEST_F(TextTest, BreaksEachScriptWhereItsReadersExpect) {
    // Each box is about four and a half ideographs wide. The index is that of the second line's first character. A
    // small kana or ー never starts a line of its own accord, but does after a forced break.
    const std::pair<const char*, int> cases[] = {{"Box office", 4},    {"Наш театр", 4},    {"电影院里。好的", 3},
                                                 {"영화관 입니다", 4}, {"マネージャー", 3}, {"ア\nイ", 2},
                                                 {"ア\nー", 2},        {"ア\nッ", 2}};
    for (const auto& [words, secondLine] : cases) {
        Paragraph paragraph(ParseLiteral(words), Typeface::Bold);
        // Equal font sizes rule out shrinking, which would otherwise avoid the break under test.
        paragraph.Arrange({.size = {90, 100}, .fontSize = 20, .minFontSize = 20});
        const auto glyphs = paragraph.Glyphs();
        const auto lower =
            std::ranges::find_if(glyphs, [&](const auto& glyph) { return glyph.pen.y < glyphs[0].pen.y; });
        // Stops here if everything stayed on one line, as the next line reads through the
        // iterator.
        ASSERT_NE(lower, glyphs.end()) << words;
        EXPECT_EQ(lower->letter, secondLine) << words;
        EXPECT_FALSE(paragraph.HasMissingGlyph() || paragraph.Overflows()) << words;
    }
    // Three code points joined into one emoji have to give a single glyph. The Tibetan letter
    // below is in none of the fonts available and must be reported.
    EXPECT_EQ(Paragraph(ParseLiteral("👩‍🍳"), Typeface::Bold).Glyphs().size(), 1u);
    EXPECT_TRUE(Paragraph(ParseLiteral("ཀ"), Typeface::Bold).HasMissingGlyph());
}

TEST_F(TextTest, BreaksANameWithNoSpacesOnlyWhereItMay) {
    // About four and a half ideographs to a line: each name takes two or three lines, broken inside itself.
    const TextBox box{.size = {90, 100}, .fontSize = 20, .minFontSize = 18, .maxLines = 3};
    for (const char* name : {"WWWWWWWWWWWW", "뷁뷁뷁뷁뷁뷁뷁뷁"}) {
        Paragraph whole(ParseLiteral(name), Typeface::Bold);
        whole.Arrange(box);
        // Eight ideographs need 8 * 18 = 144 even at the smallest size, far more than 90, so
        // without permission to break there is no way to fit.
        EXPECT_TRUE(whole.Overflows()) << name;

        Paragraph broken(ParseLiteral(name), Typeface::Bold);
        TextBox breaking = box;
        breaking.breaksWords = true;
        broken.Arrange(breaking);
        EXPECT_FALSE(broken.Overflows()) << name;
        // With breaking allowed the name stays at full size: four ideographs to a line give two
        // lines, within the limit of three.
        EXPECT_EQ(broken.FontSize(), 20) << name;
        EXPECT_LT(broken.Glyphs().back().pen.y, broken.Glyphs().front().pen.y) << name;
    }

    // A word that a smaller size keeps whole on its line shrinks as it would without the flag, and is not broken.
    for (const char* name : {"Lichtspielhaus", "Кинематограф"}) {
        Paragraph word(ParseLiteral(name), Typeface::Bold);
        TextBox breaking = box;
        breaking.breaksWords = true;
        // As wide as the word is at size 19, which lies between the smallest size 18 and the full
        // 20. Shrinking is therefore enough, and breaking would be wrong.
        breaking.size.x = word.LongestWord(19);
        word.Arrange(breaking);
        EXPECT_FALSE(word.Overflows()) << name;
        EXPECT_LT(word.FontSize(), 20) << name;
        EXPECT_EQ(word.Glyphs().back().pen.y, word.Glyphs().front().pen.y) << name;
    }
}

// An upgrade task reads "... to Lv 7": at no width may the level's number fall to a line of its own.
TEST_F(TextTest, KeepsALevelWithItsNumberInEveryLanguage) {
    Testing::MountContent();
    for (const char* language : {"English", "French", "German", "Indonesian", "Italian", "Korean", "Malay",
                                 "Portuguese", "Russian", "Spanish"}) {
        // Read apart from the game's own terms, which are kept once loaded.
        const auto terms = nlohmann::json::parse(*Resources::ReadFile(std::string("languages/") + language + ".json"));
        for (const std::string& task :
             {Format(terms.at("Task_Txt_Upgrade1").get<std::string>(), "Popcorn maker", 7),
              Format(terms.at("Task_Txt_Upgrade2").get<std::string>(), "Concession", 1, "Popcorn maker", 7)}) {
            Paragraph paragraph(ParseLiteral(task), Typeface::Bold);
            // The sample arguments hold a single 7, the level asked for, so its position can be
            // found without knowing how the language orders the sentence.
            const int number = static_cast<int>(paragraph.Source().characters.find(U'7'));
            const auto penOf = [&](int letter) {
                return std::ranges::find(paragraph.Glyphs(), letter, &Paragraph::Glyph::letter)->pen;
            };
            // Starts at the longest word, below which even a single word would not fit, and goes
            // just past the width of the whole text on one line, so the possible breaks come up
            // one after another.
            for (float width = paragraph.LongestWord(24); width < paragraph.Measure(24).x + 4; width += 2) {
                paragraph.Arrange({.size = {width, 400}, .fontSize = 24, .minFontSize = 24});
                // Two places back skips the space and reaches the last letter of the word before
                // the number. Equal heights mean that both are on one line.
                ASSERT_EQ(penOf(number).y, penOf(number - 2).y) << task << " at " << width;
            }
        }
    }
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    // The tags are escaped because the attribute is XML; the text receives ordinary angle
    // brackets.
    Show(R"(<text name="text" text="&lt;link=a>first&lt;/link> and then &lt;link=b>second&lt;/link>"/>)");
    const Rect box = Get("text").ScreenRect();
    Text& text = Get<Text>("text");
    // Links are numbered in the order they appear, so the right end gives the second and the left
    // end gives 0. The centre falls on the words between them, where -1 means no link.
    EXPECT_EQ(text.LinkId(text.FindLink({box.max.x - 20, box.Center().y})), "b");
    EXPECT_EQ(text.FindLink({box.min.x + 20, box.Center().y}), 0);
    EXPECT_EQ(text.FindLink(box.Center()), -1);
}

TEST_F(TextTest, TermsFollowTheLanguageButKeepWhatCodeFilledIn) {
    // The process number keeps test runs at the same time from writing into each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "terms-" + std::to_string(getpid());
    Files::Write(folder / "languages/English.json", R"({"Yes": "Yes", "Level": "Level {0}"})");
    Files::Write(folder / "languages/German.json", R"({"Yes": "Ja", "Level": "Stufe {0}"})");
    Resources::Mount(folder);
    Show(
        R"(<text name="shown" term="Yes"/><text name="hidden" term="Yes" active="false"/><text name="level" term="Level"/>)");
    // Text set from code takes the place of the term, so the change of language below must leave
    // it alone.
    Get<Text>("level").SetText("Level 3");

    Localisation::SetLanguage("German");
    // This text was inactive when the language changed, so it has to catch up by the time it is
    // shown.
    Get("hidden").SetActive(true);
    EXPECT_EQ(Get<Text>("shown").GetText(), "Ja");
    EXPECT_EQ(Get<Text>("hidden").GetText(), "Ja");
    EXPECT_EQ(Get<Text>("level").GetText(), "Level 3");
    std::filesystem::remove_all(folder);
}

}  // namespace
