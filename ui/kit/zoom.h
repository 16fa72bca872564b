// One zoom for a whole window. The windows are laid out in twips; TwipsRect turns them
// into the window's design pixels (15 twips to a pixel), and a window's zoom scales every
// design pixel: its size, its controls' rectangles, its pictures and its drawings alike.
// A text's size stands on its own: at the default zoom and below it every text has the
// size in points its window asks for (never less than kSmallestLegiblePoints), and only
// a zoom above the default, which the engineer chose, draws it larger. Points are the
// desktop's: 96 logical pixels to the inch, so a text is as large to the eye as the
// desktop's own at every device scale. Where a smaller zoom leaves a box too small for
// its text, the control adapts (text_fit.h), never the text.
//
// The zoom a window opens at is the one the engineer chose (Ctrl+= and Ctrl+- in
// steps, Ctrl+0 back to the default; remembered between runs), brought down where the
// window would not fit the screen it opens on. Where the window's texts, at their size,
// find no room at that zoom, the window grows as little as lets them fit: back toward
// the default zoom where the screen has room, then into the width a screen too low for
// it has to spare (see GrowForTexts).
#pragma once

#include <functional>

#include <QFont>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ui {

// Measured over every window with the bundled faces: the smallest zoom, in steps of
// 0.05, at which every text fits its own box at the size its window asks for and every
// list shows at least two whole rows, a yes/no list both (window_fit_test).
inline constexpr double kDefaultZoom = 1.35;
// The engineer's choice, as a share of the default zoom, and its steps.
inline constexpr double kSmallestShare = 0.5;
inline constexpr double kLargestShare = 2.0;
inline constexpr double kShareStep = 0.1;
// No text is drawn smaller than this: 11 logical pixels, below which the dots of a
// Persian word merge into its letters. A window that asks for less gets this.
inline constexpr double kSmallestLegiblePoints = 8.25;

// The zoom of the window `widget` is in: the one it was given, or, before that, the
// one the engineer chose.
double ZoomOf(const QWidget* widget);

// How much larger than asked the texts of `widget`'s window are drawn: its zoom over
// the default zoom, and never less than 1.
double TextScale(const QWidget* widget);

// `points`, or kSmallestLegiblePoints where that is more.
double LegiblePoints(double points);

// How much wider than its zoom the window of `widget` is laid out: 1, unless it was
// widened for its texts (GrowForTexts).
double WideningOf(const QWidget* widget);

// `design` (design pixels) at `zoom`, its horizontal edges further scaled by
// `widening`: each edge to its nearest pixel, so that boxes that touch keep touching.
QRect Zoomed(const QRect& design, double zoom, double widening = 1.0);

// Places `widget` at `design` (design pixels, relative to its parent) now and after
// every change of its window's zoom.
void PlaceAt(QWidget* widget, const QRect& design);

// The rectangle `widget` was placed at (design pixels); an empty one when it was not.
QRect DesignRectOf(const QWidget* widget);

// Where `widget` stands as laid out: its design rectangle at its window's zoom and
// widening, before any fitting to its text; its geometry when it was not placed.
QRect LaidOutRect(const QWidget* widget);

// Gives `widget` the face it asks for, drawn at the text scale, now and after every
// change of its window's zoom.
void SetRequestedFont(QWidget* widget, const QFont& requested);

// The face `widget` asked for through SetRequestedFont; its own font otherwise.
QFont RequestedFont(const QWidget* widget);

// The face `widget` asked for, at least kSmallestLegiblePoints, at its window's text
// scale.
QFont DrawnFont(const QWidget* widget);

// Runs `relayout` after every change of the zoom of `widget`'s window, once every
// rectangle and face has been set; for what depends on them, such as fitting a text.
void OnZoom(QWidget* widget, std::function<void()> relayout);

// Gives `window` its fixed client size `design` (design pixels) at its zoom.
void SetClientSize(QWidget* window, QSize design);

// The window's client size at zoom 1.
QSize DesignSize(const QWidget* window);

// Sets the zoom of `window`, and its widening: its size, every placed control's
// rectangle and face, then whatever was asked to follow (OnZoom), and repaints its
// drawings.
void ApplyZoom(QWidget* window, double zoom, double widening = 1.0);

// The largest zoom at which a window of client size `design` (design pixels), with its
// frame and title bar, fits `available` (the screen's area less its panels).
double FittingZoom(QSize design, QSize available);

// The zoom `window` opens at on `screen`: the engineer's choice, or less where that
// would not fit the screen.
double OpeningZoom(const QWidget* window, const QScreen* screen);

// Zooms `window` for the screen it opens on (the opener's, or the primary one), grows
// it where its texts need it (GrowForTexts) and centres it over `opener`, or on that
// screen, wholly inside its available area.
void FitToScreen(QWidget* window, const QWidget* opener = nullptr);

// Where a text of `window` is cut (CountCutTexts), grows the window on its screen as
// little as lets every text fit, or as many as the screen lets fit: first back toward
// the default zoom, where the engineer chose a smaller one and the screen has room, in
// its own proportions; then wider, into the width the screen has to spare, keeping its
// zoom and height. Never beyond the default zoom, nor wider than at the larger of the
// default and the chosen zoom or than the screen's free area. A window that is shown
// stays wholly on its screen.
void GrowForTexts(QWidget* window);

// True once `window` was fitted to its screen or grown for its texts: a text of it cut
// later grows it again.
bool GrowsForTexts(const QWidget* window);

// The zoom the engineer chose (the default zoom until a choice is made).
double ChosenZoom();

// Ctrl+= (and Ctrl++) zooms every open window in by a step, Ctrl+- out, Ctrl+0 back to
// the default; the choice is remembered for the next run.
void AddZoomKeys(QWidget* window);

}  // namespace ui
