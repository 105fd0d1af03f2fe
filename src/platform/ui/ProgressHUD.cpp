/*
 * Builds a progress overlay: a view the size of its host holding a dark rounded box with a spinner
 * and a label. show() adds one over a view and, if asked, fades it in. hide() drops any pending
 * delayed hide and then hides at once or through a Clock task. hideNow runs at most once per
 * overlay and reaches finishHiding directly or after a fade. finishHiding marks the overlay
 * finished, so hudsOn() stops listing it, stops the spinner and removes or hides the overlay.
 * layoutSubviews sizes the box to what it shows and centres it.
 */
#include "platform/ui/ProgressHUD.h"

#include <algorithm>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {

constexpr double kMargin = 20;
constexpr double kCornerRadius = 10;
constexpr double kSpinnerSize = 37;
constexpr double kSpinnerToLabel = 4;
// Black with alpha 204 of 255, about 80% opaque.
const QColor kBoxColor(0, 0, 0, 204);

}  // namespace

ProgressHUD::ProgressHUD(const QRectF &frame)
    : View(frame),
      m_box(View::make()),
      m_spinner(makeView<ActivityIndicator>(ActivityIndicator::Style::WhiteLarge)),
      m_label(makeView<Label>())
{
    m_box->setBackgroundColor(kBoxColor);
    m_box->setCornerRadius(kCornerRadius);
    m_box->setClipsToBounds(true);
    m_spinner->startAnimating();
    m_label->setFont(Font::boldSystem(16));
    m_label->setTextColor(Qt::white);
    m_label->setTextAlignment(HorizontalAlignment::Center);
    m_label->setNumberOfLines(0);
    m_box->addSubview(m_spinner);
    m_box->addSubview(m_label);
    addSubview(m_box);
}

// A delayed hide still on the Clock is cancelled along with the overlay.
ProgressHUD::~ProgressHUD() { Clock::shared().cancel(m_pendingHide); }

std::shared_ptr<ProgressHUD> ProgressHUD::show(View *onView, bool animated)
{
    if (!onView) {
        return nullptr;
    }
    // Takes onView's full bounds, so the overlay covers all of it.
    auto hud = makeView<ProgressHUD>(onView->bounds());
    hud->setRemoveFromSuperViewOnHide(true);
    onView->addSubview(hud);
    if (animated) {
        // Starts transparent so the animation fades it from 0 to 1; the lambda keeps the overlay
        // alive until it runs.
        hud->setAlpha(0);
        Animator::animate(kAnimationDuration, [hud] { hud->setAlpha(1); });
    }
    return hud;
}

std::vector<std::shared_ptr<ProgressHUD>> ProgressHUD::hudsOn(const View *view)
{
    std::vector<std::shared_ptr<ProgressHUD>> huds;
    if (!view) {
        return huds;
    }
    for (const auto &subview : view->subviews()) {
        auto hud = std::dynamic_pointer_cast<ProgressHUD>(subview);
        // Overlays that finished hiding but stay hidden in the view (removeOnHide off) are
        // skipped; ones still fading out are listed.
        if (hud && !hud->m_finished) {
            huds.push_back(std::move(hud));
        }
    }
    return huds;
}

ProgressHUD::Mode ProgressHUD::mode() const { return m_mode; }

void ProgressHUD::setMode(Mode mode)
{
    m_mode = mode;
    // The spinner runs only in Indeterminate mode and never again once the overlay finished
    // hiding.
    if (mode == Mode::Indeterminate && !m_finished) {
        m_spinner->startAnimating();
    } else {
        m_spinner->stopAnimating();
    }
    setNeedsLayout();
}

QString ProgressHUD::labelText() const { return m_label->text(); }

void ProgressHUD::setLabelText(const QString &text)
{
    m_label->setText(text);
    setNeedsLayout();
}

bool ProgressHUD::removeFromSuperViewOnHide() const { return m_removeOnHide; }

void ProgressHUD::setRemoveFromSuperViewOnHide(bool remove) { m_removeOnHide = remove; }

void ProgressHUD::hide(bool animated, double afterDelay)
{
    // A new call replaces any pending delayed hide, so of two delayed calls only the later one's
    // timer counts.
    Clock::shared().cancel(m_pendingHide);
    m_pendingHide = 0;
    if (afterDelay <= 0) {
        hideNow(animated);
        return;
    }
    m_pendingHide =
        Clock::shared().schedule(afterDelay, [weakSelf = std::weak_ptr(sharedAs<ProgressHUD>()), animated] {
            if (const auto self = weakSelf.lock()) {
                self->m_pendingHide = 0;
                self->hideNow(animated);
            }
        });
}

void ProgressHUD::hideNow(bool animated)
{
    // Stops a second hide, such as a delayed one firing after an immediate one, from fading or
    // finishing twice.
    if (m_hiding) {
        return;
    }
    m_hiding = true;
    if (!animated) {
        finishHiding();
        return;
    }
    // The fade holds the overlay strongly while it runs; the completion holds it weakly and
    // finishes only if it still exists.
    const auto self = sharedAs<ProgressHUD>();
    Animator::animate(
        kAnimationDuration, [self] { self->setAlpha(0); },
        [weakSelf = std::weak_ptr(self)](bool) {
            if (const auto hud = weakSelf.lock()) {
                hud->finishHiding();
            }
        });
}

void ProgressHUD::finishHiding()
{
    m_finished = true;
    m_spinner->stopAnimating();
    if (m_removeOnHide) {
        removeFromSuperview();
    } else {
        setHidden(true);
    }
}

void ProgressHUD::layoutSubviews()
{
    const QRectF area = bounds();
    const bool spinning = m_mode == Mode::Indeterminate;
    const bool labelled = !m_label->text().isEmpty();
    m_label->setHidden(!labelled);

    // The label may use the overlay's width less four margins, two inside the box and two around
    // it: 320 wide gives at most 240.
    const QSizeF labelSize =
        labelled ? m_label->sizeThatFits(QSizeF(area.width() - 4 * kMargin, 0)) : QSizeF();
    const double spinnerHeight = spinning ? kSpinnerSize : 0;
    const double gap = spinning && labelled ? kSpinnerToLabel : 0;
    const double contentWidth = std::max(spinning ? kSpinnerSize : 0.0, labelSize.width());
    // Example: spinner plus a 100x20 label gives content 100 wide and 37+4+20 = 61 high, so a
    // 140x101 box.
    const double contentHeight = spinnerHeight + gap + labelSize.height();
    const QSizeF boxSize(contentWidth + 2 * kMargin, contentHeight + 2 * kMargin);
    m_box->setFrame(QRectF(
        QPointF(area.center().x() - boxSize.width() / 2, area.center().y() - boxSize.height() / 2), boxSize));
    // Spinner and label frames are in the box's coordinates, centred horizontally and stacked from
    // the top margin.
    m_spinner->setFrame(QRectF((boxSize.width() - kSpinnerSize) / 2, kMargin, kSpinnerSize, kSpinnerSize));
    m_label->setFrame(QRectF((boxSize.width() - labelSize.width()) / 2, kMargin + spinnerHeight + gap,
                             labelSize.width(), labelSize.height()));
}

}  // namespace platform
