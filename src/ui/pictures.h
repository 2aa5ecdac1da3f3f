// The program's pictures: looking them up beside the program or in the
// installed data folder, and the padlock, which is drawn rather than stored.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hl::ui {

// The first readable file of that name in the folders, or "" when none has it.
QString findPicture(const QStringList& folders, const QString& name);

// A padlock on a transparent square of the given side, in pixels.
QPixmap padlockPixmap(int side);

// The program's own toolbar and panel pictures, drawn at whatever size is
// asked (disabled ones faded). Drawing rather than reading image files keeps
// Qt's image plugins, and the libraries behind them, out of start-up.
enum class Drawn {
    Open,
    Save,
    Erase,
    Print,
    Options,
    Calculator,
    Help,
    Exit,
    Keyboard,
    MoreTools,  // the toolbar's chevron for buttons that do not fit
    Program,    // the program's own icon (as data/icons/hourleaf.svg)
};
QIcon drawnIcon(Drawn which);

// The work that draws these pictures, `side` pixels square, ahead of their
// first paint: it may run on any thread, and must run once. Until it has,
// drawnIcon's engine waits for it the first time one of them is asked at
// that size, and takes the picture from it instead of drawing (the same
// pixels). Called on the start-up thread.
std::function<void()> drawAhead(const std::vector<Drawn>& which, int side);

// The desktop's style with the pictures it would read from image files
// during start-up drawn instead: the toolbar's chevron and, under Fusion,
// the frame of a group box.
class DrawnIconStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace hl::ui
