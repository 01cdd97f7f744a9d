// SPDX-License-Identifier: MIT
// The game's icon from the renderings built into the program.
#include "windowicon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace {

// A window's own icon shows in its title bar, task bar and task switcher. Bigger
// views take the icons installed for the menu, so the bigger renderings stay out of
// the window, where Qt would copy each of them twice more into the window's property.
constexpr int largestWindowIcon = 64;

} // namespace

// The renderings are PNG files. Reading them as nothing else spares the image reader
// probing every image plugin installed, which loads each one and the libraries it uses.
QIcon windowIcon()
{
    QIcon icon;
    const QDir renderings(QStringLiteral(":/icon"));
    for (const QString& name : renderings.entryList(QDir::Files)) {
        QImageReader reader(renderings.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        if (reader.size().width() <= largestWindowIcon)
            icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
