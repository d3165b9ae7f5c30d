// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "ui/about_dialog.h"
#include "widgets/contrast.h"
#include "widgets/framed_panel.h"
#include "widgets/picture.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

// The main window as a person sees it: grabbed from a real X server (Xvfb),
// at whatever scale the run sets (QT_SCALE_FACTOR).
class TestScreenshot : public QObject {
    Q_OBJECT

    // The screen's pixels of the window's client area, in device pixels, grabbed
    // again until `painted` holds for them: the X server paints when it gets to it.
    template <typename Painted> static QImage clientArea(Session& run, Painted painted)
    {
        QWidget* client = run.namePanel()->parentWidget();
        const QPoint origin = client->mapToGlobal(QPoint(0, 0));
        QImage shot;
        // Whether it held is what the checks that follow find out.
        (void)QTest::qWaitFor(
            [&] {
                shot =
                    client->screen()
                        ->grabWindow(0, origin.x(), origin.y(), client->width(), client->height())
                        .toImage();
                return painted(shot);
            },
            20000);
        return shot;
    }

    // The pixel at design coordinates: the top-left one of the block that shows it.
    QRgb at(const QImage& image, int x, int y) const { return image.pixel(x * scale, y * scale); }

    // True when some pixel inside the rectangle, in design coordinates, has exactly this colour.
    bool shows(const QImage& image, QRect area, QColor colour) const
    {
        for (int y = area.top() * scale; y < (area.bottom() + 1) * scale; ++y)
            for (int x = area.left() * scale; x < (area.right() + 1) * scale; ++x)
                if (image.pixel(x, y) == colour.rgb())
                    return true;
        return false;
    }

    int scale = 1;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
    }

    // The About emblem at any scale, fractional too: each pixel of the drawing a
    // whole square of screen pixels (the scale's whole part), centred in its place.
    void emblemInWholePixels()
    {
        AboutDialog about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* emblem = about.findChild<QWidget*>("emblem");
        const qreal ratio = emblem->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        const int factor = int(ratio);
        // The drawing on the dialog's white, each pixel a factor x factor square.
        const QImage art = static_cast<Picture*>(emblem)->image();
        QImage drawing(art.size() * factor, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        QPainter(&drawing).drawImage(0, 0, art.scaled(drawing.size()));
        const QSize place = (QSizeF(emblem->size()) * ratio).toSize();
        const QPoint corner((place.width() - drawing.width()) / 2,
                            (place.height() - drawing.height()) / 2);
        const QPoint origin = emblem->mapToGlobal(QPoint(0, 0)) * ratio;
        QImage shot;
        const bool same = QTest::qWaitFor(
            [&] {
                shot = emblem->screen()
                           ->grabWindow(0, origin.x() / ratio, origin.y() / ratio, emblem->width(),
                                        emblem->height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
                // Where the place's edges fall between screen pixels, a little either way.
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (shot.copy(QRect(corner + QPoint(dx, dy), drawing.size())) == drawing)
                            return true;
                return false;
            },
            20000);
        shot.save(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("emblem-%1x.png").arg(ratio)));
        QVERIFY2(same, "the emblem is not its drawing in whole squares");
    }

    void boardAndNameEntry()
    {
        Session run;
        QVERIFY(run.start());
        const QPalette palette = run.cell(1)->palette();
        scale = qRound(run.window.devicePixelRatioF());
        QCOMPARE(scale, std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR")));

        const QRgb button = palette.color(QPalette::Active, QPalette::Button).rgb();
        // The board's raised bevels, from 8 to 168: one colour on top and left, one at
        // the far edges, and the face between. Names the first pixel that differs.
        auto bevelFault = [&](const QImage& image) -> QByteArray {
            if (image.size() != QSize(353, 185) * scale)
                return "the client area's size";
            const QRgb light = at(image, 8, 8), dark = at(image, 168, 9);
            if (at(image, 12, 12) != button)
                return "the face at 12, 12";
            for (int t = 8; t < 168; t += 16) {
                const std::pair<QPoint, QRgb> expected[] = {
                    {{t, 8}, light}, {{8, t}, light}, {{t + 1, 168}, dark}, {{168, t + 1}, dark}};
                for (const auto& [place, colour] : expected)
                    if (at(image, place.x(), place.y()) != colour)
                        return QByteArray::number(place.x()) + ", " + QByteArray::number(place.y())
                               + " is #" + QByteArray::number(at(image, place.x(), place.y()), 16);
            }
            return {};
        };
        // Until the whole board is drawn: a grab can catch it half painted, or where a
        // start-up notice lay over it before its repaint arrived.
        QImage shot = clientArea(run, [&](const QImage& image) { return bevelFault(image).isEmpty(); });
        QVERIFY2(bevelFault(shot).isEmpty(), bevelFault(shot).constData());
        // Each line seen on the face; raised: lit from the top left, the far edges darker.
        const QRgb light = at(shot, 8, 8), dark = at(shot, 168, 9);
        QVERIFY(contrastRatio(QColor(light), QColor(button)) >= lineContrast);
        QVERIFY(contrastRatio(QColor(dark), QColor(button)) >= lineContrast);
        QVERIFY(QColor(light).lightness() > QColor(dark).lightness());
        // The name-entry panel's bevel.
        QCOMPARE(at(shot, 194, 30), light);
        QCOMPARE(at(shot, 330, 134), dark);

        run.enterNames("Ann", "Bob");
        run.play({1, 12});
        shot = clientArea(run, [&](const QImage& image) {
            return shows(image, {25, 25, 15, 15}, QColor(0, 0, 255));
        });
        QVERIFY(shows(shot, {9, 9, 15, 15}, QColor(255, 0, 0)));
        QVERIFY(shows(shot, {25, 25, 15, 15}, QColor(0, 0, 255)));
        QVERIFY(!shows(shot, {25, 25, 15, 15}, QColor(255, 0, 0)));
        // Kept in the build folder, for a person to look at.
        shot.save(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("screenshot-%1x.png").arg(scale)));
    }
};

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
