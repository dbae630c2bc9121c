/*
 * Shows pages of text, redraws them when they are due, and turns them after an interval.
 * ApplyProperty resolves the look of each page in advance, and DrawChannel runs two countdowns
 * from the frame interval, one for refreshing the current page and one for switching. When the
 * second runs out, switchStep_ counts the frames of the transition, in which the current page is
 * drawn first and the next one over it through a clip. The manager's page index moves on only when
 * the transition ends.
 */
#include "meters/other/MeterInfo.h"

#include <algorithm>

#include "engine/drawing/TextLayout.h"
#include "foundation/FrameRateInfo.h"
#include "meters/common/MeterMenus.h"

namespace sorvex {
namespace {

// The number of frames that a transition takes, and also the size of a blind in pixels.
constexpr int kSwitchSteps = 10;
constexpr int kLowSevenBits = 0x7F;

// Keeps the next page out of all that it has not reached yet.
void ApplyPageSwitchEffect(Canvas& canvas, const Rect& rect, PageSwitchEffect effect, int stepsLeft) {
    using enum PageSwitchEffect;
    // A stored value beyond the enumeration lands here too, and the next page then appears whole.
    if (effect == None || effect > WipeAcross) return;
    // Swapping the axes lets the horizontal effects share the vertical code. Swapping a second
    // time turns each strip back to canvas coordinates.
    const auto turned = [effect](const Rect& r) { return effect >= BlindsAcross ? r.Transposed() : r; };
    const Rect area = turned(rect);
    // A wipe is a single blind as large as the whole area.
    const int band = effect == BlindsDown || effect == BlindsAcross ? kSwitchSteps : area.Height();
    // With 9 steps left, 9 of a blind's 10 pixels are hidden and its first row shows; a wipe over
    // 50 pixels with 5 steps left hides 25. At 0 the strips are empty and nothing is hidden.
    const int hidden = SafeRound(Extended(band) * stepsLeft / kSwitchSteps);
    for (int top = area.top; top < area.bottom; top += band)
        canvas.ExcludeClip(turned({area.left, top + band - hidden, area.right, top + band}));
}

}  // namespace

// The manager comes first, since the pages are read from it. Clearing the two counters drops a
// transition under way and makes the next frame draw.
void TMeterInfo::ApplyProperty() {
    manager_ = TInformationManager(Settings().GetFormat());
    pages_.clear();
    for (int i = 0; i < manager_.GetPageCount(); ++i) pages_.push_back(ResolvePage(manager_.GetPageData(i)));
    refreshMs_ = 0;
    switchStep_ = 0;
    RestartSwitchCountdown();
}

void TMeterInfo::DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) {
    const int page = manager_.GetPageIndex();
    // Stores the new state while comparing it with the old one. This has to come before DrawPage,
    // which picks the text colour by stopped_.
    const bool stateChanged = std::exchange(stopped_, levels.IsStopped()) != levels.IsStopped();
    if (manager_.IsPageTimed(page)) refreshMs_ -= TFrameRateInfo::GetFrameInterval();
    // During a transition the current page is redrawn in every frame, so that it lies beneath the
    // part of the next page that has come in.
    if (refreshMs_ <= 0 || stateChanged || switchStep_ > 0) DrawPage(channel, page);
    // Adding to the remainder keeps the pace: 5 ms late with an interval of 100 leaves 95. A delay
    // longer than the interval gives 0, so missed refreshes are not made up one by one.
    if (refreshMs_ <= 0) refreshMs_ = std::max(refreshMs_ + manager_.GetPageInterval(page), 0.0L);

    // A countdown at or below 0 means either that pages never turn or that a transition is
    // running, so none can start during another.
    if (pages_.size() > 1 && switchMs_ > 0) {
        switchMs_ -= TFrameRateInfo::GetFrameInterval();
        if (switchMs_ <= 0) switchStep_ = kSwitchSteps;
    }
    if (switchStep_ > 0) ContinueSwitch(channel);
}

void TMeterInfo::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::TextAlignmentHorz, Stored(settings, &P::GetAlignment, &P::SetAlignment),
                  {ValueText::TextCenter, ValueText::TextLeft, ValueText::TextRight});
    AddChoiceMenu(menu, NameText::TextAlignmentVert, Stored(settings, &P::GetAlignmentVert, &P::SetAlignmentVert),
                  {ValueText::TextMiddle, ValueText::TextTop, ValueText::TextBottom});
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowFrame, Option::LightsOffAtStop});
    // With a single page there is nothing to choose or to switch, so the items below are left out.
    if (pages_.size() < 2) return;

    menu.AddSeparator();
    Menu& pages = menu.AddSubMenu(TSTR::Caption(CaptionText::Page));
    for (int i = 0; i < manager_.GetPageCount(); ++i) {
        // Captures `i` by value, because the action runs after the loop has ended. Clearing
        // refreshMs_ draws the chosen page in the next frame; the switch countdown runs on as it
        // was.
        pages.AddRadio(std::to_wstring(i + 1), false, [this, i] {
            manager_.SetPageIndex(i);
            refreshMs_ = 0;
        });
    }
    AddChoiceMenu(menu, NameText::PageSwitchEffect, Stored(settings, &P::GetPageSwitchEffect, &P::SetPageSwitchEffect),
                  {ValueText::PageEffectNone, ValueText::PageEffectVertical1, ValueText::PageEffectVertical2,
                   ValueText::PageEffectHorizontal1, ValueText::PageEffectHorizontal2});
}

// Whatever the page specifies wins over the settings, for each attribute on its own.
TMeterInfo::TPageAttr TMeterInfo::ResolvePage(const TReplaceInfoPageData& page) const {
    const Property& settings = Settings();
    Font font = settings.GetFont();
    font.size &= kLowSevenBits;
    const Color color = page.FontColorOr(GetColor(ColorSlot::Foreground));
    const Color backColor = page.BackColorOr(GetColor(ColorSlot::Background));
    // A page with its own text colour is dimmed towards the page's background, any other towards
    // the meter's.
    const Color dimmed = MakeLightsOutColor(color, page.FontColor != kNoColor ? backColor : GetBackgroundColor(),
                                            settings.GetLightsOutColorAdjustment());
    return {
        .flags = (page.HAlign ? AlignmentFlag(*page.HAlign) : settings.GetAlignmentFlag()) |
                 (page.VAlign ? AlignmentFlag(*page.VAlign) : settings.GetAlignmentVertFlag()) | DT_WORDBREAK |
                 DT_EXPANDTABS | DT_NOPREFIX,
        .font = page.FontOr(font),
        .color = color,
        .stoppedColor = IsOn(Option::LightsOffAtStop) ? dimmed : color,
        .backColor = backColor,
    };
}

// `page` indexes pages_ unchecked, so it has to come from the manager that ApplyProperty filled
// pages_ from.
void TMeterInfo::DrawPage(const Channel& channel, int page) {
    const TPageAttr& look = pages_[page];
    Rect textRect = channel.rect.Inset(2);
    // Room for the last letter to lean into.
    if (Settings().GetFontStyle().Has(FontStyle::Italic)) textRect.right -= Settings().GetFontSize() / 3;

    Canvas& canvas = channel.canvas;
    // Text that overflows must not reach what the next page does not cover.
    canvas.IntersectClip(channel.rect);
    canvas.SetFont(look.font);
    canvas.SetTextColor(stopped_ ? look.stoppedColor : look.color);
    // The fill obeys the clip as well, which is why the old page stays visible where the
    // transition still hides the new one.
    canvas.FillRect(channel.rect, IsOn(Option::ChangeBG2PBG) ? GetBackgroundColor() : look.backColor);
    canvas.SetBrushClear();
    manager_.GetPageText(page, text_);
    DrawAlignedTextW(canvas, textRect, text_, look.flags);
}

// Counts down before drawing, so the first frame of a transition has 9 steps left and the tenth
// has 0. With no effect the count drops to 0 at once, and the page changes in one frame.
void TMeterInfo::ContinueSwitch(const Channel& channel) {
    const PageSwitchEffect effect = Settings().GetPageSwitchEffect();
    switchStep_ = effect == PageSwitchEffect::None ? 0 : switchStep_ - 1;
    // Comes after the current page is drawn and before the next, so that the clip holds back only
    // the next one.
    ApplyPageSwitchEffect(channel.canvas, channel.rect, effect, switchStep_);
    DrawPage(channel, manager_.GetNextPageIndex());
    if (switchStep_ > 0) return;
    // Only now does the next page become the current one; earlier, DrawChannel would have drawn it
    // as the page beneath.
    manager_.NextPage();
    refreshMs_ = 0;
    RestartSwitchCountdown();
}

// An interval of 0 leaves the countdown at 0, which DrawChannel takes as never turning.
void TMeterInfo::RestartSwitchCountdown() {
    switchMs_ = (Settings().GetPageSwitchInterval() & kLowSevenBits) * 1000;
}

}  // namespace sorvex
