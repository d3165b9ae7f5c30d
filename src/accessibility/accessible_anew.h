// SPDX-License-Identifier: MIT
#pragma once

class QObject;

// Deletes the object's accessible interface, so that the next one asked for is
// made anew, under a new id, and a screen reader learns it afresh. Nothing of the
// old one stays behind.
void dropAccessibleInterface(QObject& object);
