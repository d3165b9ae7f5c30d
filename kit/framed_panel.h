#pragma once

#include "clickable.h"

// A panel with a one-pixel raised bevel and a centred caption. A disabled panel
// takes no click but still draws its caption in the caption's own colour.
class FramedPanel : public Clickable {
    Q_OBJECT

public:
    FramedPanel(const QString& name, QWidget* parent);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    QColor captionColour() const { return pen; }
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QColor pen = Qt::black;
};
