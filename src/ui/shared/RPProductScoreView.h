#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class GestureRecognizer;
}

// Told the number of stars after every touch of an RPProductScoreView that takes touches.
class RPProductScoreViewDelegate {
public:
    virtual ~RPProductScoreViewDelegate() = default;
    virtual void changeLevel(qint64 starNumber) = 0;
};

// The five-star rating: five grey stars, and above them the same five in red inside `redView`, which
// clips them, so the red strip's width is what shows the score (n stars show when it is (n + 1)
// pitches wide). The pitch is the view's height when made. A tap or a slide chooses 1 to 5 stars while
// `enable` holds; the review rows show a stored score read-only by setting `redView`'s frame themselves.
class RPProductScoreView : public platform::View {
public:
    // The red strip's height while a touch sets it, whatever the pitch.
    static constexpr double kRedStripHeight = 21;

    explicit RPProductScoreView(const QRectF &frame);

    qint64 starNumber = 0;  // 0 before the first choice; writing it changes no picture
    bool enable = true;
    std::weak_ptr<RPProductScoreViewDelegate> delegate;

    const std::shared_ptr<platform::View> &greenView() const { return m_greenView; }
    const std::shared_ptr<platform::View> &redView() const { return m_redView; }

private:
    void tapped(const platform::GestureRecognizer &tap);
    void slid(const platform::GestureRecognizer &pan);
    // The touch's position in whole pitches, cut toward zero.
    int pitchesAt(const platform::GestureRecognizer &recognizer) const;
    void showStrip(double width);
    void tellDelegate();

    double m_pitch;
    std::shared_ptr<platform::View> m_greenView;
    std::shared_ptr<platform::View> m_redView;
};
