// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/clickable.h"

#include <QImage>

// A picture, an image to screen readers, never stretched: each of its pixels a whole
// square of screen pixels, centred in the control where it is smaller than the control
// (on a screen scaled by a fraction), else from the control's top-left corner and
// clipped to it. In keyboard use a dotted rectangle inside it shows the focus.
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
