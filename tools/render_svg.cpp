// Renders SVG pictures with the same renderer the game uses, for artists:
//   render_svg OUT.png WIDTH HEIGHT IN.svg [IN2.svg ...]
// Several inputs are drawn side by side on a grey checkerboard, so transparency shows.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT IN.svg...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]), n = argc - 4;
    QImage out(w * n + 8 * (n - 1), h, QImage::Format_ARGB32);
    QPainter p(&out);
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < out.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(150, 150, 150));
    int failures = 0;
    for (int i = 0; i < n; ++i) {
        QSvgRenderer r(QString::fromLocal8Bit(argv[4 + i]));
        if (!r.isValid()) {
            std::fprintf(stderr, "cannot load %s\n", argv[4 + i]);
            ++failures;
            continue;
        }
        r.render(&p, QRectF(i * (w + 8), 0, w, h));
    }
    p.end();
    out.save(QString::fromLocal8Bit(argv[1]));
    return failures ? 1 : 0;
}
