#pragma once

#include <QtGlobal>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

// The cart button at the right end of a screen's own bar: the cart icon with a round red badge that
// shows how many goods the server cart holds, as CartBadge keeps the count, and follows its changes.
// The host screen wires the tap to its own action and refreshes the badge each time it is about to
// appear.
class RPSHopDateButton : public platform::Button {
public:
    explicit RPSHopDateButton(const QRectF &frame = QRectF());

    // Places the button at the right end of the host's bar. The hold time it was once meant to count
    // down is not used; it is signed because hosts pass -1 for "none".
    void initWithTime(qint64 time);
    // Reads the count again (CartBadge::draw).
    void addShopCounts();

    std::shared_ptr<platform::ViewController> superVC() const { return m_superVC.lock(); }
    void setSuperVC(const std::weak_ptr<platform::ViewController> &superVC) { m_superVC = superVC; }

    const std::shared_ptr<platform::ImageView> &picIV() const { return m_picIV; }
    const std::shared_ptr<platform::Label> &countLabel() const { return m_countLabel; }

private:
    std::shared_ptr<platform::ImageView> m_picIV;
    std::shared_ptr<platform::Label> m_countLabel;
    std::weak_ptr<platform::ViewController> m_superVC;
};
