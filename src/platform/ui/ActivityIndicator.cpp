/*
 * Draws and drives the spinner. draw paints kSpokes spokes whose brightness falls off behind a
 * leading spoke taken from the shared Clock. A repeating timer only asks for repaints while the
 * indicator animates and sits in a window. startAnimating, stopAnimating and didMoveToWindow all
 * go through updateTicking, which creates or drops the single timer held in m_ticker; the
 * destructor invalidates it.
 */
#include "platform/ui/ActivityIndicator.h"

#include <QPainter>

#include <cmath>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Timer.h"

namespace platform {
namespace {

constexpr double kLargeDiameter = 37;
constexpr double kSmallDiameter = 20;

}  // namespace

ActivityIndicator::ActivityIndicator(Style style) : ActivityIndicator(QRectF(), style) {}

ActivityIndicator::ActivityIndicator(const QRectF &frame, Style style) : View(frame), m_style(style)
{
    // An empty frame takes the style's diameter at the given origin.
    if (frame.isEmpty()) setFrame(QRectF(frame.topLeft(), QSizeF(diameter(), diameter())));
    // A new indicator is not animating, so it starts hidden.
    setHidden(true);
}

ActivityIndicator::~ActivityIndicator()
{
    if (m_ticker) m_ticker->invalidate();
}

ActivityIndicator::Style ActivityIndicator::style() const { return m_style; }

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    setNeedsDisplay();
}

void ActivityIndicator::startAnimating()
{
    m_animating = true;
    setHidden(false);
    updateTicking();
}

void ActivityIndicator::stopAnimating()
{
    m_animating = false;
    if (m_hidesWhenStopped) setHidden(true);
    updateTicking();
}

bool ActivityIndicator::isAnimating() const { return m_animating; }

bool ActivityIndicator::hidesWhenStopped() const { return m_hidesWhenStopped; }

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // While animating, the spinner stays shown whatever the setting; the setting only takes effect
    // once stopped.
    if (!m_animating) setHidden(hides);
}

int ActivityIndicator::leadingSpoke() const
{
    // now × 12 advances one spoke every twelfth of a second, one turn a second. At now = 2.25 s,
    // floor(27) % 12 = 3.
    return static_cast<int>(std::floor(Clock::shared().now() * kSpokes)) % kSpokes;
}

QSizeF ActivityIndicator::sizeThatFits(const QSizeF &) const { return QSizeF(diameter(), diameter()); }

double ActivityIndicator::diameter() const
{
    return m_style == Style::WhiteLarge ? kLargeDiameter : kSmallDiameter;
}

QColor ActivityIndicator::spokeColor() const
{
    return m_style == Style::Gray ? QColor(Qt::gray) : QColor(Qt::white);
}

void ActivityIndicator::draw(QPainter &painter) const
{
    const double radius = diameter() / 2;
    const double width = diameter() / 10;
    // A stopped indicator draws spoke 0 brightest.
    const int lead = m_animating ? leadingSpoke() : 0;
    painter.save();
    painter.translate(bounds().center());
    QColor color = spokeColor();
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // Spokes fade out behind the leading one.
        const int behind = (lead - spoke + kSpokes) % kSpokes;
        // Alpha runs from 1 on the leading spoke down to 0.25. With lead 3 and spoke 5, behind =
        // (3 − 5 + 12) % 12 = 10, giving 1 − 0.75 × 10 / 11 ≈ 0.32.
        color.setAlphaF(1.0 - 0.75 * behind / (kSpokes - 1));
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        // Each spoke runs from half the radius out to the rim, less half the pen width, so the
        // round cap stays inside the bounds.
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius + width / 2));
        // After each spoke the painter turns 30 degrees, so the next spoke is drawn clockwise from
        // the last.
        painter.rotate(360.0 / kSpokes);
    }
    painter.restore();
}

void ActivityIndicator::didMoveToWindow() { updateTicking(); }

void ActivityIndicator::updateTicking()
{
    // Repaints are only wanted while someone can see the spinner turn.
    const bool wanted = m_animating && window();
    if (!wanted) {
        if (m_ticker) m_ticker->invalidate();
        m_ticker.reset();
        return;
    }
    // Already ticking: this avoids starting a second timer.
    if (m_ticker) return;
    // The timer repeats every 1/kSpokes seconds, once per spoke step, and only asks for a repaint.
    m_ticker =
        Timer::scheduled(1.0 / kSpokes, true, weak_from_this(), [this](Timer &) { setNeedsDisplay(); });
}

}  // namespace platform
