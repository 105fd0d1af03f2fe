#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// Lays a Qt widget over a view of a shown window (a text editor, a web page) without touching widgets
// inside the window's paint: Qt does not allow a widget to be shown, moved or made while its parent
// paints, and the first native child (the browser engine's) replaces the window's surface under the
// painter. While the host widget paints, the view only says where its widget belongs (showAt); right
// after each paint of the host, `place` runs with that geometry, or with nothing when the paint did not
// ask for the widget (the view was hidden, covered, off the tree, or drew itself).
class WidgetPlacer : public QObject {
public:
    using Place = std::function<void(const std::optional<QRect> &geometry)>;

    WidgetPlacer(QWidget *host, Place place);
    ~WidgetPlacer() override;

    QWidget *host() const;
    // During a paint of the host: the widget belongs at `geometry`, in the host's pixels.
    void showAt(const QRect &geometry);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void queuePlacing();
    void placeNow();

    QPointer<QWidget> m_host;
    Place m_place;
    std::optional<QRect> m_geometry;
    bool m_placing = false;
};

}  // namespace platform
