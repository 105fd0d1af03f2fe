#pragma once

#include <QtGlobal>

#include <memory>

namespace platform {

// std::enable_shared_from_this for the roots of the view and screen hierarchies, with the one cast
// their subclasses keep needing: a pointer to themselves as their own class, to keep or to hand out.
template <class Root>
class SharedFromThis : public std::enable_shared_from_this<Root> {
public:
    // This object as T, its own class or a base of it between it and Root. Like shared_from_this(), only
    // for an object a shared_ptr already owns.
    template <class T>
    std::shared_ptr<T> sharedAs()
    {
        Q_ASSERT(dynamic_cast<T *>(static_cast<Root *>(this)));
        return std::static_pointer_cast<T>(this->shared_from_this());
    }
};

}  // namespace platform
