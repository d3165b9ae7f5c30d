#include "form.h"

#include "design.h"

#include <QKeyEvent>

Form::Form(const QString& caption, QSize clientSize, Qt::WindowFlags borderIcons)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | borderIcons)
{
    setWindowTitle(caption);
    resize(clientSize);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}
