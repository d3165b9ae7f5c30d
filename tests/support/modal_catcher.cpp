// SPDX-License-Identifier: MIT
#include "support/modal_catcher.h"

#include "widgets/design.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

constexpr const char* caughtMark = "caughtByTheTest";

bool centred(const QWidget& window)
{
    return (window.frameGeometry().center() - window.screen()->geometry().center())
               .manhattanLength()
           <= 2;
}

} // namespace

ModalCatcher::ModalCatcher()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^modal defect")));
    qApp->installEventFilter(this);
}

ModalCatcher::~ModalCatcher()
{
    qApp->removeEventFilter(this);
}

void ModalCatcher::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool ModalCatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the window's own show handler runs: where it stands as it is
    // first mapped, which is where some window managers take its place from.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && !centred(*window))
            qWarning("modal defect: %s not placed before it was shown",
                     qPrintable(window->windowTitle()));
    }
    // A modal window is handled once it has become the active window, as a person
    // would meet it, and only the first time: it is active again whenever a box
    // it opened closes.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && !window->property(caughtMark).toBool()) {
            window->setProperty(caughtMark, true);
            // From a timer of its own, so that boxes it opens are caught in turn.
            QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(window)] {
                if (modal && modal->isVisible())
                    handle(modal);
            });
        }
    }
    return false;
}

void ModalCatcher::handle(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QString text = box->text();
        messages.append(text);
        captions.append(box->windowTitle());
        auto defect = [&](const QString& what) {
            qWarning("modal defect: %s: %s", qPrintable(text.left(80)), qPrintable(what));
        };
        if (box->windowTitle() != applicationTitle())
            defect("caption " + box->windowTitle());
        if (box->textFormat() != Qt::PlainText)
            defect("not plain text");
        if (box->icon() != QMessageBox::NoIcon)
            defect("has an icon");
        if (box->buttons().size() != 1 || box->button(QMessageBox::Ok) == nullptr)
            defect("buttons other than one OK");
        if (!centred(*box))
            defect("not centred on the screen");
        // Text that takes interaction is laid out through a text document, whose
        // cost grows faster than the text: a long name would freeze the window.
        if (box->textInteractionFlags() != Qt::NoTextInteraction)
            defect("text takes interaction");
        const QFont design = designFont(11);
        if (box->font().family() != design.family() || box->font().pixelSize() != 11)
            defect("font " + box->font().family() + " " + QString::number(box->font().pixelSize()));
        if (!box->parentWidget())
            defect("belongs to no window");
        if (onMessage)
            onMessage(text);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            click(ok);
        else
            box->close();
        return;
    }
    dialogs.append(modal->windowTitle());
    if (!modal->parentWidget())
        qWarning("modal defect: dialog %s belongs to no window", qPrintable(modal->windowTitle()));
    const QPointer<QWidget> guard(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && onDialog)
        onDialog(dialog);
    if (guard && guard->isVisible())
        guard->close();
}
