/*
 * Wraps a GDI device context, either a memory context of its own or one handed in, and makes pens,
 * brushes and fonts from plain descriptions. SetPen and SetBrush use stock objects for simple
 * solid tools, whose colour changes without creating anything, and take hatched brushes and other
 * pens from the caches in Tools, which is made on first need. Drawing calls then use whatever is
 * selected. Copying, stretching and blending read from another canvas's context.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sorvex {
namespace {

// The GDI objects last used for one kind of tool. The one in use is the newest, so it is never the one dropped.
template <class Description, class Handle>
class ToolCache {
public:
    Handle Get(const Description& description, auto create) {
        const auto found = std::ranges::find(entries_, description, &Entry::description);
        if (found != entries_.end()) {
            // Moves a hit to the end and keeps the order of the rest, so A B C becomes B C A. The
            // front is then the least recently used entry, the one to drop.
            std::rotate(found, found + 1, entries_.end());
        } else {
            entries_.push_back({description, create()});
            if (entries_.size() > kCapacity) entries_.erase(entries_.begin());
        }
        return entries_.back().object.get();
    }

private:
    static constexpr std::size_t kCapacity = 16;

    struct Entry {
        Description description;
        UniqueGdi<Handle> object;
    };
    std::vector<Entry> entries_;
};

const POINT* AsNative(const Point* points) {
    // Arrays of Point and Line are passed to GDI as arrays of POINT, which works only while
    // neither has padding or further members.
    static_assert(sizeof(Point) == sizeof(POINT) && sizeof(Line) == 2 * sizeof(POINT));
    return reinterpret_cast<const POINT*>(points);
}

int Count(const auto& range) {
    return static_cast<int>(range.size());
}

// The HS_ style; negative for what is no hatch.
int HatchOf(BrushStyle style) {
    // Needs the hatched styles in the order of GDI's HS_ values, which start at 0 with
    // HS_HORIZONTAL.
    return static_cast<int>(style) - static_cast<int>(BrushStyle::Horizontal);
}

UniqueGdi<HPEN> CreateGdiPen(const Pen& pen) {
    const Color color = pen.color & kRgbMask;
    const int style = static_cast<int>(pen.style);
    // CreatePen gives round ends but takes no hatch, so the pattern is ignored here.
    if (pen.ends == PenEnds::Round) return OwnGdi(CreatePen(style, pen.width, color));

    const int hatch = HatchOf(pen.pattern);
    const LOGBRUSH brush = hatch < 0 ? LOGBRUSH{BS_SOLID, color, 0} : LOGBRUSH{BS_HATCHED, color, ULONG_PTR(hatch)};
    const int ends = pen.ends == PenEnds::Flat ? PS_ENDCAP_FLAT : PS_ENDCAP_SQUARE;
    return OwnGdi(
        ExtCreatePen(PS_GEOMETRIC | PS_JOIN_MITER | ends | style, std::max(pen.width, 1), &brush, 0, nullptr));
}

}  // namespace

UniqueGdi<HFONT> CreateGdiFont(const Font& font, int dpi) {
    LOGFONTW logical{.lfCharSet = DEFAULT_CHARSET};
    if (font.name == kDefaultFontName) {
        NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
        // Only the face name comes from the system's message font. If the query fails, the name
        // stays empty and GDI chooses a face by the other fields.
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            std::ranges::copy(metrics.lfMessageFont.lfFaceName, logical.lfFaceName);
        }
    } else {
        // At most 31 characters are copied, which leaves the terminating zero of the cleared array
        // in place.
        font.name.copy(logical.lfFaceName, LF_FACESIZE - 1);
    }
    // A negative height asks for the height of the characters without internal leading: 9 points
    // at 96 dpi give -12.
    logical.lfHeight = -MulDiv(font.size, dpi, 72);
    logical.lfEscapement = logical.lfOrientation = font.escapement;
    logical.lfWeight = font.style.Has(FontStyle::Bold) ? FW_BOLD : FW_NORMAL;
    logical.lfItalic = font.style.Has(FontStyle::Italic);
    logical.lfUnderline = font.style.Has(FontStyle::Underline);
    logical.lfStrikeOut = font.style.Has(FontStyle::StrikeOut);
    return OwnGdi(CreateFontIndirectW(&logical));
}

// The context comes last, so that it lets go of the objects before they are deleted.
class Canvas::Tools {
public:
    ToolCache<Pen, HPEN> pens;
    ToolCache<Brush, HBRUSH> brushes;
    ToolCache<Font, HFONT> fonts;
    UniqueGdi<HBITMAP> bitmap;
    UniqueMemoryDC owned;
};

Canvas::Canvas(HDC dc) : dc_(dc) {}

Canvas::Canvas() {
    GetTools().owned.reset(dc_ = CreateCompatibleDC(nullptr));
    if (!dc_) throw Error(L"Out of system resources");
    SelectInitialTools();
}

// Defined here because Tools is complete only in this file, and destroying it needs the full type.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

Canvas::Tools& Canvas::GetTools() {
    if (!tools_) tools_ = std::make_unique<Tools>();
    return *tools_;
}

void Canvas::SelectInitialTools() {
    SetPen(pen_);
    SetBrush(brush_);
}

void Canvas::Attach(UniqueGdi<HBITMAP> bitmap) {
    // The new bitmap is selected first, because the assignment below deletes the old one, and GDI
    // does not delete a bitmap that is still selected.
    SelectObject(dc_, bitmap.get());
    GetTools().bitmap = std::move(bitmap);
}

void Canvas::SetPen(const Pen& pen) {
    if (pen.style == PenStyle::Solid && pen.width <= 1 && HatchOf(pen.pattern) < 0) {
        SelectObject(dc_, GetStockObject(DC_PEN));
        SetDCPenColor(dc_, pen.color & kRgbMask);
    } else {
        SelectObject(dc_, GetTools().pens.Get(pen, [&] { return CreateGdiPen(pen); }));
    }
    pen_ = pen;
}

void Canvas::SetBrush(const Brush& brush) {
    const Color color = brush.color & kRgbMask;
    if (brush.style == BrushStyle::Solid) {
        SelectObject(dc_, GetStockObject(DC_BRUSH));
        SetDCBrushColor(dc_, color);
        SetBkColor(dc_, color);
    } else if (brush.style == BrushStyle::Clear) {
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
    } else {
        const int hatch = HatchOf(brush.style);
        SelectObject(dc_, GetTools().brushes.Get(brush, [&] { return OwnGdi(CreateHatchBrush(hatch, color)); }));
    }
    // The mode decides whether the gaps of a hatch and the ground of text are filled with the
    // background colour. After a solid brush they take that brush's colour.
    SetBkMode(dc_, brush.style == BrushStyle::Solid ? OPAQUE : TRANSPARENT);
    brush_ = brush;
}

void Canvas::SetFont(const Font& font) {
    SelectObject(dc_, GetTools().fonts.Get(font, [&] { return CreateGdiFont(font, GetDeviceCaps(dc_, LOGPIXELSY)); }));
}

void Canvas::FillRect(const Rect& rect) {
    if (!rect.IsEmpty()) PatBlt(dc_, rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
}

void Canvas::FillRect(const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    // Opaque text output without text is GDI's one fill that needs no brush.
    const RECT native = rect.Native();
    // The background colour may be the one SetBrush left for text, so it is put back afterwards.
    const COLORREF previous = SetBkColor(dc_, color & kRgbMask);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &native, nullptr, 0, nullptr);
    SetBkColor(dc_, previous);
}

void Canvas::DrawLines(std::span<const Line> lines) {
    // PolyPolyline wants a point count for each line, here always 2, so one table of 256 serves
    // every batch: 600 lines go out as 256, 256 and 88.
    static constexpr auto kPointCounts = [] {
        std::array<DWORD, 256> counts{};
        counts.fill(2);
        return counts;
    }();
    while (!lines.empty()) {
        const auto batch = lines.first(std::min(lines.size(), kPointCounts.size()));
        PolyPolyline(dc_, AsNative(&batch.front().from), kPointCounts.data(), Count(batch));
        lines = lines.subspan(batch.size());
    }
}

void Canvas::Polyline(std::span<const Point> points) {
    ::Polyline(dc_, AsNative(points.data()), Count(points));
}

void Canvas::Polygon(std::span<const Point> points) {
    ::Polygon(dc_, AsNative(points.data()), Count(points));
}

Size Canvas::TextExtent(std::wstring_view text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), Count(text), &size);
    return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

void Canvas::TextAt(Point point, std::wstring_view text) {
    ExtTextOutW(dc_, point.x, point.y, 0, nullptr, text.data(), Count(text), nullptr);
}

void Canvas::TextIn(const Rect& rect, std::wstring_view text, UINT flags) {
    RECT native = rect.Native();
    if (!text.empty()) DrawTextW(dc_, text.data(), Count(text), &native, flags);
}

Rect Canvas::TextBounds(const Rect& rect, std::wstring_view text, UINT flags) const {
    RECT native = rect.Native();
    // An empty view may hold a null pointer, so DrawTextW gets an empty literal instead.
    DrawTextW(dc_, text.empty() ? L"" : text.data(), Count(text), &native, flags | DT_CALCRECT);
    return Rect::From(native);
}

void Canvas::Copy(Point to, const Canvas& source, const Rect& from, DWORD operation) {
    if (from.IsEmpty()) return;
    BitBlt(dc_, to.x, to.y, from.Width(), from.Height(), source.dc_, from.left, from.top, operation);
}

void Canvas::Stretch(const Rect& to, const Canvas& source, const Rect& from, int mode) {
    // The stretch mode is a lasting state of the context, so the earlier one is restored for later
    // calls.
    const int previous = SetStretchBltMode(dc_, mode);
    StretchBlt(dc_, to.left, to.top, to.Width(), to.Height(), source.dc_, from.left, from.top, from.Width(),
               from.Height(), SRCCOPY);
    SetStretchBltMode(dc_, previous);
}

void Canvas::DrawWithAlpha(Point to, const Canvas& source, const Rect& from) {
    // AC_SRC_ALPHA expects colours already multiplied by their alpha. The constant 255 adds no
    // further transparency.
    AlphaBlend(dc_, to.x, to.y, from.Width(), from.Height(), source.dc_, from.left, from.top, from.Width(),
               from.Height(), {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

}  // namespace sorvex
