#pragma once

#include <QRectF>

#include <functional>
#include <memory>

namespace platform {

class ScrollView;
class View;

// A header laid over the top of a list that stretches when the list is pulled down and sticks when it
// scrolls up. The list's rows start below the header (its top content inset is the header's height
// at rest). Pulling down makes the header taller, up to a maximum; scrolling up carries it away with
// the rows until only its lowest `stickyHeight` points show, and there it stays, in front of the
// rows. The owner calls update() from its scroll delegate on every change of the list's offset;
// `layout` then lays out the header's content for its current size.
class StretchyHeader {
public:
    StretchyHeader(std::shared_ptr<ScrollView> list, std::shared_ptr<View> header, double stickyHeight,
                   double maximumHeight, std::function<void(View &header)> layout = {});

    void update();

    const std::shared_ptr<View> &header() const { return m_header; }
    double height() const;

private:
    std::weak_ptr<ScrollView> m_list;
    std::shared_ptr<View> m_header;
    QRectF m_originFrame;
    double m_stickyHeight;
    double m_maximumHeight;
    std::function<void(View &)> m_layout;
    bool m_laidOut = false;
};

}  // namespace platform
