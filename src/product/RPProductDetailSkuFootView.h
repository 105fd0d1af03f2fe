#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace platform {
class Label;
}

// The quantity stepper under the SKU rows: minus, the number, plus. The number stays between 1 and
// the chosen SKU's purchase limit; with a limit of 0 neither button changes it.
class RPProductDetailSkuFootView : public platform::View {
public:
    static constexpr double kHeight = 60;

    explicit RPProductDetailSkuFootView(const QRectF &frame = QRectF());

    qint64 buyMaxNum = 0;
    qint64 buyMinNum = 0;

    void reduceNumAction(platform::Button &sender);
    void addNumAction(platform::Button &sender);
    // The number shown, as a whole number.
    qint64 number() const;

    const std::shared_ptr<platform::Button> &reduceBtn() const { return m_reduceBtn; }
    const std::shared_ptr<platform::Label> &buyNumLbl() const { return m_buyNumLbl; }
    const std::shared_ptr<platform::Button> &addBtn() const { return m_addBtn; }

private:
    // What the stepper's layout file holds, then what is done when it is loaded.
    void loadNib();
    void awakeFromNib();

    std::shared_ptr<platform::Button> m_reduceBtn;
    std::shared_ptr<platform::Label> m_buyNumLbl;
    std::shared_ptr<platform::Button> m_addBtn;
};
