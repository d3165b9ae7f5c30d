#pragma once

#include <QWidget>

// A widget that reports a click: the primary button pressed and released on it.
// A disabled widget gets no mouse events and so takes no click. Screen readers
// see it as a button whose press action is the same click.
class Clickable : public QWidget {
    Q_OBJECT

public:
    explicit Clickable(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};
