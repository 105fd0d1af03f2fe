#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/View.h"

namespace platform {

class ActivityIndicator;
class Label;

// A progress overlay over a view: it covers the view's bounds (so touches do not reach the view
// meanwhile) and shows a dark rounded box in the middle with a spinner (Indeterminate) or only its
// label (Text). Shown and hidden with a fade of kAnimationDuration on the Clock. Several may be on one
// view; each is hidden by its own reference.
class ProgressHUD : public View {
public:
    enum class Mode { Indeterminate, Text };
    static constexpr double kAnimationDuration = 0.3;

    explicit ProgressHUD(const QRectF &frame = QRectF());
    ~ProgressHUD() override;

    // A new overlay added on top of `onView` (nothing when it is null), shown at once or with a fade.
    // It removes itself from the view when hidden.
    static std::shared_ptr<ProgressHUD> show(View *onView, bool animated);
    // The overlays on `view` that are shown or still fading out (tests), oldest first.
    static std::vector<std::shared_ptr<ProgressHUD>> hudsOn(const View *view);

    Mode mode() const;
    void setMode(Mode mode);
    QString labelText() const;
    void setLabelText(const QString &text);
    bool removeFromSuperViewOnHide() const;
    void setRemoveFromSuperViewOnHide(bool remove);

    // Hides now or `afterDelay` seconds later (Clock); a later call replaces a pending one. Once hidden
    // the overlay leaves its view, or stays hidden in it when removeFromSuperViewOnHide is off.
    void hide(bool animated, double afterDelay = 0);

    void layoutSubviews() override;

private:
    void hideNow(bool animated);
    void finishHiding();

    Mode m_mode = Mode::Indeterminate;
    bool m_removeOnHide = false;
    bool m_hiding = false;
    bool m_finished = false;
    Clock::TaskId m_pendingHide = 0;
    std::shared_ptr<View> m_box;
    std::shared_ptr<ActivityIndicator> m_spinner;
    std::shared_ptr<Label> m_label;
};

}  // namespace platform
