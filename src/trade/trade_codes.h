#pragma once
// The texts that carry an item from one game to another: a block of 26 digits
// holding both players' IDs, the receiver's trade serial and, in password 2,
// the item and its count, mixed with random filler and guarded by three check
// digits; and its spelling as 13 kanji, each kanji two digits.
#include "core/checked_array.h"
#include "core/game_state.h"

#include <QString>
#include <optional>

struct GameCore;

constexpr int kTradeCells = 26;
constexpr int kSerialCount = 1000;   // serials run 0..999 and wrap

using TradeBlock = Array1<u8, kTradeCells>;

// Which password a block is: 1 the receiver's request, 2 the giver's answer.
enum class Password { request = 1, answer = 2 };

// What a password carries; item and count only in password 2.
struct TradeFields {
    i32 giver_id = 0;
    i32 receiver_id = 0;
    i32 serial = 0;
    int item = 0;
    int count = 0;
};

// The 100 kanji, number n (0..99) at index n: the tens digit picks the row, the units digit the column.
const QString& Trade_kanji_table();

// True when a typed seven-digit ID's check digits hold (the caller checked it is seven digits, no leading 0).
bool Trade_id_check(const QString& text);
// Password 1's block: the giver's ID as typed, this player's ID and serial, six filler digits.
TradeBlock Trade_make_block1(GameCore& g, const QString& giver_id_text);
// Password 2's block: the fields read from password 1 with the item and count, three filler digits.
TradeBlock Trade_make_block2(GameCore& g, int item, int count, i32 giver_id, i32 receiver_id, i32 serial);
// The 13 kanji of a block.
QString Trade_encode(const TradeBlock& block);
// True when each of the first n characters of text is a kanji of the table.
bool Trade_check_kanji(const QString& text, int n);
// The 26 digit characters of 13 table kanji.
QString Trade_decode(const QString& text);
// True when the three check digits of 26 digits hold for that password.
bool Trade_check_digits(const QString& digits, Password which);
// The fields of 26 checked digits; item and count only for password 2.
TradeFields Trade_read_block(const QString& digits, Password which);

// A password as typed or pasted, through every check: surrounding spaces are set
// aside, and an answer holding exactly one 「…」 pair is read as what lies inside it
// (so the screen's whole line may be pasted); then exactly 13 table kanji,
// their check digits, and for password 2 an item 1..38 and a count 1..9.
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
