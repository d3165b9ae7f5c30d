// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A line of text on the colour of its parent, sized to its caption and placed
// by its left edge. "&" marks the next character as the underlined access letter; "&&"
// shows one "&". The caption is always plain text. A label created hidden
// measures its caption only when it is shown: text is measured with a font
// loaded for the purpose, which start-up need not pay for what it does not show.
class Label : public QWidget {
    Q_OBJECT

public:
    enum class Initially { Shown, Hidden };

    Label(QWidget* parent, const char* name, QPoint place, const QString& caption,
          const QFont& font, const QColor& colour, Initially initially = Initially::Shown);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    QColor colour() const { return pen; }
    void setColour(const QColor& colour);
    void setLeft(int left) { move(left, y()); }
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();
    void presentAnew();

    QString text;
    QColor pen;
    bool measured = false; // the size fits the caption and the font
};
