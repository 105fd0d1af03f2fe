// The home feed with 20, 2,000 and 20,000 recommended products, served over loopback by the test store
// (FeedClient, with pictures): the time to load them all, then a scroll from the top to the end of the
// products, half a card per frame, each frame handling what arrived (pictures), laid out and painted
// as the window shows it. Side by side: views alive in the window, resident memory once loaded, after
// the scroll and at its peak, and the time of a frame (mean, and the worst one). The views, the frame
// time and what the scroll adds to the memory may not grow with the list; the loaded memory grows only
// by the products' records.
//
// The products' pictures are 480×480 JPEGs at 100 addresses, fetched once into the disk cache before
// the scroll; a card shows its picture in a 375×250 box.
//
// The floor frame paints what feed frames show, directly with QPainter into the same window: a fill,
// then each text line and each picture of frames taken down the feed (pictures already at their shown
// size). A feed frame is measured against it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/TextMeasurer.h"

#include "home/RPHomeProductCollectionViewCell.h"
#include "home/RPHomeViewController.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

// A card and the spacing below it, half of it a frame.
double frameStep() { return (RPHomeProductCollectionViewCell::cardHeight() + 10) / 2; }

// One iteration is one frame; the benchmark runs as many as it takes to reach the end of the list.
void BM_HomeFeedScroll(benchmark::State &state)
{
    const int count = int(state.range(0));
    FeedClient client(count, Pictures::Served);
    platform::CollectionView &grid = client.grid();
    const double end = grid.maximumContentOffset().y();
    QImage frame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    double y = 0;
    std::size_t mostViews = 0;
    qint64 worstNs = 0;
    qint64 frameCount = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        y = std::min(end, y + frameStep());
        grid.setContentOffset(QPointF(0, y));
        QCoreApplication::processEvents();
        client.window.render(frame);
        worstNs = std::max(worstNs, timer.nsecsElapsed());
        if (++frameCount % 16 == 0) mostViews = std::max(mostViews, viewsIn(*client.window.rootView()));
        if (y >= end) y = 0;
    }
    if (client.feed->products().size() != size_t(count)) state.SkipWithError("the feed did not load");
    state.counters["load_ms"] = client.loadMs;
    state.counters["views_alive"] = double(mostViews);
    state.counters["worst_frame_ms"] = double(worstNs) / 1e6;
    state.counters["rss_loaded_MB"] = client.loadedRssMB;
    state.counters["rss_scrolled_MB"] = memoryMB("VmRSS:");
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

// Frames enough to scroll from the top through every product once.
int framesToTheEnd(int products) { return 2 * products + 20; }

BENCHMARK(BM_HomeFeedScroll)->Arg(20)->Iterations(framesToTheEnd(20))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFeedScroll)->Arg(2000)->Iterations(framesToTheEnd(2000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFeedScroll)->Arg(20000)->Iterations(framesToTheEnd(20000))->Unit(benchmark::kMicrosecond);

// What a feed frame shows, as direct drawing operations in window coordinates.
struct FloorFrame {
    struct Text {
        QPointF baseline;
        QFont font;
        QColor colour;
        QString text;
    };
    struct Picture {
        QPoint topLeft;
        QImage pixels;  // at the size it is shown at
    };
    std::vector<Text> texts;
    std::vector<Picture> pictures;

    void addText(const platform::LaidOutText &laidOut, const QRectF &box, const platform::Font &font,
                 const QColor &colour)
    {
        double top = box.top() + (box.height() - laidOut.size().height()) / 2;
        for (const platform::TextLine &line : laidOut.lines) {
            texts.push_back({QPointF(box.left(), top + laidOut.ascent), font.toQFont(), colour, line.text});
            top += laidOut.lineHeight;
        }
    }

    void addPicture(const platform::Image &image, const QRectF &target)
    {
        const QRect shown = target.toAlignedRect();
        if (image.isNull() || shown.isEmpty()) return;
        pictures.push_back({shown.topLeft(), image.pixels().scaled(shown.size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation)});
    }

    void take(const platform::View &view)
    {
        if (view.isHidden() || view.alpha() < 0.01) return;
        const auto inWindow = [&view](const QRectF &rect) { return view.convertRect(rect, nullptr); };
        if (const auto *label = dynamic_cast<const platform::Label *>(&view)) {
            addText(label->laidOutText(), inWindow(label->bounds()), label->font(), label->textColor());
        } else if (const auto *picture = dynamic_cast<const platform::ImageView *>(&view)) {
            addPicture(picture->image(), inWindow(picture->imageRect()));
        } else if (const auto *button = dynamic_cast<const platform::Button *>(&view)) {
            addPicture(button->currentBackgroundImage(), inWindow(button->bounds()));
            const QRectF content = button->contentRect(button->bounds());
            addPicture(button->currentImage(), inWindow(button->imageRect(content)));
            const QString title = button->currentTitle();
            if (!title.isEmpty()) {
                addText(platform::TextMeasurer::shared().layout(title, button->titleFont(), 0, 1),
                        inWindow(button->titleRect(content)), button->titleFont(),
                        button->currentTitleColor());
            }
        }
        for (const auto &subview : view.subviews()) take(*subview);
    }

    void paint(QPainter &painter) const
    {
        painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
        for (const Text &text : texts) {
            painter.setFont(text.font);
            painter.setPen(text.colour);
            painter.drawText(text.baseline, text.text);
        }
        for (const Picture &picture : pictures) painter.drawImage(picture.topLeft, picture.pixels);
    }
};

// One iteration is one floor frame; the frames are those of a feed scrolled over four cards.
void BM_HomeFeedFloor(benchmark::State &state)
{
    std::vector<FloorFrame> frames;
    {
        FeedClient client(20, Pictures::Served);
        platform::CollectionView &grid = client.grid();
        const double top =
            grid.frameForItem(platform::IndexPath::forItem(0, RPHomeViewController::Products)).top();
        for (int i = 0; i < 8; ++i) {
            client.scrollTo(std::min(grid.maximumContentOffset().y(), top + i * frameStep()));
            FloorFrame frame;
            frame.take(*client.window.rootView());
            for (const auto &overlay : client.window.overlays()) frame.take(*overlay);
            frames.push_back(std::move(frame));
        }
    }
    QImage image(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        frames[next++ % frames.size()].paint(painter);
    }
    double texts = 0;
    double pictures = 0;
    for (const FloorFrame &frame : frames) {
        texts += double(frame.texts.size()) / double(frames.size());
        pictures += double(frame.pictures.size()) / double(frames.size());
    }
    state.counters["texts_per_frame"] = texts;
    state.counters["pictures_per_frame"] = pictures;
}

BENCHMARK(BM_HomeFeedFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
