#include "support/Gestures.h"

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/ChoiceView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

namespace {

// A pull gives up after this distance, for a view that will not move far enough.
constexpr double kLongestPull = 2000;

void pullBy(platform::RefreshControl &control, const QPointF &step)
{
    platform::ScrollView *view = control.scrollView();
    if (!view) return;
    view->dragBegan(view->bounds().center());
    QPointF translation;
    for (double pulled = 0; control.state() == platform::RefreshControl::State::Idle && pulled < kLongestPull;
         pulled += std::abs(step.y())) {
        translation += step;
        view->dragMoved(translation);
    }
    view->dragEnded(QPointF());
}

}  // namespace

void dragContent(platform::ScrollView &view, const QPointF &translation, const QPointF &velocity,
                 const std::optional<QPointF> &location)
{
    view.dragBegan(location.value_or(view.bounds().center()));
    view.dragMoved(translation);
    view.dragEnded(velocity);
}

// The header sits above the content, so the finger moves down; the footer's below, so it moves up.
void pull(platform::RefreshHeader &header) { pullBy(header, QPointF(0, 5)); }

void pull(platform::RefreshFooter &footer) { pullBy(footer, QPointF(0, -5)); }

bool tapChoiceButton(const QString &title)
{
    const auto choices = platform::ChoiceView::visibleChoices();
    for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice) {
        for (const auto &button : (*choice)->buttons()) {
            if (button->currentTitle() != title) continue;
            platform::Window *window = button->window();
            return window && window->tap(button.get());
        }
    }
    return false;
}
