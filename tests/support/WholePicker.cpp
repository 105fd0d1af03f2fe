/*
 * Checks that a wheel picker and the bar above it show whole in the window, and gathers every
 * problem into one failure message rather than stopping at the first. Each rectangle is converted
 * into window coordinates before it is compared. The bar's buttons are found anywhere below it,
 * and each one is hit-tested at its centre. Each picker column's visible rows are checked against
 * the wheel's edges.
 */
#include "support/WholePicker.h"

#include <QRectF>
#include <QTextStream>

#include "platform/ui/Button.h"
#include "platform/ui/PickerColumn.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Window.h"

#include "support/ViewDescription.h"

namespace {

// Tolerance in points for every edge comparison, so layout rounding does not fail a check.
constexpr double kSlack = 0.01;

QRectF inWindow(const platform::View &view) { return view.convertRect(view.bounds(), nullptr); }

bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

void collectButtons(const platform::View &view, std::vector<const platform::Button *> &found)
{
    // Depth-first over the whole subtree, so buttons nested inside containers in the bar are found
    // too.
    for (const auto &child : view.subviews()) {
        if (const auto *button = dynamic_cast<const platform::Button *>(child.get())) found.push_back(button);
        collectButtons(*child, found);
    }
}

}  // namespace

::testing::AssertionResult pickerShowsWhole(platform::Window &window, const platform::View &bar,
                                            const platform::PickerView &wheel)
{
    // Lays out first so the frames read below are the ones that will be drawn.
    window.layoutIfNeeded();
    QString problems;
    QTextStream out(&problems);
    const QRectF screen = window.bounds();
    const QRectF barRect = inWindow(bar);
    const QRectF wheelRect = inWindow(wheel);
    if (!within(barRect, screen)) out << "the bar " << rectText(barRect) << " runs out of the window; ";
    if (!within(wheelRect, screen)) out << "the wheel " << rectText(wheelRect) << " runs out of the window; ";
    // The gap is how far the wheel's top lies below the bar's bottom, and a negative gap is an
    // overlap. Up to 0.5 points of space, or up to 10 points of overlap plus slack, passes. For
    // example, a bar bottom of 500 and a wheel top of 492 give -8, which passes.
    const double gap = wheelRect.top() - barRect.bottom();
    if (barRect.top() >= wheelRect.top() || gap > 0.5 || gap < -10 - kSlack)
        out << "the bar " << rectText(barRect) << " is not right above the wheel " << rectText(wheelRect)
            << "; ";

    std::vector<const platform::Button *> buttons;
    collectButtons(bar, buttons);
    if (buttons.empty()) out << "the bar has no buttons; ";
    for (const platform::Button *button : buttons) {
        const QRectF at = inWindow(*button);
        // A tap reaches a button only when hit testing at its centre returns that very button, not
        // a view lying over it.
        if (window.hitTest(at.center()) != button)
            out << "a tap on \"" << button->currentTitle() << "\" does not reach it; ";
    }

    for (const auto &child : wheel.subviews()) {
        const auto *column = dynamic_cast<const platform::PickerColumn *>(child.get());
        if (!column) continue;
        // Five rows are the chosen row and two on each side.
        if (wheelRect.height() < 5 * column->rowHeight() - kSlack)
            out << "the wheel " << rectText(wheelRect) << " has no room for five rows of "
                << column->rowHeight() << "; ";
        for (const auto &row : column->subviews()) {
            if (row->isHidden()) continue;
            const QRectF rowRect = inWindow(*row);
            const QRectF seen = rowRect.intersected(wheelRect);
            // Rows wholly outside the wheel are skipped. Only a row that is partly inside but not
            // wholly inside counts as cut.
            if (seen.height() > kSlack && !within(rowRect, wheelRect))
                out << "a row " << rectText(rowRect) << " is cut at the wheel's edge " << rectText(wheelRect)
                    << "; ";
        }
    }
    if (problems.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.toStdString();
}
