/*
 * Every text the field window's message area shows passes through keep, which appends its lines to
 * the log under the current battle number, trims the log to its newest lines and rewrites the 履歴
 * window's text from the whole log. Message_log_battle_begins and Message_log_battle_ends switch
 * that number, so lines logged between the two calls carry the battle's number.
 */
#include "windows/message_log.h"

#include "windows/game.h"

#include <QStringList>

namespace {
// Battle 0 is the field; any other number gets its own heading, so 3 gives "―― 戦闘 3 ――".
QString heading(int battle)
{
    return battle == 0 ? QStringLiteral("―― フィールド ――") : QStringLiteral("―― 戦闘 %1 ――").arg(battle);
}

// Logs each line of `text` under the battle under way, the newest kMessageLogLines kept.
void keep(Game& g, const QString& text)
{
    MessageLog& log = g.messages;
    // Empty lines are dropped, so "a\n\nb" logs two lines.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) log.lines.push_back({log.battle, line});
    while (log.lines.size() > static_cast<std::size_t>(kMessageLogLines)) log.lines.pop_front();
    g.log.Text_rireki.caption = Message_log_text(log);
}
}

void Message_show(Game& g, const QString& text)
{
    Label& box = g.main.Label_serifu;
    if (box.caption == text) return;
    box.caption = text;
    keep(g, text);
}

void Message_add(Game& g, const QString& text)
{
    g.main.Label_serifu.caption += text;
    // Only the added text is logged, not the whole caption it joins.
    keep(g, text);
}

// Pre-increment: the first battle is numbered 1, which leaves 0 for the field.
void Message_log_battle_begins(Game& g) { g.messages.battle = ++g.messages.battles; }

void Message_log_battle_ends(Game& g) { g.messages.battle = 0; }

QString Message_log_text(const MessageLog& log)
{
    QStringList shown;
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        // A heading is written at the first line and at each change of battle number, so a
        // battle's lines stay under one heading.
        if (i > 0 && log.lines[i].battle != log.lines[i - 1].battle) shown << QString();  // a gap between the parts
        if (i == 0 || log.lines[i].battle != log.lines[i - 1].battle) shown << heading(log.lines[i].battle);
        shown << log.lines[i].text;
    }
    return shown.join(u'\n');
}
