/*
 * Stores the reuse identifier a ReuseQueue sets on views it builds; hand-made views keep it empty.
 */
#include "platform/ui/ReusableView.h"

namespace platform {

ReusableView::ReusableView(const QRectF &frame) : View(frame) {}

QString ReusableView::reuseIdentifier() const { return m_reuseIdentifier; }

void ReusableView::setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }

}  // namespace platform
