// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/dialog_window.h"

// The About dialog: the maker, the product line and the emblem.
class AboutDialog : public DialogWindow {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* owner);
};
