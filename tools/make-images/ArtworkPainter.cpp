/*
 * Turns one Artwork into an image. renderArtwork sizes an ARGB image from the points and the
 * scale, then scales the painter so every later coordinate is in points. It paints the background,
 * with rounded or circular corners and an optional pointer at the right edge, and hands the
 * rectangle left over to drawGlyph. drawGlyph sets both pen and brush to the ink and then calls
 * one helper per shape. Each helper lays its shape out as fractions of the rectangle it receives,
 * so one picture works at any size. Helpers overwrite pen and brush as they go, and nothing
 * restores them, so a helper that paints with the current brush (chevrons, triangles, dots, Dot,
 * Star, the filled heart) depends on drawGlyph having set it first.
 */
#include "ArtworkPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QFont captionFont(double pointHeight)
{
    // If this family is not installed, Qt substitutes another font, so the text still draws,
    // though its width may differ.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setBold(true);
    // The size is in painter units, which are points because renderArtwork has already scaled the
    // painter. It is floored and kept at least 1, so a height of 17.9 gives 17 and a height of 0.4
    // gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pointHeight))));
    return font;
}

// The text as large as fits in `box` (at most `maxShare` of its height), centred.
void drawCaption(QPainter &p, const QRectF &box, const QString &text, double maxShare)
{
    // Returning here also keeps the measured width from being zero, which the division below would
    // otherwise hit.
    if (text.isEmpty()) {
        return;
    }
    // The first guess fills `maxShare` of the height. If the text is then wider than 80% of the
    // box, the size shrinks in proportion. For example, a 100×40 box with share 0.6 starts at 24;
    // if the text then measures 120 wide against a limit of 80, the size becomes 24·80/120 = 16.
    double size = box.height() * maxShare;
    const double width = QFontMetricsF(captionFont(size)).horizontalAdvance(text);
    if (width > box.width() * 0.8) {
        size *= box.width() * 0.8 / width;
    }
    // The font is built again from the corrected size. Because captionFont floors the size, the
    // drawn text can come out a little narrower than the measured estimate, never wider by that
    // step.
    p.setFont(captionFont(size));
    p.drawText(box, Qt::AlignCenter, text);
}

QPen strokePen(const QColor &ink, double width)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A square of side `side` centred in `r`.
QRectF centredSquare(const QRectF &r, double side)
{
    QRectF square(0, 0, side, side);
    square.moveCenter(r.center());
    return square;
}

void drawChevron(QPainter &p, const QRectF &r, const QPointF &a, const QPointF &b, const QPointF &c)
{
    // The stroke is 14% of the shorter side, at least 1. The box is inset by one stroke width so
    // the round caps and joins stay inside `r`.
    const double line = std::max(1.0, std::min(r.width(), r.height()) * 0.14);
    const QRectF in = r.adjusted(line, line, -line, -line);
    auto at = [&in](const QPointF &f) {
        return QPointF(in.left() + f.x() * in.width(), in.top() + f.y() * in.height());
    };
    // The pen takes its colour from the current brush, so this only works after drawGlyph has set
    // the brush to the ink.
    p.setPen(strokePen(p.brush().color(), line));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{at(a), at(b), at(c)});
}

void drawTriangle(QPainter &p, const QRectF &r, const QPointF &a, const QPointF &b, const QPointF &c)
{
    // The three corners are fractions of the full `r`. No inset is needed because the triangle is
    // filled with the current brush and has no stroke.
    auto at = [&r](const QPointF &f) {
        return QPointF(r.left() + f.x() * r.width(), r.top() + f.y() * r.height());
    };
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{at(a), at(b), at(c)});
}

QPainterPath heartPath(const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    QPainterPath path;
    // The path starts at the bottom tip (95% down) and draws two mirrored cubic lobes that meet at
    // a notch 28% down. The control points lie up to 5% outside `r`, so the lobes can reach
    // slightly past it.
    path.moveTo(r.left() + w / 2, r.top() + h * 0.95);
    path.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.05,
                 r.left() + w / 2, r.top() + h * 0.28);
    path.cubicTo(r.right() - w * 0.05, r.top() - h * 0.05, r.right() + w * 0.05, r.top() + h * 0.55,
                 r.left() + w / 2, r.top() + h * 0.95);
    return path;
}

QPolygonF starPolygon(const QRectF &r)
{
    QPolygonF star;
    const double outer = std::min(r.width(), r.height()) / 2;
    // Ten vertices alternate between the outer radius and 45% of it, 36° apart. The first is at
    // −90°, which is straight up because y grows downward, so the star stands on two points.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << r.center() + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

void drawCart(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double w = r.width();
    const double h = r.height();
    const double line = std::max(1.0, w * 0.08);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    auto at = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };
    // A single polyline draws the handle, the bottom of the basket, the far side and the top rim,
    // ending back near the handle. The wheels are then filled discs with a radius of 9% of the
    // width.
    p.drawPolyline(QPolygonF{at(0.05, 0.15), at(0.22, 0.15), at(0.32, 0.65), at(0.85, 0.65), at(0.93, 0.3),
                             at(0.26, 0.3)});
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double wheel = w * 0.09;
    p.drawEllipse(at(0.38, 0.83), wheel, wheel);
    p.drawEllipse(at(0.78, 0.83), wheel, wheel);
}

void drawMagnifier(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height());
    const double line = std::max(1.0, side * 0.1);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    const QRectF lens(r.left() + side * 0.1, r.top() + side * 0.1, side * 0.55, side * 0.55);
    p.drawEllipse(lens);
    // The lens centre is at 0.375·side on each axis, and its rim along the diagonal is at about
    // 0.569. The handle starts at 0.575, just outside the rim, and runs to the 90% corner.
    p.drawLine(lens.center() + QPointF(side * 0.2, side * 0.2),
               QPointF(r.left() + side * 0.9, r.top() + side * 0.9));
}

void drawShare(QPainter &p, const QRectF &r, const QColor &ink)
{
    const QRectF in = centredSquare(r, std::min(r.width(), r.height()) * 0.6);
    const double dot = in.width() * 0.14;
    const QPointF right(in.right() - dot, in.top() + dot);
    const QPointF left(in.left() + dot, in.center().y());
    const QPointF low(in.right() - dot, in.bottom() - dot);
    // Both lines are drawn before the dots so that the filled dots cover the line ends.
    p.setPen(strokePen(ink, std::max(1.0, dot * 0.6)));
    p.drawLine(left, right);
    p.drawLine(left, low);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const QPointF &c : {right, left, low}) {
        p.drawEllipse(c, dot, dot);
    }
}

void drawBubble(QPainter &p, const QRectF &r, const QColor &ink)
{
    const QRectF body(r.left() + r.width() * 0.05, r.top() + r.height() * 0.08, r.width() * 0.9,
                      r.height() * 0.65);
    QPainterPath path;
    path.addRoundedRect(body, body.height() * 0.25, body.height() * 0.25);
    // The tail starts one point above the body's bottom so it overlaps the body. The path's
    // default odd-even fill would leave that overlap empty; simplified() merges the two shapes
    // into one outline.
    QPolygonF tail{QPointF(body.left() + body.width() * 0.25, body.bottom() - 1),
                   QPointF(body.left() + body.width() * 0.2, r.bottom() - r.height() * 0.05),
                   QPointF(body.left() + body.width() * 0.5, body.bottom() - 1)};
    path.addPolygon(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path.simplified());
}

void drawPerson(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height());
    const QRectF in = centredSquare(r, side * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The head is 44% wide, starting 28% in, so it is centred. The shoulders are a cubic that
    // rises to 45% of the height and closes along the bottom edge.
    p.drawEllipse(QRectF(in.left() + in.width() * 0.28, in.top(), in.width() * 0.44, in.height() * 0.44));
    QPainterPath shoulders;
    shoulders.moveTo(in.left(), in.bottom());
    shoulders.cubicTo(in.left(), in.top() + in.height() * 0.45, in.right(), in.top() + in.height() * 0.45,
                      in.right(), in.bottom());
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void drawHouse(QPainter &p, const QRectF &r, const QColor &ink)
{
    const QRectF in = centredSquare(r, std::min(r.width(), r.height()) * 0.76);
    p.setPen(strokePen(ink, std::max(1.0, in.width() * 0.1)));
    p.setBrush(Qt::NoBrush);
    const double eaves = in.top() + in.height() * 0.45;
    p.drawPolyline(
        QPolygonF{QPointF(in.left(), eaves), QPointF(in.center().x(), in.top()), QPointF(in.right(), eaves)});
    // The walls start a tenth of the height above the eaves. Their tops, 15% in, end just below
    // the roof line there (about 31.5% down), and the thick stroke covers the gap.
    p.drawPolyline(QPolygonF{QPointF(in.left() + in.width() * 0.15, eaves - in.height() * 0.1),
                             QPointF(in.left() + in.width() * 0.15, in.bottom()),
                             QPointF(in.right() - in.width() * 0.15, in.bottom()),
                             QPointF(in.right() - in.width() * 0.15, eaves - in.height() * 0.1)});
}

void drawPage(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height());
    // The sheet is the 76% square with 10% of the side taken off each side, which makes it
    // portrait. The three text lines sit at 30%, 50% and 70% of its height, inset 22% at each end.
    const QRectF sheet = centredSquare(r, side * 0.76).adjusted(side * 0.1, 0, -side * 0.1, 0);
    p.setPen(strokePen(ink, std::max(1.0, side * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sheet, side * 0.06, side * 0.06);
    for (const double line : {0.3, 0.5, 0.7}) {
        const double y = sheet.top() + sheet.height() * line;
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.22, y),
                   QPointF(sheet.right() - sheet.width() * 0.22, y));
    }
}

void drawLock(QPainter &p, const QRectF &r, const QColor &ink)
{
    const QRectF in = r.adjusted(r.width() * 0.12, r.height() * 0.08, -r.width() * 0.12, -r.height() * 0.05);
    const QRectF body(in.left(), in.top() + in.height() * 0.45, in.width(), in.height() * 0.55);
    p.setPen(strokePen(ink, std::max(1.0, in.width() * 0.12)));
    p.setBrush(Qt::NoBrush);
    const QRectF shackle(in.left() + in.width() * 0.2, in.top(), in.width() * 0.6, in.height() * 0.8);
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // to 180·16 is the upper half of the shackle. The legs run from the shackle's middle (40%
    // down) to the body top (45%), and the filled body then covers their ends.
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(body, in.width() * 0.1, in.width() * 0.1);
}

void drawPhone(QPainter &p, const QRectF &r, const QColor &ink)
{
    // The height is the smaller of r's height and 1.6 times its width, times 0.9, and the body is
    // 0.6 of that height wide. For example, a 20×40 rectangle gives min(40, 32)·0.9 = 28.8 tall
    // and 17.28 wide.
    const double h = std::min(r.height(), r.width() * 1.6) * 0.9;
    const QRectF body(r.center().x() - h * 0.3, r.center().y() - h / 2, h * 0.6, h);
    const double line = std::max(1.0, body.width() * 0.14);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    // The outline is inset by half a stroke so the whole stroke stays inside the body rectangle.
    p.drawRoundedRect(body.adjusted(line / 2, line / 2, -line / 2, -line / 2), body.width() * 0.18,
                      body.width() * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double dot = body.width() * 0.2;
    p.drawEllipse(QRectF(body.center().x() - dot / 2, body.bottom() - line - dot * 1.3, dot, dot));
}

void drawEye(QPainter &p, const QRectF &r, const QColor &ink, bool open)
{
    const QRectF in = r.adjusted(r.width() * 0.15, r.height() * 0.2, -r.width() * 0.15, -r.height() * 0.2);
    const double line = std::max(1.0, in.height() * 0.12);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    QPainterPath lower;
    lower.moveTo(in.left(), in.center().y());
    // A quadratic's midpoint lies halfway between its end points and its control point. With the
    // control 40% of the height below `in`, the lid's lowest point lands at 95% of in's height.
    // The upper lid mirrors this.
    lower.quadTo(in.center().x(), in.bottom() + in.height() * 0.4, in.right(), in.center().y());
    p.drawPath(lower);
    // A closed eye keeps only the lower curve; an open eye adds the upper lid and a filled pupil.
    if (open) {
        QPainterPath upper;
        upper.moveTo(in.left(), in.center().y());
        upper.quadTo(in.center().x(), in.top() - in.height() * 0.4, in.right(), in.center().y());
        p.drawPath(upper);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(in.center(), in.height() * 0.25, in.height() * 0.25);
    }
}

void drawClock(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height());
    // The minimum stroke here is 0.8, not 1. The face is shrunk by one stroke so that the outer
    // edge of the stroke fits within `side`.
    const double line = std::max(0.8, side * 0.1);
    const QRectF face = centredSquare(r, side - line);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face);
    // The longer hand points straight up, 30% of the side; the shorter one points right, 22%.
    p.drawPolyline(QPolygonF{face.center() + QPointF(0, -side * 0.3), face.center(),
                             face.center() + QPointF(side * 0.22, 0)});
}

void drawPin(QPainter &p, const QRectF &r, const QColor &ink)
{
    // The head's width is capped at 75% of the height so the point below it keeps some length.
    const double w = std::min(r.width(), r.height() * 0.75);
    const QRectF head(r.center().x() - w / 2, r.top(), w, w);
    QPainterPath pin;
    pin.moveTo(r.center().x(), r.bottom());
    pin.lineTo(head.left() + w * 0.07, head.center().y() + w * 0.2);
    // In Qt's counter-clockwise angles, 200° is the lower left of the head. Sweeping −220° runs
    // clockwise over the top to −20°, the lower right, and closeSubpath returns to the tip.
    pin.arcTo(head, 200, -220);
    pin.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(pin);
    // The white hole is painted over the filled pin, so it does not show the background through
    // it.
    p.setBrush(Qt::white);
    p.drawEllipse(head.center(), w * 0.18, w * 0.18);
}

void drawEnvelope(QPainter &p, const QRectF &r, const QColor &ink, bool news)
{
    const QRectF in = r.adjusted(r.width() * 0.2, r.height() * 0.28, -r.width() * 0.2, -r.height() * 0.28);
    p.setPen(strokePen(ink, std::max(1.0, r.width() * 0.05)));
    p.setBrush(Qt::NoBrush);
    // The corner radius is a fixed 2 points, whatever the size.
    p.drawRoundedRect(in, 2, 2);
    p.drawPolyline(QPolygonF{in.topLeft(), QPointF(in.center().x(), in.center().y() + in.height() * 0.1),
                             in.topRight()});
    if (news) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#f84e4e"));
        // The dot has its own fixed colour, not the ink, and is centred on the envelope's
        // top-right corner, so part of it lies outside the envelope.
        p.drawEllipse(in.topRight(), r.width() * 0.09, r.width() * 0.09);
    }
}

void drawTrash(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double w = r.width();
    const double h = r.height();
    p.setPen(strokePen(ink, std::max(1.0, w * 0.09)));
    p.setBrush(Qt::NoBrush);
    // From top to bottom: the lid runs across at 22% down, the handle is a short line at 10%
    // between the 40% marks, and the bin tapers from 22% to 28% inset at the bottom.
    p.drawLine(QPointF(r.left() + w * 0.12, r.top() + h * 0.22),
               QPointF(r.right() - w * 0.12, r.top() + h * 0.22));
    p.drawLine(QPointF(r.left() + w * 0.4, r.top() + h * 0.1),
               QPointF(r.right() - w * 0.4, r.top() + h * 0.1));
    p.drawPolyline(QPolygonF{QPointF(r.left() + w * 0.22, r.top() + h * 0.3),
                             QPointF(r.left() + w * 0.28, r.bottom() - h * 0.08),
                             QPointF(r.right() - w * 0.28, r.bottom() - h * 0.08),
                             QPointF(r.right() - w * 0.22, r.top() + h * 0.3)});
}

void drawDisc(QPainter &p, const QRectF &r, const QColor &ink, bool tick)
{
    const double side = std::min(r.width(), r.height());
    const QRectF disc = centredSquare(r, side * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(disc);
    // The tick or cross is always white, whatever the ink, and its points are fractions of the
    // disc rather than of `r`.
    p.setPen(strokePen(Qt::white, std::max(1.0, side * 0.1)));
    const auto at = [&disc](double x, double y) {
        return QPointF(disc.left() + x * disc.width(), disc.top() + y * disc.height());
    };
    if (tick) {
        p.drawPolyline(QPolygonF{at(0.27, 0.52), at(0.44, 0.68), at(0.74, 0.35)});
    } else {
        p.drawLine(at(0.32, 0.32), at(0.68, 0.68));
        p.drawLine(at(0.68, 0.32), at(0.32, 0.68));
    }
}

// drawGlyph passes Plus as (plus, no box), PlusBox as (plus, box) and MinusBox as (no plus, box).
// A box uses shorter arms, 25% of the side instead of 40%, so the sign stays inside it.
void drawSign(QPainter &p, const QRectF &r, const QColor &ink, bool plus, bool boxed)
{
    const double side = std::min(r.width(), r.height());
    const double line = std::max(1.0, side * 0.09);
    const QRectF box = centredSquare(r, side - line);
    p.setPen(strokePen(ink, line));
    p.setBrush(Qt::NoBrush);
    if (boxed) {
        p.drawRoundedRect(box, side * 0.15, side * 0.15);
    }
    const double arm = side * (boxed ? 0.25 : 0.4);
    const QPointF c = box.center();
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    if (plus) {
        p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    }
}

void drawDashedBox(QPainter &p, const QRectF &r, const QColor &ink)
{
    QPen pen(ink, 1.5, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The dashed border is inset by one point. The plus fits a square 40% of r's width; drawSign
    // takes that square's shorter side.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    drawSign(p, centredSquare(r, r.width() * 0.4), ink, true, false);
}

void drawSplash(QPainter &p, const QRectF &r, const Artwork &art)
{
    p.setPen(art.ink);
    // The title band covers 30% to 42% of the height and the subtitle band 44% to 49%. The pen
    // colour is set before each call because drawText paints with the pen.
    drawCaption(p, QRectF(r.left(), r.height() * 0.3, r.width(), r.height() * 0.12), art.text, 0.9);
    p.setPen(QColor("#555555"));
    drawCaption(p, QRectF(r.left(), r.height() * 0.44, r.width(), r.height() * 0.05), art.subtitle, 0.9);
}

// The chevrons and triangles that point the way.
void drawArrow(QPainter &p, const QRectF &r, Glyph glyph)
{
    switch (glyph) {
        case Glyph::ChevronLeft:
            // Only the left chevron is first fitted to a square of the shorter side, with its left
            // edge moved right by 15% of r's width. The other arrows stretch over the whole `r`.
            drawChevron(p,
                        centredSquare(r, std::min(r.width(), r.height())).adjusted(r.width() * 0.15, 0, 0, 0),
                        {0.6, 0.1}, {0.25, 0.5}, {0.6, 0.9});
            break;
        case Glyph::ChevronRight:
            drawChevron(p, r, {0.1, 0.0}, {0.9, 0.5}, {0.1, 1.0});
            break;
        case Glyph::ChevronDown:
            drawChevron(p, r, {0.0, 0.1}, {0.5, 0.9}, {1.0, 0.1});
            break;
        case Glyph::TriangleUp:
            drawTriangle(p, r, {0, 1}, {0.5, 0}, {1, 1});
            break;
        case Glyph::TriangleLeft:
            drawTriangle(p, r, {1, 0}, {0, 0.5}, {1, 1});
            break;
        case Glyph::TriangleRight:
            drawTriangle(p, r, {0, 0}, {1, 0.5}, {0, 1});
            break;
        default:
            break;
    }
}

void drawRing(QPainter &p, const QRectF &r, const QColor &ink)
{
    const double side = std::min(r.width(), r.height());
    p.setPen(strokePen(ink, std::max(1.0, side * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centredSquare(r, side * 0.85));
}

void drawHeart(QPainter &p, const QRectF &r, const QColor &ink, bool filled)
{
    // The filled heart keeps the ink brush drawGlyph set. The outline drops the brush and strokes
    // at 10% of the box width.
    const QRectF box = centredSquare(r, std::min(r.width(), r.height()) * 0.62);
    if (filled) {
        p.setPen(Qt::NoPen);
    } else {
        p.setPen(strokePen(ink, std::max(1.0, box.width() * 0.1)));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(heartPath(box));
}

// Three dots in a row, in the brush's colour.
void drawDots(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    // The diameter is the smaller of the height and a fifth of the width. The gaps are set so the
    // first dot touches the left edge and the last the right. For example, width 30 and height 10
    // give d = 6 and dots at 0, 12 and 24.
    const double d = std::min(r.height(), r.width() / 5);
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QRectF(r.left() + i * (r.width() - d) / 2, r.center().y() - d / 2, d, d));
    }
}

void drawGradient(QPainter &p, const QRectF &r, const QColor &ink)
{
    // The whole rectangle, over any background, shades from transparent at the top to the ink at
    // the bottom.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(1, ink);
    p.fillRect(r, shade);
}

void drawFrame(QPainter &p, const QRectF &r, const QColor &ink, double radius)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // A one-point pen inset by half a point keeps the line inside `r` and on whole points.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void drawGlyph(QPainter &p, const QRectF &r, const Artwork &art)
{
    const QColor &ink = art.ink;
    // Both pen and brush are set first because several helpers paint with whichever one they do
    // not set themselves.
    p.setPen(ink);
    p.setBrush(ink);
    switch (art.glyph) {
        case Glyph::None:
            break;
        case Glyph::Caption:
            drawCaption(p, r, art.text, 0.6);
            break;
        case Glyph::Splash:
            drawSplash(p, r, art);
            break;
        case Glyph::ChevronLeft:
        case Glyph::ChevronRight:
        case Glyph::ChevronDown:
        case Glyph::TriangleUp:
        case Glyph::TriangleLeft:
        case Glyph::TriangleRight:
            drawArrow(p, r, art.glyph);
            break;
        case Glyph::Dot:
            p.setPen(Qt::NoPen);
            p.drawEllipse(centredSquare(r, std::min(r.width(), r.height())));
            break;
        case Glyph::Ring:
            drawRing(p, r, ink);
            break;
        case Glyph::TickDisc:
        case Glyph::CrossDisc:
            drawDisc(p, r, ink, art.glyph == Glyph::TickDisc);
            break;
        case Glyph::Heart:
        case Glyph::HeartOutline:
            drawHeart(p, r, ink, art.glyph == Glyph::Heart);
            break;
        case Glyph::Star:
            p.setPen(Qt::NoPen);
            p.drawPolygon(starPolygon(r));
            break;
        case Glyph::Plus:
        case Glyph::PlusBox:
        case Glyph::MinusBox:
            drawSign(p, r, ink, art.glyph != Glyph::MinusBox, art.glyph != Glyph::Plus);
            break;
        case Glyph::Cart:
            drawCart(p, r, ink);
            break;
        case Glyph::Magnifier:
            drawMagnifier(p, r, ink);
            break;
        case Glyph::Dots:
            drawDots(p, r);
            break;
        case Glyph::Gradient:
            drawGradient(p, r, ink);
            break;
        case Glyph::DashedBox:
            drawDashedBox(p, r, ink);
            break;
        case Glyph::Share:
            drawShare(p, r, ink);
            break;
        case Glyph::Bubble:
            drawBubble(p, r, ink);
            break;
        case Glyph::Person:
            drawPerson(p, r, ink);
            break;
        case Glyph::House:
            drawHouse(p, r, ink);
            break;
        case Glyph::Page:
            drawPage(p, r, ink);
            break;
        case Glyph::Lock:
            drawLock(p, r, ink);
            break;
        case Glyph::Phone:
            drawPhone(p, r, ink);
            break;
        case Glyph::Eye:
        case Glyph::EyeClosed:
            drawEye(p, r, ink, art.glyph == Glyph::Eye);
            break;
        case Glyph::Clock:
            drawClock(p, r, ink);
            break;
        case Glyph::Pin:
            drawPin(p, r, ink);
            break;
        case Glyph::Envelope:
        case Glyph::EnvelopeDot:
            drawEnvelope(p, r, ink, art.glyph == Glyph::EnvelopeDot);
            break;
        case Glyph::Trash:
            drawTrash(p, r, ink);
            break;
        case Glyph::Frame:
            drawFrame(p, r, ink, art.radius);
            break;
        case Glyph::LeftBar:
            // The edge bar and the stripe are always 3 points thick, whatever the picture's size.
            p.fillRect(QRectF(r.left(), r.top(), 3, r.height()), ink);
            break;
        case Glyph::BottomStripe:
            p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3), ink);
            break;
    }
}

}  // namespace

QImage renderArtwork(const Artwork &art, double scale)
{
    // Sizes round to whole pixels. For example, 44.5 points at scale 2 is 89 pixels.
    const QSize pixels(qRound(art.points.width() * scale), qRound(art.points.height() * scale));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so the image is cleared to transparent before anything
    // is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // The pointer's width is taken off the right, so the background and the glyph use only what is
    // left.
    const QRectF r = QRectF(QPointF(), art.points).adjusted(0, 0, -art.pointerRight, 0);
    if (art.background.alpha() > 0) {
        // A negative radius gives half the shorter side, which turns a square into a circle and a
        // wide rectangle into a pill.
        const double radius = art.radius < 0 ? std::min(r.width(), r.height()) / 2 : art.radius;
        p.setPen(Qt::NoPen);
        p.setBrush(art.background);
        p.drawRoundedRect(r, radius, radius);
        if (art.pointerRight > 0) {
            // The triangle's base starts one point inside the background so the two shapes join
            // without a seam. Its half-height is capped at half the background's height. For
            // example, a 120×40 picture with pointerRight 8 has r 112 wide, half = 8, and its tip
            // at x = 116.8.
            const double half = std::min(art.pointerRight, r.height() / 2);
            p.drawPolygon(QPolygonF{QPointF(r.right() - 1, r.center().y() - half),
                                    QPointF(r.right() + art.pointerRight * 0.6, r.center().y()),
                                    QPointF(r.right() - 1, r.center().y() + half)});
        }
    }
    drawGlyph(p, r, art);
    // Painting is ended before the image is returned, so no painter is left active on it when it
    // is handed back.
    p.end();
    return image;
}
