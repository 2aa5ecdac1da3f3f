// The program's pictures: looking them up beside the program or in the
// installed data folder, and the padlock, which is drawn rather than stored.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace hl::ui {

// The first readable file of that name in the folders, or "" when none has it.
QString findPicture(const QStringList& folders, const QString& name);

// A padlock on a transparent square of the given side, in pixels.
QPixmap padlockPixmap(int side);

}  // namespace hl::ui
