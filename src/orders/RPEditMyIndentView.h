#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

// The action bar under an order's detail: at most two buttons whose titles and tags depend on the
// order's state. The tag names the action; the detail screen carries it out.
class RPEditMyIndentView : public platform::View {
public:
    enum Tag {
        None = 0,
        Cancel = 10,
        Pay = 11,
        Trace = 12,
        Receive = 13,
        AfterSale = 14,
        Review = 15,
        BuyAgain = 16,
    };
    static constexpr double kHeight = 40;

    // `payPrice` in fen, shown on the pay button of an unpaid order.
    RPEditMyIndentView(const QRectF &frame, qint64 orderType, qint64 payPrice, bool isBackapp);

    qint64 orderType = 0;
    qint64 payPrice = 0;
    bool IsBackapp = false;
    // The left and the right button.
    std::shared_ptr<platform::Button> cancelBtn;
    std::shared_ptr<platform::Button> payBtn;
    // The "（七天内有效）" caption of a received order's after-sale button.
    std::shared_ptr<platform::Label> daylabel;

private:
    void addEdieIndentBtns();
    void setLeft(int tag, const QString &title);
    void setRight(int tag, const QString &title);
    void setRightAlone(int tag, const QString &title);
    std::shared_ptr<platform::Label> addCaption();
};
