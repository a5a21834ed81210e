#include "core/typed_text.h"

#include "core/save_file.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <utility>

namespace {

// What input methods type, and the code page 932 character it stands for.
constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
    {u'\u301C', u'\uFF5E'},  // 〜 → ～
    {u'\u2212', u'\uFF0D'},  // − → －
    {u'\u2016', u'\u2225'},  // ‖ → ∥
    {u'\u2014', u'\u2015'},  // — → ―
    {u'\u00A2', u'\uFFE0'},  // ¢ → ￠
    {u'\u00A3', u'\uFFE1'},  // £ → ￡
    {u'\u00AC', u'\uFFE2'},  // ¬ → ￢
    {u'\u00A5', u'\uFFE5'},  // ¥ → ￥
    {u'\u203E', u'\uFFE3'},  // ‾ → ￣
};

// True for a character that draws nothing by itself, so naming it between
// brackets would show the player an empty pair.
bool Shows_nothing(char32_t u)
{
    if ((u >= 0xFE00 && u <= 0xFE0F) || (u >= 0xE0100 && u <= 0xE01EF) || (u >= 0x180B && u <= 0x180F) || u == 0x034F)
        return true;  // variation selectors and the grapheme joiner only change the character before them
    switch (QChar::category(u)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// The character as the player sees it around position i: the whole cluster
// (an emoji with its skin tone, a letter with its accent) that holds it.
QString Shown_at(const QString& text, qsizetype i, qsizetype units)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(i);
    const qsizetype start = finder.isAtBoundary() ? i : finder.toPreviousBoundary();
    if (start < 0 || start > i) return text.sliced(i, units);
    finder.setPosition(start);
    const qsizetype end = finder.toNextBoundary();
    if (end < i + units) return text.sliced(i, units);
    return text.sliced(start, end - start);
}

}  // namespace

QString Text_keepable_form(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out)
        for (const auto& [from, to] : kLookAlikes)
            if (c == QChar(from)) c = QChar(to);
    return out;
}

QString Typed_digits(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out)
        if (c >= QChar(u'０') && c <= QChar(u'９')) c = QChar(u'0' + (c.unicode() - u'０'));
    return out;
}

qsizetype Typed_length(const QString& typed) { return QStringView(typed).toUcs4().size(); }

std::optional<QString> Text_refusal(const QString& text)
{
    if (Text_storable(text)) return std::nullopt;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        if (!Text_storable(text.sliced(i, units))) {
            const char32_t u = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
            if (Shows_nothing(u)) break;
            return QStringLiteral("「") + Shown_at(text, i, units) + QStringLiteral("」は使えない文字です");
        }
        i += units;
    }
    // Also when no single character is to blame: a text that cannot be kept is never let through.
    return QStringLiteral("使えない文字が含まれています");
}
