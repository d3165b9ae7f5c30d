// SPDX-License-Identifier: MIT
#include "widgets/design.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

// The design's face is the face drawn, regular and bold, and it draws every
// letter of the Czech texts itself: none comes from another face mid-word (as
// from a bitmap face that a font engine takes to end at U+00FF).
class TestDesign : public QObject {
    Q_OBJECT

private slots:
    void czechInTheDesignFace_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    void czechInTheDesignFace()
    {
        QFETCH(bool, bold);
        const QFont font = designFont(11, bold);
        const QFontInfo drawn(font);
        QCOMPARE(drawn.family(), font.family());
        QCOMPARE(drawn.bold(), bold);
        const QRawFont face = QRawFont::fromFont(font);
        QVERIFY(face.isValid());
        for (const QChar letter : QStringLiteral("ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž"))
            QVERIFY2(face.supportsCharacter(letter), qPrintable(QString(letter)));
    }
};

QTEST_MAIN(TestDesign)
#include "tst_design.moc"
