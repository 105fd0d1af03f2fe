#pragma once

#include <QString>

#include "platform/ui/View.h"

namespace platform {

// A view that a list hands back to its queue when it scrolls out of sight and hands out again for
// another row, item or header: cells and grid headers. Whoever fills it must set every field again.
class ReusableView : public View {
public:
    explicit ReusableView(const QRectF &frame = QRectF());

    // The identifier it was registered and dequeued under; empty for a view made by hand.
    QString reuseIdentifier() const;
    void setReuseIdentifier(const QString &identifier);

    // Called just before the view is handed out again.
    virtual void prepareForReuse() {}

private:
    QString m_reuseIdentifier;
};

}  // namespace platform
