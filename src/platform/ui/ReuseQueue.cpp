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
        // First in, first out: a reload puts every shown view back in order and asks for them again
        // in the same order, so each row gets the view that showed it and keeps its laid-out texts.
        std::shared_ptr<ReusableView> view = std::move(waiting->second.front());
        waiting->second.pop_front();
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
