// SPDX-License-Identifier: MIT
#pragma once

#include "clickable.h"

#include <QImage>

// A picture, an image to screen readers, drawn at its natural size from the control's top-left
// corner and clipped to the control, neither stretched nor centred; in keyboard use a
// dotted rectangle inside it shows the focus.
class Picture : public Clickable {
    Q_OBJECT

public:
    Picture(QWidget* parent, const char* name, QRect geometry, const QImage& image);

    QImage image() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
};
