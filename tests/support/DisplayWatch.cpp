/*
 * Watches what a window shows and hands each picture to a callback, and judges a picture by its
 * colours. Under the xcb platform, a thread reads the window's screen area through Xlib every 4 ms
 * until destruction; elsewhere, an event filter grabs the window after each paint. lookAt counts
 * nearly black rows and brand-yellow pixels in an area, and tells whether one sampled colour fills
 * almost the whole picture.
 */
#include "support/DisplayWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <unordered_map>

// Last: Xlib's macros would rename what Qt's headers declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool isBrandYellow(QRgb c) { return qRed(c) > 240 && qGreen(c) > 205 && qGreen(c) < 240 && qBlue(c) < 30; }
bool isBlack(QRgb c) { return qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16; }

// Pixels of a heading's letters, not of a small icon.
constexpr int kYellowPixels = 50;

}  // namespace

DisplayWatch::Look DisplayWatch::lookAt(const QImage &picture, const QRect &yellowArea)
{
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    Look look;
    std::unordered_map<QRgb, int> colours;
    int samples = 0;
    int yellow = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        int black = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to full so that pixels differing only in alpha count as one colour.
            const QRgb c = row[x] | 0xff000000;
            if (isBlack(c)) ++black;
            if (yellowArea.contains(x, y) && isBrandYellow(c)) ++yellow;
            if (y % 4 == 0 && x % 4 == 0) {
                ++colours[c];
                ++samples;
            }
        }
        // At least 98% of a row must be black: in a 200-pixel row, 196 black pixels give 19,600 >=
        // 19,600.
        if (rgb.width() > 0 && black * 100 >= rgb.width() * 98) ++look.blackRows;
    }
    look.brandYellow = yellow >= kYellowPixels;
    int most = 0;
    for (const auto &[colour, count] : colours) most = std::max(most, count);
    // The commonest of every fourth row and column's pixels must cover 99% of them. An empty
    // picture has no samples and is never blank.
    look.blank = samples > 0 && most * 100 >= samples * 99;
    return look;
}

DisplayWatch::DisplayWatch(QWidget *window, std::function<void(const QImage &)> seen)
    : m_window(window), m_seen(std::move(seen))
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_reading = true;
        // The area is fixed in global coordinates when the watch is made; moving the window later
        // does not change it.
        m_reader = std::thread(
            [this, area = QRect(window->mapToGlobal(QPoint()), window->size())] { readDisplay(area); });
    } else {
        window->installEventFilter(this);
    }
}

DisplayWatch::~DisplayWatch()
{
    // Clearing m_reading ends the reader's loop, so the join can return.
    m_reading = false;
    if (m_reader.joinable()) m_reader.join();
    if (m_window) m_window->removeEventFilter(this);
}

bool DisplayWatch::eventFilter(QObject *watched, QEvent *event)
{
    // sendEvent below passes the same paint back through this filter; m_painting lets that nested
    // pass go on to the window.
    if (watched != m_window || event->type() != QEvent::Paint || m_painting) return false;
    // The paint is handed on from here, so that its picture is there to read.
    m_painting = true;
    QCoreApplication::sendEvent(m_window, event);
    m_painting = false;
    m_seen(m_window->screen()->grabWindow(m_window->winId()).toImage());
    return true;
}

void DisplayWatch::readDisplay(const QRect &area)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) return;
    const auto root = DefaultRootWindow(display);
    while (m_reading) {
        XImage *image = XGetImage(display, root, area.x(), area.y(), unsigned(area.width()),
                                  unsigned(area.height()), AllPlanes, ZPixmap);
        if (image) {
            // Only 32-bit pixels fit RGB32. The QImage wraps the X image's data without copying,
            // and m_seen runs on the reader thread, before XDestroyImage.
            if (image->bits_per_pixel == 32)
                m_seen(QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height,
                              image->bytes_per_line, QImage::Format_RGB32));
            XDestroyImage(image);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    XCloseDisplay(display);
}
