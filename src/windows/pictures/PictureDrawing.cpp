/*
 * Draws the program's pictures in code. The two marbles come from seeded value noise passed
 * through a warm colour ramp; the logo is painted with QPainter over a seeded star field; the
 * match icon is coloured pixel by pixel from shape tests on a 32-unit grid. pictures() pairs each
 * name with its drawing function in a static array built once, and nothing is drawn until a caller
 * invokes draw. Fixed seeds keep the pixels identical from run to run.
 */
#include "PictureDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace picturedrawing {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A smooth random field on a wrapping lattice; a fixed seed draws the same picture every run.
class ValueNoise {
public:
    // The lattice holds 64 × 64 = 4096 values; each 32-bit generator output divided by 2^32 lands
    // in [0, 1).
    explicit ValueNoise(std::uint32_t seed)
        : lattice_(Size * Size)
    {
        std::mt19937 generator(seed);
        for (double& value : lattice_)
            value = generator() / 4294967296.0;
    }

    // 0 to 1.
    [[nodiscard]] double at(double x, double y) const
    {
        const double left = std::floor(x);
        const double top = std::floor(y);
        // Size is a power of two, so wrap masks with 63: x = 70.3 gives left 70, x0 = 6 and x1 =
        // 7, while x0 = 63 gives x1 = 0, making the field tile without a seam.
        const int x0 = wrap(left);
        const int y0 = wrap(top);
        const int x1 = (x0 + 1) % Size;
        const int y1 = (y0 + 1) % Size;
        const double across = smooth(x - left);
        const double down = smooth(y - top);
        const double upper = mix(cell(x0, y0), cell(x1, y0), across);
        const double lower = mix(cell(x0, y1), cell(x1, y1), across);
        // Bilinear blend of the four surrounding lattice values, with the fractions eased by
        // smooth.
        return mix(upper, lower, down);
    }

    // Octaves from size pixels down to one, each weighted by its size; 0 to 1.
    [[nodiscard]] double turbulence(double x, double y, double size) const
    {
        double sum = 0.0;
        double weight = 0.0;
        // Octave sizes halve down to 1: size 128 gives 128, 64, … 1, weights summing to 255, so
        // the coarse octaves dominate. size must be at least 1, or the loop never runs and weight
        // stays 0.
        for (double scale = size; scale >= 1.0; scale /= 2.0) {
            sum += at(x / scale, y / scale) * scale;
            weight += scale;
        }
        return sum / weight;
    }

private:
    static constexpr int Size = 64;

    // Coordinates are never negative here.
    [[nodiscard]] static int wrap(double coordinate) { return static_cast<int>(coordinate) & (Size - 1); }
    // Smoothstep: 0 at 0, 1 at 1 and flat at both ends, so the field has no creases at cell edges;
    // t = 0.25 gives 0.15625.
    [[nodiscard]] static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
    [[nodiscard]] static double mix(double a, double b, double t) { return a + (b - a) * t; }
    // Row-major: y = 1, x = 2 reads element 66.
    [[nodiscard]] double cell(int x, int y) const { return lattice_[static_cast<std::size_t>(y * Size + x)]; }

    std::vector<double> lattice_;
};

struct ColourStop {
    double at;
    int red, green, blue;
};

// Dark brown through burnt orange; the light end stays dark enough for white text over it.
QRgb warmColour(double shade)
{
    static constexpr ColourStop stops[] = {
        {0.00, 46, 20, 6}, {0.30, 96, 44, 13}, {0.60, 140, 68, 22}, {0.85, 174, 94, 34}, {1.00, 200, 120, 52},
    };
    // Finds the first stop at or above t; since t is clamped and the last stop sits at 1.0, a stop
    // is always found. Shade 0.45 falls between 0.30 and 0.60, within = 0.5, giving (118, 56, 18)
    // after rounding.
    const double t = std::clamp(shade, 0.0, 1.0);
    const auto* upper =
        std::find_if(std::begin(stops), std::end(stops), [t](const ColourStop& stop) { return stop.at >= t; });
    // t = 0 matches the first stop, which has no lower neighbour to blend with.
    if (upper == std::begin(stops))
        return qRgb(upper->red, upper->green, upper->blue);
    const auto* lower = upper - 1;
    const double within = (t - lower->at) / (upper->at - lower->at);
    const auto channel = [within](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * within));
    };
    return qRgb(channel(lower->red, upper->red), channel(lower->green, upper->green),
                channel(lower->blue, upper->blue));
}

struct MarbleRecipe {
    QSize size;
    std::uint32_t seed;
    double xBands;  // vein bands across the width
    double yBands;  // and down the height
    double twist;  // how far the turbulence bends the bands
    double turbulenceSize;
};

// Classic marble: sine bands bent by turbulence, dark veins in the valleys, a fine grain on top.
QImage drawMarble(const MarbleRecipe& recipe)
{
    const ValueNoise noise(recipe.seed);
    const int width = recipe.size.width();
    const int height = recipe.size.height();
    // RGB32 has no alpha, so the marble is fully opaque.
    QImage image(recipe.size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double turbulence = noise.turbulence(x, y, recipe.turbulenceSize);
            // Without turbulence the band value rises by xBands across the width and yBands down
            // the height; twist times turbulence bends those straight bands.
            const double band = x * recipe.xBands / width + y * recipe.yBands / height + recipe.twist * turbulence;
            // vein is 0 wherever band is a whole number, so sqrt(vein) darkens narrow valleys
            // there and stays bright between them.
            const double vein = std::abs(std::sin(band * Pi));
            const double crest = 1.0 - std::abs(std::sin((band * 2.3 + 0.4) * Pi));
            const double crest4 = crest * crest * crest * crest;
            // crest to the 14th power: 0.9 becomes about 0.23, so only points very near a crest
            // light up.
            const double glint = crest4 * crest4 * crest4 * crest * crest;  // a thin bright thread
            // Offset coordinates sample another part of the same lattice, so the grain does not
            // follow the bands; subtracting 0.5 centres it on zero.
            const double grain = noise.turbulence(x + 211.0, y + 97.0, 6.0) - 0.5;
            // shade ranges from about 0.035 to 1.065; warmColour clamps the top.
            const double shade = 0.16 + 0.6 * std::sqrt(vein) + 0.18 * glint + 0.25 * grain;
            line[x] = warmColour(shade);
        }
    }
    return image;
}

// --- The logo: a ringed planet in a star field beside the game's name.

void drawStarField(QPainter& painter, QSize size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(8, 6, 28));
    sky.setColorAt(1.0, QColor(30, 10, 44));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    // A reddish glow centred at (70, 60) that fades to fully transparent at radius 110.
    QRadialGradient nebula(70, 60, 110);
    nebula.setColorAt(0.0, QColor(150, 60, 30, 110));
    nebula.setColorAt(0.5, QColor(90, 30, 90, 50));
    nebula.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(QPoint(0, 0), size), nebula);

    // Fixed seed, so the 110 stars land in the same places every run.
    std::mt19937 generator(1994);
    const auto uniform = [&generator](double low, double high) {
        // Maps a 32-bit draw into [low, high).
        return low + (high - low) * (generator() / 4294967296.0);
    };
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 110; ++star) {
        // Drawn in this order, y before x, so that every compiler places the stars alike.
        const double y = uniform(0, size.height());
        const double x = uniform(0, size.width());
        const QPointF place(x, y);
        const int brightness = static_cast<int>(uniform(90, 255));
        // About one star in eight is drawn larger.
        const double radius = uniform(0.0, 1.0) < 0.12 ? 1.1 : 0.55;
        painter.setBrush(QColor(brightness, brightness, std::min(255, brightness + 30)));
        painter.drawEllipse(place, radius, radius);
    }
    // Three glints, each two crossed 8-pixel strokes.
    for (const QPointF glint : {QPointF(104, 16), QPointF(278, 96), QPointF(14, 94)}) {
        painter.setPen(QPen(QColor(255, 240, 210, 200), 0.8));
        painter.drawLine(glint - QPointF(4, 0), glint + QPointF(4, 0));
        painter.drawLine(glint - QPointF(0, 4), glint + QPointF(0, 4));
    }
}

QPainterPath ringPath()
{
    QPainterPath ring;
    // The default odd-even fill makes the inner ellipse a hole, leaving a ring.
    ring.addEllipse(QPointF(0, 0), 56, 15);
    ring.addEllipse(QPointF(0, 0), 43, 10);
    return ring;
}

// Half of the ring: the back half lies above the ring's long axis, the front half below it.
void drawRingHalf(QPainter& painter, bool front)
{
    painter.save();
    // The clip rectangle is given in rotated coordinates, so y = 0 is the tilted ring's long axis
    // and each half is cut along it.
    painter.rotate(-16);
    painter.setClipRect(QRectF(-60, front ? 0 : -20, 120, 20));
    QLinearGradient dust(-56, 0, 56, 0);
    dust.setColorAt(0.0, QColor(120, 90, 60));
    dust.setColorAt(0.5, QColor(235, 205, 150));
    dust.setColorAt(1.0, QColor(120, 90, 60));
    painter.setPen(QPen(QColor(60, 40, 25), 0.8));
    painter.setBrush(dust);
    painter.drawPath(ringPath());
    painter.restore();
}

void drawPlanet(QPainter& painter)
{
    constexpr double Radius = 31;
    painter.save();
    // All planet and ring coordinates below are relative to this centre.
    painter.translate(56, 56);
    // Back half before the globe so the globe hides it; the front half comes last so it crosses in
    // front.
    drawRingHalf(painter, false);

    QPainterPath globe;
    globe.addEllipse(QPointF(0, 0), Radius, Radius);
    QRadialGradient body(-10, -12, Radius * 1.6);
    body.setColorAt(0.0, QColor(255, 196, 110));
    body.setColorAt(0.5, QColor(214, 110, 40));
    body.setColorAt(1.0, QColor(90, 30, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(globe);

    // Bands and night shading are clipped to the disc.
    painter.setClipPath(globe);
    // The bands are tilted to match the ring, then the rotation is undone before the shading.
    painter.rotate(-16);
    painter.setBrush(QColor(120, 40, 10, 70));
    for (const double band : {-18.0, -5.0, 9.0, 20.0}) {
        painter.drawRect(QRectF(-Radius, band, 2 * Radius, 4));
    }
    painter.rotate(16);
    // Transparent out to 55% of the radius, darkening beyond; the centre is offset up and left, so
    // the lower right falls into shadow.
    QRadialGradient night(-14, -16, Radius * 2.1);
    night.setColorAt(0.55, QColor(0, 0, 0, 0));
    night.setColorAt(1.0, QColor(0, 0, 20, 200));
    painter.setBrush(night);
    painter.drawPath(globe);
    // Clipping must be off here, or the front ring half would be cut to the globe.
    painter.setClipping(false);

    drawRingHalf(painter, true);
    painter.restore();
}

// The words fitted into a box; gold with a dark edge so they stand out on the night sky.
void drawTitleLine(QPainter& painter, const QString& words, const QRectF& box, qreal letterSpacing)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // Laid out at a large pixel size, then scaled down into the box.
    font.setPixelSize(100);
    font.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    QPainterPath path;
    path.addText(0, 0, font, words);
    const QRectF drawn = path.boundingRect();
    // The smaller ratio fits both sides and keeps the shape: a 400 × 80 outline in a 150 × 20 box
    // scales by min(0.375, 0.25) = 0.25.
    const qreal scale = std::min(box.width() / drawn.width(), box.height() / drawn.height());
    QTransform fit;
    // Applied to points last-to-first: the text's centre moves to the origin, is scaled, then
    // moves to the box centre.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-drawn.center().x(), -drawn.center().y());
    path = fit.map(path);

    const QRectF placed = path.boundingRect();
    QLinearGradient gold(0, placed.top(), 0, placed.bottom());
    gold.setColorAt(0.0, QColor(255, 244, 190));
    gold.setColorAt(0.45, QColor(246, 190, 70));
    gold.setColorAt(1.0, QColor(170, 84, 20));
    // The dark stroke goes down first and the gold fill over it, so only the outer half of the
    // 2.2-wide pen stays visible as an edge.
    painter.setPen(QPen(QColor(40, 14, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(path);
}

QImage drawLogo()
{
    const QSize size(293, 109);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawStarField(painter, size);
    drawPlanet(painter);
    // Letter spacing is a percentage, so 118 spreads the letters by 18%.
    drawTitleLine(painter, QStringLiteral("MASTER OF"), QRectF(124, 14, 150, 20), 118);
    drawTitleLine(painter, QStringLiteral("ORION II"), QRectF(120, 42, 160, 40), 104);
    painter.setPen(QPen(QColor(246, 190, 70, 180), 1.0));
    painter.drawLine(QPointF(126, 93), QPointF(272, 93));
    return image;
}

// --- The icon: a burning match from a small palette and without smoothing, like a sixteen-colour icon.

const QRgb Clear = qRgba(0, 0, 0, 0);
// Opaque colours only; Clear is the one transparent value.
const QRgb Outline = qRgb(48, 24, 8);
const QRgb WoodLight = qRgb(240, 204, 136);
const QRgb WoodMid = qRgb(208, 160, 88);
const QRgb WoodDark = qRgb(152, 104, 48);
const QRgb Charred = qRgb(72, 44, 28);
const QRgb HeadDark = qRgb(128, 0, 0);
const QRgb HeadRed = qRgb(200, 24, 16);
const QRgb HeadShine = qRgb(255, 112, 80);
const QRgb FlameRed = qRgb(224, 48, 0);
const QRgb FlameOrange = qRgb(255, 136, 0);
const QRgb FlameYellow = qRgb(255, 224, 32);
const QRgb FlameCore = qRgb(255, 255, 208);

struct Vector {
    double x, y;
};

// How far p lies along the stick (0 at its foot, 1 at the head) and across it.
Vector stickCoordinates(Vector p)
{
    // The stick runs from its foot up-right to the head, in 32-unit icon coordinates.
    constexpr Vector Foot{5.0, 28.0};
    constexpr Vector Head{18.0, 15.0};
    const Vector axis{Head.x - Foot.x, Head.y - Foot.y};
    const double length = std::hypot(axis.x, axis.y);
    const Vector unit{axis.x / length, axis.y / length};
    const Vector offset{p.x - Foot.x, p.y - Foot.y};
    // The first value is the projection divided by the length, so p = Head gives (1, 0); the
    // second is the signed perpendicular distance in grid units, not a fraction.
    return {(offset.x * unit.x + offset.y * unit.y) / length, offset.x * unit.y - offset.y * unit.x};
}

// A teardrop rising from the match head, its tip bent a little; scale shrinks it for the inner layers.
bool insideFlame(Vector p, double scale)
{
    constexpr Vector Base{20.0, 11.5};
    const double length = 12.0 * scale;
    const double widest = 6.0 * scale;
    // along is 0 at Base and 1 at the tip, 12 × scale units above it; values down to -0.28 round
    // off the bottom under Base.
    const double along = (Base.y - p.y) / length;
    if (along < -0.28 || along > 1.0)
        return false;
    // The centre drifts right by 3 × along², so the tip leans 3 units.
    const double bend = 3.0 * along * along;
    const double across = p.x - Base.x - bend;
    // Zero at along = -0.28 and at 1; at along = 0 the half-width is about 4.6 × scale.
    const double halfWidth = widest * 1.45 * std::sqrt(along + 0.28) * std::pow(1.0 - along, 1.1);
    return std::abs(across) < halfWidth;
}

QRgb matchColour(Vector p)
{
    // Order decides overlaps: the two inner flame layers cover the head, the head covers the two
    // outer layers, and a dark ring follows outside the head.
    if (insideFlame(p, 0.45))
        return FlameCore;
    if (insideFlame(p, 0.68))
        return FlameYellow;

    const double headX = (p.x - 18.5) / 4.2;
    const double headY = (p.y - 14.5) / 4.2;
    const double head = headX * headX + headY * headY;
    // The head is a circle of radius 4.2 around (18.5, 14.5); upper left is shine, lower right is
    // dark.
    if (head < 1.0) {
        if (headX + headY < -0.7)
            return HeadShine;
        return headX + headY > 0.55 ? HeadDark : HeadRed;
    }
    if (insideFlame(p, 0.86))
        return FlameOrange;
    if (insideFlame(p, 1.0))
        return FlameRed;
    // head < 1.45 puts the outline out to about 1.2 times the head's radius.
    if (head < 1.45)
        return Outline;

    const Vector stick = stickCoordinates(p);
    // Beyond 2.4 units from the axis, or past either end, the pixel stays transparent; the 1.6 to
    // 2.4 band is the outline.
    if (stick.x < -0.08 || stick.x > 1.0 || std::abs(stick.y) > 2.4)
        return Clear;
    if (std::abs(stick.y) > 1.6)
        return Outline;
    // The last 22% of the stick before the head is charred.
    if (stick.x > 0.78)
        return Charred;
    if (stick.y > 0.5)
        return WoodLight;
    return stick.y < -0.6 ? WoodDark : WoodMid;
}

// Every pixel is either clear or opaque, so the premultiplied form a pixmap keeps holds the same colours.
QImage drawMatch(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Pixel centres are sampled: side 16 gives 2 units per pixel, so pixel 0 samples unit 1.0.
    const double unitsPerPixel = 32.0 / side;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            line[x] = matchColour({(x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel});
        }
    }
    return image;
}

}  // namespace

const std::array<Picture, 5>& pictures()
{
    // A function-local static, built once on the first call; later calls return the same array.
    static const std::array<Picture, 5> all{{
        {"editorBackground",
         [] {
             // Recipe order: size, seed, xBands, yBands, twist, turbulenceSize.
             return drawMarble({QSize(438, 443), 7121, 4.0, 2.0, 2.5, 128.0});
         }},
        {"splashBackground",
         [] {
             return drawMarble({QSize(361, 261), 3389, 3.0, 2.0, 2.5, 128.0});
         }},
        {"logo", drawLogo},
        {"match16", [] { return drawMatch(16); }},
        {"match32", [] { return drawMatch(32); }},
    }};
    return all;
}

}  // namespace picturedrawing
