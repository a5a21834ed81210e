#pragma once
// The game's controls drawn by themselves in their own colours with plain lines,
// their texts laid out once and kept until the text, the font or the size changes.
// They stay the Qt classes they stand for, so everything else treats them as such.
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

// A text laid out once and drawn again without shaping it anew.
class KeptText {
public:
    // The text laid out in `font`; with `width` >= 0 its lines are aligned (and, if
    // `wrap`, broken) within that width.
    const QStaticText& get(const QString& text, const QFont& font, int width = -1, Qt::Alignment align = {},
                           bool wrap = false);

private:
    QString text_;
    QFont font_;
    int width_ = -2;
    Qt::Alignment align_;
    bool wrap_ = false;
    QStaticText laid_;
};

// A control's whole look kept as a picture at the screen's pixel ratio, drawn
// anew only when what it shows changes; putting it on the screen is then a copy.
class KeptLook {
public:
    struct Key {
        QString text;
        QFont font;
        QSize size;
        qreal ratio = 0;
        int state = 0;  // the control's own flags: focus, pressed, enabled, alignment
        bool operator==(const Key&) const = default;
    };
    // Puts the look of `w` on `p`, first drawing it with `draw` unless `key` is the one kept;
    // an `opaque` look covers every pixel.
    template <class Draw>
    void paint(QPainter& p, const QWidget* w, Key key, bool opaque, Draw&& draw)
    {
        paint(p, w->size(), std::move(key), opaque ? w->palette().color(QPalette::Window) : QColor(Qt::transparent),
              std::forward<Draw>(draw));
    }
    // The same for a picture of `size` on a ground of `ground` (transparent or not).
    template <class Draw>
    void paint(QPainter& p, QSize size, Key key, const QColor& ground, Draw&& draw);

private:
    static constexpr qreal kLargest = 128 * 128;  // pixels of the largest look kept
    Key key_;
    QPixmap picture_;
};

// A border `width` pixels wide inside `r`: one colour on the top and left, another
// on the bottom and right (the same for a flat border).
void Draw_edge(QPainter& p, const QRect& r, const QColor& top_left, const QColor& bottom_right, int width = 2);

// A button raised in its face colour, sunk while pressed, framed in dark blue while
// it has the focus, its text grey while disabled.
class GameButton : public QPushButton {
public:
    GameButton(QWidget* parent, QColor face);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void draw(QPainter& p);
    QColor face_, light_;
    KeptText text_;
    KeptLook look_;
};

// A label in its own colours, filled unless it shows the window behind it, with a
// thin dark border if it has one.
class GameLabel : public QLabel {
public:
    GameLabel(QWidget* parent, QColor fore, QColor back, bool border);  // an invalid back: transparent
    // Changes the colours, drawing the label afresh when they differ.
    void set_colours(QColor fore, QColor back);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void draw(QPainter& p);
    QColor fore_, back_;
    KeptText text_;
    KeptLook look_;
};

// A text box sunk in its own colours. While the player edits it (it has the focus
// and can be typed in, or text is selected) Qt's editor draws the text with its
// cursor; otherwise the kept text is drawn where the editor would put it.
class GameTextBox : public QLineEdit {
public:
    GameTextBox(QWidget* parent, QColor fore, QColor back);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void draw(QPainter& p, const QStaticText& t);
    QColor fore_, back_;
    KeptText text_;
    KeptLook look_;
};

// A list in its own colours inside a sunken border, its rows drawn from kept texts.
class GameList : public QListWidget {
public:
    GameList(QWidget* parent, QColor fore, QColor back);

protected:
    bool event(QEvent* e) override;  // the border around the rows

private:
    QColor back_;
};

// Read-only lines in their own colours inside a list's sunken border, broken to its
// width; whenever its text changes it shows the last line.
class GameTextArea : public QPlainTextEdit {
public:
    GameTextArea(QWidget* parent, QColor fore, QColor back);
    // Takes a new text, unless it shows that one already, and scrolls to its end.
    void set_lines(const QString& text);

protected:
    bool event(QEvent* e) override;  // the border around the text

private:
    QString lines_;
};

// Draws a list's rows from texts laid out once; every row is as high as Qt's own
// delegate makes it, and as wide as its text with the same margins.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& kept(const QString& text, const QFont& font) const;
    // A row's text drawn once in a colour, kept as a picture with see-through ground.
    const QPixmap& picture(const QString& text, const QColor& colour, qreal ratio) const;
    void measure(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    mutable QFont font_;
    mutable int height_ = -1, pad_ = 0, margin_ = 0;
    mutable QHash<QString, QStaticText> rows_;
    mutable QHash<QString, QPixmap> pictures_;  // by colour and text
};

// A scroll bar as the style draws it, kept until its range, position or state changes.
class GameScrollBar : public QScrollBar {
public:
    GameScrollBar(Qt::Orientation o, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KeptLook look_;
};

// A frame with its title, its etched border in plain lines.
class GameFrame : public QGroupBox {
public:
    GameFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KeptText title_;
    QString placed_title_;  // the title, font and size the two rectangles were placed for
    QFont placed_font_;
    QSize placed_size_;
    QRect label_, frame_;
    KeptLook label_look_;
};

// A sunken panel (the frame around the field's view), its border filled in as
// Qt draws a shaded panel: drawing it with the style, or with lines, costs more
// than the rest of the field screen each time the field is shown.
class GamePanel : public QFrame {
public:
    explicit GamePanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// An option button: a round mark of plain lines and its kept text, kept together
// as its look, both as large as the zoom makes them.
class GameOption : public QRadioButton {
public:
    GameOption(const QString& text, QWidget* parent);
    // The mark's size and the gap after it, in pixels at 100 %.
    static constexpr int kMarkPixels = 13, kMarkGap = 4;

protected:
    void paintEvent(QPaintEvent*) override;
    QSize sizeHint() const override;

private:
    void draw(QPainter& p);
    KeptText text_;
    KeptLook look_;
};

template <class Draw>
void KeptLook::paint(QPainter& p, QSize size, Key key, const QColor& ground, Draw&& draw)
{
    // A large control (the field's message area) is cheap to draw, a plain ground and
    // its kept text, and its look would cost much memory: it is drawn each time.
    if (size.width() * size.height() * key.ratio * key.ratio > kLargest) {
        picture_ = QPixmap();
        p.save();
        if (ground.alpha() > 0) p.fillRect(QRect(QPoint(0, 0), size), ground);
        p.setFont(key.font);
        draw(p);
        p.restore();
        return;
    }
    if (!(key == key_) || picture_.isNull()) {
        key_ = std::move(key);
        // Drawn again into the picture kept when its size is the same, not into a new one.
        if (picture_.size() != size * key_.ratio) picture_ = QPixmap(size * key_.ratio);
        picture_.setDevicePixelRatio(key_.ratio);
        picture_.fill(ground);
        QPainter on(&picture_);
        on.setFont(key_.font);
        draw(on);
    }
    p.drawPixmap(0, 0, picture_);
}
