// SPDX-License-Identifier: MIT
#include "ui/spoken.h"

#include <QStringBuilder>
#include <QStringList>

QString spokenPlace(int cell)
{
    // Cells count from 1, ten to a row, hence the shift to 0 before dividing: cell 30 gives 29 /
    // 10 + 1 = 3 and 29 % 10 + 1 = 10.
    return u"řádek " % QString::number((cell - 1) / 10 + 1) % u" sloupec "
           % QString::number((cell - 1) % 10 + 1);
}

QString spokenContent(const QString& caption)
{
    return caption.isEmpty() ? QStringLiteral("prázdné") : caption;
}

QString spokenCaption(const QString& caption)
{
    return QString(caption).remove(u':').remove(u'=').simplified();
}

QString spokenSentences(std::initializer_list<QString> sentences)
{
    QStringList said(sentences);
    // A null QString equals an empty one, so both kinds go; otherwise the join would leave a stray
    // ". " in their place.
    said.removeAll(QString());
    return said.join(u". ");
}

QString spokenOccupied()
{
    return QStringLiteral("Obsazeno");
}

QString spokenGameOver(const QString& result)
{
    return spokenSentences({QStringLiteral("Hra skončila"), result});
}

QString spokenEdge()
{
    return QStringLiteral("Okraj");
}
