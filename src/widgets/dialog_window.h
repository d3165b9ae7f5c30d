// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// A dialog window of the design: its caption and client size, centred on the
// screen whenever it is shown, and transient for the window it belongs to. Esc
// does not close it: none has a cancel button.
class DialogWindow : public QDialog {
    Q_OBJECT

public:
    // borderIcons: the caption-bar controls beside the title, e.g. a close button.
    DialogWindow(QWidget* owner, const QString& caption, QSize clientSize,
                 Qt::WindowFlags borderIcons);

    // Paints the client area in this colour instead of the button face. Painted,
    // not set in the palette: a palette of its own would give every new dialog's
    // buttons new entries in the style's pixmap cache.
    void setBackground(const QColor& colour);
    // The colour set above; invalid while the dialog shows the button face.
    QColor background() const { return fill; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor fill;
};
