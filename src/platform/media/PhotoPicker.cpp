#include "platform/media/PhotoPicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <algorithm>
#include <map>

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageCoding.h"

namespace platform {
namespace {

// Larger files are not read: no photo of a phone comes near it.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

const QStringList kPictureNames = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                   QStringLiteral("*.gif")};

std::map<PhotoPicker::Source, QString> &folders()
{
    static std::map<PhotoPicker::Source, QString> map;
    return map;
}

std::vector<std::shared_ptr<PhotoPicker>> &openOnes()
{
    static std::vector<std::shared_ptr<PhotoPicker>> pickers;
    return pickers;
}

QStringList cameraShots()
{
    const QString folder = PhotoPicker::folder(PhotoPicker::Source::Camera);
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList(kPictureNames, QDir::Files | QDir::Readable, QDir::Name);
}

Image readPicture(const QString &path)
{
    QFile file(path);
    if (file.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) return Image();
    return Image::fromData(file.readAll());
}

}  // namespace

void PhotoPicker::setFolder(Source source, const QString &folder) { folders()[source] = folder; }

QString PhotoPicker::folder(Source source) { return folders()[source]; }

bool PhotoPicker::isSourceTypeAvailable(Source source)
{
    return source == Source::PhotoLibrary || !cameraShots().isEmpty();
}

std::shared_ptr<PhotoPicker> PhotoPicker::present(Source source, bool allowsEditing, Completion completion)
{
    if (!isSourceTypeAvailable(source)) return nullptr;
    std::shared_ptr<PhotoPicker> picker(new PhotoPicker(source, allowsEditing, std::move(completion)));
    openOnes().push_back(picker);
    if (source == Source::PhotoLibrary) {
        picker->openDialog();
        return picker;
    }
    // One shot after another goes through the folder's pictures in turn.
    static int shots = 0;
    const QStringList names = cameraShots();
    const QString shot = QDir(folder(Source::Camera)).filePath(names[shots++ % names.size()]);
    dispatch::toMain([weak = std::weak_ptr<PhotoPicker>(picker), shot] {
        if (const auto open = weak.lock()) open->choose(shot);
    });
    return picker;
}

std::vector<std::shared_ptr<PhotoPicker>> PhotoPicker::openPickers() { return openOnes(); }

PhotoPicker::PhotoPicker(Source source, bool allowsEditing, Completion completion)
    : m_source(source), m_allowsEditing(allowsEditing), m_completion(std::move(completion))
{
}

PhotoPicker::~PhotoPicker() { delete m_dialog; }

void PhotoPicker::openDialog()
{
    // A file dialog needs the widgets application; without one the picker waits for choose() or cancel().
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
    m_dialog = new QFileDialog(QApplication::activeWindow(), QStringLiteral("选择照片"), folder(m_source));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog->setNameFilter(QStringLiteral("照片 (%1)").arg(kPictureNames.join(QLatin1Char(' '))));
    QObject::connect(m_dialog, &QFileDialog::fileSelected, m_dialog,
                     [this](const QString &path) { choose(path); });
    QObject::connect(m_dialog, &QFileDialog::rejected, m_dialog, [this] { cancel(); });
    m_dialog->open();
}

void PhotoPicker::choose(const QString &path)
{
    const Image picture = readPicture(QDir(folder(m_source)).absoluteFilePath(path));
    if (picture.isNull()) {
        finish(std::nullopt);
        return;
    }
    finish(Picked{picture, m_allowsEditing ? imagecoding::croppedToSquare(picture) : picture});
}

void PhotoPicker::cancel() { finish(std::nullopt); }

void PhotoPicker::finish(const std::optional<Picked> &picked)
{
    auto &open = openOnes();
    const auto it = std::find_if(open.begin(), open.end(), [this](const auto &p) { return p.get() == this; });
    if (it == open.end()) return;  // answered already
    const std::shared_ptr<PhotoPicker> self = *it;
    open.erase(it);
    if (m_dialog) {
        // The dialog may be the sender of this very call: let it go once the call is over.
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    const Completion completion = std::move(m_completion);
    if (completion) completion(picked);
}

}  // namespace platform
