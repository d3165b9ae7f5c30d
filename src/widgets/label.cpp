// SPDX-License-Identifier: MIT
#include "widgets/label.h"

#include "accessibility/accessible_anew.h"
#include "accessibility/accessible_factory.h"
#include "widgets/dialog_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

// The caption as it reads, without the access-letter markers.
QString withoutMarkers(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

// The colour a container shows behind its children: a dialog's painted colour,
// or its palette's colour for its background role.
QColor backgroundOf(const QWidget* container)
{
    if (auto* dialog = qobject_cast<const DialogWindow*>(container);
        dialog && dialog->background().isValid())
        return dialog->background();
    return container->palette().color(container->backgroundRole());
}

// Screen readers read a label as static text: its caption without the markers.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* label = qobject_cast<Label*>(object);
    return label ? new QAccessibleWidget(label, QAccessible::StaticText) : nullptr;
}

} // namespace

Label::Label(QWidget* parent, const char* name, QPoint place, const QString& caption,
             const QFont& font, const QColor& colour, Initially initially)
    : QWidget(parent), pen(colour)
{
    installAccessibleFactoryOnce<accessibleFor>();
    if (initially == Initially::Hidden)
        hide();
    setObjectName(QLatin1String(name));
    move(place);
    setFont(font);
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    text = caption;
    setAccessibleName(withoutMarkers(caption));
    fitToCaption();
    update();
}

void Label::setColour(const QColor& colour)
{
    pen = colour;
    update();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToCaption();
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Opaque, on the colour of what it lies on: a later control covers an earlier one.
    painter.fillRect(rect(), backgroundOf(parentWidget()));
    painter.setPen(pen);
    painter.drawText(rect(), textFlags, text);
}

void Label::setVisible(bool visible)
{
    const bool changes = visible == isHidden();
    QWidget::setVisible(visible);
    if (visible && !measured)
        fitToCaption();
    if (changes && QAccessible::isActive())
        presentAnew();
}

// Workaround: Qt 6.4 tells a label shown as showing, never as visible; Orca 43's flat
//   review skips a label it met hidden.
// Drop when Qt tells the visible state, or Orca learns a shown label anew. Guarded by:
//   orca_game (flat review of the side labels).
// Qt tells screen readers that a label shown is "showing", never that it is
// "visible", and Orca keeps what it first learnt: its flat review skips a label it
// met hidden. An accessible object made anew, under a new path, is learnt afresh.
void Label::presentAnew()
{
    QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    dropAccessibleInterface(*this);
    QAccessibleEvent made(this, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

void Label::fitToCaption()
{
    measured = !isHidden();
    if (!measured)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.size(textFlags, text).width(), metrics.height());
}
