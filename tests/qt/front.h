#pragma once
// The game on real widgets (Qt's offscreen platform), with dialogs and draws from a script.
#include "events/wired_game.h"
#include "qt/binder.h"
#include "qt/widgets.h"
#include "qt/zoom.h"
#include "scripted_platform.h"
#include "test_game.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Builds what follows at a zoom, and goes back to 100 % at the end of its scope.
struct ZoomedTo {
    explicit ZoomedTo(int percent) { Set_zoom(percent); }
    ~ZoomedTo() { Set_zoom(kZoomNone); }
};

template <class P = ScriptedPlatform>
struct FrontOn {
    P p;
    WiredGame g{p};
    Pictures pictures;
    Binder binder{g, pictures};

    template <class W>
    W* find(const FormModel& form, const char* name)
    {
        return binder.window(form)->findChild<W*>(QString::fromUtf8(name));
    }
};
using Front = FrontOn<>;

// The field on real widgets, the status button focused, as a game starts.
struct FieldFront : Front {
    FieldFront()
    {
        Set_hero(g.s);
        g.main.visible = true;
        g.main.left = 60;
        g.main.top = 40;
        g.main.set_focus(g.main.Command_status);
        binder.sync();
        QApplication::setActiveWindow(binder.window(g.main));
    }
};

// What a canvas shows through its frame, painted as on screen.
inline QImage Canvas_shot(CanvasWidget& canvas, QRect part = {})
{
    const QRect area = part.isNull() ? canvas.shown() : part;
    return canvas.grab(area).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A colour written &H00BBGGRR&.
inline QColor bgr(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// Acts on the box that the next call shows, once it is shown; a box the action
// leaves open fails the test and is closed, rather than hang it.
class OnTheBox {
public:
    explicit OnTheBox(std::function<void(QDialog&)> act)
    {
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [] {
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the box stayed open";
                open->done(QDialog::Rejected);
            }
        });
        guard_.start(5000);
        QTimer::singleShot(0, [act = std::move(act)] {
            if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) act(*shown);
            else ADD_FAILURE() << "no box shown";
        });
    }

private:
    QTimer guard_;
};
