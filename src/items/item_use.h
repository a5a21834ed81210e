#pragma once
// Using an item chosen in a list: asking whether it may be used, applying its
// effect (item_effect.h), using it up, and the message that tells what happened.
#include <QString>

struct Game;

// What the screwdriver asks while its target is chosen.
inline const QString kScrewdriverPrompt = QStringLiteral("プラスドライバーをどのアイテムに使いますか？");

// What became of a choice in an item list, for the screen to act on.
enum class ItemOutcome {
    Refused,       // a check refused it; the reason is shown and nothing changed
    Choosing,      // a second choice is awaited (synthesis partner, screwdriver target)
    Used,          // done; the result is shown
    BattleLeft,    // the escape spray was used: the battle screen closes the battle
    BattleCalled,  // an item called up a battle: the status screen starts it
};

// Uses the item of `slot` on the target screen (0 status, 1 battle). After a
// completed screwdriver use, slot names the screwdriver's slot. message holds
// what was shown, or, for BattleLeft and BattleCalled, what the battle screen shows next.
ItemOutcome Item_use(Game& g, int& slot, int target, QString& message);
