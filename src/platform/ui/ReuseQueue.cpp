#include "platform/ui/ReuseQueue.h"

namespace platform {

void ReuseQueue::registerBuilder(const QString &identifier, Builder builder)
{
    m_builders[identifier] = std::move(builder);
    // Views of the old builder's class must not be handed out for the new one.
    m_waiting.erase(identifier);
}

std::shared_ptr<ReusableView> ReuseQueue::dequeue(const QString &identifier, const QRectF &frame)
{
    auto waiting = m_waiting.find(identifier);
    if (waiting != m_waiting.end() && !waiting->second.empty()) {
        std::shared_ptr<ReusableView> view = std::move(waiting->second.back());
        waiting->second.pop_back();
        view->prepareForReuse();
        return view;
    }
    const auto builder = m_builders.find(identifier);
    if (builder == m_builders.end() || !builder->second) return nullptr;
    std::shared_ptr<ReusableView> view = builder->second(frame);
    if (view) view->setReuseIdentifier(identifier);
    return view;
}

void ReuseQueue::enqueue(const std::shared_ptr<ReusableView> &view)
{
    if (!view) return;
    view->removeFromSuperview();
    if (view->reuseIdentifier().isEmpty()) return;
    m_waiting[view->reuseIdentifier()].push_back(view);
}

}  // namespace platform
