#pragma once

#include "form.h"

#include <QPointer>

// The About dialog: the maker, the product line and the emblem.
class TForm2 : public Form {
    Q_OBJECT

public:
    TForm2();

    // Creates a new dialog and shows it modally; returns when it is closed.
    static void openModal();

    void Button1Click();
};

// The dialog opened last, while it is open.
extern QPointer<TForm2> Form2;
