#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <atomic>
#include <functional>
#include <thread>

class QWidget;

// What a shown window looks like on the display, picture after picture. On an X display the window's
// part of the screen is read on a thread of its own every few milliseconds, so that what shows while the
// main thread is held up (a window made anew, black until it has drawn) is seen too; elsewhere (the
// offscreen platform) the display is the window's picture after each of its paints.
class DisplayWatch : public QObject {
public:
    // What one picture shows.
    struct Look {
        // Rows that are black from one side to the other.
        int blackRows = 0;
        // The picture is one colour throughout.
        bool blank = false;
        // The brand yellow shows inside the area asked about (more than a speck of it).
        bool brandYellow = false;
    };
    static Look lookAt(const QImage &picture, const QRect &yellowArea = {});

    // `seen` gets each picture of `window`, on the reading thread or on the main thread.
    DisplayWatch(QWidget *window, std::function<void(const QImage &picture)> seen);
    ~DisplayWatch() override;
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readDisplay(const QRect &area);

    QPointer<QWidget> m_window;
    const std::function<void(const QImage &)> m_seen;
    bool m_painting = false;
    std::atomic<bool> m_reading{false};
    std::thread m_reader;
};
