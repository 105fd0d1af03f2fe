// Preloaded (LD_PRELOAD) into a program whose first frame the first frame benchmark times: writes
// "frame" on a line of standard output once a window of the program has been painted for the first
// time. The programs run as they are, their own code untouched, and both pay the same for the watch.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            // The paint event is on its way to the window, which has drawn once this turn of the event
            // loop is over.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    static const char line[] = "frame\n";
                    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, sizeof line - 1);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watchFirstPaint() { QCoreApplication::instance()->installEventFilter(new FirstPaintWatch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
