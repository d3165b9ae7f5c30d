// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/board_view.h"
#include "widgets/contrast.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(QPalette)

namespace {

// A desktop's colours as its scheme publishes them; light, mid, dark and shadow
// derived from the button colour as Qt derives them for such a scheme.
QPalette scheme(QColor window, QColor windowText, QColor button, QColor buttonText, QColor base)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, windowText);
    return palette;
}

// The strongest contrast any pixel of the area has with the ground: text drawn
// there in a colour that reads has at least one pixel of that colour.
double textContrast(const QImage& image, const QRect& area, const QColor& ground)
{
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), ground));
    return strongest;
}

} // namespace

// How many colours of the theme's bevel stand out from its face as a line must.
qsizetype standingOutColours(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    QSet<QRgb> standing;
    for (auto role : {QPalette::Light, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        if (const QColor line = palette.color(QPalette::Active, role);
            contrastRatio(line, face) >= lineContrast)
            standing.insert(line.rgb());
    return standing.size();
}

// Every text and every cell edge can be read under the themes players use.
class TestThemes : public QObject {
    Q_OBJECT

    QPalette defaultPalette;

private slots:
    void initTestCase() { defaultPalette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(defaultPalette); }

    void contrastAsWcagMeasures_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(0x31, 0x36, 0x3b) << QColor(0x31, 0x36, 0x3b) << 1.0;
        QTest::newRow("#777 on white, just under 4.5")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
        QTest::newRow("white on #FCFCFC") << QColor(Qt::white) << QColor(0xfc, 0xfc, 0xfc) << 1.03;
    }

    void contrastAsWcagMeasures()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(one, other))));
    }

    // Text keeps its colour down to 4.5:1 and no further; a line stands out from
    // 1.5:1. The thresholds are stated here, not taken from the product.
    void coloursChosenAtTheirThresholds_data()
    {
        QTest::addColumn<QList<QColor>>("offered");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<QColor>("chosen");
        const QColor white(Qt::white), black(Qt::black);
        const QColor grey77(0x77, 0x77, 0x77), grey76(0x76, 0x76, 0x76);
        QTest::newRow("text #777 on white, 4.48: black") << QList{grey77} << white << true << black;
        QTest::newRow("text #767676 on white, 4.54: kept") << QList{grey76} << white << true << grey76;
        QTest::newRow("text #3a3a3a on black, 1.85: white")
            << QList{QColor(0x3a, 0x3a, 0x3a)} << black << true << white;
        const QColor greyD4(0xd4, 0xd4, 0xd4), greyD0(0xd0, 0xd0, 0xd0), greyC8(0xc8, 0xc8, 0xc8);
        QTest::newRow("line #d4d4d4 (1.48) passed over for #d0d0d0 (1.54)")
            << QList{white, greyD4, greyD0, greyC8} << white << false << greyD0;
        QTest::newRow("no line stands out on white: black")
            << QList{white, greyD4} << white << false << black;
        QTest::newRow("no line stands out on black: white")
            << QList{black, QColor(0x20, 0x20, 0x20)} << black << false << white;
    }

    void coloursChosenAtTheirThresholds()
    {
        QFETCH(QList<QColor>, offered);
        QFETCH(QColor, ground);
        QFETCH(bool, isText);
        QFETCH(QColor, chosen);
        // standingOut() takes a braced list: four, the last offered repeated.
        const QColor last = offered.constLast();
        const QColor got = isText ? readableOn(offered.constFirst(), ground)
                                  : standingOut({offered.value(0), offered.value(1, last),
                                                 offered.value(2, last), offered.value(3, last)},
                                                ground);
        QCOMPARE(got.name(), chosen.name());
    }

    void readable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("today's default") << defaultPalette;
        // KDE's BreezeLight.colors and BreezeDark.colors (breeze 5.27): the Window,
        // Button and View groups' normal background and foreground.
        QTest::newRow("Breeze") << scheme({239, 240, 241}, {35, 38, 41}, {252, 252, 252},
                                          {35, 38, 41}, {255, 255, 255});
        QTest::newRow("Breeze Dark") << scheme({42, 46, 50}, {252, 252, 252}, {49, 54, 59},
                                               {252, 252, 252}, {27, 30, 32});
        // GTK's Adwaita and Adwaita-dark: window background and text, view base.
        QTest::newRow("Adwaita") << scheme({0xf6, 0xf5, 0xf4}, {0x2e, 0x34, 0x36},
                                           {0xf6, 0xf5, 0xf4}, {0x2e, 0x34, 0x36}, Qt::white);
        QTest::newRow("Adwaita-dark") << scheme({0x35, 0x35, 0x35}, {0xee, 0xee, 0xec},
                                                {0x35, 0x35, 0x35}, {0xee, 0xee, 0xec},
                                                {0x2d, 0x2d, 0x2d});
        QTest::newRow("high contrast, black")
            << scheme(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black);
    }

    void readable()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Session run;
        QVERIFY(run.start());
        QStringList faults;

        // Each cell's top and left line, and the far edges' bottom and right
        // lines, stand out from the face.
        auto fileName = [](QString name) {
            name.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
            return name.toLower().remove(QRegularExpression("-$")) + ".png";
        };
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // Kept in the build folder, for a person to look at.
        const QDir kept(QCoreApplication::applicationDirPath());
        run.window.grab().save(kept.filePath(fileName("theme " + row + " main")));
        const QImage board = run.boardView()->grab().toImage();
        const QColor face = palette.color(QPalette::Active, QPalette::Button);
        for (int n = 1; n <= 100; ++n) {
            const QRect cell = run.cell(n)->geometry();
            QList<QPoint> edges{{cell.center().x(), cell.top()}, {cell.left(), cell.center().y()}};
            if (n > 90)
                edges << QPoint(cell.center().x(), cell.bottom());
            if (n % 10 == 0)
                edges << QPoint(cell.right(), cell.center().y());
            for (QPoint edge : edges)
                if (contrastRatio(board.pixelColor(edge), face) < lineContrast)
                    faults << QStringLiteral("cell %1's edge at %2,%3: %4").arg(n).arg(edge.x()).arg(edge.y()).arg(board.pixelColor(edge).name());
            // Raised, as the theme draws a bevel: the far right edge darker than
            // its cell's top line (a cell's right line is its neighbour's left),
            // or the same where one colour alone of the theme's stands out.
            if (n % 10 != 0)
                continue;
            const QColor topLeft = board.pixelColor(cell.center().x(), cell.top()),
                         bottomRight = board.pixelColor(cell.right(), cell.center().y());
            if (bottomRight == topLeft ? standingOutColours(palette) > 1
                                       : qGray(bottomRight.rgb()) > qGray(topLeft.rgb()))
                faults << QStringLiteral("cell %1 not raised: %2 above, %3 at the right")
                              .arg(n).arg(topLeft.name(), bottomRight.name());
        }

        // The texts of High Scores and About on their white: the theme's text
        // colour or black at 4.5:1, and the design's red at its own 4:1.
        run.enterNames("Ann", "Bob");
        for (int cell : winningGame(Side::O, 12))
            run.play({cell});
        run.modals.onDialog = [&](QDialog* dialog) {
            const QImage shot = dialog->grab().toImage();
            shot.save(kept.filePath(fileName("theme " + row + " " + dialog->windowTitle())));
            const QColor ground = shot.pixelColor(2, dialog->height() - 2);
            for (Label* label : dialog->findChildren<Label*>()) {
                const bool red = label->colour() == QColor(255, 0, 0);
                const bool blue = label->colour() == QColor(0, 0, 255);
                const double needed = red ? 3.9 : blue ? 8 : 4.5;
                const double seen = textContrast(shot, label->geometry(), ground);
                if (seen < needed)
                    faults << QStringLiteral("%1's %2: %3").arg(dialog->windowTitle(),
                                                               label->objectName()).arg(seen);
            }
        };
        run.menu("highScoresAction");
        run.menu("aboutAction");
        QCOMPARE(run.modals.dialogs, (QStringList{"High Scores", "About ..."}));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults: " + faults.mid(0, 5).join("; ")));
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
