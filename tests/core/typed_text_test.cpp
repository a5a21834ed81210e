/*
 * Checks that Text_keepable_form turns look-alike characters into forms the Cp932 converter can
 * encode and decode back, that Text_refusal names the first character that still cannot be kept,
 * and that new-game name entry uses both. Text_refusal judges text exactly as given, as the
 * wave-dash case shows. The name entry maps the typed name first and then judges it, so "〜太郎〜" is
 * accepted and stored as "～太郎～".
 */
#include "core/cp932.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "core/typed_text.h"
#include "test_game.h"
#include "title/startup.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Builds a QString from a null-terminated UTF-16 literal, so the case tables can hold plain
// char16_t pointers.
QString T(const char16_t* text) { return QString::fromUtf16(text); }
}

TEST(TypedText, LookAlikesBecomeCharactersTheSaveFileKeeps)
{
    const struct {
        const char16_t* typed;
        const char16_t* keepable;
    } cases[] = {
        {u"\u301C", u"\uFF5E"},  // 〜 → ～
        {u"\u2212", u"\uFF0D"},  // − → －
        {u"\u2016", u"\u2225"},  // ‖ → ∥
        {u"\u2014", u"\u2015"},  // — → ―
        {u"\u00A2", u"\uFFE0"},  // ¢ → ￠
        {u"\u00A3", u"\uFFE1"},  // £ → ￡
        {u"\u00AC", u"\uFFE2"},  // ¬ → ￢
        {u"\u00A5", u"\uFFE5"},  // ¥ → ￥
        {u"\u203E", u"\uFFE3"},  // ‾ → ￣
        {u"波〜線−と—", u"波～線－と―"},
    };
    Cp932 cp932;
    // Every case below encodes and decodes through this converter, so the test stops at once if
    // the converter reports itself not valid.
    ASSERT_TRUE(cp932.valid());
    for (const auto& c : cases) {
        // Each mapped form must pass three checks: it encodes, it decodes back to itself, and
        // Text_refusal lets it through.
        const QString keepable = Text_keepable_form(T(c.typed));
        EXPECT_EQ(keepable, T(c.keepable)) << T(c.typed).toStdString();
        QByteArray bytes;
        EXPECT_TRUE(cp932.append(bytes, keepable)) << keepable.toStdString();
        EXPECT_EQ(cp932.decode(bytes), keepable) << keepable.toStdString();
        EXPECT_EQ(Text_refusal(keepable), std::nullopt) << keepable.toStdString();
    }
    // Anything else stays as typed, whether it can be kept or not.
    EXPECT_EQ(Text_keepable_form(T(u"太郎～é\"😀\t３")), T(u"太郎～é\"😀\t３"));
}

// Only the first bad character counts. In "¥a\nb" the ¥ comes first and is named, while in "a\nb¥"
// the newline comes first and gives the generic invisible-character message.
TEST(TypedText, RefusalNamesTheFirstCharacterThatCannotBeKept)
{
    const QString invisible = QStringLiteral("使えない文字が含まれています");
    const struct {
        const char16_t* text;
        std::optional<QString> refusal;
    } cases[] = {
        {u"太郎", std::nullopt},
        {u"", std::nullopt},
        {u"Hero ～①髙", std::nullopt},
        {u"say \"hi\"", QStringLiteral("「\"」は使えない文字です")},
        {u"¥100", QStringLiteral("「¥」は使えない文字です")},
        {u"花😀¥", QStringLiteral("「😀」は使えない文字です")},  // the first one, as a whole pair
        {u"勇者👍🏽", QStringLiteral("「👍🏽」は使えない文字です")},  // with its skin tone
        {u"か\u3099", QStringLiteral("「か\u3099」は使えない文字です")},  // が typed as か and a mark
        {u"\u301C", QStringLiteral("「\u301C」は使えない文字です")},      // judged as given, not mapped
        {u"a\tb", invisible},
        {u"a\x7f", invisible},
        {u"a\u200Bb", invisible},  // zero-width space
        {u"a\u00A0b", invisible},  // no-break space
        {u"a\xD800", invisible},   // half of a pair
        {u"¥a\nb", QStringLiteral("「¥」は使えない文字です")},
        {u"a\nb¥", invisible},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_refusal(T(c.text)), c.refusal) << T(c.text).toStdString();
}

TEST(NewGame, ANameThatCannotBeKeptIsExplainedAndAskedAgain)
{
    ScriptedPlatform p;
    WiredGame g(p);
    g.s.Player_pos(1) = kMapCentre;
    g.s.Player_pos(2) = kMapCentre;
    // Four answers: an eight-character name (over the limit of 7), one with é, one with emoji, and
    // a look-alike name that maps to a keepable one.
    for (const char16_t* name : {u"八文字の名前です", u"é太郎", u"😀😀😀😀", u"〜太郎〜"})
        p.input_answers.push_back(T(name));
    p.give_draws({{3, 9}, {1, 9}, {9, 9}, {6, 9}});  // the Player ID
    p.fallback_random = 0.0;
    Command_hajimekara_Click(g);

    const QString ask = QStringLiteral("input 名前登録: 主人公の名前を入力して下さい（最大7文字）");
    // Keeps only input prompts and message boxes. The overlong name is asked again with no box
    // between, while é and 😀 each get an error box before the next prompt.
    QStringList dialogs = p.transcript.filter(QRegularExpression(QStringLiteral("^(input|box) ")));
    EXPECT_EQ(dialogs, (QStringList{ask, ask, QStringLiteral("box エラー: 「é」は使えない文字です"), ask,
                                    QStringLiteral("box エラー: 「😀」は使えない文字です"), ask}));
    EXPECT_EQ(g.s.Player_name, T(u"～太郎～"));
    auto read = std::make_unique<GameState>();
    // A nullopt from Save_decode means the stored name survived encoding, so the mapped name can
    // really be saved.
    ASSERT_EQ(Save_decode(Save_encode(g.s), *read), std::nullopt);
    EXPECT_EQ(read->Player_name, T(u"～太郎～"));
}
