#pragma once
// Texts the player types that the save file keeps (the hero's name, the phrases
// taught to the shop clerk). A typed text is first brought to its keepable form,
// then refused with a message for the player when the save file cannot keep it.
#include <QString>
#include <optional>

// The typed text with the look-alikes that input methods type in place of code
// page 932 characters replaced by those characters:
// 〜 − ‖ — ¢ £ ¬ ¥ ‾ become ～ － ∥ ― ￠ ￡ ￢ ￥ ￣. Everything else is left as typed.
QString Text_keepable_form(const QString& typed);

// The typed text with full-width digits ０..９ (what a Japanese input method
// types by default) as the digits 0..9, for answers that ask a number or an ID.
QString Typed_digits(const QString& typed);

// The length of a typed text in characters as the player counts them: an emoji is one.
qsizetype Typed_length(const QString& typed);

// Nothing when text can be kept in the save file (see Text_storable); otherwise
// the message for the player naming the first character that cannot be kept:
// 「X」は使えない文字です, with X as it shows on screen (a whole emoji, a letter
// with its accent), or 使えない文字が含まれています when that character shows
// nothing (a control character, a zero-width or format character). Judges text
// as it is: pass a typed text through Text_keepable_form first.
std::optional<QString> Text_refusal(const QString& text);
