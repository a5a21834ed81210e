#pragma once
// The texts that carry an item from one game to another: 13 kanji, each a
// number 0..96. Ten of them write one number in base 97 that holds both
// players' IDs, the receiver's trade serial and, in password 2, the item and
// its count, with random filler in the room above; three check symbols make
// three weighted sums mod 97 come out as that password's own, so that any
// three changed kanji of a password, and any two that would make it the other
// password, are seen.
#include "core/checked_array.h"
#include "core/game_state.h"

#include <QString>
#include <optional>

struct GameCore;

constexpr int kKanjiValues = 97;  // a prime, so the sums can be solved for the check symbols
constexpr int kCheckSymbols = 3;  // the last three kanji
constexpr int kDataSymbols = kPasswordLength - kCheckSymbols;
constexpr int kSerialCount = 1000;  // serials run 0..999 and wrap

// A password's kanji as their numbers 0..96, in order.
using TradeBlock = Array1<u8, kPasswordLength>;

// Which password a block is: 1 the receiver's request, 2 the giver's answer.
enum class Password { request = 1, answer = 2 };

// What a password carries; item and count only in password 2.
struct TradeFields {
    i32 giver_id = 0;
    i32 receiver_id = 0;
    i32 serial = 0;
    i32 item = 0;
    i32 count = 0;
};

// The 100 kanji, number n at index n (the tens digit picks the row, the units digit
// the column). Only 0..96 carry a value; the last three are never made and never read.
const QString& Trade_kanji_table();

// True when a typed seven-digit ID's check digits hold (the caller checked it is seven digits, no leading 0).
bool Trade_id_check(const QString& text);
// Password 1's block: the giver's ID as typed, this player's ID and serial, drawn filler.
TradeBlock Trade_make_block1(GameCore& g, const QString& giver_id_text);
// Password 2's block: the fields read from password 1 with the item (1..38) and count (1..9), drawn filler.
TradeBlock Trade_make_block2(GameCore& g, int item, int count, i32 giver_id, i32 receiver_id, i32 serial);
// The 13 kanji of a block.
QString Trade_encode(const TradeBlock& block);
// The numbers of exactly 13 kanji that carry a value; nothing for any other text.
std::optional<TradeBlock> Trade_decode(const QString& text);
// Sets the last three kanji of a block so that its check sums are those of that password.
void Trade_put_checks(TradeBlock& block, Password which);
// True when the block's check sums are those of that password.
bool Trade_checks_hold(const TradeBlock& block, Password which);
// The fields of a block whose checks hold; nothing when its number lies beyond
// what that password can carry (no game makes such a block).
std::optional<TradeFields> Trade_read_block(const TradeBlock& block, Password which);

// A password as typed or pasted, through every check: surrounding spaces are set
// aside, and an answer holding exactly one 「…」 pair is read as what lies inside it
// (so the screen's whole line may be pasted); then exactly 13 kanji that carry a
// value, their check sums, and a number within the password's room.
// Nothing means a wrong password.
std::optional<TradeFields> Trade_read_password(const QString& typed, Password which);

// What a typed password comes to: its fields, or the words of its refusal.
struct PasswordReading {
    TradeFields fields;
    QString refusal;  // empty when the password is accepted
};
// The giver's reading of password 1, typed by the player whose ID is own_id.
PasswordReading Trade_read_request(const QString& typed, i32 own_id);
// The receiver's reading of password 2 while the request for awaited_giver with this serial is open.
PasswordReading Trade_read_answer(const QString& typed, i32 own_id, i32 awaited_giver, i32 serial);
