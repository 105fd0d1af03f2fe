#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/Image.h"

class QFileDialog;

namespace platform {

// Stand-ins for the phone's picture picker over its photo library and its camera, for screens that
// let the shopper pick a photo (the avatar, review and after-sale photos).
//
// - The photo library is a folder of pictures: present() opens a file dialog on it, and the picture
//   the shopper picks there is delivered.
// - The camera is a folder too: each shot takes the folder's next picture in name order (then starts
//   again), delivered in a later turn of the event loop, as a shot arrives after the shutter. A device
//   whose camera folder is unset or holds no picture has no camera.
//
// The launch sets both folders from the settings. With `allowsEditing` the delivery also carries the
// picture as the phone's editor crops it by default, its centred square. A picker that is cancelled,
// or whose file turns out to be no picture, delivers nothing (nullopt). Tests answer an open picker
// from code with choose() and cancel(). Main thread only.
class PhotoPicker {
public:
    enum class Source { PhotoLibrary, Camera };

    struct Picked {
        Image original;
        Image edited;  // the centred square with editing allowed; else the original
    };
    using Completion = std::function<void(const std::optional<Picked> &picked)>;

    static void setFolder(Source source, const QString &folder);
    static QString folder(Source source);
    static bool isSourceTypeAvailable(Source source);

    // Opens the source and later calls `completion` once. Null, without a call, for a camera that is
    // not there.
    static std::shared_ptr<PhotoPicker> present(Source source, bool allowsEditing, Completion completion);
    // The pickers open now, oldest first.
    static std::vector<std::shared_ptr<PhotoPicker>> openPickers();

    Source source() const { return m_source; }
    // Picks the picture file at `path` (absolute, or a name in the source's folder) and closes.
    void choose(const QString &path);
    void cancel();

    ~PhotoPicker();

private:
    PhotoPicker(Source source, bool allowsEditing, Completion completion);
    void openDialog();
    void finish(const std::optional<Picked> &picked);

    Source m_source;
    bool m_allowsEditing;
    Completion m_completion;
    QFileDialog *m_dialog = nullptr;
};

}  // namespace platform
