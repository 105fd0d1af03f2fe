#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/ui/ReusableView.h"

namespace platform {

// The views of one kind a list keeps for reuse: a builder per identifier (registering again under the
// same identifier replaces the builder) and the views that scrolled out, waiting to be handed out again.
// A builder gets the frame the new view will first have, as a registered class's constructor does.
class ReuseQueue {
public:
    using Builder = std::function<std::shared_ptr<ReusableView>(const QRectF &frame)>;

    void registerBuilder(const QString &identifier, Builder builder);

    // A waiting view of that identifier (after its prepareForReuse), else a new one from the builder,
    // else nullptr. The view carries the identifier.
    std::shared_ptr<ReusableView> dequeue(const QString &identifier, const QRectF &frame);
    // Takes the view off its superview and keeps it; a view without an identifier is dropped.
    void enqueue(const std::shared_ptr<ReusableView> &view);

private:
    std::map<QString, Builder> m_builders;
    std::map<QString, std::deque<std::shared_ptr<ReusableView>>> m_waiting;
};

}  // namespace platform
