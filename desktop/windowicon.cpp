// The game's icon from the renderings built into the program.
#include "windowicon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

// The renderings are PNG files. Reading them as nothing else spares the image reader
// probing every image plugin installed, which loads each one and the libraries it uses.
QIcon windowIcon()
{
    QIcon icon;
    const QDir renderings(QStringLiteral(":/icon"));
    for (const QString& name : renderings.entryList(QDir::Files)) {
        QImageReader reader(renderings.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
