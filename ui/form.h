#pragma once

#include <QDialog>

// A dialog window of the design: its caption and client size, centred on the
// screen whenever it is shown. Esc does not close it: none has a cancel button.
class Form : public QDialog {
    Q_OBJECT

public:
    // borderIcons: the caption-bar controls beside the title, e.g. a close button.
    Form(const QString& caption, QSize clientSize, Qt::WindowFlags borderIcons);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
