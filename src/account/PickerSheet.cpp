/*
 * Builds and animates the shared dimmed sheet. The constructor shades the whole frame. buildPanel
 * adds the zero-height panel at the bottom with the button strip, and wires its buttons and a tap
 * on the dimmed area. slideIn grows the panel to kPanelHeight, and close shrinks it again before
 * removing the sheet once the same duration has passed.
 */
#include "account/PickerSheet.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/SmallViews.h"

#include "account/PickerStrip.h"

PickerSheet::PickerSheet(const QRectF &frame) : platform::View(frame)
{
    setBackgroundColor(smallviews::shade());
}

void PickerSheet::buildPanel()
{
    const double w = width();
    // Starting at y = height() with no height, the panel is out of sight until slideIn.
    baseView = platform::View::make(QRectF(0, height(), w, 0));
    baseView->setBackgroundColor(Qt::white);
    // Clipping hides the strip and picker while the panel is shorter than they are.
    baseView->setClipsToBounds(true);
    addSubview(baseView);
    const auto strip = PickerStrip::make(w);
    baseView->addSubview(strip);
    canleBtn = strip->canleBtn;
    canleBtn->addAction(weak_from_this(), [this](platform::Button &) { close(); });
    addButton = strip->addButton;
    addButton->addAction(weak_from_this(), [this](platform::Button &) {
        // confirm runs before close, while the picker still shows the choice.
        confirm();
        close();
    });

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
        // For example, on a sheet 667 points tall the panel spans 421 to 667.
        baseView->setFrame(QRectF(0, height() - kPanelHeight, width(), kPanelHeight));
    });
}

void PickerSheet::close()
{
    platform::Animator::animate(kSlideDuration,
                                [this] { baseView->setFrame(QRectF(0, height(), width(), 0)); });
    // Removal waits for the slide to finish; the weak lock skips a sheet that is already gone.
    platform::dispatch::after(kSlideDuration, [weak = weak_from_this()] {
        if (const auto sheet = weak.lock()) sheet->removeFromSuperview();
    });
}
