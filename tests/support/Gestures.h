#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace platform {
class RefreshHeader;
class RefreshFooter;
class ScrollView;
}  // namespace platform

// What a finger does, for tests that drive views directly: the same calls a view's own recognisers
// and buttons get from a real touch.

// A whole drag of `view`'s content: down at `location` (bounds coordinates; the middle of the view by
// default), moved by `translation`, lifted at `velocity` (points per second; a fling when not zero).
void dragContent(platform::ScrollView &view, const QPointF &translation, const QPointF &velocity = QPointF(),
                 const std::optional<QPointF> &location = std::nullopt);

// Pulls the content of the control's scroll view a few points at a time, as a finger does, until the
// control would start refreshing (or the view will not move), then lets go.
void pull(platform::RefreshHeader &header);
void pull(platform::RefreshFooter &footer);

// A tap, through the window's hit-testing, on the button titled `title` of the front-most alert or
// sheet that has one; false when none has it or something else took the tap.
bool tapChoiceButton(const QString &title);
