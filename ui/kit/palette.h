// The colours of the windows, one name for each: light green lists with dark blue
// rows, captions on dark grey, green results on black, cyan compute buttons and
// orange buttons into other windows.
#pragma once

#include <QColor>
#include <QString>

namespace ui {

// Grounds.
inline const QColor kCaptionBackground(64, 64, 64);
inline const QColor kListBackground(192, 255, 192);
inline const QColor kDeepTeal(0, 64, 64);    // the spectral window, title bands
inline const QColor kCharityRed(192, 0, 0);  // the charity line, the companion window
inline const QColor kDeepPurple(64, 0, 64);  // the appeal window

// Texts.
inline const QColor kListText(0, 0, 128);
inline const QColor kResultGreen(0, 255, 0);
inline const QColor kPaleYellow(255, 255, 128);  // notes, instructions and titles on dark grounds
inline const QColor kLightGrey(224, 224, 224);   // quieter results, the storey weight boxes
inline const QColor kNearWhite(240, 240, 240);
inline const QColor kCream(255, 255, 192);
inline const QColor kLightCyan(128, 255, 255);
inline const QColor kScrollBarGrey(200, 200, 200);      // the usual desktop scroll-bar grey
inline const QColor kActiveCaptionBlue(153, 180, 209);  // the usual desktop active-caption blue
inline const QColor kFaultOrange(255, 160, 64);

// Button faces.
inline const QColor kComputeFace(0, 255, 255);
inline const QColor kOrangeFace(255, 128, 0);
inline const QColor kCalculatorFace(0, 192, 192);

// "Please click", shown over the command buttons.
inline const QString kClickTip = QStringLiteral("لطفا کليک کنيد");

}  // namespace ui
