// The colours and tool tips the windows share: light green lists with dark blue rows,
// captions on dark grey, green results on black, cyan compute buttons and orange
// buttons into other windows.
#pragma once

#include <QColor>
#include <QString>

namespace ui {

inline const QColor kCaptionBackground(64, 64, 64);
inline const QColor kListBackground(192, 255, 192);
inline const QColor kListText(0, 0, 128);
inline const QColor kResultGreen(0, 255, 0);
inline const QColor kComputeFace(0, 255, 255);
inline const QColor kOrangeFace(255, 128, 0);
inline const QColor kCalculatorFace(0, 192, 192);

// "Please click", shown over the command buttons.
inline const QString kClickTip = QStringLiteral("لطفا کليک کنيد");

}  // namespace ui
