// SPDX-License-Identifier: MIT
// The game's icon from the renderings built into the program.
#include "windowicon.h"

#include <QDir>

QIcon windowIcon()
{
    QIcon icon;
    const QDir renderings(QStringLiteral(":/icon"));
    for (const QString& name : renderings.entryList(QDir::Files))
        icon.addFile(renderings.filePath(name));
    return icon;
}
