#include "zoom.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "messages.h"
#include "text_fit.h"
#include "user_settings.h"

namespace ui {

namespace {

constexpr char kZoomProperty[] = "windowZoom";
constexpr char kWideningProperty[] = "windowWidening";
// Set on a window while its controls are laid out again, so that a text cut on the way
// does not widen it before all of them are laid out.
constexpr char kLayingOutProperty[] = "layingOut";
// Set on a window once it was fitted to a screen or grown for its texts: such a window
// grows again for a text that is later cut.
constexpr char kGrowsProperty[] = "growsForTexts";
constexpr char kDesignRectProperty[] = "designRect";
constexpr char kDesignSizeProperty[] = "designSize";
constexpr char kRequestedFontProperty[] = "requestedFont";
const QString kShareKey = QStringLiteral("window/zoom");

// Room for what the window system adds round a window's client area: the title bar
// and the borders, as the common desktops draw them at 100 %.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

// What a widget asks to redo after a change of its window's zoom; a child of the
// widget, so that it goes with it.
class ZoomHook : public QObject {
  public:
    ZoomHook(QObject* owner, std::function<void()> relayout)
        : QObject(owner), relayout_(std::move(relayout)) {}
    void Run() const { relayout_(); }

  private:
    std::function<void()> relayout_;
};

double ClampShare(double share) {
    // To a whole step, so that steps in and out return to the same zoom.
    const double stepped = std::round(share / kShareStep) * kShareStep;
    return std::clamp(stepped, kSmallestShare, kLargestShare);
}

// The engineer's choice as a share of the default zoom, read once per run.
double& ChosenShare() {
    static double share = [] {
        const std::unique_ptr<QSettings> settings = desktop::UserSettings();
        bool ok = false;
        const double remembered = settings->value(kShareKey, 1.0).toDouble(&ok);
        return ok && std::isfinite(remembered) ? ClampShare(remembered) : 1.0;
    }();
    return share;
}

void RememberShare(QWidget* window, double share) {
    ChosenShare() = share;
    const std::unique_ptr<QSettings> settings = desktop::UserSettings();
    settings->setValue(kShareKey, share);
    settings->sync();
    static bool told = false;
    if (settings->status() != QSettings::NoError && !told) {
        told = true;
        desktop::Tell(window, QStringLiteral("بزرگنمايي پنجره ها"),
                      QStringLiteral("بزرگنمايي انتخاب شده در پرونده تنظيمات ذخيره نشد و در اجراي"
                                     " بعدي برنامه به کار نمي رود:\n%1")
                          .arg(settings->fileName()),
                      QStringLiteral("zoomNotRemembered"));
    }
}

const QScreen* ScreenOf(const QWidget* window, const QWidget* opener) {
    if (opener != nullptr && opener->screen() != nullptr) return opener->screen();
    if (window->screen() != nullptr) return window->screen();
    return QGuiApplication::primaryScreen();
}

// Moves `window`, whose frame's top-left corner is to be at `at`, so that its frame
// and title bar lie wholly inside the free area of `screen`, title bar first.
void KeepInside(QWidget* window, QPoint at, const QScreen* screen) {
    const QRect available = screen->availableGeometry();
    QRect frame(at, window->size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height())));
    window->move(frame.topLeft());
}

// The window a window was opened over, kept as a child of the opened one so that a
// change of zoom can centre it there again.
class OpenedOver : public QObject {
  public:
    OpenedOver(QWidget* window, const QWidget* opener)
        : QObject(window), opener_(const_cast<QWidget*>(opener)) {}
    QWidget* Opener() const { return opener_; }

  private:
    QPointer<QWidget> opener_;
};

// The window's link to its opener; null before it was fitted to a screen over one.
OpenedOver* LinkOf(const QWidget* window) {
    for (QObject* child : window->children()) {
        if (auto* link = dynamic_cast<OpenedOver*>(child)) return link;
    }
    return nullptr;
}

const QWidget* OpenerOf(const QWidget* window) {
    const OpenedOver* link = LinkOf(window);
    return link != nullptr && link->Opener() != nullptr ? link->Opener()->window() : nullptr;
}

// How many windows lie beneath `window` in its chain of openers.
int Depth(const QWidget* window) {
    int depth = 0;
    for (const QWidget* w = OpenerOf(window); w != nullptr && depth < 64; w = OpenerOf(w)) {
        ++depth;
    }
    return depth;
}

// Moves `window` so that its frame's centre is at `centre`, then inside the free area.
void CentreAt(QWidget* window, QPoint centre, const QScreen* screen) {
    QRect frame(QPoint(0, 0), window->size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(centre);
    KeepInside(window, frame.topLeft(), screen);
}

// The widening at which `window`, at its zoom, is as wide as `screen` lets it be, and
// no wider than at the larger of the default zoom and the engineer's.
double MostWidening(const QWidget* window, const QScreen* screen) {
    const QSize design = DesignSize(window);
    if (design.isEmpty()) return 1.0;
    const double widest = std::min(double(screen->availableGeometry().width() - kFrameWidth),
                                   design.width() * std::max(kDefaultZoom, ChosenZoom()));
    return std::max(1.0, widest / (design.width() * ZoomOf(window)));
}

// The zoom `window` may grow back to on `screen`: the default zoom, or less where the
// screen is smaller; never less than its zoom.
double MostZoom(const QWidget* window, const QScreen* screen) {
    return std::max(ZoomOf(window),
                    std::min(kDefaultZoom,
                             FittingZoom(DesignSize(window), screen->availableGeometry().size())));
}

// Lays `window` out again by `layOut` at the least value from `from` to `to` at which as
// few of its texts are cut as at `to`, found by halving down to `closeEnough` (each try
// lays the whole window out again); back at `from` where `to` leaves as many cut.
template <class LayOut>
void LeastThatFits(QWidget* window, double from, double to, double closeEnough, LayOut layOut) {
    const int cutBefore = CountCutTexts(window);
    if (cutBefore == 0 || !(to > from)) return;
    layOut(to);
    const int fewestCut = CountCutTexts(window);
    if (fewestCut >= cutBefore) {
        layOut(from);
        return;
    }
    double last = to;
    while (to - from > closeEnough) {
        last = (from + to) / 2;
        layOut(last);
        (CountCutTexts(window) > fewestCut ? from : to) = last;
    }
    if (last != to) layOut(to);
}

// Grows `window` on `screen` where a text is cut (GrowForTexts).
void Grow(QWidget* window, const QScreen* screen) {
    window->setProperty(kGrowsProperty, true);
    if (window->property(kLayingOutProperty).toBool() || DesignSize(window).isEmpty()) return;
    const double zoom = ZoomOf(window);
    LeastThatFits(window, zoom, MostZoom(window, screen), zoom / 100,
                  [window](double grown) { ApplyZoom(window, grown); });
    const double fullWidth = DesignSize(window).width() * ZoomOf(window);
    LeastThatFits(window, window->width(), std::floor(fullWidth * MostWidening(window, screen)),
                  std::max(1, window->width() / 100), [window, fullWidth](double pixels) {
                      ApplyZoom(window, ZoomOf(window), std::round(pixels) / fullWidth);
                  });
}

// Applies the engineer's new choice to every open window: each centred again over the
// window it was opened over, openers first, or about its own centre where it has none,
// and kept on its screen.
void Rezoom(QWidget* from, double share) {
    RememberShare(from, share);
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->property(kDesignSizeProperty).isValid()) {
            windows << window;
        }
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return Depth(a) < Depth(b); });
    for (QWidget* window : windows) {
        const QScreen* screen = window->screen();
        const QPoint ownCentre = window->frameGeometry().center();
        ApplyZoom(window, OpeningZoom(window, screen));
        if (screen == nullptr) continue;
        Grow(window, screen);
        const QWidget* opener = OpenerOf(window);
        CentreAt(window, opener != nullptr ? opener->frameGeometry().center() : ownCentre, screen);
    }
}

}  // namespace

double ChosenZoom() {
    return kDefaultZoom * ChosenShare();
}

double WideningOf(const QWidget* widget) {
    const QVariant widening = widget->window()->property(kWideningProperty);
    return widening.isValid() ? widening.toDouble() : 1.0;
}

double ZoomOf(const QWidget* widget) {
    const QVariant zoom = widget->window()->property(kZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : ChosenZoom();
}

double TextScale(const QWidget* widget) {
    return std::max(1.0, ZoomOf(widget) / kDefaultZoom);
}

QRect Zoomed(const QRect& design, double zoom, double widening) {
    const auto x = [&](int pixels) {
        return static_cast<int>(std::lround(pixels * zoom * widening));
    };
    const auto y = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    const int left = x(design.left());
    const int top = y(design.top());
    return QRect(left, top, x(design.left() + design.width()) - left,
                 y(design.top() + design.height()) - top);
}

void PlaceAt(QWidget* widget, const QRect& design) {
    widget->setProperty(kDesignRectProperty, design);
    widget->setGeometry(LaidOutRect(widget));
}

QRect DesignRectOf(const QWidget* widget) {
    return widget->property(kDesignRectProperty).toRect();
}

QRect LaidOutRect(const QWidget* widget) {
    const QRect design = DesignRectOf(widget);
    return design.isValid() ? Zoomed(design, ZoomOf(widget), WideningOf(widget))
                            : widget->geometry();
}

void SetRequestedFont(QWidget* widget, const QFont& requested) {
    widget->setProperty(kRequestedFontProperty, requested);
    widget->setFont(DrawnFont(widget));
}

QFont RequestedFont(const QWidget* widget) {
    const QVariant requested = widget->property(kRequestedFontProperty);
    return requested.isValid() ? requested.value<QFont>() : widget->font();
}

QFont DrawnFont(const QWidget* widget) {
    QFont scaled = RequestedFont(widget);
    scaled.setPointSizeF(LegiblePoints(scaled.pointSizeF()) * TextScale(widget));
    return scaled;
}

double LegiblePoints(double points) {
    return std::max(points, kSmallestLegiblePoints);
}

void OnZoom(QWidget* widget, std::function<void()> relayout) {
    new ZoomHook(widget, std::move(relayout));
}

void SetClientSize(QWidget* window, QSize design) {
    window->setProperty(kDesignSizeProperty, design);
    window->setFixedSize(
        Zoomed(QRect(QPoint(0, 0), design), ZoomOf(window), WideningOf(window)).size());
}

QSize DesignSize(const QWidget* window) {
    return window->property(kDesignSizeProperty).toSize();
}

void ApplyZoom(QWidget* window, double zoom, double widening) {
    const QVariant layingOut = window->property(kLayingOutProperty);
    window->setProperty(kLayingOutProperty, true);
    window->setProperty(kZoomProperty, zoom);
    window->setProperty(kWideningProperty, widening);
    if (window->property(kDesignSizeProperty).isValid()) SetClientSize(window, DesignSize(window));
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (DesignRectOf(widget).isValid()) widget->setGeometry(LaidOutRect(widget));
        if (widget->property(kRequestedFontProperty).isValid()) {
            SetRequestedFont(widget, RequestedFont(widget));
        }
    }
    for (const QObject* object : window->findChildren<QObject*>()) {
        if (const auto* hook = dynamic_cast<const ZoomHook*>(object)) hook->Run();
    }
    window->setProperty(kLayingOutProperty, layingOut);
    window->update();
}

double FittingZoom(QSize design, QSize available) {
    if (design.isEmpty()) return kDefaultZoom;
    return std::min(double(available.width() - kFrameWidth) / design.width(),
                    double(available.height() - kFrameHeight) / design.height());
}

double OpeningZoom(const QWidget* window, const QScreen* screen) {
    const double chosen = ChosenZoom();
    if (screen == nullptr) return chosen;
    return std::min(chosen, FittingZoom(DesignSize(window), screen->availableGeometry().size()));
}

void FitToScreen(QWidget* window, const QWidget* opener) {
    const QScreen* screen = ScreenOf(window, opener);
    ApplyZoom(window, OpeningZoom(window, screen));
    delete LinkOf(window);
    if (opener != nullptr) new OpenedOver(window, opener);
    if (screen == nullptr) return;
    Grow(window, screen);
    CentreAt(window,
             opener != nullptr ? opener->window()->frameGeometry().center()
                               : screen->availableGeometry().center(),
             screen);
}

void GrowForTexts(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QSize before = window->size();
    const QPoint centre = window->frameGeometry().center();
    Grow(window, screen);
    if (window->isVisible() && window->size() != before) CentreAt(window, centre, screen);
}

bool GrowsForTexts(const QWidget* window) {
    return window->property(kGrowsProperty).toBool();
}

void AddZoomKeys(QWidget* window) {
    const auto key = [window](QKeySequence sequence, std::function<double()> share) {
        auto* shortcut = new QShortcut(sequence, window);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [window, share] { Rezoom(window, share()); });
    };
    const auto in = [] { return ClampShare(ChosenShare() + kShareStep); };
    const auto out = [] { return ClampShare(ChosenShare() - kShareStep); };
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), in);
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), in);
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), out);
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [] { return 1.0; });
}

}  // namespace ui
