/*
 * Lets the user pick photos and turns the chosen files into Image values. present() and
 * presentPhotos() adapt their completions onto open(). open() keeps each picker in a static list
 * until finish() removes it and calls its delivery. The photo library opens a Qt file dialog on
 * the source's folder, while the camera takes the next picture from its folder in a later turn.
 * Folders and access states are static maps per source, and a source with no access set reads as
 * Authorized.
 */
#include "platform/media/PhotoPicker.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <map>

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageCoding.h"

namespace platform {
namespace {

// Larger files are not read: no photo of a phone comes near it.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The same patterns filter the camera folder and the dialog's file list.
const QStringList kPictureNames = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                   QStringLiteral("*.gif")};

std::map<PhotoPicker::Source, QString> &folders()
{
    static std::map<PhotoPicker::Source, QString> map;
    return map;
}

std::map<PhotoPicker::Source, PhotoPicker::Access> &accesses()
{
    static std::map<PhotoPicker::Source, PhotoPicker::Access> map;
    return map;
}

std::vector<std::shared_ptr<PhotoPicker>> &openOnes()
{
    // Each shared_ptr here keeps an open picker alive even if the caller drops its own; finish()
    // lets it go.
    static std::vector<std::shared_ptr<PhotoPicker>> pickers;
    return pickers;
}

QStringList cameraShots()
{
    const QString folder = PhotoPicker::folder(PhotoPicker::Source::Camera);
    if (folder.isEmpty()) return {};
    // Only readable files are listed, sorted by name, so the order of shots stays the same between
    // calls.
    return QDir(folder).entryList(kPictureNames, QDir::Files | QDir::Readable, QDir::Name);
}

// Qt's own texts (the dialog's labels, buttons and menus) in the client's language, from Qt's
// translations; where those are not installed, Qt's English stays.
void useChineseQtTexts()
{
    // The flag allows a single attempt per process, whether or not it succeeded.
    static bool tried = false;
    if (tried) return;
    tried = true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    qWarning()
        << "Photo picker: Qt's Chinese texts (qtbase_zh_CN.qm) are not installed; the dialog is in English";
    // Deleted only on failure; once installed, the translator stays for the process.
    delete translator;
}

Image readPicture(const QString &path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded; an open failure
    // also gives a null Image.
    if (file.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) return Image();
    return Image::fromData(file.readAll());
}

}  // namespace

void PhotoPicker::setFolder(Source source, const QString &folder) { folders()[source] = folder; }

// operator[] stores an empty folder for a source that was never set, so that source reads as
// empty.
QString PhotoPicker::folder(Source source) { return folders()[source]; }

PhotoPicker::Access PhotoPicker::access(Source source)
{
    const auto found = accesses().find(source);
    return found == accesses().end() ? Access::Authorized : found->second;
}

void PhotoPicker::setAccess(Source source, Access access) { accesses()[source] = access; }

bool PhotoPicker::isRefused(Source source)
{
    const Access state = access(source);
    return state == Access::Restricted || state == Access::Denied;
}

bool PhotoPicker::isSourceTypeAvailable(Source source)
{
    // The camera is available only while its folder holds at least one picture; the photo library
    // is always available.
    return source == Source::PhotoLibrary || !cameraShots().isEmpty();
}

std::shared_ptr<PhotoPicker> PhotoPicker::present(Source source, bool allowsEditing, Completion completion)
{
    return open(source, allowsEditing, 1,
                [completion = std::move(completion)](const std::vector<Picked> &picked) {
                    // Only the first pick is passed on. An empty list, from a cancel or from no
                    // readable file, becomes nullopt.
                    if (completion)
                        completion(picked.empty() ? std::nullopt : std::optional<Picked>(picked.front()));
                });
}

std::shared_ptr<PhotoPicker> PhotoPicker::presentPhotos(Source source, int maximumCount,
                                                        PhotosCompletion completion)
{
    // The camera yields at most one photo, so a maximumCount of 5 becomes 1.
    return open(source, false, source == Source::Camera ? std::min(maximumCount, 1) : maximumCount,
                [completion = std::move(completion)](const std::vector<Picked> &picked) {
                    std::vector<Image> photos;
                    // Only the original pictures are passed on; editing is off for this call.
                    for (const Picked &one : picked) photos.push_back(one.original);
                    if (completion) completion(photos);
                });
}

std::shared_ptr<PhotoPicker> PhotoPicker::open(Source source, bool allowsEditing, int maximumCount,
                                               Delivery delivery)
{
    // An unavailable source gets no picker, and its completion is never called.
    if (!isSourceTypeAvailable(source)) return nullptr;
    std::shared_ptr<PhotoPicker> picker(
        new PhotoPicker(source, allowsEditing, maximumCount, std::move(delivery)));
    // The picker is registered before the dialog opens or the shot is queued, so that finish() can
    // find it.
    openOnes().push_back(picker);
    if (source == Source::PhotoLibrary) {
        picker->openDialog();
        return picker;
    }
    // One shot after another goes through the folder's pictures in turn.
    static int shots = 0;
    const QStringList names = cameraShots();
    // The static counter cycles through the names: with three pictures, shots take names 0, 1, 2,
    // 0.
    const QString shot = QDir(folder(Source::Camera)).filePath(names[shots++ % names.size()]);
    // A picker already released by this turn is skipped, and one already answered is ignored by
    // finish().
    dispatch::toMain([weak = std::weak_ptr<PhotoPicker>(picker), shot] {
        if (const auto open = weak.lock()) open->choose(shot);
    });
    return picker;
}

std::vector<std::shared_ptr<PhotoPicker>> PhotoPicker::openPickers() { return openOnes(); }

PhotoPicker::PhotoPicker(Source source, bool allowsEditing, int maximumCount, Delivery delivery)
    : m_source(source),
      m_allowsEditing(allowsEditing),
      m_maximumCount(maximumCount),
      m_delivery(std::move(delivery))
{
}

// A dialog still open when the picker goes is deleted here. finish() sets m_dialog to null after
// deleteLater(), so it is not deleted twice.
PhotoPicker::~PhotoPicker() { delete m_dialog; }

void PhotoPicker::openDialog()
{
    // A file dialog needs the widgets application; without one the picker waits for choose() or cancel().
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
    useChineseQtTexts();
    // When there is no active window, the dialog has no parent and keeps its own size.
    QWidget *phone = QApplication::activeWindow();
    m_dialog = new QFileDialog(phone, QStringLiteral("选择照片"), folder(m_source));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Several files can be selected only when more than one picture is allowed.
    m_dialog->setFileMode(m_maximumCount > 1 ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    m_dialog->setNameFilter(QStringLiteral("照片 (%1)").arg(kPictureNames.join(QLatin1Char(' '))));
    QObject::connect(m_dialog, &QFileDialog::filesSelected, m_dialog,
                     [this](const QStringList &paths) { chooseAll(paths); });
    QObject::connect(m_dialog, &QFileDialog::rejected, m_dialog, [this] { cancel(); });
    // A phone's picker fills its screen: the dialog lies over the client's window, as large as it.
    if (phone) m_dialog->setGeometry(phone->geometry());
    // open() shows the dialog window-modal and returns at once; the answer comes through the
    // signals.
    m_dialog->open();
}

void PhotoPicker::choose(const QString &path) { chooseAll({path}); }

void PhotoPicker::chooseAll(const QStringList &paths)
{
    std::vector<Picked> picked;
    for (const QString &path : paths) {
        // Paths beyond m_maximumCount are ignored. Unreadable files are skipped and do not count
        // toward it.
        if (int(picked.size()) >= m_maximumCount) break;
        // An absolute path from the dialog stays as it is; a bare name is resolved against the
        // source's folder.
        const Image picture = readPicture(QDir(folder(m_source)).absoluteFilePath(path));
        if (picture.isNull()) continue;
        // With editing on, the second field holds the centred square crop; otherwise both fields
        // hold the same picture.
        picked.push_back(Picked{picture, m_allowsEditing ? imagecoding::croppedToSquare(picture) : picture});
    }
    // If no file could be read, the result is an empty list, the same as a cancel.
    finish(picked);
}

void PhotoPicker::cancel() { finish({}); }

void PhotoPicker::finish(const std::vector<Picked> &picked)
{
    auto &open = openOnes();
    const auto it = std::find_if(open.begin(), open.end(), [this](const auto &p) { return p.get() == this; });
    if (it == open.end()) return;  // answered already
    // This local pointer keeps the picker alive to the end of the method, since erasing it from
    // the list may drop its last owner.
    const std::shared_ptr<PhotoPicker> self = *it;
    open.erase(it);
    if (m_dialog) {
        // The dialog may be the sender of this very call: let it go once the call is over.
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    // Moving the delivery out means it can run only once, even if the call re-enters.
    const Delivery delivery = std::move(m_delivery);
    if (delivery) delivery(picked);
}

}  // namespace platform
