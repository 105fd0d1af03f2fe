#include "account/PickerSheet.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/SmallViews.h"

namespace {

std::shared_ptr<platform::Button> stripButton(const QRectF &frame, const QString &title)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTitle(title);
    button->setTitleColor(smallviews::ink());
    return button;
}

}  // namespace

PickerSheet::PickerSheet(const QRectF &frame) : platform::View(frame)
{
    setBackgroundColor(smallviews::shade());
}

void PickerSheet::buildPanel()
{
    const double w = width();
    baseView = platform::View::make(QRectF(0, height(), w, 0));
    baseView->setBackgroundColor(Qt::white);
    baseView->setClipsToBounds(true);
    addSubview(baseView);
    auto strip = platform::View::make(QRectF(0, 0, w, 40));
    baseView->addSubview(strip);
    canleBtn = stripButton(QRectF(0, 5, 120, 30), QStringLiteral("取消"));
    canleBtn->addAction(weak_from_this(), [this](platform::Button &) { close(); });
    strip->addSubview(canleBtn);
    addButton = stripButton(QRectF(w - 120, 5, 120, 30), QStringLiteral("确定"));
    addButton->addAction(weak_from_this(), [this](platform::Button &) {
        confirm();
        close();
    });
    strip->addSubview(addButton);

    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &recognizer) {
        // Only the dimmed area closes the sheet; taps on the panel belong to the panel.
        if (!baseView->frame().contains(recognizer.locationInView(this))) close();
    });
    addGestureRecognizer(tap);
}

// The whole width of the panel: a picker further right would run past the window's edge.
QRectF PickerSheet::pickerFrame() const { return QRectF(0, 30, width(), 216); }

void PickerSheet::slideIn()
{
    platform::Animator::animate(kSlideDuration, [this] {
        baseView->setFrame(QRectF(0, height() - kPanelHeight, width(), kPanelHeight));
    });
}

void PickerSheet::close()
{
    platform::Animator::animate(kSlideDuration,
                                [this] { baseView->setFrame(QRectF(0, height(), width(), 0)); });
    platform::dispatch::after(kSlideDuration, [weak = weak_from_this()] {
        if (const auto sheet = weak.lock()) sheet->removeFromSuperview();
    });
}
