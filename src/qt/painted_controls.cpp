/*
 * Paints the game's controls by hand while they remain the Qt widgets they derive from. Most
 * paintEvents build a KeptLook key from the text, font, size, pixel ratio and the control's own
 * state flags. They pass a draw lambda that KeptLook runs only when that key changes, and
 * otherwise the kept picture is copied to the screen. Text is laid out through KeptText and placed
 * with placed(), and Draw_edge paints the bevelled borders. RowDelegate keeps laid-out row texts
 * and coloured row pictures in hashes that are emptied when the font changes or they grow large.
 * GameTextBox hands painting to QLineEdit while it is being edited or when its text overflows.
 */
#include "qt/painted_controls.h"

#include "qt/look.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextOption>
#include <cmath>

namespace {
// Fixed colours for borders and texts; kDisabledText greys both a disabled button's caption and a
// disabled option's dot.
const QColor kFocusColour(0x1c, 0x2a, 0x6a);
const QColor kDisabledText(0x7a, 0x7a, 0x7a);
const QColor kLabelBorder(0x2a, 0x3a, 0x3a);
const QColor kTextBoxEdge(0x5a, 0x6a, 0x6a);
const QColor kListEdge(0x8a, 0x8a, 0x8a);

// Line breaks as Qt's own text drawing takes them: CR LF, CR or LF end a line.
QString with_line_separators(const QString& text)
{
    // A text with no break is returned as it is, with no copy.
    if (!text.contains(u'\n') && !text.contains(u'\r')) return text;
    QString out = text;
    // CR LF goes first, so "a\r\nb" gives one separator; replacing CR and LF singly first would
    // give two.
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(u'\r', QChar::LineSeparator);
    out.replace(u'\n', QChar::LineSeparator);
    return out;
}

// Where a block of `size` goes inside `r` for an alignment, as Qt's text drawing places it.
QPointF placed(const QRect& r, QSizeF size, Qt::Alignment align)
{
    // Right wins over HCenter, and with neither flag the block stays at the left. Example: r.x()
    // 10, width 100, block 40, HCenter gives x 10 + 30 = 40. A block larger than r gets a negative
    // offset and starts before it.
    qreal x = r.x(), y = r.y();
    if (align & Qt::AlignRight) x += r.width() - size.width();
    else if (align & Qt::AlignHCenter) x += (r.width() - size.width()) / 2;
    if (align & Qt::AlignBottom) y += r.height() - size.height();
    else if (align & Qt::AlignVCenter) y += (r.height() - size.height()) / 2;
    return {x, y};
}

// Half again as light; used as the second colour of the bevels below.
QColor lighter(const QColor& c) { return c.lighter(150); }

// A plain text laid out in `font`, ready to be drawn again without shaping.
QStaticText laid_out(const QString& text, const QFont& font, const QTextOption* option = nullptr, int width = -1)
{
    QStaticText t(with_line_separators(text));
    t.setTextFormat(Qt::PlainText);
    t.setPerformanceHint(QStaticText::AggressiveCaching);
    // Only with an option does the text get a width to align and wrap in; without one it is laid
    // out at its natural width.
    if (option) {
        t.setTextOption(*option);
        t.setTextWidth(width);
    }
    // Shaping happens here, once, for the identity transform and this font.
    t.prepare(QTransform(), font);
    return t;
}
}

const QStaticText& KeptText::get(const QString& text, const QFont& font, int width, Qt::Alignment align, bool wrap)
{
    // width_ starts at -2, which forces the first call to lay out even when every other field
    // matches. After that, any change in text, font, width, alignment or wrap lays out again. The
    // returned reference is valid until the next call that changes something.
    if (width_ == -2 || text != text_ || width != width_ || align != align_ || wrap != wrap_ || font != font_) {
        text_ = text;
        font_ = font;
        width_ = width;
        align_ = align;
        wrap_ = wrap;
        // Only the horizontal flags go into the layout; vertical placement is left to the caller.
        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        laid_ = laid_out(text, font, width >= 0 ? &option : nullptr, width);
    }
    return laid_;
}

void Draw_edge(QPainter& p, const QRect& outer, const QColor& top_left, const QColor& bottom_right, int width)
{
    QRect r = outer;
    // Each pass draws one ring one pixel in from the last, and stops after `width` rings or when
    // the rectangle is down to one pixel. Example: width 2 on 10×10 draws rings on 10×10 and 8×8.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        // The top row stops short of the top-right pixel and the left column skips both ends. The
        // top-left corner is therefore top_left's, and the other three corners belong to
        // bottom_right.
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, top_left);
        p.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, top_left);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottom_right);
        p.fillRect(r.right(), r.top(), 1, r.height() - 1, bottom_right);
        r.adjust(1, 1, -1, -1);
    }
}

// The bevel's light colour is worked out once from the face.
GameButton::GameButton(QWidget* parent, QColor face) : QPushButton(parent), face_(face), light_(lighter(face)) {}

void GameButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Focus is bit 0, pressed bit 1 and enabled bit 2; focused, enabled and not pressed gives
    // 1|0|4 = 5. Any change makes a new key, so the picture is drawn again.
    const int state = int(hasFocus()) | int(isDown()) << 1 | int(isEnabled()) << 2;
    look_.paint(p, this, {text(), font(), size(), devicePixelRatioF(), state}, true,
                [this](QPainter& on) { draw(on); });
}

void GameButton::draw(QPainter& p)
{
    const QRect r = rect();
    // The border width, used both for the edge and for the face's inset.
    const int edge = line_px(2);
    const QRect inside = r.adjusted(edge, edge, -edge, -edge);
    p.fillRect(inside, face_);
    // The focus ring is one flat colour; pressed swaps the light and face colours so the bevel
    // looks sunk.
    if (hasFocus()) Draw_edge(p, r, kFocusColour, kFocusColour, edge);
    else if (isDown()) Draw_edge(p, r, face_, light_, edge);
    else Draw_edge(p, r, light_, face_, edge);
    // No width: the text is one unaligned block, which placed() centres as a whole.
    const QStaticText& t = text_.get(text(), font());
    QPointF at = placed(inside, t.size(), Qt::AlignCenter);
    if (isDown()) at += QPointF(line_px(1), line_px(1));  // the text sinks with the face
    // The clip keeps a long caption off the border.
    p.setClipRect(inside);
    p.setPen(isEnabled() ? QColor(Qt::black) : kDisabledText);
    p.drawStaticText(at, t);
}

GameLabel::GameLabel(QWidget* parent, QColor fore, QColor back, bool border) : QLabel(parent), fore_(fore), back_(back)
{
    // The border takes a pixel all round, and the text keeps off it as a framed label's does.
    if (border) setFrameStyle(QFrame::Box | QFrame::Plain), setLineWidth(line_px(1));
}

void GameLabel::set_colours(QColor fore, QColor back)
{
    if (fore == fore_ && back == back_) return;
    fore_ = fore;
    back_ = back;
    // The look's key holds no colours, so without this reset the old picture would keep being
    // drawn. A fresh KeptLook has no picture, which forces a redraw.
    look_ = KeptLook();  // the kept look holds the old colours
    update();
}

void GameLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Word wrap goes in bit 16, above Qt's alignment flags, so both are part of the key.
    const int state = int(alignment()) | int(wordWrap()) << 16;
    // An invalid back gives a transparent ground, so the window shows through.
    look_.paint(p, this, {text(), font(), size(), devicePixelRatioF(), state}, back_.isValid(),
                [this](QPainter& on) { draw(on); });
}

void GameLabel::draw(QPainter& p)
{
    if (back_.isValid()) p.fillRect(rect(), back_);
    if (frameWidth() > 0) Draw_edge(p, rect(), kLabelBorder, kLabelBorder, frameWidth());
    if (text().isEmpty()) return;

    // The text's room: the contents less the margin, and a framed label's indent
    // on the sides it is aligned to, as QLabel places it.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = alignment();
    int indent = this->indent();
    // A negative indent on a framed label becomes half the width of 'x' less the margin, as QLabel
    // does it. For example, 'x' 8 wide with margin 0 gives 4.
    if (indent < 0 && frameWidth() > 0) indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    // The room's width lets the layout itself align and wrap the lines.
    const QStaticText& t = text_.get(text(), font(), room.width(), align, wordWrap());
    p.setPen(fore_);
    // The block is passed as wide as the room, so placed() only moves it vertically; horizontal
    // alignment was done by the layout.
    p.drawStaticText(placed(room, QSizeF(room.width(), t.size().height()), align), t);
}

GameTextBox::GameTextBox(QWidget* parent, QColor fore, QColor back) : QLineEdit(parent), fore_(fore), back_(back)
{
    // Qt's editor draws no frame of its own; its text keeps inside ours.
    setFrame(false);
    const int edge = line_px(2);
    // The editor's own text is kept inside the two-pixel border that paintEvent draws over it.
    setTextMargins(edge, edge, edge, edge);
    // While QLineEdit paints, it uses these colours, so editing looks like the kept drawing.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, fore);
    setPalette(pal);
}

void GameTextBox::paintEvent(QPaintEvent* e)
{
    const int edge = line_px(2);
    const QRect r = rect().adjusted(edge, edge, -edge, -edge);
    const bool editing = (hasFocus() && !isReadOnly()) || hasSelectedText();
    // No laid-out text is fetched while editing, because the editor draws it then.
    const QStaticText* t = editing ? nullptr : &text_.get(text(), font());
    // A text wider than the box scrolls with the cursor: the editor knows how far.
    const int line_width = r.width() - 4;
    if (!t || qRound(t->size().width()) + 1 > line_width) {
        QLineEdit::paintEvent(e);
        QPainter p(this);
        // The editor draws with no frame, so the border is painted over its output.
        Draw_edge(p, rect(), kTextBoxEdge, lighter(kTextBoxEdge), edge);
        return;
    }
    QPainter p(this);
    look_.paint(p, this, {text(), font(), size(), devicePixelRatioF(), int(alignment())}, true,
                [this, t](QPainter& on) { draw(on, *t); });
}

void GameTextBox::draw(QPainter& p, const QStaticText& t)
{
    const int edge = line_px(2);
    const QRect r = rect().adjusted(edge, edge, -edge, -edge);
    const int line_width = r.width() - 4;
    p.fillRect(r, back_);
    Draw_edge(p, rect(), kTextBoxEdge, lighter(kTextBoxEdge), edge);
    if (text().isEmpty()) return;
    // The line sits where the editor puts it: centred on the taller of the font's
    // height and the text's, two pixels in from the sides.
    const QFontMetrics fm = fontMetrics();
    const int text_height = std::max(fm.boundingRect(text()).height(), fm.height());
    // The +1 rounds the centring up. Example: inside height 30 and text height 17 give (30 − 17 +
    // 1) / 2 = 7.
    const int top = r.y() + (r.height() - text_height + 1) / 2;
    const int used = qRound(t.size().width()) + 1;
    int scroll = 0;
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    // Here used never exceeds line_width, so scroll is zero or negative and moves the text right.
    // Example: used 50, line_width 96: right alignment gives −45, centred gives −23.
    if (h & Qt::AlignRight) scroll = used - line_width + 1;
    else if (h & Qt::AlignHCenter) scroll = (used - line_width) / 2;
    p.setClipRect(r);
    p.setPen(fore_);
    p.drawStaticText(QPointF(r.x() + 2 - scroll, top), t);
}

GameList::GameList(QWidget* parent, QColor fore, QColor back) : QListWidget(parent), back_(back)
{
    // A two-pixel frame (at 100 %), drawn by event() below, holds the rows and the scroll bars.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // This is the width that event() draws the border at.
    setLineWidth(line_px(2));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, fore);
    setPalette(pal);
    // The delegate and scroll bars have the list as their parent, so they go with it.
    setItemDelegate(new RowDelegate(this));
    setVerticalScrollBar(new GameScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new GameScrollBar(Qt::Horizontal, this));
}

bool GameList::event(QEvent* e)
{
    // Only paint events on the list itself are taken over; the rows are painted through the
    // viewport's own events.
    if (e->type() != QEvent::Paint) return QListWidget::event(e);
    QPainter p(this);
    const QScrollBar* across = horizontalScrollBar();
    const QScrollBar* down = verticalScrollBar();
    // With both bars shown, the square between them would otherwise be left unpainted.
    if (across->isVisible() && down->isVisible())  // the corner between the two scroll bars
        p.fillRect(down->x(), across->y(), down->width(), across->height(), back_);
    Draw_edge(p, rect(), kListEdge, lighter(kListEdge), lineWidth());
    return true;
}

GameTextArea::GameTextArea(QWidget* parent, QColor fore, QColor back) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(line_px(2));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word too long for the width is broken anywhere rather than running past the edge.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, fore);
    setPalette(pal);
    setVerticalScrollBar(new GameScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new GameScrollBar(Qt::Horizontal, this));
}

void GameTextArea::set_lines(const QString& text)
{
    // An unchanged text is not set again, which would reset the document and its scroll position.
    if (text == lines_) return;
    lines_ = text;
    setPlainText(text);
    QScrollBar* down = verticalScrollBar();
    // This is done after setPlainText, so the maximum already counts the new lines.
    down->setValue(down->maximum());
}

bool GameTextArea::event(QEvent* e)
{
    if (e->type() != QEvent::Paint) return QPlainTextEdit::event(e);
    QPainter p(this);
    Draw_edge(p, rect(), kListEdge, lighter(kListEdge), lineWidth());
    return true;
}

void RowDelegate::measure(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Measuring is done once per font, and height_ −1 marks "never measured". A new font empties
    // both caches, since they were laid out or drawn in the old one.
    if (height_ >= 0 && option.font == font_) return;
    font_ = option.font;
    rows_.clear();
    pictures_.clear();
    const QSize own = QStyledItemDelegate::sizeHint(option, index);
    height_ = own.height();
    // pad_ is what Qt's delegate adds to a text's width, taken from the first row measured.
    // Example: a hint of 60 for a 44-wide text gives 16.
    pad_ = own.width() - qRound(kept(index.data(Qt::DisplayRole).toString(), font_).size().width());
    const QWidget* w = option.widget;
    // margin_ is the style's focus margin plus one, kept off each side of a row's text.
    margin_ = (w ? w->style() : QApplication::style())->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

const QStaticText& RowDelegate::kept(const QString& text, const QFont& font) const
{
    auto it = rows_.find(text);
    if (it != rows_.end()) return *it;
    // The whole hash is emptied rather than trimmed.
    if (rows_.size() > 512) rows_.clear();  // the bag's and the shop's rows are far fewer
    return *rows_.insert(text, laid_out(text, font));
}

const QPixmap& RowDelegate::picture(const QString& text, const QColor& colour, qreal ratio) const
{
    // The key holds the colour, the ratio and the text but no font; measure() empties the cache
    // when the font changes.
    const QString key = QString::number(colour.rgba(), 16) + u'@' + QString::number(ratio) + u'|' + text;
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return *it;
    if (pictures_.size() > 256) pictures_.clear();
    const QStaticText& t = kept(text, font_);
    // The size is rounded up, plus one pixel of width, then scaled to device pixels. Example:
    // 40.3×15.2 at ratio 2 gives 42×16, so 84×32.
    QPixmap drawn(QSize(std::ceil(t.size().width()) + 1, std::ceil(t.size().height())) * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter on(&drawn);
    on.setFont(font_);
    on.setPen(colour);
    on.drawStaticText(0, 0, t);
    // The painter is ended before the pixmap is copied into the hash.
    on.end();
    return *pictures_.insert(key, drawn);
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    measure(option, index);
    // Every row gets the height measured once, and is as wide as its own text plus pad_.
    return {pad_ + qRound(kept(index.data(Qt::DisplayRole).toString(), font_).size().width()), height_};
}

void RowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    measure(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    // The palette group follows whether the view's window is active.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected) p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QRect room = option.rect.adjusted(margin_, 0, -margin_, 0);
    const QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // The picture matches the pixel ratio of the device being painted.
    const qreal ratio = p->device()->devicePixelRatioF();
    const QPixmap& drawn = picture(text, colour, ratio);
    const int height = qRound(kept(text, font_).size().height());
    // The text is centred in the row. Example: row 24 and text 16 give an offset of 4.
    p->drawPixmap(room.x(), room.y() + (room.height() - height) / 2, drawn);
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(
            QPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 0, Qt::DotLine));
        // The dotted frame is pulled in one pixel so it stays inside the row.
        p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}

GameScrollBar::GameScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}

void GameScrollBar::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;  // as QScrollBar's own paint asks: every part, not none
    // Everything the style draws a scroll bar from.
    const QString key =
        QString::asprintf("%x %x %d %d %d %d %d %d %d", unsigned(option.state), unsigned(option.activeSubControls),
                          option.minimum, option.maximum, option.sliderPosition, option.pageStep, option.singleStep,
                          int(option.orientation), int(option.upsideDown));
    QPainter p(this);
    // Transparent ground: the style draws every pixel it needs. option is captured by reference,
    // which is safe because the lambda runs inside this call.
    look_.paint(p, this, {key, font(), size(), devicePixelRatioF(), 0}, false, [this, &option](QPainter& on) {
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &on, this);
    });
}

GameFrame::GameFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

GamePanel::GamePanel(QWidget* parent) : QFrame(parent) {}

void GamePanel::paintEvent(QPaintEvent*)
{
    // With no border nothing is painted at all; the panel has no fill of its own.
    if (frameWidth() == 0) return;
    QPainter p(this);
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    const bool sunken = frameShadow() == QFrame::Sunken;
    // Sunken puts the dark colour top-left; any other shadow swaps the colours.
    Draw_edge(p, rect(), sunken ? dark : light, sunken ? light : dark, lineWidth());
}

void GameFrame::paintEvent(QPaintEvent*)
{
    // Where the style puts the title and the border is worked out once for each
    // title, font and size.
    if (placed_size_ != size() || placed_title_ != title() || placed_font_ != font()) {
        // The label and frame rectangles are asked of the style only here and reused until the
        // size, title or font changes.
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        label_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        frame_ = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        placed_size_ = size();
        placed_title_ = title();
        placed_font_ = font();
    }
    QPainter p(this);
    const QColor back = palette().color(QPalette::Window);
    // An etched border: a dark line with a light one inside it.
    const int line = line_px(1);
    const QRect f = frame_.adjusted(0, 0, -line, -line);
    Draw_edge(p, f, back.darker(125), back.darker(125), line);
    Draw_edge(p, f.translated(line, line), back.lighter(115), back.lighter(115), line);
    if (title().isEmpty()) return;
    // The title over the border, kept as a picture of its own.
    p.translate(label_.topLeft());
    label_look_.paint(
        p, label_.size(), {title(), font(), label_.size(), devicePixelRatioF(), int(isEnabled())}, back,
        [this](QPainter& on) {
            const QStaticText& t = title_.get(title(), font());
            on.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            on.drawStaticText(placed(QRect(QPoint(0, 0), label_.size()), t.size(), Qt::AlignLeft | Qt::AlignVCenter),
                              t);
        });
}

GameOption::GameOption(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

QSize GameOption::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int mark = line_px(kMarkPixels);
    // Width is a one-line lead, the mark, the gap and the caption's advance. It also includes a
    // line on each side, where the focus rectangle reaches past the text.
    return QSize(line_px(1) + mark + line_px(kMarkGap) + fm.horizontalAdvance(text()) + 2 * line_px(1),
                 std::max(mark, fm.height()));
}

void GameOption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Focus is bit 0, checked bit 1 and enabled bit 2, as for the button.
    const int state = int(hasFocus()) | int(isChecked()) << 1 | int(isEnabled()) << 2;
    look_.paint(p, this, {text(), font(), size(), devicePixelRatioF(), state}, true,
                [this](QPainter& on) { draw(on); });
}

void GameOption::draw(QPainter& p)
{
    // A round mark of plain lines, as large as the zoom makes the text, then the caption.
    const int mark = line_px(kMarkPixels);
    // The mark starts one line in from the left and is centred vertically.
    const QRectF circle(line_px(1), (height() - mark) / 2.0, mark, mark);
    const int line = line_px(1);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kListEdge, line));
    p.setBrush(isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Window));
    // Pulled in half a line so the stroke lies inside the circle.
    p.drawEllipse(circle.adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0));
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(Qt::black) : kDisabledText);
        // A radius of a quarter of the mark makes the dot half its diameter.
        p.drawEllipse(circle.center(), mark / 4.0, mark / 4.0);
    }
    p.restore();

    const QStaticText& t = text_.get(text(), font());
    // The caption's room starts after the mark's right edge plus the gap.
    const QRect room = rect().adjusted(int(circle.right()) + line_px(kMarkGap), 0, 0, 0);
    const QPointF at = placed(room, t.size(), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawStaticText(at, t);
    if (hasFocus()) {
        p.setPen(QPen(kFocusColour, line, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The text's box is widened by a line on each side and snapped to whole pixels. It is then
        // trimmed by one pixel right and bottom so the outline covers the same pixels as the box.
        p.drawRect(QRectF(at, t.size()).adjusted(-line, 0, line, 0).toAlignedRect().adjusted(0, 0, -1, -1));
    }
}
