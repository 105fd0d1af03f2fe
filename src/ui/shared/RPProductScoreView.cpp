/*
 * Draws the rating as two five-star strips and turns touches into a star count. Both gesture
 * handlers convert the touch x into whole pitches, then resize the clipping red strip and set
 * starNumber while `enable` holds. They then always tell the delegate, so a disabled view still
 * reports its unchanged count.
 */
#include "ui/shared/RPProductScoreView.h"

#include <cmath>

#include "platform/ui/ImageView.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

constexpr int kStars = 5;

std::shared_ptr<platform::View> starStrip(const QRectF &frame, const QString &picture, double pitch)
{
    auto strip = platform::View::make(frame);
    strip->setUserInteractionEnabled(false);
    const platform::Image star = platform::Image::named(picture);
    // Each star is 0.8 pitch square. Centring it at (i + 1.5) pitches leaves one empty pitch
    // before the first star, which is why n stars need (n + 1) pitches of red.
    const double side = pitch * double(0.8f);
    for (int i = 0; i < kStars; ++i) {
        auto view = platform::makeView<platform::ImageView>(QRectF(0, 0, side, side), star);
        view->setCenter(QPointF(pitch * (i + 1.5), pitch * 0.5));
        strip->addSubview(view);
    }
    return strip;
}

}  // namespace

RPProductScoreView::RPProductScoreView(const QRectF &frame)
    : View(frame),
      m_pitch(frame.height()),
      m_greenView(starStrip(QRectF(QPointF(), frame.size()), QStringLiteral("灰星"), frame.height())),
      m_redView(starStrip(QRectF(), QStringLiteral("红星"), frame.height()))
{
    m_redView->setClipsToBounds(true);
    addSubview(m_greenView);
    addSubview(m_redView);
    // The view owns its recognisers, so they never outlive it.
    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction([this](platform::GestureRecognizer &recognizer) { tapped(recognizer); });
    addGestureRecognizer(tap);
    auto pan = platform::PanGestureRecognizer::make();
    pan->addAction([this](platform::GestureRecognizer &recognizer) { slid(recognizer); });
    addGestureRecognizer(pan);
}

int RPProductScoreView::pitchesAt(const platform::GestureRecognizer &recognizer) const
{
    // Truncation cuts toward zero, so any x strictly between −1 and 1 pitch reads 0.
    return int(std::trunc(recognizer.locationInView(this).x() / m_pitch));
}

void RPProductScoreView::tapped(const platform::GestureRecognizer &tap)
{
    if (enable) {
        const int d = pitchesAt(tap);
        // d 0 and d 1 both show one star (2 pitches). A tap at 3.7 pitches gives d 3, a 4-pitch
        // strip and 3 stars.
        showStrip(d <= 1 ? 2 * m_pitch : (d + 1) * m_pitch);
        // The count is clamped to at most 5, and d 0 counts as 1.
        starNumber = d == 0 ? 1 : std::min(d, kStars);
    }
    tellDelegate();
}

void RPProductScoreView::slid(const platform::GestureRecognizer &pan)
{
    const int d = pitchesAt(pan);
    // A finger far left of the first star or right of the fifth changes nothing.
    if (enable && d >= 0 && d <= kStars) {
        showStrip(d <= 1 ? 2 * m_pitch : (d + 1) * m_pitch);
        // Here d lies in 0..5, so the count is 1 to 5.
        starNumber = std::max(d, 1);
    }
    tellDelegate();
}

void RPProductScoreView::showStrip(double width)
{
    // The 21-point height and the −0.4 top are fixed and do not follow the pitch.
    m_redView->setFrame(QRectF(0, -0.4, width, kRedStripHeight));
}

void RPProductScoreView::tellDelegate()
{
    if (const auto told = delegate.lock()) told->changeLevel(starNumber);
}
