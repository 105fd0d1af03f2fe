#pragma once

#include <QColor>

#include <memory>

#include "platform/ui/View.h"

namespace platform {

class Timer;

// The spinner: twelve spokes, centred in the bounds at the style's size (37 points for WhiteLarge, 20
// otherwise), going round once a second on the Clock while animating and shown in a window. Hidden
// while stopped, unless hidesWhenStopped is off. It takes no part in touches beyond a plain view's.
class ActivityIndicator : public View {
public:
    enum class Style { WhiteLarge, White, Gray };
    static constexpr int kSpokes = 12;

    // Without a frame the indicator starts at the style's size; place it with setFrame or setCenter.
    explicit ActivityIndicator(Style style = Style::White);
    explicit ActivityIndicator(const QRectF &frame, Style style = Style::White);
    ~ActivityIndicator() override;

    Style style() const;
    void setStyle(Style style);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;
    bool hidesWhenStopped() const;
    void setHidesWhenStopped(bool hides);
    // The spoke drawn brightest now, 0 … kSpokes − 1 clockwise from the top.
    int leadingSpoke() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;

protected:
    void didMoveToWindow() override;

private:
    double diameter() const;
    QColor spokeColor() const;
    void updateTicking();

    Style m_style;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
    std::shared_ptr<Timer> m_ticker;
};

}  // namespace platform
