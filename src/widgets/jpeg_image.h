// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture with libjpeg. A corrupt or truncated picture gives a
// null image; it never ends the process.
QImage decodeJpeg(const QByteArray& data);
