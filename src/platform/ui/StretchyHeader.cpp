#include "platform/ui/StretchyHeader.h"

#include <algorithm>

#include "platform/ui/ScrollView.h"

namespace platform {

StretchyHeader::StretchyHeader(std::shared_ptr<ScrollView> list, std::shared_ptr<View> header,
                               double stickyHeight, double maximumHeight, std::function<void(View &)> layout)
    : m_list(list),
      m_header(std::move(header)),
      m_originFrame(0, -m_header->frame().height(), m_header->frame().width(), m_header->frame().height()),
      m_stickyHeight(stickyHeight),
      m_maximumHeight(maximumHeight),
      m_layout(std::move(layout))
{
    EdgeInsets inset = list->contentInset();
    inset.top = m_originFrame.height();
    list->setContentInset(inset);
    list->addSubview(m_header);
    list->setContentOffset(QPointF(0, -m_originFrame.height()));
    update();
}

double StretchyHeader::height() const { return m_header->frame().height(); }

void StretchyHeader::update()
{
    const auto list = m_list.lock();
    if (!list) {
        return;
    }
    const double top = list->contentOffset().y();  // the list's visible top, in its coordinates
    const double restHeight = m_originFrame.height();
    QRectF frame = m_originFrame;
    if (-top > restHeight) {
        // Pulled down: the header grows into the gap, anchored to the rows.
        frame.setHeight(std::min(-top, m_maximumHeight));
        frame.moveBottom(0);
    } else {
        // Scrolled up: the header goes with the rows until its last points would leave.
        frame.moveTop(std::max(m_originFrame.top(), top + m_stickyHeight - restHeight));
    }
    const bool resized = frame.size() != m_header->frame().size();
    m_header->setFrame(frame);
    list->bringSubviewToFront(m_header.get());
    if (resized || !m_laidOut) {
        m_laidOut = true;
        if (m_layout) {
            m_layout(*m_header);
        }
    }
}

}  // namespace platform
