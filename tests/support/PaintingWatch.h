#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Watches a widget for what must not happen while it paints: a child widget made, shown, moved or
// resized inside its paint event. On a real display the first native child (the browser engine's)
// replaces the window's surface under the painter and the client crashes. `faults` names each one seen.
class PaintingWatch : public QObject {
public:
    explicit PaintingWatch(QWidget *widget) : m_widget(widget) { qApp->installEventFilter(this); }
    ~PaintingWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!m_widget) return false;
        if (object == m_widget && event->type() == QEvent::Paint && !m_painting) {
            // The paint is handed on from here, so that what happens inside it is known.
            m_painting = true;
            QCoreApplication::sendEvent(m_widget, event);
            m_painting = false;
            return true;
        }
        if (m_painting) noteFault(object, event->type());
        return false;
    }

    QStringList faults;

private:
    void noteFault(QObject *object, QEvent::Type type)
    {
        const bool ofChild = object->isWidgetType() && object->parent() == m_widget;
        if (type == QEvent::ChildAdded && object == m_widget) faults << QStringLiteral("child made");
        if (type == QEvent::Show && ofChild) faults << QStringLiteral("child shown");
        if ((type == QEvent::Move || type == QEvent::Resize) && ofChild)
            faults << QStringLiteral("child placed");
    }

    QPointer<QWidget> m_widget;
    bool m_painting = false;
};
