#pragma once

#include <QWidget>

// A line of text that sizes itself to its caption and is placed by its left
// edge. "&" marks the next character as the underlined access letter; "&&"
// shows one "&". The caption is always plain text.
class Label : public QWidget {
    Q_OBJECT

public:
    Label(QWidget* parent, const char* name, QPoint place, const QString& caption,
          const QFont& font, const QColor& colour);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    QColor colour() const { return pen; }
    void setColour(const QColor& colour);
    void setLeft(int left) { move(left, y()); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();

    QString text;
    QColor pen;
};
