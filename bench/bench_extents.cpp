// SPDX-License-Identifier: MIT
#include "accessibility/accessible_line_edit.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <limits>

// The extents of a whole long name, as a screen reader asks for a range: Qt's
// bridge asks for the box of every character, one call each. The name entries'
// own text interface beside Qt's, on the same entry.
class BenchExtents : public QObject {
    Q_OBJECT

private slots:
    void extentsOfEveryCharacter_data()
    {
        QTest::addColumn<int>("length");
        for (int length : {2000, 8000, 32000})
            QTest::addRow("%d", length) << length;
    }

    void extentsOfEveryCharacter()
    {
        QFETCH(int, length);
        QLineEdit entry;
        entry.setMaxLength(std::numeric_limits<int>::max());
        entry.setText(QString(length, u'm'));
        entry.show();
        AccessibleLineEdit ours(&entry);
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&entry);
        QVERIFY(qts && qts->textInterface() && !dynamic_cast<AccessibleLineEdit*>(qts));
        auto milliseconds = [length](QAccessibleTextInterface* text) {
            QElapsedTimer clock;
            clock.start();
            for (int offset = 0; offset < length; ++offset)
                text->characterRect(offset);
            return clock.nsecsElapsed() / 1e6;
        };
        const double ourTime = milliseconds(ours.textInterface());
        const double qtTime = milliseconds(qts->textInterface());
        qInfo("EXTENTS %d ours %.1f ms, Qt %.1f ms", length, ourTime, qtTime);
    }
};

QTEST_MAIN(BenchExtents)
#include "bench_extents.moc"
