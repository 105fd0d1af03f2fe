#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <vector>

// What a picture shows: one simple shape or a caption, drawn in `ink` over the background.
enum class Glyph {
    None,
    Caption,  // `text`, as large as fits
    Splash,   // the start picture: `text` large, `subtitle` below
    ChevronLeft,
    ChevronRight,
    ChevronDown,
    TriangleUp,
    TriangleLeft,
    TriangleRight,
    Dot,
    Ring,
    TickDisc,   // a filled disc with a white tick
    CrossDisc,  // a filled disc with a white cross
    Heart,
    HeartOutline,
    Star,
    Plus,
    PlusBox,
    MinusBox,
    Cart,
    Magnifier,
    Dots,
    Gradient,  // clear at the top, dark at the bottom
    DashedBox,
    Share,
    Bubble,
    Person,
    House,
    Page,  // a sheet with lines of text
    Lock,
    Phone,  // a mobile phone seen from the front
    Eye,
    EyeClosed,
    Clock,
    Pin,
    Envelope,
    EnvelopeDot,  // with a red dot: there is news
    Trash,
    Frame,         // a border along the edges
    LeftBar,       // a bar along the left edge
    BottomStripe,  // a stripe along the bottom edge
};

// One picture the client names, drawn at double resolution as "<name>@2x.<type>".
struct Artwork {
    QString name;                          // the file name without "@2x" and type
    QString type = QStringLiteral("png");  // "png" or "jpg"
    QSizeF points;
    QColor background = Qt::transparent;
    double radius = 0;  // corner radius of the background; < 0 makes it a circle
    // Points at the right edge that a pointer takes from the background, for a hint beside a control:
    // the background ends that far from the edge and points at it with its middle.
    double pointerRight = 0;
    Glyph glyph = Glyph::None;
    QColor ink;
    QString text;      // Caption, Splash
    QString subtitle;  // Splash
    // Also drawn at one pixel a point, as "<name>.<type>", for a screen that shows it at that size and
    // should not decode twice the pixels it shows (the start pictures, on the first frame).
    bool alsoAtOnePixelAPoint = false;
};

// Every picture of resources/images.
const std::vector<Artwork> &artworkCatalog();
